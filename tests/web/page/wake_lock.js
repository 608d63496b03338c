// A school tablet does not dim while a problem is open: the page holds a screen wake lock
// from AHEAD through the copy, gives it up when HOME or ZERO closes the problem, and asks
// again when it is shown after being hidden (the browser lets a lock go then).
"use strict";

const {esito, uguale, stato, clicca, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function wake_lock(b, url) {
  const p = await b.newPage();
  await p.evaluateOnNewDocument(() => {
    let visibile = "visible";
    Object.defineProperty(document, "visibilityState", {get: () => visibile});
    Object.defineProperty(document, "hidden", {get: () => visibile !== "visible"});
    const tenuti = new Set();
    window.veglia = {richieste: 0, tenuti: () => tenuti.size};
    // The browser's lock: let go when the page is hidden.
    const rilascia = (s) => { if (tenuti.delete(s)) s.dispatchEvent(new Event("release")); };
    Object.defineProperty(navigator, "wakeLock", {value: {request: async (tipo) => {
      if (tipo !== "screen" || visibile !== "visible") throw new DOMException("no", "NotAllowedError");
      window.veglia.richieste++;
      const s = new EventTarget();
      s.release = async () => rilascia(s);
      tenuti.add(s);
      return s;
    }}});
    window.mostra = (si) => {
      visibile = si ? "visible" : "hidden";
      if (!si) for (const s of [...tenuti]) rilascia(s);
      document.dispatchEvent(new Event("visibilitychange"));
      return new Promise((ok) => setTimeout(ok, 50));
    };
  });
  await p.setViewport({width: 1280, height: 800});
  p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
  await p.goto(url, {waitUntil: "load"});
  await p.waitForSelector("body.pronto");
  const veglia = () => p.evaluate(() => new Promise((ok) => setTimeout(() => ok([window.veglia.richieste, window.veglia.tenuti()]), 50)));
  await clicca(p, "COMitaliano");
  await clicca(p, "Option4");
  uguale(await veglia(), [0, 0], "no lock before a problem");
  await clicca(p, "avanzamento");
  uguale(await veglia(), [1, 1], "the problem's bars: the screen kept awake");
  await p.evaluate(() => window.mostra(false));
  uguale(await veglia(), [1, 0], "the page hidden: the lock let go");
  await p.evaluate(() => window.mostra(true));
  uguale(await veglia(), [2, 1], "shown again: asked for again");
  await clicca(p, "inizio");
  uguale(await veglia(), [2, 0], "HOME: given up");
  await clicca(p, "ZERO");
  await clicca(p, "italianosi");
  await problema(p, lingue[0], undefined, true);
  const enunciato = (await stato(p, "storia")).text.trim();
  await scrivi(p, enunciato.slice(0, 3));
  uguale(await veglia(), [3, 1], "through the statement and the copy, one lock");
  await scrivi(p, enunciato.slice(3));
  await clicca(p, "altroproblema");
  await clicca(p, "avanzamento");
  uguale(await veglia(), [3, 1], "into the next problem, the same lock");
  await clicca(p, "ZERO");
  uguale(await veglia(), [3, 0], "ZERO clears the bars: given up");
  await p.close();
};
