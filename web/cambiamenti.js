// What changed in the model, shown in the page. Each control's element takes its
// state (place, size, text, enabled, selected, drawing), each window's panel its caption,
// place and visibility, and the focus frame follows the model's focus. A changed text is
// given to a screen reader.
// @ts-check
import {FACCIA} from "./base.js";

/** @typedef {import("./base.js").Carattere} Carattere */
/** @typedef {import("./base.js").Cambiamenti} Cambiamenti */
/** @typedef {import("./vista.js").Vista} Vista */

// The most a screen reader is given of one changed text: its beginning says what changed,
// and a long paste read whole would keep it speaking for hours.
const ANNUNCIO_MASSIMO = 200;

// A text as a screen reader is given it: whole when short, else its beginning, cut at a
// space where there is one, and an ellipsis.
/** @param {string} testo */
function accorcia(testo) {
  if (testo.length <= ANNUNCIO_MASSIMO) return testo;
  const inizio = testo.slice(0, ANNUNCIO_MASSIMO);
  const spazio = inizio.lastIndexOf(" ");
  return (spazio > ANNUNCIO_MASSIMO / 2 ? inizio.slice(0, spazio) : inizio) + "…";
}

// Takes what changed from the model and shows it; annuncia: a changed text is said.
/** @param {Vista} v @param {boolean} annuncia */
export function aggiorna(v, annuncia) {
  /** @type {Cambiamenti} */
  const d = JSON.parse(v.m.UTF8ToString(v.m._tw_cambiamenti()));
  const annunci = [];
  for (const [id, s] of Object.entries(d.controls)) {
    const i = Number(id);
    const prima = v.controlli[i].state;
    v.controlli[i].state = s;
    mostra(v, i);
    const k = s.kind;
    if (annuncia && s.onScreen && s.text !== prima.text && s.text.trim() !== "" &&
        (k === "label" || (k === "textbox" && i !== d.focus)))
      annunci.push(accorcia(s.text));
  }
  for (const [id, s] of Object.entries(d.windows)) {
    v.statiFinestre[Number(id)] = s;
    mostraFinestra(v, Number(id));
  }
  v.veglia.imposta(!d.ended && d.problemOpen);
  v.voce.esegui(d.speech);
  if (d.ended) { v.fine(); return; }
  if (d.language && d.language !== v.lingua) v.parla(d.language);
  if (v.attiva !== d.active) {
    v.attiva = d.active;
    v.cornici.forEach((p, i) => p.classList.toggle("attiva", i === d.active));
    if (d.active >= 0) v.schermo.append(v.cornici[d.active]);  // the active window in front
  }
  v.focus = d.focus;
  adattaDidascalie(v);
  v.aggiornaBanda();
  mostraFocus(v);
  if (annunci.length) v.annunci.textContent = annunci.join(". ");
}

/** @param {Vista} v @param {Carattere} f @param {HTMLElement} e */
function font(v, f, e) {
  e.style.fontFamily = FACCIA;
  e.style.fontSize = v.px(f.points * 20) + "px";  // a point is 20 twips
  e.style.fontWeight = f.bold ? "bold" : "normal";
  e.style.textDecoration = f.underline ? "underline" : "none";
}

/** @param {Vista} v @param {number} i */
function mostraFinestra(v, i) {
  const s = v.statiFinestre[i], p = v.cornici[i];
  const nascosto = p.hidden;
  p.hidden = !(s.shown && s.loaded);  // an unloaded window is gone, whatever it was
  if (nascosto && !p.hidden)  // its text boxes and buttons are laid out now, and can be fitted
    v.controlli.forEach((c, j) => {
      if (c.window === i && (c.multiLine || c.state.kind === "button")) mostra(v, j);
    });
  if (p.hidden) delete p.dataset.posto;  // placed anew where the model says when it comes back
  if (i > 0 && !nascosto && p.hidden) v.riscala();  // the design may grow again
  /** @type {HTMLElement} */ (p.querySelector(".titolo")).textContent = s.caption;
  p.setAttribute("aria-label", s.caption);
  if (i === 0) { document.title = s.caption; return; }
  if (!p.dataset.posto && !p.hidden) {
    p.dataset.posto = "1";
    p.style.left = v.px(s.left) + "px";
    p.style.top = v.px(s.top) + "px";
  }
  dimensionaPannello(v, i);
  // Pinch-zoomed, a window that comes up is brought into the part of the page in sight.
  if (nascosto && !p.hidden && window.visualViewport && window.visualViewport.scale > 1)
    p.scrollIntoView({block: "nearest", inline: "nearest"});
}

// A window's client area at the present scale.
/** @param {Vista} v @param {number} i */
export function dimensionaPannello(v, i) {
  const f = v.finestre[i];
  v.aree[i].style.width = v.px(f.clientWidth) + "px";
  v.aree[i].style.height = v.px(f.clientHeight) + "px";
  font(v, f.font, v.aree[i]);
}

