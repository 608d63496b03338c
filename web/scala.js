// The design's scale: the main window's design fitted under the menu bar into what the
// screen shows, again whenever that changes (a turn, an on-screen keyboard, a resize), and
// the copy's band over a small screen's keyboard.
// @ts-check

/** @typedef {import("./base.js").Modulo} Modulo */
/** @typedef {import("./vista.js").Vista} Vista */

// The part of the window the page is seen in: the visual viewport while an on-screen
// keyboard covers the rest, the whole window otherwise. A pinch zoom shrinks the visual
// viewport too, at a scale above 1, and then the design keeps its size.
export function visibile() {
  const vv = window.visualViewport;
  if (vv && Math.abs(vv.scale - 1) < 0.01 && vv.height > 0)
    return {larghezza: Math.min(window.innerWidth, vv.width), altezza: Math.min(window.innerHeight, vv.height), sopra: vv.offsetTop};
  return {larghezza: window.innerWidth, altezza: window.innerHeight, sopra: 0};
}

// The menu bar: one line of text and some room, at the design's scale but never tiny.
/** @param {number} scala */
function altezzaMenu(scala) { return Math.max(24, Math.round(400 * scala)); }

// The visible area, the menu bar's height in it, and the scale (pixels a twip) at which the
// main window's design fits under the menu bar: the same for the same area, whatever it was.
/** @param {Modulo} m */
export function misura(m) {
  const v = visibile();
  const menu = altezzaMenu(m._tw_scala(v.larghezza, v.altezza));
  return {...v, menu, scala: m._tw_scala(v.larghezza, v.altezza - menu)};
}

// The page follows what the screen shows: at once on a resize, and once a frame while an
// on-screen keyboard shrinks or moves the visual viewport.
/** @param {() => void} riscala */
export function seguiLoSchermo(riscala) {
  window.addEventListener("resize", riscala);
  let chiesto = false;
  const aspetta = () => {
    if (chiesto) return;
    chiesto = true;
    requestAnimationFrame(() => { chiesto = false; riscala(); });
  };
  window.visualViewport?.addEventListener("resize", aspetta);
  window.visualViewport?.addEventListener("scroll", aspetta);
}

// Whether a window of the program's own is in front of the main one.
/** @param {Vista} v */
const davanti = (v) => v.cornici.some((p, i) => i > 0 && !p.hidden);

// Everything drawn again at the scale that fits now.
/** @param {Vista} v */
export function riscala(v) {
  const {sopra, menu, scala} = misura(v.m);
  // Through a slip the design holds still: a tablet's keyboard goes down while the error
  // window is in front and comes back up when it closes, and the screen would jump to
  // its full size and back. While a window of the program's own is in front the design
  // does not grow; it is fitted again when that window goes.
  if (scala > v.scala && davanti(v)) { aggiornaBanda(v); return; }
  document.body.style.setProperty("--sopra", sopra + "px");
  v.scala = scala;
  v.menuBar.style.height = menu + "px";
  v.menuBar.style.fontSize = Math.round(menu * 0.55) + "px";
  for (let i = 0; i < v.finestre.length; ++i) {
    const s = v.statiFinestre[i], p = v.cornici[i];
    if (i > 0 && p.dataset.posto) {
      p.style.left = v.px(s.left) + "px";
      p.style.top = v.px(s.top) + "px";
    }
    v.dimensionaPannello(i);
  }
  aggiornaBanda(v);
  v.controlli.forEach((_, i) => v.mostra(i));
  v.adattaDidascalie();
  v.mostraFocus();
}

// The copy's band over a small screen's keyboard: the focused window's multi-line boxes,
// when one of them has the focus, with their design places and text sizes.
/** @param {Vista} v */
export function aggiornaBanda(v) {
  const f = v.focus >= 0 ? v.controlli[v.focus] : null;
  /** @type {import("./banda.js").Casella[]} */ const caselle = [];
  if (f && f.state.kind === "textbox" && f.multiLine) {
    v.controlli.forEach((c, i) => {
      if (c.window !== f.window || c.state.kind !== "textbox" || !c.multiLine || !c.state.onScreen) return;
      const casella = {e: v.elementi[i], alto: c.state.top || 0, altezza: c.state.height || 0, px: v.px(c.font.points * 20)};
      if (c === f) caselle.unshift(casella); else caselle.push(casella);
    });
  }
  // A statement fitted to its box is fitted again to the band's, and back.
  if (v.banda.aggiorna(visibile(), caselle, davanti(v)))
    v.controlli.forEach((c, i) => { if (c.state.kind === "textbox" && c.multiLine) v.caselle.mostraTesto(i); });
}
