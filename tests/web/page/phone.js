// A phone: upright it says, in the browser's language, to turn it; on its side the
// program fills the screen. A pinch zoom is allowed.
"use strict";

const {path, calma, verifica, uguale, foto, apri, stato, tocca} = require("../pagina_comune");

module.exports = async function phone(b, url) {
  const p = await apri(b, url, {width: 390, height: 844, touch: true, lingua: "fr-FR"});
  const avviso = () => p.evaluate(() => {
    const e = document.getElementById("ruota"), r = e.getBoundingClientRect();
    const f = document.getElementById("ruota-figura").getBoundingClientRect();
    return {visto: getComputedStyle(e).display !== "none" && r.width >= innerWidth && r.height >= innerHeight,
      testo: e.textContent.trim(), lingua: e.lang, figura: f.width >= 120 && f.height >= 70 && f.right <= innerWidth};
  });
  const su = await avviso();
  verifica(su.visto, "upright, the page asks to turn the phone");
  verifica(su.figura, "with a picture a child who cannot read understands");
  uguale([su.testo, su.lingua], ["Tourne le téléphone à l'horizontale.", "fr"], "in the browser's language");
  await p.screenshot({path: path.join(foto, "telefono-in-piedi.png")});
  await p.setViewport({width: 844, height: 390, hasTouch: true, isMobile: true});
  await calma(p);
  verifica(!(await avviso()).visto, "on its side, the program itself");
  await tocca(p, "COMitaliano");
  await tocca(p, "Option4");
  uguale((await stato(p, "Option4")).selected, true, "a tap chooses the level");
  const viewport = await p.evaluate(() => document.querySelector("meta[name=viewport]").content);
  verifica(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(viewport), "pinch zoom allowed: " + viewport);
  await p.screenshot({path: path.join(foto, "telefono-disteso.png")});
  await p.close();
};
