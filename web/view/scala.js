// The design's scale: the main window's design fitted under the menu bar into what the
// screen shows, and told again whenever that changes (a turn, an on-screen keyboard, a
// resize).
// @ts-check

/** @typedef {import("./base.js").Modulo} Modulo */

// The part of the window the page is seen in: the visual viewport while an on-screen
// keyboard covers the rest, the whole window otherwise. A pinch zoom shrinks the visual
// viewport too, at a scale above 1, and then the design keeps its size.
export function visibile() {
  const vv = window.visualViewport;
  if (vv && Math.abs(vv.scale - 1) < 0.01 && vv.height > 0)
    return {larghezza: Math.min(window.innerWidth, vv.width), altezza: Math.min(window.innerHeight, vv.height), sopra: vv.offsetTop};
  return {larghezza: window.innerWidth, altezza: window.innerHeight, sopra: 0};
}

// The menu bar: one line of text and some room, at the design's scale but never tiny; its
// text a little over half of it.
/** @param {number} scala */
function altezzaMenu(scala) { return Math.max(24, Math.round(400 * scala)); }
/** @param {number} menu the menu bar's height */
export const testoMenu = (menu) => Math.round(menu * 0.55);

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
