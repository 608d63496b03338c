// The program's WebAssembly arrives damaged (cut short, garbled, empty): the page says so
// in the browser's language and offers to try again, which starts the program once the
// file is whole again. A device that already holds a whole version keeps using it.
"use strict";

const {fs, path, os, servi, verifica, uguale, sito, foto, pausa, apri, focus} = require("../pagina_comune");

module.exports = async function damaged_program(b) {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-guasto-"));
  fs.cpSync(sito, cartella, {recursive: true});
  const wasm = path.join(cartella, "tarsola-web.wasm");
  const intero = fs.readFileSync(wasm);
  const garbuglio = Buffer.from(intero);
  for (let i = 8; i < 4096; ++i) garbuglio[i] = (i * 151) & 255;
  const server = await servi(cartella);
  const indirizzo = `http://127.0.0.1:${server.address().port}/`;
  const detto = (p) => p.evaluate(() => {
    const g = document.getElementById("guasto");
    return g.hidden ? null : {testo: document.getElementById("guasto-testo").textContent, lingua: g.lang,
      bottone: document.getElementById("riprova").textContent, focus: document.activeElement?.id};
  });
  try {
    for (const [come, dati, lingua] of [["cut short", intero.subarray(0, intero.length >> 1), "fr-FR"],
      ["garbled", garbuglio, "es"], ["empty", Buffer.alloc(0), "de-DE"]]) {
      fs.writeFileSync(wasm, dati);
      const ctx = await b.createBrowserContext();
      const p = await ctx.newPage();
      await p.evaluateOnNewDocument((l) => Object.defineProperty(navigator, "languages", {get: () => [l]}), lingua);
      await p.goto(indirizzo, {waitUntil: "load"});
      await p.waitForFunction(() => !document.getElementById("guasto").hidden, {timeout: 10000});
      const d = await detto(p);
      const atteso = {"fr-FR": "fr", es: "es", "de-DE": "en"}[lingua];
      uguale(d.lingua, atteso, `${come}: said in the browser's language (${lingua})`);
      verifica(d.testo.length > 20 && d.bottone.length > 2, `${come}: a message and a button: ${d.testo} [${d.bottone}]`);
      uguale(d.focus, "riprova", `${come}: the button has the focus`);
      if (come === "cut short") await p.screenshot({path: path.join(foto, "guasto.png")});
      // The file whole again: trying again starts the program.
      fs.writeFileSync(wasm, intero);
      await p.click("#riprova");
      await p.waitForSelector("body.pronto", {timeout: 10000});
      uguale(await detto(p), null, `${come}: tried again, the program starts and nothing is said`);
      await ctx.close();
    }
    // A device holding a whole version: the server's file damaged, and a new worker that
    // cannot keep it, the device starts the version it holds.
    const ctx = await b.createBrowserContext();
    const p = await apri(ctx, indirizzo);
    await p.evaluate(() => navigator.serviceWorker.ready);
    await p.reload({waitUntil: "load"});
    await p.waitForSelector("body.pronto");
    fs.writeFileSync(wasm, intero.subarray(0, 1000));
    const sw = path.join(cartella, "sw.js");
    fs.writeFileSync(sw, fs.readFileSync(sw, "utf8").replace(/TARSOLA_VERSIONE = "([0-9a-f]+)"/, 'TARSOLA_VERSIONE = "fedcba9876543210"'));
    for (let volta = 1; volta <= 2; ++volta) {
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto", {timeout: 10000});
      uguale(await detto(p), null, `start ${volta} after the damage: the held version runs`);
      await pausa(500);
    }
    await ctx.close();
  } finally {
    server.close();
    fs.rmSync(cartella, {recursive: true, force: true});
  }
};
