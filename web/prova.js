// The page's one hook for tests and benchmarks, window.tarsolaProva: what the model has
// said, as the page mirrors it, and when the page is still. It changes nothing.
// @ts-check
import {testoMostrato} from "./caselle.js";

/** @typedef {import("./vista.js").Vista} Vista */
/** @typedef {import("./base.js").Stato} Stato */

/** @param {Vista} v */
export function gancioDiProva(v) {
  /** @param {string} nome */
  const controllo = (nome) => v.controlli.find((c) => c.fullName === nome) ?? v.controlli.find((c) => c.name === nome);
  return {
    // A control's state by its full name or its name, or null.
    /** @param {string} nome @returns {Stato|null} */
    stato: (nome) => controllo(nome)?.state ?? null,
    // Every control: its names and state.
    controlli: () => v.controlli.map((c) => ({name: c.name, fullName: c.fullName, state: c.state})),
    // The full name of the control with the model's focus, or null.
    focus: () => (v.focus >= 0 ? v.controlli[v.focus].fullName : null),
    // The active window, by the model's number.
    attiva: () => v.attiva,
    // Ends when every action given is handled, or a message box waits for OK.
    quiete: () => v.ingresso.coda.quiete(),
    // The controls the page shows otherwise than the model says now, read afresh.
    diversi: () => {
      const modello = JSON.parse(v.m.UTF8ToString(v.m._tw_struttura())).controls;
      return modello.filter((/** @type {{state: Stato}} */ c, /** @type {number} */ i) => {
        const e = v.elementi[i], s = c.state;
        if (!e || s.visible === false) return false;
        if (e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement) return e.value !== testoMostrato(s);
        return s.kind === "label" && e.textContent !== s.text;
      }).map((/** @type {{fullName: string}} */ c) => c.fullName);
    },
    // The bytes the program's memory takes.
    memoria: () => /** @type {any} */ (v.m).HEAP8.length,
    // f is called each time the page has shown what the model changed.
    /** @param {() => void} f */
    dopoOgniAggiornamento: (f) => {
      const originale = v.aggiorna.bind(v);
      v.aggiorna = (/** @type {boolean} */ a) => { originale(a); f(); };
    },
  };
}
