// The text boxes: their text and caret are the model's. What the child types goes to the
// model, and the box shows what the model says, a long statement in a smaller size.
// @ts-check

/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./vista.js").Vista} Vista */

// A text this long cannot fit its box at any size: it keeps the layout's size and wraps, as
// on the desktop, and is not measured at all (a long paste measured again and again would
// hold the page for minutes).
const PIU_LUNGO_DA_ADATTARE = 2000;

export class Caselle {
  /** @param {Vista} v */
  constructor(v) { this.v = v; }

  // A text box whose text and caret the model owns: what the child types goes to the
  // model, and the box shows what the model says.
  /** @param {Controllo} c @param {HTMLInputElement|HTMLTextAreaElement} t */
  collega(c, t) {
    t.addEventListener("beforeinput", (ev) => {
      const e = /** @type {InputEvent} */ (ev);
      if (e.isComposing || e.inputType === "insertCompositionText") return;  // dead keys: at compositionend
      e.preventDefault();
      if (e.inputType === "insertText" && e.data) this.v.tastiera.caratteri(e.data);
      else if (e.inputType === "insertFromPaste" || e.inputType === "insertFromDrop") {
        const dati = e.dataTransfer ? e.dataTransfer.getData("text/plain") : e.data;
        if (dati) this.v.azione("tw_incolla", [dati], ["string"]);
      } else if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") this.v.tastiera.tasto("Enter");
      else if (e.inputType === "deleteContentBackward") this.v.tastiera.tasto("Backspace");
      else if (e.inputType === "deleteContentForward") this.v.tastiera.tasto("Delete");
    });
    t.addEventListener("compositionend", (ev) => {
      const dati = /** @type {CompositionEvent} */ (ev).data;
      this.mostraTesto(c.id);  // what the composition left in the box goes
      if (dati) this.v.tastiera.caratteri(dati);
    });
    t.addEventListener("pointerdown", (ev) => ev.stopPropagation());
    t.addEventListener("click", (ev) => {
      ev.stopPropagation();
      const posizione = t.selectionStart ?? 0;
      this.v.azione("tw_click", [c.id]).then(() => this.v.azione("tw_caret", [posizione]));
    });
  }

  /** @param {number} i */
  mostraTesto(i) {
    const s = this.v.controlli[i].state;
    const t = /** @type {HTMLInputElement|HTMLTextAreaElement} */ (this.v.elementi[i]);
    const testo = s.pageText ?? s.text;
    if (t.value !== testo) t.value = testo;
    t.readOnly = s.enabled === false;
    const caret = s.pageCaret ?? 0;
    if (document.activeElement === t && (t.selectionStart !== caret || t.selectionEnd !== caret))
      t.setSelectionRange(caret, caret);
    // A statement longer than its box is shown smaller, so the child reads it whole. A box
    // that is not laid out (its window hidden) is fitted when it is shown.
    if (!(t instanceof HTMLTextAreaElement)) return;
    const chiave = testo.length + ":" + testo.slice(0, 64) + ":" + this.v.scala + ":" + (s.width || 0) + "x" + (s.height || 0);
    if (t.dataset.adattato === chiave) {
      t.style.fontSize = t.dataset.dimensione || "";  // the size found, whatever set the layout's since
    } else if (t.getClientRects().length > 0) {
      t.dataset.adattato = chiave;
      this.adatta(t, this.v.controlli[i].font.points, testo.length);
      t.dataset.dimensione = t.style.fontSize;
    }
  }

  // The largest size, in half points from the layout's own down to 6, at which the text
  // fits its box: the same size as trying each in turn, found by halving, in a few layouts.
  /** @param {HTMLTextAreaElement} t @param {number} massimo @param {number} lunghezza */
  adatta(t, massimo, lunghezza) {
    const metti = (/** @type {number} */ punti) => { t.style.fontSize = this.v.px(punti * 20) + "px"; };
    const entra = (/** @type {number} */ punti) => { metti(punti); return t.scrollHeight <= t.clientHeight + 1; };
    if (lunghezza > PIU_LUNGO_DA_ADATTARE || massimo <= 6) { metti(massimo); return; }
    if (entra(massimo)) return;
    // Step k gives massimo - k/2 points; the last step, at 6 points or just below, is taken
    // whether it fits or not.
    let giu = 1, su = Math.max(1, Math.ceil((massimo - 6) * 2));
    while (giu < su) {
      const mezzo = (giu + su) >> 1;
      if (entra(massimo - mezzo / 2)) su = mezzo;
      else giu = mezzo + 1;
    }
    metti(massimo - giu / 2);
  }
}
