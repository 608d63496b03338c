// The page test "accessibility".
"use strict";

const {verifica, uguale, apri, clicca} = require("../pagina_comune");

module.exports = async function accessibility(b, url) {
  const p = await apri(b, url);
  const cdp = await p.target().createCDPSession();
  let voci = [];
  const leggi = async () => {
    const {nodes} = await cdp.send("Accessibility.getFullAXTree");
    voci = nodes.filter((n) => !n.ignored).map((n) => ({ruolo: n.role?.value, nome: n.name?.value}));
  };
  const ha = (ruolo, re) => voci.some((v) => v.ruolo === ruolo && re.test(v.nome || ""));
  // Read in the order of the screen: the languages from the top, the levels upwards.
  await leggi();
  uguale(voci.filter((v) => v.ruolo === "button" && /^(ITALIANO|FRANCAIS|ENGLISH|ESPA.*OL)$/.test(v.nome)).map((v) => v.nome),
    ["ITALIANO", "FRANCAIS", "ENGLISH", "ESPAGÑOL"], "the language buttons in the order of the screen");
  uguale(await p.evaluate(() => document.documentElement.lang), "it", "the document speaks Italian at first");
  await clicca(p, "ComINGLESE");
  uguale(await p.evaluate(() => document.documentElement.lang), "en", "then the language chosen");
  await leggi();
  verifica(ha("radio", /^10$/), "the level options are radio buttons: " + JSON.stringify(voci.filter((v) => v.ruolo === "radio")));
  uguale(voci.filter((v) => v.ruolo === "radio").map((v) => v.nome), ["6", "8", "10", "12", "14", "16"], "the levels upwards");
  await clicca(p, "Option4");
  await clicca(p, "avanzamento");
  await leggi();
  verifica(ha("image", /^\d+ bars?$/), "the pictures are named by their bars, in English");
  verifica(ha("menuitem", /^English$/), "the menu commands");
  verifica(ha("textbox", /.*/), "the boxes");
  verifica(ha("button", /.+/), "the buttons");
  verifica(ha("menubar", /^Menu$/), "the menu bar's name in English");
  await clicca(p, "ZERO");
  await clicca(p, "spagnolosi");
  const dopo = (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => n.role?.value === "image")
    .map((n) => n.name?.value);
  verifica(dopo.length > 0 && dopo.every((n) => !/bars?$/.test(n || "")), "the pictures' names follow the language: " + dopo);
  uguale(await p.evaluate(() => [document.documentElement.lang, document.getElementById("menu").getAttribute("aria-label"),
    document.querySelector(".chiudi-finestra").getAttribute("aria-label"), document.querySelector("#messaggio button").textContent]),
  ["es", "Menú", "Cerrar", "Aceptar"], "in Spanish: the document, the menu bar, the close command and OK");
  await p.close();
};
