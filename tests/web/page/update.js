// A new version deployed over an old one, the files 30 days old and served with their
// dates by a plain static server: a returning user runs it within two starts, and the
// offline cache then holds the new version's files, every one.
"use strict";

const {fs, path, os, execFileSync, servi, verifica, uguale, sito, apri} = require("../pagina_comune");

module.exports = async function update(b) {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-sito-"));
  fs.cpSync(sito, cartella, {recursive: true});
  // Both versions' files have the same date, 30 days back, as a copy that keeps the
  // files' dates leaves them: a server asked whether they changed says they did not.
  const mese = Math.floor((Date.now() - 30 * 24 * 3600 * 1000) / 1000);
  const invecchia = () => {
    for (const f of fs.readdirSync(cartella)) fs.utimesSync(path.join(cartella, f), mese, mese);
  };
  invecchia();
  const server = await servi(cartella, {date: true});
  try {
    const indirizzo = `http://127.0.0.1:${server.address().port}/`;
    const p = await apri(b, indirizzo);
    await p.evaluate(() => navigator.serviceWorker.ready);
    await p.reload({waitUntil: "load"});
    await p.waitForSelector("body.pronto");
    verifica(await p.evaluate(() => !!navigator.serviceWorker.controller), "the first version runs from its cache");
    // The new version: one script changed, and the worker written again by the build's step.
    fs.appendFileSync(path.join(cartella, "tarsola.js"), "\nwindow.tarsolaNuovaVersione = true;\n");
    const elenco = [...fs.readFileSync(path.join(cartella, "sw.js"), "utf8").matchAll(/"\.\/([^"]+)":/g)].map((m) => m[1]);
    execFileSync("cmake", [`-DSITO=${cartella}`, `-DMODELLO=${path.join(__dirname, "../../../web/site/sw.js")}`,
      `-DFILE=${elenco.join(",")}`, "-P", path.join(__dirname, "../../../web/site/versione.cmake")]);
    invecchia();
    const vecchia = await p.evaluate(async () => (await caches.keys()).join());
    verifica(!vecchia.includes(","), "one offline cache before the new version: " + vecchia);
    let avvio = 0;
    for (avvio = 1; avvio <= 2; ++avvio) {
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto");
      if (await p.evaluate(() => window.tarsolaNuovaVersione === true)) break;
      // The user plays on: meanwhile the browser finds the new worker, which fetches the
      // new files and takes over, deleting the old cache when it does. (The new cache
      // appears while the worker is still filling it: not yet the moment it takes over.)
      await p.evaluate(async (vecchia) => {
        for (let i = 0; i < 150 && (await caches.keys()).includes(vecchia); ++i) await new Promise((ok) => setTimeout(ok, 100));
      }, vecchia);
    }
    verifica(avvio <= 2, "the new version runs at the first or second start after it is deployed");
    if (avvio <= 2) console.log(`  the new version ran at start ${avvio}`);
    // The offline cache: one, and every file in it the new version's.
    const tenuti = await p.evaluate(async () => {
      const nomi = (await caches.keys()).filter((n) => n.startsWith("tarsola "));
      const out = {nomi, file: {}};
      for (const n of nomi) {
        const c = await caches.open(n);
        for (const r of await c.keys()) {
          const dati = await (await c.match(r)).arrayBuffer();
          const h = new Uint8Array(await crypto.subtle.digest("SHA-256", dati));
          out.file[new URL(r.url).pathname] = Array.from(h, (x) => x.toString(16).padStart(2, "0")).join("");
        }
      }
      return out;
    });
    uguale(tenuti.nomi.length, 1, "one offline cache");
    const sha = (f) => require("crypto").createHash("sha256").update(fs.readFileSync(path.join(cartella, f))).digest("hex");
    const diversi = Object.entries(tenuti.file).filter(([n, h]) => h !== sha(n === "/" ? "index.html" : n.slice(1))).map(([n]) => n);
    uguale(diversi, [], "files in the cache that are not the new version's");
    verifica("/tarsola.js" in tenuti.file && Object.keys(tenuti.file).length >= 15, "the cache holds the site: " + Object.keys(tenuti.file));
    await p.close();
  } finally {
    server.close();
    fs.rmSync(cartella, {recursive: true, force: true});
  }
};