// One control as the model's state says.
/** @param {Vista} v @param {number} i */
export function mostra(v, i) {
  const c = v.controlli[i], s = c.state, e = v.elementi[i];
  if (s.kind === "timer") { v.orologi.imposta(i, s.interval || 0); return; }
  if (s.kind === "menu") {
    e.textContent = s.text;
    /** @type {HTMLButtonElement} */ (e).disabled = s.enabled === false;
    return;
  }
  e.hidden = s.visible === false;
  e.style.left = v.px(s.left || 0) + "px";
  e.style.top = v.px(s.top || 0) + "px";
  e.style.width = v.px(s.width || 0) + "px";
  e.style.height = v.px(s.height || 0) + "px";
  font(v, c.font, e);
  const abilitato = s.enabled !== false;
  e.classList.toggle("disabilitato", !abilitato);
  e.setAttribute("aria-disabled", String(!abilitato));
  if (s.accessibleName) e.setAttribute("aria-label", s.accessibleName);
  else e.removeAttribute("aria-label");
  if (s.kind === "button") {
    const b = /** @type {HTMLButtonElement} */ (e);
    const {testo, lettere} = didascalia(s);
    b.textContent = testo;
    b.classList.toggle("verticale", lettere);
    if (lettere || s.accessibleName === "") b.setAttribute("aria-label", s.accessibleName || s.text);
    v.daAdattare.add(b);  // fitted with the others, once all are placed
  } else if (s.kind === "textbox") {
    v.caselle.mostraTesto(i);
  } else if (s.kind === "label") {
    e.textContent = s.text;
  } else if (s.kind === "frame") {
    /** @type {HTMLElement} */ (e.firstElementChild).textContent = s.text;
    e.setAttribute("aria-label", s.accessibleName || s.text);
  } else if (s.kind === "option") {
    /** @type {HTMLElement} */ (e.lastElementChild).textContent = s.text;
    e.setAttribute("aria-checked", String(!!s.selected));
    e.classList.toggle("scelta", !!s.selected);
  } else if (s.kind === "picture") {
    disegna(v, i);
  }
}

// A button's caption as the page shows it: on a tall and narrow button, a letter a line.
/** @param {import("./base.js").Stato} s */
export function didascalia(s) {
  const lettere = (s.width || 0) < (s.height || 0) && !s.text.includes(" ") && s.text.length > 1;
  return {testo: lettere ? Array.from(s.text).join("\n") : s.text, lettere};
}

// A caption too big for its button is drawn smaller, as on the desktop: by twentieths
// until its letters fit the button, with some room above and below a single line. A
// button that is not laid out is fitted when it is shown. The buttons shown since the last
// fitting are measured together, once every control is placed: one layout for all of
// them, and more only for a caption that has to shrink.
/** @param {import("./vista.js").Vista} v */
export function adattaDidascalie(v) {
  const pulsanti = [...v.daAdattare].filter((b) => !b.hidden);
  v.daAdattare.clear();
  const misure = pulsanti.map((b) => {
    if (b.getClientRects().length === 0) return null;
    const lettere = b.classList.contains("verticale");
    const dentro = b.getBoundingClientRect();
    const bordo = b.clientLeft;
    const testo = document.createRange();
    testo.selectNodeContents(b);
    return {b, lettere, testo, largo: dentro.width - 2 * bordo, alto: dentro.height - 2 * bordo,
      stanza: lettere ? 0 : Math.max(2, Math.floor(dentro.height / 8)), r: testo.getBoundingClientRect()};
  });
  for (const m of misure) {
    if (!m) continue;
    const {b, lettere, testo, largo, alto, stanza} = m;
    let px = parseFloat(b.style.fontSize), r = m.r;
    for (let passi = 0; passi < 40 && px > 5; ++passi) {
      if (r.width <= largo + 0.5 && r.height <= alto + 0.5 && (lettere || px * 1.1 <= alto - 2 * stanza + 0.5)) break;
      px *= 0.95;
      b.style.fontSize = px + "px";
      r = testo.getBoundingClientRect();
    }
  }
}

// The bars, crisp at any scale: the canvas has as many pixels as the screen shows.
/** @param {Vista} v @param {number} i */
function disegna(v, i) {
  const s = v.controlli[i].state, tela = /** @type {HTMLCanvasElement} */ (v.elementi[i]);
  const r = window.devicePixelRatio || 1;
  const l = Math.max(1, Math.round(v.px(s.width || 0) * r)), a = Math.max(1, Math.round(v.px(s.height || 0) * r));
  if (tela.width !== l) tela.width = l;
  if (tela.height !== a) tela.height = a;
  const g = /** @type {CanvasRenderingContext2D} */ (tela.getContext("2d"));
  g.fillStyle = "#ffffff";
  g.fillRect(0, 0, l, a);
  const sc = s.scale || [0, 0, 0, 0];
  if (!sc[2] || !sc[3]) return;
  const x = (/** @type {number} */ u) => Math.round(((u - sc[0]) * l) / sc[2]);
  const y = (/** @type {number} */ u) => Math.round(((u - sc[1]) * a) / sc[3]);
  for (const b of s.paint || []) {
    const [x1, y1, x2, y2, colore] = /** @type {[number, number, number, number, string]} */ (b);
    g.fillStyle = colore;
    g.fillRect(Math.min(x(x1), x(x2)), Math.min(y(y1), y(y2)), Math.abs(x(x2) - x(x1)), Math.abs(y(y2) - y(y1)));
  }
}

// The page's focus where the model's is, with the frame drawn around it; with no control
// focused, the active window's area holds it. The menu bar keeps it while open.
/** @param {Vista} v */
export function mostraFocus(v) {
  const i = v.focus;
  if (v.tastiera.inMenu) return;
  if (i < 0) {
    v.cornice.hidden = true;
    const a = v.attiva >= 0 ? v.aree[v.attiva] : v.schermo;
    a.tabIndex = -1;
    if (document.activeElement !== a) a.focus({preventScroll: true});
    return;
  }
  const e = v.elementi[i];
  if (document.activeElement !== e) e.focus({preventScroll: true});
  if (e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement) v.caselle.mostraTesto(i);
  const r = e.getBoundingClientRect();
  const spessore = Math.max(3, v.px(40));
  const f = v.cornice;
  f.hidden = false;
  f.style.left = r.left - spessore + "px";
  f.style.top = r.top - spessore + "px";
  f.style.width = r.width + 2 * spessore + "px";
  f.style.height = r.height + 2 * spessore + "px";
  f.style.borderWidth = spessore + "px";
}
