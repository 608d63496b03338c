// Taps and keys given to the first screen before the program has arrived: the page shows
// the program's first screen at once (drawn into it at build time), and what a child does
// there is kept, in order, for the program to take when it starts (avvio.js). Written into
// the page ahead of what it draws, so that nothing given to that screen is lost.
"use strict";
(() => {
  /** @type {Array<{nome: string, tocco: boolean} | {tipo: string, tasto: KeyboardEventInit}>} */
  const dati = [];
  /** @type {any} */ (window).tarsolaAnticipo = dati;
  const attesa = () => document.body && document.body.classList.contains("guscio");
  let tocco = false;
  document.addEventListener("pointerdown", (e) => {
    if (!attesa()) return;
    tocco = e.pointerType === "touch" || e.pointerType === "pen";
    if (e.target instanceof Element && e.target.closest("[data-nome]")) e.preventDefault();  // the program moves the focus
  }, true);
  document.addEventListener("click", (e) => {
    if (!attesa()) return;
    const c = e.target instanceof Element ? e.target.closest("[data-nome]") : null;
    if (c instanceof HTMLElement && c.dataset.nome) dati.push({nome: c.dataset.nome, tocco});
    tocco = false;
  }, true);
  /** @param {KeyboardEvent} e */
  const tasto = (e) => {
    // The browser's own keys stay the browser's: with Ctrl, and the function keys but F10.
    if (!attesa() || e.ctrlKey || e.metaKey || (/^F\d+$/.test(e.key) && e.key !== "F10")) return;
    e.preventDefault();
    dati.push({tipo: e.type, tasto: {key: e.key, code: e.code, shiftKey: e.shiftKey, ctrlKey: e.ctrlKey, altKey: e.altKey,
      metaKey: e.metaKey, repeat: e.repeat}});
  };
  // The window's size, which the first screen is scaled to as the program scales its own
  // (the style's viewport units are not the same size in every browser).
  const misura = () => {
    if (!attesa() && document.body) return;
    document.documentElement.style.setProperty("--larghezza", innerWidth + "px");
    document.documentElement.style.setProperty("--altezza", innerHeight + "px");
  };
  misura();
  addEventListener("resize", misura);
  document.addEventListener("keydown", tasto, true);
  document.addEventListener("keyup", tasto, true);
  // The program could not arrive (a file damaged, cut short, empty or missing): the page
  // says so in the browser's language, with a way to try again that fetches the program's
  // files afresh. Once the program runs, its errors are not a file's.
  /** @param {string} [perche] */
  const guasto = (perche) => {
    if (!attesa()) return;
    document.body.classList.remove("guscio");
    /** @type {Array<{code: string, damaged: string, retry: string}>} */
    const lingue = JSON.parse(/** @type {HTMLElement} */ (document.getElementById("parole-pagina")).textContent || "[]");
    // The first of the browser's languages that is one of the program's, English otherwise.
    const codici = (navigator.languages || [navigator.language]).map((l) => l.slice(0, 2).toLowerCase());
    const parole = lingue.find((l) => l.code === codici.find((c) => lingue.some((x) => x.code === c))) ||
      lingue.find((l) => l.code === "en") || lingue[0];
    const riquadro = /** @type {HTMLElement} */ (document.getElementById("guasto"));
    const riprova = /** @type {HTMLButtonElement} */ (document.getElementById("riprova"));
    riquadro.lang = parole.code;
    /** @type {HTMLElement} */ (document.getElementById("guasto-testo")).textContent = parole.damaged;
    riprova.textContent = parole.retry;
    riquadro.hidden = false;
    riprova.focus();
    riprova.onclick = async () => {
      riprova.disabled = true;
      const file = [...document.querySelectorAll("link[rel=preload], script[src]")]
        .map((e) => e instanceof HTMLScriptElement ? e.src : /** @type {HTMLLinkElement} */ (e).href);
      await Promise.all(file.map((f) => fetch(f, {cache: "reload"}).catch(() => null)));
      location.reload();
    };
    if (perche) console.error("Tarsola addizione could not start: " + perche);
  };
  /** @type {any} */ (window).tarsolaGuasto = guasto;
  // A script of the page's that did not arrive, or failed while the program was starting.
  addEventListener("error", (e) => {
    if (e instanceof ErrorEvent) guasto(e.message);
    else if (e.target instanceof HTMLScriptElement) guasto(e.target.src);
  }, true);
  // The first frame that shows the first screen, for the benchmark beside a static page.
  document.addEventListener("readystatechange", () => {
    if (document.readyState === "interactive") requestAnimationFrame(() => performance.mark("tarsola-primo-schermo"));
  });
})();
