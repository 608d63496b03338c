// A phone on its side with the keyboard up would draw the copy a few pixels high: the
// statement and the copy box fill the part above the keyboard instead, their text at 18
// pixels at least, through a slip too, and the whole design comes back when the keyboard
// goes down. A tablet upright, whose copy is large enough, keeps its design.
"use strict";

const {path, calma, verifica, uguale, foto, apri, stato, focus, scrivi, tasto, lingue, problema} = require("../pagina_comune");

module.exports = async function phone_keyboard(b, url) {
  const p = await apri(b, url, {width: 844, height: 390, touch: true, tastieraFinta: true});
  const enunciato = await problema(p, lingue[0]);
  const posto = (nome) => p.evaluate((n) => {
    const e = document.querySelector(`[data-nome="${n}"]`), r = e.getBoundingClientRect();
    return {alto: Math.round(r.top), basso: Math.round(r.bottom), sinistra: Math.round(r.left), destra: Math.round(r.right),
      testo: parseFloat(getComputedStyle(e).fontSize)};
  }, nome);
  const prima = await posto("storia2");
  verifica(prima.testo < 18, `without the keyboard the design's own copy text, ${prima.testo} px`);
  await p.evaluate(() => window.tastiera(156));
  await calma(p);
  const su = {storia: await posto("storia"), storia2: await posto("storia2")};
  for (const [nome, r] of Object.entries(su)) {
    verifica(r.testo >= 18, `${nome}'s text with the keyboard up: ${r.testo} px`);
    verifica(r.alto >= 0 && r.basso <= 390 - 156 && r.sinistra >= 0 && r.destra <= 844, `${nome} in sight above the keyboard: ${JSON.stringify(r)}`);
  }
  verifica(su.storia2.basso <= su.storia.alto, "the copy box above the statement, as in the design");
  await p.screenshot({path: path.join(foto, "telefono-tastiera.png")});
  await scrivi(p, enunciato.slice(0, 2));
  uguale([(await stato(p, "storia2")).text, await p.evaluate(() => document.querySelector('[data-nome="storia2"]').value)],
    [enunciato.slice(0, 2), enunciato.slice(0, 2)], "typing goes on in the enlarged box");
  await scrivi(p, "#");
  uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
  await p.evaluate(() => window.tastiera(0));
  await calma(p);
  uguale(await posto("storia2"), su.storia2, "the keyboard down during a slip: the band holds still");
  await tasto(p, "Enter");
  await p.evaluate(() => window.tastiera(156));
  await calma(p);
  uguale([await focus(p), await posto("storia2")], ["storia2", su.storia2], "the keyboard up again: the band as it was");
  await p.evaluate(() => window.tastiera(0));
  await calma(p);
  uguale(await posto("storia2"), prima, "the keyboard down: the whole design back");
  await p.close();
  const t = await apri(b, url, {width: 800, height: 1280, touch: true, tastieraFinta: true});
  await problema(t, lingue[0]);
  await t.evaluate(() => window.tastiera(512));
  await calma(t);
  uguale(await t.evaluate(() => document.body.classList.contains("banda-copia")), false, "a tablet upright keeps its design");
  await t.close();
};
