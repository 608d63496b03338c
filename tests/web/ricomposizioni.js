// Compositions in the copy box as on-screen keyboards make them, the same cases in every
// engine: a word composed at the caret, a letter taken back, a slip inside a composition, a
// keyboard's correction at the commit, and the three ways a keyboard composes a word again
// over letters already typed (its range over them from the start, as Blink's own path does;
// Android's order, a start at the caret, updates over the whole word and the whole word at
// the end; a Backspace over a space, the word composed again, then the space). Each is
// judged by the model's copy, the box's text and the slips counted.
//
// A page adapter gives: valuta(f, ...args) in the page, scrivi(text), tasto("Backspace" |
// "Enter"), calma(), and componi(order, text, over) / conferma(order, text), where order is
// "blink" or "android" and over is the number of letters before the caret a composition
// covers when it starts (a componi with none under way starts one). finta is a composition made of the events alone, for engines whose
// automation sends none.
"use strict";
const {verifica, uguale} = require("./comune");

// The steps of each case, from the copy holding the text before the word W.
function tabella(W) {
  const parte = W.slice(0, 2), resto = W.slice(2);
  const sbaglia = [{scrivi: parte}, {scrivi: "#"}, {tasto: "Enter"}];
  const lettere = (da, ordine = "blink") => Array.from(W).slice(da).map((_, k) => ({componi: W.slice(da, da + k + 1), ordine}));
  return [
    {nome: "a word composed at the caret", passi: [...lettere(0), {conferma: W}], copia: W, sviste: 0},
    {nome: "a letter taken back within the composition", copia: W.slice(0, 3), sviste: 0,
      passi: [{componi: W.slice(0, 2)}, {componi: W.slice(0, 1)}, {componi: W.slice(0, 3)}, {conferma: W.slice(0, 3)}]},
    {nome: "a slip inside a composition", copia: W.slice(0, 1), sviste: 1,
      passi: [{componi: W.slice(0, 1)}, {componi: W.slice(0, 1) + "#"}, {tasto: "Enter"}]},
    {nome: "the keyboard's correction at the commit", copia: W + " ", sviste: 0,
      passi: [{componi: W.slice(0, -1)}, {conferma: W}, {scrivi: " "}]},
    {nome: "after a slip, a composition at the caret", copia: W, sviste: 1,
      passi: [...sbaglia, ...Array.from(resto).map((_, k) => ({componi: resto.slice(0, k + 1)})), {conferma: resto}]},
    {nome: "after a slip, the rest of the word committed whole", copia: W + " ", sviste: 1,
      passi: [...sbaglia, {conferma: resto}, {scrivi: " "}]},
    {nome: "after a slip, a composition over the letters before the caret (Blink)", copia: W, sviste: 1,
      passi: [...sbaglia, {componi: W.slice(0, 3), sopra: 2}, ...lettere(3).map((p) => ({componi: W.slice(0, p.componi.length + 3)})), {conferma: W}]},
    {nome: "after a slip, Android's order: the whole word at the end", copia: W, sviste: 1,
      passi: [...sbaglia, {componi: W.slice(0, 3), sopra: 2, ordine: "android"},
        ...Array.from(W).slice(4).map((_, k) => ({componi: W.slice(0, 4 + k), ordine: "android"})), {conferma: W, ordine: "android"}]},
    {nome: "a Backspace over a space, the word composed again, then the space", copia: W + " ", sviste: 0,
      passi: [{scrivi: W + " "}, {tasto: "Backspace"}, {componi: W, sopra: W.length}, {conferma: W}, {scrivi: " "}]},
  ];
}

const sviste = (p) => p.valuta(() => Number(window.tarsolaProva.stato("erroritesto").text.match(/(\d+)\s*$/)?.[1] ?? 0));
const copia = (p) => p.valuta(() => ({modello: window.tarsolaProva.stato("storia2").text,
  casella: document.querySelector('[data-nome="storia2"]').value, focus: window.tarsolaProva.focus() === "storia2"}));

