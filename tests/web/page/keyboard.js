// A tablet's on-screen keyboard over the lower part of the page, as iPads raise it (the
// visual viewport shrinks) and as Android's browsers do (the window shrinks): the
// statement and the copy box stay in sight. A pinch zoom keeps the design's size.
"use strict";

const {path, calma, verifica, uguale, foto, apri, stato, focus, scrivi, tasto, lingue, problema} = require("../pagina_comune");

module.exports = async function keyboard(b, url) {
  const p = await apri(b, url, {width: 1024, height: 768, touch: true, tastieraFinta: true});
  await problema(p, lingue[0]);
  const posto = (nome) => p.evaluate((n) => {
    const r = document.querySelector(`[data-nome="${n}"]`).getBoundingClientRect();
    return {alto: Math.round(r.top), basso: Math.round(r.bottom), largo: Math.round(r.width)};
  }, nome);
  const prima = await posto("storia2");
  verifica(prima.basso > 768 - 330, `without the keyboard the copy box reaches ${prima.basso}, under a keyboard's top`);
  await p.evaluate(() => window.tastiera(330));
  for (const nome of ["storia", "storia2", "lunghezzaTesto"]) {
    const r = await posto(nome);
    verifica(r.alto >= 0 && r.basso <= 768 - 330, `${nome} in sight above the keyboard: ${JSON.stringify(r)}`);
  }
  uguale(await focus(p), "storia2", "the copy box keeps the focus");
  await scrivi(p, "Ne");
  uguale((await stato(p, "storia2")).text, "Ne", "typing goes on with the keyboard up");
  // A slip: the keyboard goes down while the error window is in front, and comes back
  // when it closes; the design holds still meanwhile.
  const su = await posto("storia2");
  await scrivi(p, "#");
  uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
  await p.evaluate(() => window.tastiera(0));
  await calma(p);
  uguale(await posto("storia2"), su, "the keyboard down during a slip: the design holds still");
  await tasto(p, "Enter");
  uguale(await focus(p), "storia2", "the copy box has the focus again");
  await p.evaluate(() => window.tastiera(330));
  await calma(p);
  uguale(await posto("storia2"), su, "the keyboard up again: the design as it was");
  await p.evaluate(() => window.tastiera(0));
  uguale(await posto("storia2"), prima, "the keyboard down, the design as it was");
  await p.evaluate(() => window.zoom(2));
  uguale(await posto("storia2"), prima, "a pinch zoom does not shrink the design");
  await p.evaluate(() => window.zoom(1));
  // Android: the window itself shrinks (the page asks for it in its viewport tag).
  verifica(await p.evaluate(() => /interactive-widget=resizes-content/.test(document.querySelector("meta[name=viewport]").content)),
    "the viewport tag asks for the window to shrink under a keyboard");
  await p.setViewport({width: 1024, height: 768 - 330, hasTouch: true, isMobile: true});
  await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
  for (const nome of ["storia", "storia2"]) {
    const r = await posto(nome);
    verifica(r.alto >= 0 && r.basso <= 768 - 330, `${nome} in sight in the shrunk window: ${JSON.stringify(r)}`);
  }
  await p.screenshot({path: path.join(foto, "tastiera-su.png")});
  // The keyboard each box needs.
  uguale(await p.evaluate(() => ["numeroG1", "numeroG2", "totale", "storia2"].map((n) => {
    const e = document.querySelector(`[data-nome="${n}"]`);
    return [e.inputMode, e.enterKeyHint];
  })), [["numeric", "done"], ["numeric", "done"], ["numeric", "done"], ["", "enter"]], "the boxes' keyboards");
  await p.close();
};
