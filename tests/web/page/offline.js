// The page test "offline".
"use strict";

const {path, verifica, foto, apri, stato, clicca} = require("../pagina_comune");

module.exports = async function offline(b, url) {
  const p = await apri(b, url);
  await p.evaluate(() => navigator.serviceWorker.ready);
  await p.reload({waitUntil: "load"});
  await p.waitForSelector("body.pronto");
  await p.evaluate(async () => { for (let i = 0; i < 50 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 100)); });
  await p.setOfflineMode(true);
  await p.reload({waitUntil: "load"});
  await p.waitForSelector("body.pronto", {timeout: 10000});
  await clicca(p, "COMitaliano");
  await p.screenshot({path: path.join(foto, "senza-rete.png")});
  verifica((await stato(p, "Option4")).onScreen, "offline, the program starts and answers: " + JSON.stringify(await stato(p, "Option4")));
  await p.close();
};
