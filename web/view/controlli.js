// Each control's element as the model's state says: its place, size, font, text (as the
// presentation gives it: a button's caption, a box's text as shown), enabled or not,
// selected, its drawing, the name and role a screen reader is given, and whether a finger's
// tap near it is its own. The captions too big for their buttons are drawn smaller, by the
// presentation's rule.
// @ts-check
import {FACCIA} from "./base.js";

/** @typedef {import("./base.js").Carattere} Carattere */
/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Stato} Stato */
/** @typedef {import("./caselle.js").Caselle} Caselle */
/** @typedef {import("./orologio.js").Orologi} Orologi */

// The text of a control at the page's scale, in the design's face.
/** @param {Carattere} f @param {HTMLElement} e @param {number} scala pixels a twip */
export function font(f, e, scala) {
  e.style.fontFamily = FACCIA;
  e.style.fontSize = f.points * 20 * scala + "px";  // a point is 20 twips
  e.style.fontWeight = f.bold ? "bold" : "normal";
  e.style.textDecoration = f.underline ? "underline" : "none";
}

// The ARIA role of each of the presentation's, where the element's own is not it.
/** @type {Record<string, string>} */
const ARIA = {group: "group", radio: "radio", image: "img", menuitem: "menuitem"};
/** @param {string} ruolo */
export const ruoloAria = (ruolo) => ARIA[ruolo] ?? null;

/**
 * @typedef {{
 *   strutture: Controllo[], elementi: HTMLElement[], stato: (i: number) => Stato, scala: () => number,
 *   caselle: Caselle, orologi: Orologi,
 *   dimensioneDidascalia: (iniziale: number, minimo: number, largo: number, alto: number, inColonna: boolean,
 *     misura: (px: number) => number[]) => number | null
 * }} Dipendenze what the controls are shown with: the model's structure and each control's state,
 *   the elements, the scale, the text boxes and timers, and the presentation's fitting of a caption
 *   (null while it cannot be asked)
 */

export class Controlli {
  /** @param {Dipendenze} d */
  constructor(d) {
    this.d = d;
    /** @type {Set<HTMLButtonElement>} */ this.daAdattare = new Set();  // buttons whose captions are to be fitted
  }

  // One control as the model's state says.
  /** @param {number} i */
  mostra(i) {
    const {strutture, elementi, stato, scala} = this.d;
    const c = strutture[i], s = stato(i), e = elementi[i];
    if (s.kind === "timer") { this.d.orologi.imposta(i, s.interval || 0); return; }
    e.classList.toggle("bersaglio", !!s.target);
    if (s.kind === "menu") {
      e.textContent = s.text;
      /** @type {HTMLButtonElement} */ (e).disabled = s.enabled === false;
      return;
    }
    const px = (/** @type {number} */ t) => t * scala() + "px";
    e.hidden = s.visible === false;
    e.style.left = px(s.left || 0);
    e.style.top = px(s.top || 0);
    e.style.width = px(s.width || 0);
    e.style.height = px(s.height || 0);
    font(c.font, e, scala());
    const abilitato = s.enabled !== false;
    e.classList.toggle("disabilitato", !abilitato);
    e.setAttribute("aria-disabled", String(!abilitato));
    if (s.accessibleName) e.setAttribute("aria-label", s.accessibleName);
    else e.removeAttribute("aria-label");
    if (s.kind === "button") {
      const b = /** @type {HTMLButtonElement} */ (e);
      b.textContent = s.caption ?? s.text;
      b.classList.toggle("verticale", !!s.column);
      this.daAdattare.add(b);  // fitted with the others, once all are placed
    } else if (s.kind === "textbox") {
      this.d.caselle.mostraTesto(i);
    } else if (s.kind === "label") {
      e.textContent = s.text;
    } else if (s.kind === "frame") {
      /** @type {HTMLElement} */ (e.firstElementChild).textContent = s.text;
    } else if (s.kind === "option") {
      /** @type {HTMLElement} */ (e.lastElementChild).textContent = s.text;
      e.setAttribute("aria-checked", String(!!s.selected));
      e.classList.toggle("scelta", !!s.selected);
    } else if (s.kind === "picture") {
      this.disegna(i);
    }
  }

  // A caption too big for its button is drawn smaller, as on the desktop, by the
  // presentation's rule. A button that is not laid out is fitted when it is shown. The
  // buttons shown since the last fitting are measured together, once every control is
  // placed: one layout for all of them, and more only for a caption that has to shrink.
  adattaDidascalie() {
    const pulsanti = [...this.daAdattare].filter((b) => !b.hidden && b.getClientRects().length > 0);
    for (const b of pulsanti) {
      const dentro = b.getBoundingClientRect();
      const bordo = b.clientLeft;
      const testo = document.createRange();
      testo.selectNodeContents(b);
      const iniziale = parseFloat(b.style.fontSize);
      const misura = (/** @type {number} */ px) => {
        b.style.fontSize = px + "px";
        const r = testo.getBoundingClientRect();
        return [r.width, r.height, px * 1.1];
      };
      const px = this.d.dimensioneDidascalia(iniziale, 5, dentro.width - 2 * bordo, dentro.height - 2 * bordo,
        b.classList.contains("verticale"), misura);
      if (px === null) { b.style.fontSize = iniziale + "px"; continue; }  // fitted later
      b.style.fontSize = px + "px";
      this.daAdattare.delete(b);
    }
    for (const b of this.daAdattare) if (b.hidden) this.daAdattare.delete(b);
  }

  // The bars, crisp at any scale: the canvas has as many pixels as the screen shows.
  /** @param {number} i */
  disegna(i) {
    const s = this.d.stato(i), tela = /** @type {HTMLCanvasElement} */ (this.d.elementi[i]);
    const r = window.devicePixelRatio || 1;
    const scala = this.d.scala();
    const l = Math.max(1, Math.round((s.width || 0) * scala * r)), a = Math.max(1, Math.round((s.height || 0) * scala * r));
    if (tela.width !== l) tela.width = l;
    if (tela.height !== a) tela.height = a;
    const g = /** @type {CanvasRenderingContext2D} */ (tela.getContext("2d"));
    g.fillStyle = "#ffffff";
    g.fillRect(0, 0, l, a);
    const sc = s.scale || [0, 0, 0, 0];
    if (!sc[2] || !sc[3]) return;
    const x = (/** @type {number} */ u) => Math.round(((u - sc[0]) * l) / sc[2]);
    const y = (/** @type {number} */ u) => Math.round(((u - sc[1]) * a) / sc[3]);
    for (const b of s.paint || []) {
      const [x1, y1, x2, y2, colore] = /** @type {[number, number, number, number, string]} */ (b);
      g.fillStyle = colore;
      g.fillRect(Math.min(x(x1), x(x2)), Math.min(y(y1), y(y2)), Math.abs(x(x2) - x(x1)), Math.abs(y(y2) - y(y1)));
    }
  }
}