// Plays every case on a page whose copy box has the focus and holds the beginning of
// statement; returns the names of the cases that failed.
async function prova(p, statement, motore) {
  const W = statement.split(" ").find((w) => /^\p{L}{4,}$/u.test(w));
  const prima = statement.slice(0, statement.indexOf(W));
  const falliti = [];
  for (const caso of tabella(W)) {
    // Back to the text before the word, with the copy box focused (an error window a
    // failed case left in front closed).
    if (!(await copia(p)).focus) await p.tasto("Enter");
    const ora = await copia(p);
    for (let n = ora.modello.length; n > prima.length; --n) await p.tasto("Backspace");
    if (!(await copia(p)).modello.length && prima) await p.scrivi(prima);
    uguale((await copia(p)).modello, prima, `${motore}: ${caso.nome}: the copy starts before the word`);
    const errori = await sviste(p);
    for (const passo of caso.passi) {
      const ordine = passo.ordine ?? "blink";
      if (passo.scrivi !== undefined) await p.scrivi(passo.scrivi);
      else if (passo.tasto) await p.tasto(passo.tasto);
      else if (passo.componi !== undefined) await p.componi(ordine, passo.componi, passo.sopra ?? 0);
      else await p.conferma(ordine, passo.conferma);
      await p.calma();
    }
    const c = await copia(p);
    if (!esitoCaso(c, prima + caso.copia, await sviste(p) - errori, caso.sviste, `${motore}: ${caso.nome}`)) falliti.push(caso.nome);
  }
  return falliti;
}

function esitoCaso(c, atteso, sviste_, attese, cosa) {
  const ok = c.modello === atteso && c.casella === atteso && sviste_ === attese && c.focus;
  uguale(c.modello, atteso, cosa + ": the model's copy");
  uguale(c.casella, atteso, cosa + ": the box shows it");
  uguale(sviste_, attese, cosa + ": slips counted");
  verifica(c.focus, cosa + ": the copy box has the focus");
  return ok;
}

// A composition made of the events an engine sends, in the focused box. At its start the
// browser's own path selects the letters it covers and names them; Android's starts at the
// caret and covers them with its first update.
function fintaInizio(ordine, sopra) {
  const t = /** @type {HTMLTextAreaElement} */ (document.activeElement);
  if (!(t instanceof HTMLTextAreaElement)) return;  // no box has the focus: no keyboard composes
  const caret = t.selectionEnd, inizio = caret - sopra;
  if (ordine === "blink") t.setSelectionRange(inizio, caret);
  const k = {t, prima: t.value.slice(0, inizio), dopo: t.value.slice(caret), testo: ""};
  window.tarsolaComposizione = k;
  // The focus leaving the box ends the composition, as browsers do.
  t.addEventListener("blur", () => {
    if (window.tarsolaComposizione !== k) return;
    window.tarsolaComposizione = null;
    t.dispatchEvent(new CompositionEvent("compositionend", {data: k.testo}));
  }, {once: true});
  t.dispatchEvent(new CompositionEvent("compositionstart", {data: ordine === "blink" ? t.value.slice(inizio, caret) : ""}));
}
function fintoPasso(testo) {
  const k = window.tarsolaComposizione;
  if (!k) return;
  const {t, prima, dopo} = k;
  k.testo = testo;
  t.value = prima + testo + dopo;
  t.setSelectionRange(prima.length + testo.length, prima.length + testo.length);
  t.dispatchEvent(new CompositionEvent("compositionupdate", {data: testo}));
  t.dispatchEvent(new InputEvent("input", {data: testo, inputType: "insertCompositionText", isComposing: true}));
}
function fintaFine(testo) {
  const k = window.tarsolaComposizione;
  if (!k) return;
  k.t.value = k.prima + testo + k.dopo;
  k.t.setSelectionRange(k.prima.length + testo.length, k.prima.length + testo.length);
  k.t.dispatchEvent(new InputEvent("input", {data: testo, inputType: "insertCompositionText", isComposing: true}));
  window.tarsolaComposizione = null;
  k.t.dispatchEvent(new CompositionEvent("compositionend", {data: testo}));
}

// componi and conferma for a page adapter, from the events alone.
const finta = {
  async componi(p, ordine, testo, sopra) {
    if (!(await p.valuta(() => !!window.tarsolaComposizione))) await p.valuta(fintaInizio, ordine, sopra);
    await p.valuta(fintoPasso, testo);
  },
  async conferma(p, ordine, testo) {
    if (!(await p.valuta(() => !!window.tarsolaComposizione))) await p.valuta(fintaInizio, ordine, 0);
    await p.valuta(fintaFine, testo);
  },
};

module.exports = {prova, finta};
