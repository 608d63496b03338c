// What the view's modules share: the types of what the model sends, the page's font face,
// and the page's fixed elements.
// @ts-check

/**
 * @typedef {{points: number, bold: boolean, underline: boolean}} Carattere
 * @typedef {{kind: string, container?: string|null, text: string, visible?: boolean, onScreen?: boolean,
 *   enabled?: boolean, caret?: number, selected?: boolean, tab?: number, left?: number, top?: number,
 *   width?: number, height?: number, scale?: number[], paint?: Array<Array<number|string>>,
 *   interval?: number, accessibleName: string, role?: string, target?: boolean, caption?: string, column?: boolean,
 *   pageText?: string, pageCaret?: number}} Stato the state of a control, with what the presentation shows and says
 *   of it: a button's caption as shown, a box's text as shown, the name and role a screen reader is given, and
 *   whether a finger's tap near it is its own
 * @typedef {{id: number, name: string, fullName: string, window: number, container: number|null,
 *   font: Carattere, background: string|null, foreground: string|null, multiLine: boolean,
 *   centred: boolean, numeric: boolean, state: Stato}} Controllo
 * @typedef {{name: string, clientWidth: number, clientHeight: number, font: Carattere,
 *   background: string|null, foreground: string|null}} Finestra
 * @typedef {{caption: string, left: number, top: number, width: number, height: number,
 *   loaded: boolean, shown: boolean}} StatoFinestra
 * @typedef {{controls: Record<string, Stato>, windows: Record<string, StatoFinestra>, focus: number,
 *   active: number, ended: boolean, language: string, problemOpen: boolean,
 *   speech: import("../speech/voce.js").Detto[], announce: string[]}} Cambiamenti
 * @typedef {{op: string, x?: number, y?: number, size?: number, text?: string, x1?: number, y1?: number,
 *   x2?: number, y2?: number, color?: string}} Operazione
 * @typedef {{margin: number, a4: [number, number], letter: [number, number]}} Carte the papers the page
 *   prints on, and the margins, in millimetres
 * @typedef {{code: string, menu: string, close: string, ok: string, turn: string, damaged: string, retry: string}}
 *   LinguaPagina a language's code, and the page's own words in it
 * @typedef {{stato: (id: number) => Stato, punti: (id: number) => number, scala: () => number,
 *   adatta: (massimo: number, caratteri: number, entra: (punti: number) => boolean) => number|null}} Lettura what
 *   the text boxes read of the model's state, as the view holds it, and the presentation's fitting of a statement
 *   (null while it cannot be asked)
 * @typedef {"tw_click" | "tw_tocco" | "tw_click_finestra" | "tw_carattere" | "tw_tasto" | "tw_incolla" | "tw_caret" |
 *   "tw_chiudi" | "tw_senza_voce"} Azione what is given to the model (a user's action, or the browser's word that a
 *   language has no voice), by the name of the bridge's function that takes it
 * @typedef {{
 *   ccall: (nome: string, ritorno: string|null, tipi: string[], argomenti: any[], opzioni?: {async?: boolean}) => any,
 *   UTF8ToString: (p: number) => string,
 *   _malloc: (n: number) => number, _free: (p: number) => void, HEAPU8: Uint8Array,
 *   _tw_scala: (l: number, a: number) => number, _tw_avvia: (l: number, a: number) => void,
 *   _tw_struttura: () => number, _tw_cambiamenti: (dopoAzione: number) => number,
 *   _tw_adatta: (massimo: number, caratteri: number) => number,
 *   _tw_dimensione_didascalia: (iniziale: number, minimo: number, largo: number, alto: number, inColonna: number) => number,
 *   _tw_tick: (id: number) => void, _tw_scheda: () => number, _tw_leggi_ad_alta_voce: (acceso: number) => void
 * }} Modulo
 */

export const FACCIA = '"Liberation Sans", Arimo, Arial, Helvetica, sans-serif';

/** @param {string} nome @returns {HTMLElement} */
export function elemento(nome) {
  const e = document.getElementById(nome);
  if (!e) throw new Error("missing element " + nome);
  return e;
}

// The first of the browser's languages that is one of the program's (by their codes, as
// the model gives them), English otherwise.
/** @param {string[]} codici */
export function linguaDelBrowser(codici) {
  return (navigator.languages || [navigator.language]).map((l) => l.slice(0, 2).toLowerCase())
    .find((l) => codici.includes(l)) || "en";
}

// Calls the program with texts and bytes of any size, each put in the program's own memory
// first (never on its stack, which a long text would overrun) and freed once it has answered:
// a text's place is given as a pointer to its UTF-8, ended by a zero byte.
/**
 * @template T
 * @param {Modulo} m
 * @param {Array<string|Uint8Array>} dati
 * @param {(...puntatori: number[]) => T} chiama
 * @returns {T}
 */
export function conDati(m, dati, chiama) {
  const codificatore = new TextEncoder();
  /** @type {number[]} */ const puntatori = [];
  try {
    for (const d of dati) {
      const byte = typeof d === "string" ? codificatore.encode(d) : d;
      const p = m._malloc(byte.length + 1);
      if (!p) throw new Error("the program has no memory left for " + byte.length + " bytes");
      puntatori.push(p);
      m.HEAPU8.set(byte, p);
      m.HEAPU8[p + byte.length] = 0;
    }
    return chiama(...puntatori);
  } finally {
    for (const p of puntatori) m._free(p);
  }
}
