// The keyboard and the menu bar. A key the model has a name for (Tab, Enter, the arrows,
// Backspace...) goes to the model by that name, and a character typed where no text box has
// the focus as a character. What is typed into a text box comes through the box instead
// (caselle.js), as the browser made it, dead keys and compositions too. The menu bar's own
// keys (F10, Alt alone, and the arrows, Enter and Escape while it is open) stay here.
// @ts-check
import {elemento} from "./base.js";

/** @typedef {import("./ingresso.js").Ingresso} Ingresso */

export class Tastiera {
  /**
   * @param {Ingresso} ingresso where the keys go
   * @param {() => boolean} inCasella whether a text box has the focus (it takes a space)
   * @param {() => void} tornaDalMenu shows the model's focus again when the menu bar closes
   */
  constructor(ingresso, inCasella, tornaDalMenu) {
    this.ingresso = ingresso;
    this.inCasella = inCasella;
    this.tornaDalMenu = tornaDalMenu;
    this.menuBar = elemento("menu");
    this.inMenu = false;
    this.altDaSolo = false;
  }

  // The menu bar's commands that can be chosen now.
  voci() {
    return /** @type {HTMLButtonElement[]} */ (Array.from(this.menuBar.querySelectorAll("button"))).filter((v) => !v.disabled);
  }

  // The keyboard: everything goes to the model, except the menu bar's own keys.
  /** @param {KeyboardEvent} e */
  tastoGiu(e) {
    if (this.ingresso.coda.chiusa || document.querySelector("dialog[open]")) return;
    this.altDaSolo = e.key === "Alt" && !e.repeat;
    if (e.key === "F10") { e.preventDefault(); this.inMenu ? this.esciDalMenu() : this.entraNelMenu(); return; }
    if (this.inMenu) { this.tastoMenu(e); return; }
    if (e.isComposing || e.key === "Dead" || e.keyCode === 229) return;  // the composition says what it made
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // paste and the browser's own keys
    const inCasella = this.inCasella();
    let nome = e.key;
    if (nome === "Tab") nome = e.shiftKey ? "ShiftTab" : "Tab";
    if (nome === " " && !inCasella) nome = "Space";
    if (this.ingresso.conosce(nome)) {
      e.preventDefault();
      this.ingresso.tasto(nome);
    } else if (e.key.length <= 2 && !inCasella && Array.from(e.key).length === 1) {
      e.preventDefault();
      this.ingresso.caratteri(e.key);  // a character with no box: the model decides (a button takes none)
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
    const voci = this.voci();
    if (!voci.length) return;
    this.inMenu = true;
    this.menuBar.classList.add("attivo");
    elemento("cornice-focus").hidden = true;
    voci[0].tabIndex = 0;
    voci[0].focus();
  }

  esciDalMenu() {
    if (!this.inMenu) return;
    this.inMenu = false;
    this.menuBar.classList.remove("attivo");
    this.tornaDalMenu();
  }

  /** @param {KeyboardEvent} e */
  tastoMenu(e) {
    e.preventDefault();
    const voci = this.voci();
    const qui = voci.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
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
