// Keyboards that compose a word again over letters already typed, and the compositions
// that worked before: Blink's own compositions through the DevTools protocol (a range
// over the letters before the caret included), Android's order from its events.
"use strict";

const {path, calma, ricomposizioni, foto, apri, scrivi, tasto, lingue, problema} = require("../pagina_comune");

module.exports = async function recomposition(b, url) {
  const p = await apri(b, url, {width: 1280, height: 800, touch: true});
  const cdp = await p.target().createCDPSession();
  const enunciato = await problema(p, lingue[0]);
  let inCorso = false;
  const pagina = {
    valuta: (f, ...a) => p.evaluate(f, ...a),
    calma: () => calma(p),
    scrivi: async (testo) => { inCorso = false; await scrivi(p, testo); },
    tasto: async (nome) => { inCorso = false; await tasto(p, nome); },
    async componi(ordine, testo, sopra) {
      if (ordine !== "blink") return ricomposizioni.finta.componi(pagina, ordine, testo, sopra);
      const parametri = {text: testo, selectionStart: testo.length, selectionEnd: testo.length};
      if (!inCorso && sopra) {
        const caret = await p.evaluate(() => document.activeElement.selectionEnd);
        Object.assign(parametri, {replacementStart: caret - sopra, replacementEnd: caret});
      }
      inCorso = true;
      await cdp.send("Input.imeSetComposition", parametri);
    },
    async conferma(ordine, testo) {
      if (ordine !== "blink") return ricomposizioni.finta.conferma(pagina, ordine, testo);
      inCorso = false;
      await cdp.send("Input.insertText", {text: testo});
    },
  };
  const falliti = await ricomposizioni.prova(pagina, enunciato, "chromium");
  if (falliti.length) await p.screenshot({path: path.join(foto, "ricomposizione.png")});
  await p.close();
};
