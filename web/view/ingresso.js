// The child's input, one way: every click, tap, key, letter and paste the page takes goes
// from here to the model, through the queue of actions. Nothing comes back this way: what
// the model makes of it reaches the page as what changed.
// @ts-check
import {Coda} from "./coda.js";

/** @typedef {import("./base.js").Modulo} Modulo */
/** @typedef {import("./base.js").Azione} Azione */

export class Ingresso {
  /** @param {Modulo} m @param {() => void} dopo what follows each action (the view shows what changed) */
  constructor(m, dopo) {
    this.m = m;
    this.coda = new Coda(dopo);
    /** @type {Map<string, number>} */ this.codici = new Map();  // the model's keys, by name
  }

  // The keys the model takes, by name, in the order it numbers them.
  /** @param {string[]} nomi */
  impara(nomi) { this.codici = new Map(nomi.map((n, i) => [n, i])); }

  /** @param {string} nome */
  conosce(nome) { return this.codici.has(nome); }

  /** @param {Azione} nome @param {any[]} argomenti @param {string[]} [tipi] @returns {Promise<void>} */
  invia(nome, argomenti, tipi) {
    return this.coda.azione(() => this.m.ccall(nome, null, tipi || argomenti.map(() => "number"), argomenti, {async: true}));
  }

  // Typed letters, one by one; a line break is the Enter key.
  /** @param {string} testo */
  caratteri(testo) {
    for (const ch of testo) {
      if (ch === "\n") this.tasto("Enter");
      else this.invia("tw_carattere", [/** @type {number} */ (ch.codePointAt(0))]);
    }
  }

  /** @param {string} nome a key by the model's name for it */
  tasto(nome) { return this.invia("tw_tasto", [this.codici.get(nome) ?? -1]); }

  /** @param {string} testo */
  incolla(testo) { return this.invia("tw_incolla", [testo], ["string"]); }

  // A control pressed: by the mouse, or by a finger or a pen, which the model weighs
  // otherwise.
  /** @param {number} id @param {boolean} [tocco] */
  click(id, tocco) { return this.invia(tocco ? "tw_tocco" : "tw_click", [id]); }

  /** @param {number} finestra */
  clickFinestra(finestra) { return this.invia("tw_click_finestra", [finestra]); }

  /** @param {number} finestra its title bar's close command */
  chiudi(finestra) { return this.invia("tw_chiudi", [finestra]); }

  // A click inside a text box's text: the caret goes there if the box has the focus.
  /** @param {number} id @param {number} posizione */
  caret(id, posizione) { return this.invia("tw_caret", [id, posizione]); }

  // The browser has no voice for a language, by its place in the model's list.
  /** @param {number} lingua */
  senzaVoce(lingua) { return this.invia("tw_senza_voce", [lingua]); }
}
