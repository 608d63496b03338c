// The copy's band brought into view, enlarged. With an on-screen keyboard up, a small
// screen (a phone on its side) leaves the design so small that the copied text is a few
// pixels high. While a multi-line box has the focus there and its text would be drawn under
// LEGGIBILE pixels, the window's multi-line boxes on screen fill the visible area instead,
// one above the other in the design's order and heights, their text enlarged alike to at
// least that size; the whole design comes back when the keyboard goes down. Nothing else
// changes: the boxes are the same, with their text, caret and focus.
// @ts-check

export const LEGGIBILE = 18;  // CSS pixels: the copy's text on a tablet held upright

/** @typedef {{e: HTMLElement, alto: number, altezza: number, px: number}} Casella */

export class Banda {
  constructor() {
    /** @type {Map<number, number>} */ this.piena = new Map();  // the tallest visible area seen, by width
    this.attiva = false;
  }

  // v: the visible area; caselle: the focused window's multi-line boxes on screen, with
  // their design top and height and their text's size in pixels, the focused one first,
  // or none when no such box has the focus; fermo: hold still (a window of the program's
  // own is in front, and a keyboard that goes down meanwhile comes back).
  // Returns whether the band came or went.
  /** @param {{larghezza: number, altezza: number, sopra: number}} v @param {Casella[]} caselle @param {boolean} fermo */
  aggiorna(v, caselle, fermo) {
    const piena = Math.max(this.piena.get(v.larghezza) ?? 0, v.altezza);
    this.piena.set(v.larghezza, piena);
    if (fermo && this.attiva) return false;
    const tastiera = v.altezza < 0.8 * piena;
    const attiva = tastiera && caselle.length > 0 && caselle[0].px < LEGGIBILE;
    const cambiata = attiva !== this.attiva;
    document.body.classList.toggle("banda-copia", attiva);
    for (const e of document.querySelectorAll(".in-banda")) e.classList.remove("in-banda");
    this.attiva = attiva;
    if (!attiva) return cambiata;
    const k = LEGGIBILE / caselle[0].px;
    const ordinate = [...caselle].sort((a, b) => a.alto - b.alto);
    const totale = ordinate.reduce((s, c) => s + c.altezza, 0);
    let y = v.sopra;
    for (const c of ordinate) {
      const h = (v.altezza * c.altezza) / totale;
      c.e.classList.add("in-banda");
      c.e.style.setProperty("--banda-sopra", y + "px");
      c.e.style.setProperty("--banda-larghezza", v.larghezza + "px");
      c.e.style.setProperty("--banda-altezza", h + "px");
      c.e.style.setProperty("--banda-testo", Math.max(LEGGIBILE, c.px * k) + "px");
      y += h;
    }
    return cambiata;
  }
}
