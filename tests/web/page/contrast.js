// Where the system asks for more contrast, the pink texts are drawn readably; by
// default they keep the design's colour.
"use strict";

const {path, verifica, foto, apri, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function contrast(b, url) {
  const p = await apri(b, url);
  await problema(p, lingue[0]);
  await scrivi(p, "#");
  const colori = () => p.evaluate(() => {
    const lum = (c) => {
      const [r, g, b] = c.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
        v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const sfondo = (e) => {
      for (let k = e; k; k = k.parentElement) {
        const c = getComputedStyle(k).backgroundColor;
        if (!/rgba\(.*, 0\)|transparent/.test(c)) return c;
      }
      return "rgb(255, 255, 255)";
    };
    return ["erroritesto", "lunghezzaTesto", "riscontro", "oraggiornata"].map((n) => {
      const e = document.querySelector(`[data-nome="${n}"]`);
      const [x, y] = [lum(getComputedStyle(e).color), lum(sfondo(e))].sort((a, b) => b - a);
      return {n, colore: getComputedStyle(e).color, contrasto: Math.round(((x + 0.05) / (y + 0.05)) * 100) / 100};
    });
  });
  const normali = await colori();
  verifica(normali.some((c) => c.colore === "rgb(255, 192, 255)"), "the design's pink by default: " + JSON.stringify(normali));
  const cdp = await p.target().createCDPSession();
  for (const richiesta of [[{name: "prefers-contrast", value: "more"}], [{name: "forced-colors", value: "active"}]]) {
    await cdp.send("Emulation.setEmulatedMedia", {features: richiesta});
    for (const c of await colori()) verifica(c.contrasto >= 4.5, `${richiesta[0].name}: ${JSON.stringify(c)}`);
    await p.screenshot({path: path.join(foto, `contrasto-${richiesta[0].name}.png`)});
  }
  await p.close();
};
