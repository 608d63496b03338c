// The text boxes: their text and caret are the model's. What the child types goes to the
// model, and the box shows what the model says, a long statement in a smaller size.
// @ts-check

/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Lettura} Lettura */
/** @typedef {import("./ingresso.js").Ingresso} Ingresso */

// A mark a dead key puts in a composition before the letter it goes on: a grave, a
// circumflex, a tilde, a diaeresis, an acute, a cedilla, the spacing modifiers, or a
// combining mark.
const SEGNO_IN_ATTESA = /^[`^~\u00a8\u00b4\u00b8\u02b9-\u02ff\u0300-\u036f]$/u;

// A composition under way: its box, the box's text after the caret when it began (which it
// leaves alone), the text before the caret the model holds as far as the page has told it,
// what stood before the composed range and before the caret when it began.
/** @typedef {{id: number, t: HTMLInputElement|HTMLTextAreaElement, dopo: string, inviato: string, primaDelComposto: string, prima: string}} Composizione */

export class Caselle {
  /** @param {Ingresso} ingresso where the typing goes @param {Lettura} lettura the model's state, as mirrored */
  constructor(ingresso, lettura) {
    this.ingresso = ingresso;
    this.lettura = lettura;
    /** @type {Map<number, HTMLInputElement|HTMLTextAreaElement>} */ this.scatole = new Map();
    /** @type {Composizione|null} */ this.composizione = null;  // the one under way, in its box
  }

  // A text box whose text and caret the model owns: what the child types goes to the
  // model, and the box shows what the model says.
  /** @param {Controllo} c @param {HTMLInputElement|HTMLTextAreaElement} t */
  collega(c, t) {
    this.scatole.set(c.id, t);
    t.addEventListener("beforeinput", (ev) => {
      const e = /** @type {InputEvent} */ (ev);
      if (e.isComposing || e.inputType === "insertCompositionText" || this.composizione?.t === t) return;
      e.preventDefault();
      if (e.inputType === "insertText" && e.data) this.ingresso.caratteri(e.data);
      else if (e.inputType === "insertFromPaste" || e.inputType === "insertFromDrop") {
        const dati = e.dataTransfer ? e.dataTransfer.getData("text/plain") : e.data;
        if (dati) this.ingresso.incolla(dati);
      } else if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") this.ingresso.tasto("Enter");
      else if (e.inputType === "deleteContentBackward") this.ingresso.tasto("Backspace");
      else if (e.inputType === "deleteContentForward") this.ingresso.tasto("Delete");
    });
    // A composition (an on-screen keyboard's word, an IME, a dead key) is the browser's
    // while it lasts: the page leaves the box's text alone, and brings the model up to the
    // box's text as it changes, so that each letter is judged at once. A keyboard may start
    // it over letters already typed (after a slip inside a word, or a Backspace into one),
    // selecting them or not: those letters are already the model's, and only what differs
    // from them is new input.
    t.addEventListener("compositionstart", () => {
      const fine = t.selectionEnd ?? t.value.length;
      const prima = t.value.slice(0, fine);
      this.composizione = {id: c.id, t, dopo: t.value.slice(fine), inviato: prima, prima,
        primaDelComposto: t.value.slice(0, t.selectionStart ?? fine)};
    });
    t.addEventListener("input", () => {
      const k = this.composizione;
      if (!k || k.t !== t) return;
      const testo = this.primaDelCaret(k);
      if (testo !== null) this.segui(k, testo, false);
    });
    t.addEventListener("compositionend", (ev) => {
      const k = this.composizione;
      if (k && k.t === t) {
        this.composizione = null;
        // What the composition ends with is the box's text, where the browser has put it
        // already; one that commits after this event says it in the event alone.
        const dati = /** @type {CompositionEvent} */ (ev).data ?? "";
        const testo = this.primaDelCaret(k);
        this.segui(k, testo !== null && testo.endsWith(dati) ? testo : k.primaDelComposto + dati, true);
      }
      // The box shows the model's text again once what was given is handled.
      this.ingresso.coda.tutte().then(() => this.mostraTesto(c.id), () => this.mostraTesto(c.id));
    });
    t.addEventListener("pointerdown", (ev) => {
      ev.stopPropagation();
      // A box the child cannot type in (the statement) takes no focus of the page's: a
      // finger on it while reading leaves the keyboard up. The model hears the click.
      if (t.readOnly) ev.preventDefault();
    });
    t.addEventListener("click", (ev) => {
      ev.stopPropagation();
      const posizione = t.selectionStart ?? 0;
      this.ingresso.click(c.id).then(() => this.ingresso.caret(c.id, posizione));
    });
  }

  // The box's text before the caret, as the composition has made it, or null when the text
  // after the caret is no longer what it was.
  /** @param {Composizione} k */
  primaDelCaret(k) {
    const v = k.t.value;
    return v.endsWith(k.dopo) ? v.slice(0, v.length - k.dopo.length) : null;
  }

  // Brings the model up to the box's text before the caret: the letters the model holds
  // that the composition has since changed are taken back, and the new ones given; the
  // letters it keeps are not typed again. A dead key's mark at the end waits for the
  // letter it makes, unless the composition ends with it.
  /** @param {Composizione} k @param {string} testo @param {boolean} finita */
  segui(k, testo, finita) {
    const nuovo = Array.from(testo), ultimo = nuovo.length - 1;
    if (!finita && ultimo >= 0 && SEGNO_IN_ATTESA.test(nuovo[ultimo]) && Array.from(k.prima)[ultimo] !== nuovo[ultimo]) nuovo.pop();
    const vecchio = Array.from(k.inviato);
    let comune = 0;
    while (comune < vecchio.length && comune < nuovo.length && vecchio[comune] === nuovo[comune]) ++comune;
    if (comune === vecchio.length && comune === nuovo.length) return;
    // What the model is told is noted first: a letter it takes may move the focus on, and
    // the browser then ends the composition at once, inside this call; that end must find
    // the letter given already, or it would give it again to the next box.
    const inviato = k.inviato = nuovo.join("");
    for (let n = vecchio.length; n > comune; --n) this.ingresso.tasto("Backspace");
    this.ingresso.caratteri(nuovo.slice(comune).join(""));
    if (finita) return;
    // A letter the model did not take (a slip undone, a wrong number cleared) ends the
    // composition: the box shows the model's text, and the keyboard starts afresh. Letters
    // given since (queued behind an action that was still under way) are checked once the
    // model has them: the model has not yet seen them here.
    const controlla = () => {
      if (this.composizione !== k || k.inviato !== inviato) return;
      const s = this.lettura.stato(k.id);
      if ((s.pageText ?? s.text) === k.inviato + k.dopo) return;
      this.composizione = null;
      this.mostraTesto(k.id);
      if (document.activeElement === k.t) { k.t.blur(); k.t.focus({preventScroll: true}); }
    };
    this.ingresso.coda.tutte().then(controlla, controlla);
  }

  /** @param {number} i */
  mostraTesto(i) {
    const s = this.lettura.stato(i), t = this.scatole.get(i);
    if (!t || this.composizione?.t === t) return;  // the composition's until it ends
    const testo = s.pageText ?? s.text;  // as the presentation shows it
    if (t.value !== testo) t.value = testo;
    t.readOnly = s.enabled === false;
    const caret = s.pageCaret ?? 0;
    if (document.activeElement === t && (t.selectionStart !== caret || t.selectionEnd !== caret))
      t.setSelectionRange(caret, caret);
    // A statement longer than its box is shown smaller, so the child reads it whole. A box
    // that is not laid out (its window hidden) is fitted when it is shown.
    if (!(t instanceof HTMLTextAreaElement)) return;
    const chiave = testo.length + ":" + testo.slice(0, 64) + ":" + this.lettura.scala() + ":" + (s.width || 0) + "x" + (s.height || 0) +
      (t.classList.contains("in-banda") ? ":banda" : "");
    if (t.dataset.adattato === chiave) {
      t.style.fontSize = t.dataset.dimensione || "";  // the size found, whatever set the layout's since
    } else if (t.getClientRects().length > 0 && this.adatta(t, this.lettura.punti(i), testo.length)) {
      t.dataset.adattato = chiave;
      t.dataset.dimensione = t.style.fontSize;
    }
  }

  // The statement at the size the presentation fits it at, the page measuring whether it
  // fits at each size asked; false when the presentation cannot be asked now (it is, the
  // next time the box is shown).
  /** @param {HTMLTextAreaElement} t @param {number} massimo @param {number} lunghezza */
  adatta(t, massimo, lunghezza) {
    const scala = this.lettura.scala();
    const metti = (/** @type {number} */ punti) => { t.style.fontSize = punti * 20 * scala + "px"; };  // a point is 20 twips
    const punti = this.lettura.adatta(massimo, lunghezza, (p) => { metti(p); return t.scrollHeight <= t.clientHeight + 1; });
    metti(punti ?? massimo);
    return punti !== null;
  }
}
