// The page's focus where the model's is, with the thick frame drawn around it; with no
// control focused, the active window's area holds it.
// @ts-check

/** @typedef {{elemento: () => HTMLElement|null, area: () => HTMLElement, scala: () => number, riga: (e: HTMLElement) => void}} Dipendenze
 * the focused control's element (null when none has the focus), the area that holds the focus
 * otherwise, the scale, and what a text box given the focus shows again (its text and caret) */

export class CorniceFocus {
  /** @param {HTMLElement} cornice the frame @param {Dipendenze} d */
  constructor(cornice, d) {
    this.cornice = cornice;
    this.d = d;
  }

  mostra() {
    const e = this.d.elemento();
    if (!e) {
      this.cornice.hidden = true;
      const a = this.d.area();
      a.tabIndex = -1;
      if (document.activeElement !== a) a.focus({preventScroll: true});
      return;
    }
    if (document.activeElement !== e) e.focus({preventScroll: true});
    if (e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement) this.d.riga(e);
    const r = e.getBoundingClientRect();
    const spessore = Math.max(3, this.d.scala() * 40);
    const f = this.cornice;
    f.hidden = false;
    f.style.left = r.left - spessore + "px";
    f.style.top = r.top - spessore + "px";
    f.style.width = r.width + 2 * spessore + "px";
    f.style.height = r.height + 2 * spessore + "px";
    f.style.borderWidth = spessore + "px";
  }

  nascondi() { this.cornice.hidden = true; }
}
