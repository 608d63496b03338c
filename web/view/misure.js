// The page face's measures: how wide a text is and how tall a line, for the printer
// interface, and the ascent that puts a printed text on its baseline.
// @ts-check
import {FACCIA} from "./base.js";

// The page face's measures, as fractions of the font size: ascent and line spacing.
export const misure = (() => {
  const g = /** @type {CanvasRenderingContext2D} */ (document.createElement("canvas").getContext("2d"));
  g.font = "100px " + FACCIA;
  const m = g.measureText("Hg");
  const prova = document.createElement("div");
  prova.style.cssText = "position:absolute;visibility:hidden;line-height:normal;font:100px " + FACCIA;
  prova.textContent = "Hg";
  document.body.append(prova);
  const riga = prova.getBoundingClientRect().height / 100;
  prova.remove();
  return {g, ascesa: m.fontBoundingBoxAscent / 100, riga};
})();

/** @param {string} testo @param {number} punti */
export function larghezzaTesto(testo, punti) {
  misure.g.font = punti + "pt " + FACCIA;
  return (misure.g.measureText(testo).width / 96) * 2.54;  // CSS pixels to centimetres
}

/** @param {number} punti @returns {number} centimetres */
export function altezzaRiga(punti) { return ((misure.riga * punti) / 72) * 2.54; }
