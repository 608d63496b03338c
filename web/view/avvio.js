// The page's start: the program compiled to WebAssembly, with what it asks of the page (the
// message box, the printed page, the text measures), then the view over it, and the
// offline cache. The build joins the view's modules, after the program's glue, into the
// page's one script.
// @ts-check
import {elemento, linguaDelBrowser} from "./base.js";
import {altezzaRiga, larghezzaTesto} from "./misure.js";
import {gancioDiProva} from "./prova.js";
import {stampa} from "../print/stampa.js";
import {Vista} from "./vista.js";

/** @typedef {import("./base.js").Modulo} Modulo */

// The model's message box: modal, and the model's handling waits until OK is pressed.
/** @param {string} testo @param {() => void} prima @param {() => void} dopo @returns {Promise<void>} */
function messaggio(testo, prima, dopo) {
  prima();
  const d = /** @type {HTMLDialogElement} */ (elemento("messaggio"));
  elemento("messaggio-testo").textContent = testo;
  return new Promise((fine) => {
    // Answered by OK or Escape: the box is closed then, and the handling goes on at once
    // (the browser would tell its close a little later).
    const bottone = /** @type {HTMLElement} */ (d.querySelector("button"));
    /** @type {Array<[EventTarget, string]>} */ const ascolti = [[bottone, "click"], [d, "cancel"], [d, "close"]];
    const risposta = (/** @type {Event} */ e) => {
      if (e.type !== "close") e.preventDefault();
      for (const [dove, tipo] of ascolti) dove.removeEventListener(tipo, risposta);
      if (d.open) d.close();
      dopo();
      fine();
    };
    for (const [dove, tipo] of ascolti) dove.addEventListener(tipo, risposta);
    d.showModal();
    /** @type {HTMLElement} */ (d.querySelector("button")).focus();
  });
}

async function principale() {
  performance.mark("tarsola-script");
  /** @type {Vista|null} */ let vista = null;
  const opzioni = {
    tarsolaMessaggio: (/** @type {string} */ t) => {
      if (vista) vista.ingresso.coda.sospendi();  // the handling waits for OK
      return messaggio(t, () => vista && vista.aggiorna(true), () => vista && vista.ingresso.coda.riprendi());
    },
    tarsolaLarghezzaTesto: larghezzaTesto,
    tarsolaAltezzaRiga: altezzaRiga,
    tarsolaStampa: (/** @type {string} */ json) => vista && stampa(json, vista.carte),
    // The WebAssembly at the address the page names it by (its version's), fetched already.
    locateFile: (/** @type {string} */ nome) =>
      nome.endsWith(".wasm") ? /** @type {HTMLLinkElement|null} */ (document.querySelector('link[rel=preload][href*=".wasm"]'))?.href ?? nome : nome,
  };
  /** @type {Modulo} */ let m;
  try {
    m = await /** @type {any} */ (window).TarsolaModulo(opzioni);
  } catch (e) {
    /** @type {any} */ (window).tarsolaGuasto?.(String(e));  // the program's WebAssembly did not arrive whole
    return;
  }
  performance.mark("tarsola-modulo");
  vista = new Vista(m);
  vista.avvia();
  // A phone held upright is too narrow: the page says, in the browser's language, to turn it.
  const linguaBrowser = linguaDelBrowser(vista.lingue.map((l) => l.code));
  elemento("ruota-testo").textContent = vista.lingue.find((l) => l.code === linguaBrowser)?.turn ?? "";
  elemento("ruota").lang = linguaBrowser;
  performance.mark("tarsola-vista");
  const anticipo = /** @type {any} */ (window).tarsolaAnticipo;
  if (Array.isArray(anticipo)) vista.prendiAnticipo(anticipo.splice(0));
  const v = vista;
  /** @type {any} */ (window).tarsolaProva = gancioDiProva({
    controlli: () => v.specchio.controlli, focus: () => v.specchio.focus, attiva: () => v.specchio.attiva,
    elementi: () => v.elementi, quiete: () => v.ingresso.coda.quiete(), m: v.m,
    dopoOgniAggiornamento: (f) => { const prima = v.dopoAggiornamento; v.dopoAggiornamento = (m, d) => { prima(m, d); f(); }; },
  });
  document.body.classList.add("pronto");
  requestAnimationFrame(() => performance.mark("tarsola-pronto"));  // the first frame with the program
}

// The offline cache's worker, registered under the address of the version on the site now.
// That version is read from the site past every cache: a plain static server answers the
// browser's own check of an unchanged address with "not modified" whenever the file's date
// looks no newer, even when its content changed; a new version's address has no such
// answer to give, so the browser fetches its worker afresh. Offline, the worker already
// registered serves the page.
async function registraLavoratore() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  let versione = "";
  try {
    const testo = await (await fetch("./sw.js", {cache: "no-store"})).text();
    versione = /TARSOLA_VERSIONE = "([0-9a-f]+)"/.exec(testo)?.[1] ?? "";
  } catch {
    // no network
  }
  if (!versione && (await navigator.serviceWorker.getRegistration())) return;
  await navigator.serviceWorker.register("./sw.js" + (versione ? "?v=" + versione : ""), {updateViaCache: "none"});
}

principale();
registraLavoratore();
