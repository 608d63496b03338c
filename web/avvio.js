// The page's start: the program compiled to WebAssembly, with what it asks of the page (the
// message box, the printed page, the text measures), then the view over it, and the
// offline cache.
// @ts-check
import {elemento} from "./base.js";
import {altezzaRiga, larghezzaTesto} from "./misure.js";
import {stampa} from "./stampa.js";
import {Vista} from "./vista.js";

/** @typedef {import("./base.js").Modulo} Modulo */

// The model's message box: modal, and the model's handling waits until OK is pressed.
/** @param {string} testo @param {() => void} prima @returns {Promise<void>} */
function messaggio(testo, prima) {
  prima();
  const d = /** @type {HTMLDialogElement} */ (elemento("messaggio"));
  elemento("messaggio-testo").textContent = testo;
  return new Promise((fine) => {
    d.addEventListener("close", () => fine(), {once: true});
    d.showModal();
    /** @type {HTMLElement} */ (d.querySelector("button")).focus();
  });
}

async function principale() {
  performance.mark("tarsola-script");
  /** @type {Vista|null} */ let vista = null;
  const opzioni = {
    tarsolaMessaggio: (/** @type {string} */ t) => messaggio(t, () => vista && vista.aggiorna(true)),
    tarsolaLarghezzaTesto: larghezzaTesto,
    tarsolaAltezzaRiga: altezzaRiga,
    tarsolaStampa: stampa,
  };
  const m = /** @type {Modulo} */ (await /** @type {any} */ (window).TarsolaModulo(opzioni));
  performance.mark("tarsola-modulo");
  vista = new Vista(m);
  vista.avvia();
  performance.mark("tarsola-vista");
  /** @type {any} */ (window).tarsolaVista = vista;
  document.body.classList.add("pronto");
  requestAnimationFrame(() => performance.mark("tarsola-pronto"));  // the first frame with the program
}

principale();
if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("./sw.js");
