// The keyboard and the menu bar: every key goes to the model, as a character or by the
// name the model gave it, except the menu bar's own keys (F10, Alt alone, the arrows,
// Enter and Escape while it is open).
// @ts-check

/** @typedef {import("./vista.js").Vista} Vista */

export class Tastiera {
  /** @param {Vista} v */
  constructor(v) {
    this.v = v;
    this.inMenu = false;
    this.altDaSolo = false;
    /** @type {Map<string, number>} */ this.codici = new Map();  // the model's keys, by name
  }

  // The keys the model takes, by name, in the order it numbers them.
  /** @param {string[]} nomi */
  impara(nomi) { this.codici = new Map(nomi.map((n, i) => [n, i])); }

  /** @param {string} testo */
  caratteri(testo) {
    for (const ch of testo) {
      const codice = /** @type {number} */ (ch.codePointAt(0));
      if (ch === "\n") this.tasto("Enter");
      else this.v.azione("tw_carattere", [codice]);
    }
  }

  /** @param {string} nome */
  tasto(nome) { this.v.azione("tw_tasto", [this.codici.get(nome) ?? -1]); }

  // The keyboard: everything goes to the model, except the menu bar's own keys.
  /** @param {KeyboardEvent} e */
  tastoGiu(e) {
    if (this.v.ended || document.querySelector("dialog[open]")) return;
    this.altDaSolo = e.key === "Alt" && !e.repeat;
    if (e.key === "F10") { e.preventDefault(); this.inMenu ? this.esciDalMenu() : this.entraNelMenu(); return; }
    if (this.inMenu) { this.tastoMenu(e); return; }
    if (e.isComposing || e.key === "Dead" || e.keyCode === 229) return;  // the composition says what it made
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // paste and the browser's own keys
    const t = this.v.focus >= 0 ? this.v.elementi[this.v.focus] : null;
    const inCasella = t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement;
    let nome = e.key;
    if (nome === "Tab") nome = e.shiftKey ? "ShiftTab" : "Tab";
    if (nome === " " && !inCasella) nome = "Space";
    if (this.codici.has(nome)) {
      e.preventDefault();
      this.tasto(nome);
    } else if (e.key.length <= 2 && !inCasella && Array.from(e.key).length === 1) {
      e.preventDefault();
      this.caratteri(e.key);  // a character with no box: the model decides (a button takes none)
    }
  }

  /** @param {KeyboardEvent} e */
  tastoSu(e) {
    if (e.key === "Alt" && this.altDaSolo) {
      e.preventDefault();
      this.inMenu ? this.esciDalMenu() : this.entraNelMenu();
    }
    this.altDaSolo = false;
  }

  entraNelMenu() {
    const voci = this.v.vociMenu.filter((v) => !(/** @type {HTMLButtonElement} */ (v).disabled));
    if (!voci.length) return;
    this.inMenu = true;
    this.v.menuBar.classList.add("attivo");
    this.v.cornice.hidden = true;
    voci[0].tabIndex = 0;
    voci[0].focus();
  }

  esciDalMenu() {
    if (!this.inMenu) return;
    this.inMenu = false;
    this.v.menuBar.classList.remove("attivo");
    this.v.mostraFocus();
  }

  /** @param {KeyboardEvent} e */
  tastoMenu(e) {
    e.preventDefault();
    const voci = this.v.vociMenu.filter((v) => !(/** @type {HTMLButtonElement} */ (v).disabled));
    const qui = voci.indexOf(/** @type {HTMLElement} */ (document.activeElement));
    if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
      const n = (qui + (e.key === "ArrowRight" ? 1 : voci.length - 1)) % voci.length;
      voci[n].focus();
    } else if (e.key === "Enter" || e.key === " ") {
      if (qui >= 0) voci[qui].click();
    } else if (e.key === "Escape") {
      this.esciDalMenu();
    }
  }
}
