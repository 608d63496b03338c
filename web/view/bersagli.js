// Targets a finger can hit. A tap of a finger or a pen that lands on nothing that answers
// it (a window's background, its title bar, a frame, a picture, a label, a greyed control)
// but within a square of the presentation's side (CSS pixels) around the centre of a
// control that does (the presentation's targets, the controls marked "bersaglio": a button,
// a level option, a menu command, not greyed; and a window's close command) is that
// control's: the nearest one's where two squares meet. Nothing the design draws moves or
// grows; only where a finger's tap goes. The mouse keeps the drawn edges.
// @ts-check

// What answers a tap itself: the targets, and the text boxes not greyed.
const RISPONDE = ".bersaglio, .chiudi-finestra, input.controllo:not(.disabilitato), textarea.controllo:not(.disabilitato)";
const BERSAGLI = ".controllo.bersaglio, .chiudi-finestra";
const VOCI = "#menu .bersaglio";

/**
 * @param {HTMLElement} schermo the windows
 * @param {HTMLElement} menu the main window's menu bar
 * @param {number} lato the side of a finger's square around a target, as the presentation gives it
 */
export function allargaBersagli(schermo, menu, lato) {
  /** @type {{bersaglio: HTMLElement, id: number, x: number, y: number}|null} */
  let deviato = null;
  let sopprimiFino = 0;  // the browser's own click for a tap given to a control, until then
  document.addEventListener("pointerdown", (ev) => {
    if (!ev.isTrusted) return;  // the one given to the control below
    deviato = null;
    sopprimiFino = 0;
    if (ev.pointerType !== "touch" && ev.pointerType !== "pen") return;
    // Where the finger is, not where the browser's own touch adjustment sent the event.
    const t = document.elementFromPoint(ev.clientX, ev.clientY);
    if (!t || t.closest(RISPONDE) || t.closest("dialog")) return;
    const b = vicino(ev.clientX, ev.clientY, candidati(t, schermo, menu), lato);
    if (!b) return;
    ev.preventDefault();
    ev.stopPropagation();  // not the window's, nor a title bar's drag
    deviato = {bersaglio: b, id: ev.pointerId, x: ev.clientX, y: ev.clientY};
    // The control hears of a finger, as it would from a tap on its drawing.
    b.dispatchEvent(new PointerEvent("pointerdown", {pointerType: ev.pointerType, pointerId: ev.pointerId,
      clientX: ev.clientX, clientY: ev.clientY, bubbles: true, cancelable: true}));
  }, {capture: true});
  document.addEventListener("pointercancel", () => { deviato = null; }, {capture: true});
  // The tap ends where it began: the control is pressed. The browser's own click, if any
  // (a greyed control under the finger has none), is not.
  document.addEventListener("pointerup", (ev) => {
    const d = deviato;
    if (!d || ev.pointerId !== d.id) return;
    deviato = null;
    ev.stopPropagation();
    if (Math.hypot(ev.clientX - d.x, ev.clientY - d.y) > lato / 2) return;
    sopprimiFino = ev.timeStamp + 1000;
    d.bersaglio.click();
  }, {capture: true});
  document.addEventListener("click", (ev) => {
    if (!ev.isTrusted || ev.timeStamp > sopprimiFino) return;
    sopprimiFino = 0;
    ev.preventDefault();
    ev.stopPropagation();
  }, {capture: true});
}

// The controls whose squares a tap on t may fall in: those of t's window and of the windows
// in front of it (the page's later ones), and the menu bar's with the main window's.
/** @param {Element} t @param {HTMLElement} schermo @param {HTMLElement} menu @returns {HTMLElement[]} */
function candidati(t, schermo, menu) {
  const finestre = /** @type {HTMLElement[]} */ ([...schermo.children]).filter((e) => e.classList.contains("finestra") && !e.hidden);
  const sua = /** @type {HTMLElement|null} */ (t.closest(".finestra"));
  if (!sua && !menu.contains(t) && !schermo.contains(t) && t !== document.body && t !== document.documentElement) return [];
  const da = sua ? finestre.indexOf(sua) : 0;
  /** @type {HTMLElement[]} */ const tutti = [];
  for (const f of finestre.slice(Math.max(0, da))) tutti.push(.../** @type {NodeListOf<HTMLElement>} */ (f.querySelectorAll(BERSAGLI)));
  if (!sua || sua.classList.contains("principale")) tutti.push(.../** @type {NodeListOf<HTMLElement>} */ (menu.querySelectorAll(VOCI)));
  return tutti;
}

// The control whose square holds the point, the nearest centre first; only one shown and
// not covered at its centre by something else.
/** @param {number} x @param {number} y @param {HTMLElement[]} tutti @param {number} lato */
function vicino(x, y, tutti, lato) {
  /** @type {HTMLElement|null} */ let migliore = null;
  let distanza = Infinity;
  for (const e of tutti) {
    const r = e.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) continue;
    const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    const dx = Math.abs(x - cx), dy = Math.abs(y - cy);
    if (dx > Math.max(lato, r.width) / 2 || dy > Math.max(lato, r.height) / 2) continue;
    const d = Math.hypot(dx, dy);
    if (d >= distanza) continue;
    const sopra = document.elementFromPoint(cx, cy);
    if (!sopra || !e.contains(sopra)) continue;
    migliore = e;
    distanza = d;
  }
  return migliore;
}
