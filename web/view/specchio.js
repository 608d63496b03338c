// The model's state as the page mirrors it: the controls and windows the program has, each
// with its state as last told, the focus, the active window and the interface's language.
// It only holds them: the other modules are given what they read of it, one function each.
// @ts-check

/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Finestra} Finestra */
/** @typedef {import("./base.js").Stato} Stato */
/** @typedef {import("./base.js").StatoFinestra} StatoFinestra */
/** @typedef {import("./base.js").Cambiamenti} Cambiamenti */

export class Specchio {
  /** @param {{controls: Controllo[], windows: Finestra[]}} struttura the model's structure, as it stands */
  constructor(struttura) {
    /** @type {Controllo[]} */ this.controlli = struttura.controls;
    /** @type {Finestra[]} */ this.finestre = struttura.windows;
    /** @type {StatoFinestra[]} */
    this.statiFinestre = this.finestre.map(() => ({caption: "", left: 0, top: 0, width: 0, height: 0, loaded: false, shown: false}));
    this.focus = -1;
    this.attiva = -1;
    this.lingua = "";
  }

  // What changed, taken: the controls and windows that changed, by their numbers.
  /** @param {Cambiamenti} d */
  applica(d) {
    const controlli = Object.entries(d.controls).map(([id, s]) => { this.controlli[Number(id)].state = s; return Number(id); });
    const finestre = Object.entries(d.windows).map(([id, s]) => { this.statiFinestre[Number(id)] = s; return Number(id); });
    this.focus = d.focus;
    return {controlli, finestre};
  }

  /** @param {number} i */
  stato(i) { return this.controlli[i].state; }
  /** @param {number} i */
  statoFinestra(i) { return this.statiFinestre[i]; }
}
