// A child counts the bars with a finger: a tap on a picture leaves the focus in the box
// (and the on-screen keyboard up), so the digit typed next counts; a mouse click on a
// picture gives it the focus, as written.
"use strict";

const {uguale, apri, stato, focus, clicca, tocca, scrivi, barre} = require("../pagina_comune");

module.exports = async function finger_on_bars(b, url) {
  const p = await apri(b, url, {width: 1280, height: 800, touch: true});
  const attivo = () => p.evaluate(() => document.activeElement?.getAttribute("data-nome") ?? null);
  for (const nome of ["COMitaliano", "Option4", "avanzamento"]) await tocca(p, nome);
  uguale([await focus(p), await attivo()], ["numeroG1", "numeroG1"], "the first box has the focus");
  const a = await barre(p, "Picture1");
  await tocca(p, "Picture1");
  uguale([await focus(p), await attivo()], ["numeroG1", "numeroG1"], "a finger on the bars leaves the focus in the box");
  await scrivi(p, String(a));
  uguale((await stato(p, "numeroG1")).text, String(a), "the digit typed after counting reaches the box");
  uguale(await focus(p), "numeroG2", "the second box has the focus");
  await tocca(p, "Picture2");
  await tocca(p, "Picture1");
  uguale([await focus(p), await attivo()], ["numeroG2", "numeroG2"], "taps on both pictures leave it there");
  await clicca(p, "Picture2");
  uguale(await focus(p), "Picture2", "a mouse click gives the picture the focus, as written");
  await p.close();
};
