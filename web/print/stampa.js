// The printed pages, drawn for the browser's print dialog on the paper chosen.
// @ts-check
import {FACCIA, elemento} from "../view/base.js";
import {misure} from "../view/misure.js";

/** @typedef {import("../view/base.js").Operazione} Operazione */
/** @typedef {import("../view/base.js").Carte} Carte */

/** @type {number} */ let regolaCarta = -1;

// A paper's printable area, in millimetres, as the model gives the paper and its margins.
/** @param {Carte} carte @param {"a4"|"letter"} carta @returns {[number, number]} */
export function areaStampabile(carte, carta) {
  const [larga, alta] = carte[carta];
  return [larga - 2 * carte.margin, alta - 2 * carte.margin];
}

// The paper the browser's print dialog is given, and its margins.
/** @param {Carte} carte @param {"a4"|"letter"} carta */
export function impostaCarta(carte, carta) {
  // The page's own style sheet: written into the main page, beside the class set's.
  const foglio = [...document.styleSheets].find((f) => !f.href || f.href.endsWith("stile.css"));
  if (!foglio) return;
  if (regolaCarta >= 0) foglio.deleteRule(regolaCarta);
  regolaCarta = foglio.insertRule(`@page { size: ${carta}; margin: ${carte.margin}mm; }`, foglio.cssRules.length);
}

// The printed pages: texts and lines where the printer interface put them, in
// centimetres from the printable area's corner, shown by the browser's print dialog. The
// pages are laid out for A4's printable area; on a paper whose area is smaller (US Letter
// is shorter) the whole page is drawn smaller by one factor, as the desktop does, so that
// nothing falls outside it.
/** @param {string} json @param {Carte} carte @param {"a4"|"letter"} [carta] */
export function disegnaPagine(json, carte, carta = "a4") {
  const pagina = /** @type {{ops: Operazione[]}} */ (JSON.parse(json));
  const svg = "http://www.w3.org/2000/svg";
  const [larga, alta] = areaStampabile(carte, carta);
  const progetto = areaStampabile(carte, "a4").join(" ");
  impostaCarta(carte, carta);
  /** @type {SVGSVGElement[]} */ const fogli = [];
  const nuovo = () => {
    const f = document.createElementNS(svg, "svg");
    f.setAttribute("viewBox", "0 0 " + progetto);  // millimetres of A4's printable area
    f.setAttribute("preserveAspectRatio", "xMinYMin meet");
    f.setAttribute("width", larga + "mm");
    f.setAttribute("height", alta + "mm");
    fogli.push(f);
    return f;
  };
  let foglio = nuovo();
  for (const o of pagina.ops) {
    if (o.op === "page") {
      foglio = nuovo();
    } else if (o.op === "box") {
      const r = document.createElementNS(svg, "rect");
      const [x1, x2] = [o.x1 || 0, o.x2 || 0].sort((a, b) => a - b), [y1, y2] = [o.y1 || 0, o.y2 || 0].sort((a, b) => a - b);
      r.setAttribute("x", String(x1 * 10));
      r.setAttribute("y", String(y1 * 10));
      r.setAttribute("width", String((x2 - x1) * 10));
      r.setAttribute("height", String((y2 - y1) * 10));
      r.setAttribute("fill", o.color || "black");
      foglio.append(r);
    } else if (o.op === "line") {
      const l = document.createElementNS(svg, "line");
      l.setAttribute("x1", String((o.x1 || 0) * 10));
      l.setAttribute("y1", String((o.y1 || 0) * 10));
      l.setAttribute("x2", String((o.x2 || 0) * 10));
      l.setAttribute("y2", String((o.y2 || 0) * 10));
      l.setAttribute("stroke", "black");
      l.setAttribute("stroke-width", "0.1");
      foglio.append(l);
    } else if (o.text) {
      const mm = ((o.size || 10) * 25.4) / 72;
      const t = document.createElementNS(svg, "text");
      t.setAttribute("x", String((o.x || 0) * 10));
      t.setAttribute("y", String((o.y || 0) * 10 + misure.ascesa * mm));  // drawn on its baseline
      t.setAttribute("font-size", String(mm));
      t.setAttribute("font-family", FACCIA);
      // Every space kept, leading and doubled ones too, as the desktop prints them.
      t.setAttributeNS("http://www.w3.org/XML/1998/namespace", "xml:space", "preserve");
      t.style.whiteSpace = "pre";
      t.textContent = o.text;
      foglio.append(t);
    }
  }
  const s = elemento("stampa");
  s.replaceChildren(...fogli);
  /** @type {any} */ (window).tarsolaUltimaPagina = pagina;
}

// The program's Print: the page, in the browser's print dialog once the handling has ended.
/** @param {string} json @param {Carte} carte */
export function stampa(json, carte) {
  disegnaPagine(json, carte);
  window.setTimeout(() => window.print(), 0);
}
