// Two deployments under one address, /v1/ and a newer /v2/ beside it: each keeps its own
// offline cache, and with the network gone the older still starts.
"use strict";

const {fs, path, os, servi, verifica, uguale, sito, apri, stato, clicca} = require("../pagina_comune");

module.exports = async function two_deployments(b) {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-due-"));
  fs.cpSync(sito, path.join(cartella, "v1"), {recursive: true});
  fs.cpSync(sito, path.join(cartella, "v2"), {recursive: true});
  const sw2 = path.join(cartella, "v2", "sw.js");
  fs.writeFileSync(sw2, fs.readFileSync(sw2, "utf8").replace(/TARSOLA_VERSIONE = "([0-9a-f]+)"/, 'TARSOLA_VERSIONE = "0123456789abcdef"'));
  const server = await servi(cartella);
  const ctx = await b.createBrowserContext();
  try {
    const base = `http://127.0.0.1:${server.address().port}`;
    const inCache = async (p) => {
      await p.evaluate(() => navigator.serviceWorker.ready);
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto");
      return p.evaluate(() => !!navigator.serviceWorker.controller);
    };
    const uno = await apri(ctx, base + "/v1/");
    verifica(await inCache(uno), "/v1/ runs from its offline cache");
    const due = await apri(ctx, base + "/v2/");
    verifica(await inCache(due), "/v2/ runs from its offline cache");
    await due.close();
    const nomi = await uno.evaluate(async () => (await caches.keys()).sort());
    uguale(nomi.length, 2, "two offline caches, one a deployment: " + nomi.join(" | "));
    verifica(nomi.some((n) => n.includes("/v1/")) && nomi.some((n) => n.includes("/v2/")), "each named for its deployment");
    await uno.setOfflineMode(true);
    await uno.reload({waitUntil: "load"});
    await uno.waitForSelector("body.pronto", {timeout: 10000});
    await clicca(uno, "COMitaliano");
    verifica((await stato(uno, "Option4")).onScreen, "offline, /v1/ starts and answers");
    await uno.close();
  } finally {
    await ctx.close();
    server.close();
    fs.rmSync(cartella, {recursive: true, force: true});
  }
};
