// Each window's panel as the model's state says: its caption, its place (a window other
// than the main one where the model first puts it, then where it is dragged), its client
// area at the design's scale, shown or not, the active one in front.
// @ts-check
import {font} from "./controlli.js";

/** @typedef {import("./base.js").Finestra} Finestra */
/** @typedef {import("./base.js").StatoFinestra} StatoFinestra */

/**
 * @typedef {{
 *   strutture: Finestra[], cornici: HTMLElement[], aree: HTMLElement[], schermo: HTMLElement,
 *   stato: (i: number) => StatoFinestra, scala: () => number
 * }} Dipendenze the windows' structure and state, their panels and areas, where they stand, and the scale
 */

export class Pannelli {
  /** @param {Dipendenze} d */
  constructor(d) {
    this.d = d;
    this.attivaOra = -1;
  }

  // One window as the model's state says; whether it came on screen now, and whether it went.
  /** @param {number} i @returns {{comparsa: boolean, sparita: boolean}} */
  mostra(i) {
    const s = this.d.stato(i), p = this.d.cornici[i], px = (/** @type {number} */ t) => t * this.d.scala() + "px";
    const nascosto = p.hidden;
    p.hidden = !(s.shown && s.loaded);  // an unloaded window is gone, whatever it was
    if (p.hidden) delete p.dataset.posto;  // placed anew where the model says when it comes back
    /** @type {HTMLElement} */ (p.querySelector(".titolo")).textContent = s.caption;
    p.setAttribute("aria-label", s.caption);
    if (i === 0) document.title = s.caption;
    else if (!p.dataset.posto && !p.hidden) {
      p.dataset.posto = "1";
      p.style.left = px(s.left);
      p.style.top = px(s.top);
    }
    this.dimensiona(i);
    return {comparsa: nascosto && !p.hidden, sparita: !nascosto && p.hidden};
  }

  // A window's client area at the present scale.
  /** @param {number} i */
  dimensiona(i) {
    const f = this.d.strutture[i], area = this.d.aree[i], scala = this.d.scala();
    area.style.width = f.clientWidth * scala + "px";
    area.style.height = f.clientHeight * scala + "px";
    font(f.font, area, scala);
  }

  // Every window at another scale: its area, and one the model placed where the model puts it.
  riscala() {
    const scala = this.d.scala();
    this.d.cornici.forEach((p, i) => {
      if (i > 0 && p.dataset.posto) {
        const s = this.d.stato(i);
        p.style.left = s.left * scala + "px";
        p.style.top = s.top * scala + "px";
      }
      this.dimensiona(i);
    });
  }

  // The active window in front.
  /** @param {number} i */
  attiva(i) {
    if (this.attivaOra === i) return;
    this.attivaOra = i;
    this.d.cornici.forEach((p, k) => p.classList.toggle("attiva", k === i));
    if (i >= 0) this.d.schermo.append(this.d.cornici[i]);
  }

  // Whether a window of the program's own is in front of the main one.
  davanti() { return this.d.cornici.some((p, i) => i > 0 && !p.hidden); }

  /** @param {number} i */
  area(i) { return this.d.aree[i]; }

  // A window brought into the part of the page in sight.
  /** @param {number} i */
  portaInVista(i) { this.d.cornici[i].scrollIntoView({block: "nearest", inline: "nearest"}); }
}
