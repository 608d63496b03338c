// The page's one hook for tests and benchmarks, window.tarsolaProva: what the model has
// said, as the page mirrors it, and when the page is still. It changes nothing.
// @ts-check

/** @typedef {import("./base.js").Stato} Stato */
/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Modulo} Modulo */

/**
 * @param {{controlli: () => Controllo[], focus: () => number, attiva: () => number, elementi: () => HTMLElement[],
 *   quiete: () => Promise<void>, m: Modulo, dopoOgniAggiornamento: (f: () => void) => void}} v what the hook reads
 *   of the page: the model's controls and state as mirrored, the focus and the active window, the controls' elements,
 *   the queue's stillness, the program, and a way to hear of each update
 */
export function gancioDiProva(v) {
  /** @param {string} nome */
  const controllo = (nome) => v.controlli().find((c) => c.fullName === nome) ?? v.controlli().find((c) => c.name === nome);
  return {
    // A control's state by its full name or its name, or null.
    /** @param {string} nome @returns {Stato|null} */
    stato: (nome) => controllo(nome)?.state ?? null,
    // Every control: its names and state.
    controlli: () => v.controlli().map((c) => ({name: c.name, fullName: c.fullName, state: c.state})),
    // The full name of the control with the model's focus, or null.
    focus: () => (v.focus() >= 0 ? v.controlli()[v.focus()].fullName : null),
    // The active window, by the model's number.
    attiva: () => v.attiva(),
    // Ends when every action given is handled, or a message box waits for OK.
    quiete: () => v.quiete(),
    // The controls the page shows otherwise than the model says now, read afresh.
    diversi: () => {
      const modello = JSON.parse(v.m.UTF8ToString(v.m._tw_struttura())).controls;
      return modello.filter((/** @type {{state: Stato}} */ c, /** @type {number} */ i) => {
        const e = v.elementi()[i], s = c.state;
        if (!e || s.visible === false) return false;
        if (e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement) return e.value !== (s.pageText ?? s.text);
        return s.kind === "label" && e.textContent !== s.text;
      }).map((/** @type {{fullName: string}} */ c) => c.fullName);
    },
    // The bytes the program's memory takes.
    memoria: () => /** @type {any} */ (v.m).HEAP8.length,
    // f is called each time the page has shown what the model changed.
    /** @param {() => void} f */
    dopoOgniAggiornamento: (f) => v.dopoOgniAggiornamento(f),
  };
}
