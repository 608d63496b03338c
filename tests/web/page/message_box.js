// The page test "message_box".
"use strict";

const {path, calma, verifica, uguale, foto, pausa, apri, stato, clicca} = require("../pagina_comune");

module.exports = async function message_box(b, url) {
  const p = await apri(b, url);
  await clicca(p, "COMitaliano");
  const orologio = await p.evaluate(() => {
    const k = window.tarsolaProva.controlli().find((c) => c.state.kind === "label" && /\d+:\d\d/.test(c.state.text));
    return k ? k.fullName : null;
  });
  await p.keyboard.press("F10");
  verifica(await p.evaluate(() => document.activeElement?.getAttribute("role") === "menuitem"), "F10 opens the menu bar");
  await p.keyboard.press("Escape");
  await clicca(p, "informazioni").catch(() => {});
  await p.waitForSelector("dialog[open]", {timeout: 30000});
  await p.screenshot({path: path.join(foto, "messaggio.png")});
  const prima = orologio ? (await stato(p, orologio)).text : null;
  await pausa(2300);
  if (orologio) uguale((await stato(p, orologio)).text, prima, "the clock is held while the box is open");
  await p.keyboard.press("Enter");
  await p.waitForSelector("dialog[open]", {hidden: true, timeout: 30000});
  await calma(p);
  await pausa(300);
  if (orologio) verifica((await stato(p, orologio)).text !== prima, "the held ticks arrive after OK");
  await p.close();
};
