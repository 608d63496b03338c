// The first screen is in the page itself, shown before the program has arrived: the
// program's own view then takes its place without a control moving, and a tap or a key
// given to it meanwhile is the program's, in order.
"use strict";

const {path, servi, calma, esito, verifica, uguale, primoSchermo, stessoSchermo, sito, foto, apri, tasto} = require("../pagina_comune");

module.exports = async function first_screen(b) {
  // A page whose program is held on its way until `lascia` is called.
  const trattenuta = async ({width, height, touch}) => {
    const server = await servi(sito, {trattieni: ".wasm"});
    const ctx = await b.createBrowserContext();
    const p = await ctx.newPage();
    p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
    p.on("console", (m) => {
      if (/Content.Security.Policy/i.test(m.text())) { esito.falliti++; console.log("  FAIL: " + m.text()); }
    });
    await p.setViewport({width, height, hasTouch: touch, isMobile: touch});
    await p.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: "domcontentloaded"});
    await p.waitForFunction(() => performance.getEntriesByName("tarsola-primo-schermo").length > 0);
    const lascia = async () => {
      server.lascia();
      await p.waitForSelector("body.pronto", {timeout: 10000});
      await calma(p);
    };
    const chiudi = async () => { await ctx.close(); server.close(); };
    return {p, chiudi, lascia};
  };
  for (const [width, height, touch] of [[1366, 768, false], [820, 1180, true], [740, 360, true]]) {
    const {p, chiudi, lascia} = await trattenuta({width, height, touch});
    const prima = await p.evaluate(primoSchermo);
    if (width === 1366) await p.screenshot({path: path.join(foto, "primo-schermo.png")});
    await lascia();
    stessoSchermo(prima, await p.evaluate(primoSchermo), `${width}x${height}`);
    await chiudi();
  }
  // Given to the first screen: a finger's tap on FRANCAIS, and (another time) the keys
  // that move to the next button and press it, each taken by the program when it starts.
  {
    const {p, chiudi, lascia} = await trattenuta({width: 820, height: 1180, touch: true});
    await (await p.$('[data-nome="COMFRANCESE"]')).tap();
    await lascia();
    uguale(await p.evaluate(() => document.documentElement.lang), "fr", "the tap on FRANCAIS chose French");
    await chiudi();
  }
  {
    const {p, chiudi, lascia} = await trattenuta({width: 1366, height: 768, touch: false});
    await p.keyboard.press("Tab");
    await p.keyboard.press("Space");
    await lascia();
    const atteso = await p.evaluate(() => document.documentElement.lang);
    await chiudi();
    // The same keys given to the program once it has started.
    const server = await servi(sito);
    const q = await apri(b, `http://127.0.0.1:${server.address().port}/`);
    await tasto(q, "Tab");
    await tasto(q, "Space");
    uguale(atteso, await q.evaluate(() => document.documentElement.lang), "the keys did what they do once the program is there");
    verifica(atteso !== "it" && atteso !== "", "they chose a language: " + atteso);
    await q.close();
    server.close();
  }
};
