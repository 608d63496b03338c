// The browser's own print command: the screen before the problem is solved, the
// worksheet of the problem on screen once it is, and never an older problem's.
"use strict";

const {path, execFileSync, verifica, foto, apri, clicca, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function browser_print(b, url) {
  const p = await apri(b, url);
  const stampaDelBrowser = async (nome) => {
    const pdf = path.join(foto, nome);
    await p.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    await p.pdf({path: pdf, preferCSSPageSize: true, printBackground: true});
    await p.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    return execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
  };
  await clicca(p, "ComINGLESE");
  const schermo = await stampaDelBrowser("stampa-browser-schermo.pdf");
  verifica(/\b10\b/.test(schermo) && /\b16\b/.test(schermo), "before a problem: the screen\n" + schermo);
  const enunciato = await problema(p, lingue[2], undefined, true);
  await scrivi(p, enunciato);
  const scheda = await stampaDelBrowser("stampa-browser-scheda.pdf");
  const titolo = await p.evaluate(() => window.tarsolaProva.stato("stampa").onScreen);
  verifica(titolo, "Print is there");
  const parole = enunciato.split(/[ ,.]+/).filter((x) => x.length > 3);
  verifica(parole.filter((x) => scheda.includes(x)).length >= 2 && !/\b16\b/.test(scheda),
    "once solved: the worksheet\n" + scheda);
  await clicca(p, "stampa");
  await clicca(p, "altroproblema");
  const dopo = await stampaDelBrowser("stampa-browser-dopo.pdf");
  verifica(!parole.every((x) => dopo.includes(x)) && /\b16\b/.test(dopo),
    "a new problem: the screen, not the last worksheet\n" + dopo);
  await p.close();
};
