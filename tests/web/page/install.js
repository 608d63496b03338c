// Installable: the manifest's icons and the home screen icon of an iPad.
"use strict";

const {fs, path, verifica, uguale, sito, apri} = require("../pagina_comune");

module.exports = async function install(b, url) {
  const p = await apri(b, url);
  const {manifest, apple} = await p.evaluate(async () => ({
    manifest: await (await fetch("manifest.webmanifest")).json(),
    apple: document.querySelector("link[rel=apple-touch-icon]")?.getAttribute("href"),
  }));
  const png = (nome) => {
    const d = fs.readFileSync(path.join(sito, nome));
    return d.toString("latin1", 1, 4) === "PNG" ? `${d.readUInt32BE(16)}x${d.readUInt32BE(20)}` : "not a PNG";
  };
  for (const icona of manifest.icons.filter((i) => i.type === "image/png"))
    uguale(png(icona.src), icona.sizes, `${icona.src} is as big as the manifest says`);
  for (const lato of ["192x192", "512x512"])
    verifica(manifest.icons.some((i) => i.sizes === lato && (i.purpose || "any").includes("any")), `a ${lato} icon`);
  verifica(manifest.icons.some((i) => (i.purpose || "").includes("maskable")), "a maskable icon");
  verifica(!!apple && png(apple) === "180x180", "an apple-touch-icon of 180 pixels: " + apple);
  await p.close();
};
