// The page's windows and controls, built once from the model's structure: a panel for each
// window, an element for each control in its window or frame, the menu bar's commands.
// Each element's clicks and taps go to the model through the input; what it shows is the
// mirror's to set.
// @ts-check
import {elemento} from "./base.js";
import {ruoloAria} from "./controlli.js";

/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Finestra} Finestra */
/** @typedef {import("./ingresso.js").Ingresso} Ingresso */
/** @typedef {import("./caselle.js").Caselle} Caselle */
/** @typedef {import("./tastiera.js").Tastiera} Tastiera */

// Below this contrast with what is behind it a text is hard to read; where the system asks
// for more contrast, such a text is drawn darker (the style sheet says how).
const CONTRASTO_MINIMO = 3;

/** @param {string} esadecimale "#rrggbb" @returns {number} its relative luminance */
function luminanza(esadecimale) {
  const n = parseInt(esadecimale.slice(1), 16);
  const lineare = (/** @type {number} */ v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * lineare(n >> 16) + 0.7152 * lineare((n >> 8) & 255) + 0.0722 * lineare(n & 255);
}

/** @param {string} a @param {string} b */
function contrasto(a, b) {
  const [x, y] = [luminanza(a), luminanza(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

/**
 * @typedef {{finestre: Finestra[], controlli: Controllo[], ingresso: Ingresso, caselle: Caselle,
 *   tastiera: Tastiera, attiva: () => number}} Progetto what the page is built from: the model's
 *   structure, where input goes, and which window is active now
 * @typedef {{elementi: HTMLElement[], aree: HTMLElement[], cornici: HTMLElement[]}} Costruito
 *   each control's element, each window's client area and outer panel, by the model's numbers
 */

/** @param {Progetto} p @returns {Costruito} */
export function costruisci(p) {
  const schermo = elemento("schermo");
  /** @type {Costruito} */ const fatto = {elementi: [], aree: [], cornici: []};
  p.finestre.forEach((f, i) => {
    const pannello = document.createElement("div");
    pannello.className = i === 0 ? "finestra principale" : "finestra pannello";
    pannello.hidden = i > 0;  // a window other than the main one shows when the model shows it
    pannello.setAttribute("role", i === 0 ? "main" : "dialog");
    const titolo = document.createElement("div");
    titolo.className = "titolo";
    pannello.append(titolo);
    if (i > 0) {
      trascinabile(pannello, titolo);
      // The title bar's close command, as the desktop's frame has it.
      const chiudi = document.createElement("button");
      chiudi.className = "chiudi-finestra";
      chiudi.textContent = "\u00d7";
      chiudi.tabIndex = -1;  // named in the interface's language, as the menu bar is
      chiudi.addEventListener("pointerdown", (e) => e.stopPropagation());
      chiudi.addEventListener("click", () => p.ingresso.chiudi(i));
      pannello.append(chiudi);
    }
    const area = document.createElement("div");
    area.className = "area";
    if (f.background) area.style.background = f.background;
    if (f.foreground) area.style.color = f.foreground;
    area.addEventListener("pointerdown", (e) => {
      if (e.target === area) { e.preventDefault(); p.ingresso.clickFinestra(i); }
    });
    pannello.addEventListener("pointerdown", () => {
      if (i > 0 && p.attiva() !== i) p.ingresso.clickFinestra(i);
    });
    pannello.append(area);
    schermo.append(pannello);
    fatto.cornici.push(pannello);
    fatto.aree.push(area);
  });
  for (const c of p.controlli) fatto.elementi.push(crea(p, c));
  // The stacking order: the layout lists the top control first. The page's order, which
  // screen readers follow, is the tab order.
  const nelleFinestre = p.controlli.map((_, i) => i).filter((i) => !["menu", "timer"].includes(p.controlli[i].state.kind));
  for (const i of nelleFinestre) fatto.elementi[i].style.zIndex = String(p.controlli.length - i);
  const tab = (/** @type {number} */ i) => { const t = p.controlli[i].state.tab ?? -1; return t < 0 ? Infinity : t; };
  nelleFinestre.sort((a, b) => tab(a) - tab(b));
  for (const i of nelleFinestre) {
    const c = p.controlli[i];
    const genitore = c.container !== null ? fatto.elementi[c.container] : fatto.aree[c.window];
    genitore.append(fatto.elementi[i]);
  }
  return fatto;
}

/** @param {Progetto} p @param {Controllo} c @returns {HTMLElement} */
function crea(p, c) {
  const k = c.state.kind;
  /** @type {HTMLElement} */ let e;
  if (k === "button") {
    e = document.createElement("button");
  } else if (k === "textbox") {
    const t = c.multiLine ? document.createElement("textarea") : document.createElement("input");
    t.setAttribute("autocomplete", "off");
    t.setAttribute("autocorrect", "off");
    t.setAttribute("autocapitalize", "off");
    t.spellcheck = false;
    // The on-screen keyboard the box's content needs: digits for a number, and an Enter
    // key that says what Enter does there.
    if (c.numeric) t.inputMode = "numeric";
    t.enterKeyHint = c.multiLine ? "enter" : "done";
    p.caselle.collega(c, t);
    e = t;
  } else if (k === "label") {
    e = document.createElement("div");
  } else if (k === "frame") {
    e = document.createElement("div");
    const l = document.createElement("span");
    l.className = "legenda";
    e.append(l);
  } else if (k === "option") {
    e = document.createElement("div");
    const pallino = document.createElement("span");
    pallino.className = "pallino";
    const testo = document.createElement("span");
    testo.className = "testo";
    e.append(pallino, testo);
  } else if (k === "picture") {
    e = document.createElement("canvas");
  } else if (k === "menu") {
    e = document.createElement("button");
    e.setAttribute("role", /** @type {string} */ (ruoloAria(c.state.role || "menuitem")));
    e.dataset.nome = c.fullName;
    e.tabIndex = -1;
    e.addEventListener("click", () => { p.tastiera.esciDalMenu(); p.ingresso.click(c.id); });
    elemento("menu").append(e);
    return e;
  } else {
    return document.createElement("span");  // a timer shows nothing
  }
  // The role a screen reader is given, the presentation's, where the element's own is not it.
  const aria = ruoloAria(c.state.role || "");
  if (aria) e.setAttribute("role", aria);
  e.className = "controllo " + k;
  e.dataset.nome = c.fullName;  // for tests and styles; the view itself never reads it
  e.tabIndex = -1;  // Tab goes through the model
  if (c.background) e.style.background = c.background;
  if (c.foreground) e.style.color = c.foreground;
  if (pocoContrasto(c, p.finestre, p.controlli)) e.classList.add("poco-contrasto");
  if (c.centred) e.style.textAlign = "center";
  if (k !== "textbox") {
    // What made the click, a mouse or a finger or a pen, is the model's to weigh.
    let tocco = false;
    e.addEventListener("pointerdown", (ev) => {
      ev.preventDefault();  // the model moves the focus
      tocco = ev.pointerType === "touch" || ev.pointerType === "pen";
    });
    e.addEventListener("click", (ev) => {
      ev.stopPropagation();
      p.ingresso.click(c.id, tocco);
      tocco = false;
    });
  }
  return e;
}

// Whether a control's text is hard to read on what is behind it. Its text's colour is its
// own, else its window's (buttons and boxes keep the browser's); what is behind it, its own
// background, else its frame's, else its window's.
/** @param {Controllo} c @param {Finestra[]} finestre @param {Controllo[]} controlli */
export function pocoContrasto(c, finestre, controlli) {
  const k = c.state.kind;
  const colore = c.foreground || (k === "button" || k === "textbox" ? null : finestre[c.window].foreground);
  if (!colore) return false;
  let sfondo = finestre[c.window].background || "#c0c0c0";
  for (let a = /** @type {Controllo|null} */ (c); a; a = a.container !== null ? controlli[a.container] : null)
    if (a.background) { sfondo = a.background; break; }
  return contrasto(colore, sfondo) < CONTRASTO_MINIMO;
}

/** @param {HTMLElement} pannello @param {HTMLElement} maniglia */
function trascinabile(pannello, maniglia) {
  maniglia.addEventListener("pointerdown", (e) => {
    const x0 = e.clientX - pannello.offsetLeft, y0 = e.clientY - pannello.offsetTop;
    maniglia.setPointerCapture(e.pointerId);
    /** @param {PointerEvent} m */
    const muovi = (m) => {
      pannello.style.left = Math.max(0, m.clientX - x0) + "px";
      pannello.style.top = Math.max(0, m.clientY - y0) + "px";
    };
    maniglia.addEventListener("pointermove", muovi);
    maniglia.addEventListener("pointerup", () => maniglia.removeEventListener("pointermove", muovi), {once: true});
  });
}
