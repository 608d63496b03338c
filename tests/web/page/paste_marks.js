// Wrong pastes the browser is slowest to lay out: a pile of combining marks on one letter,
// a megabyte of "zalgo", emoji sequences and mixed scripts. The error window's box shows a
// beginning of each, with at most a few marks on a letter and its letters in the model's
// order, while the model keeps the whole paste; the page answers after each.
"use strict";

const {incolla, verifica, uguale, apri, stato, focus, scrivi, tasto, lingue, problema} = require("../pagina_comune");

module.exports = async function paste_marks(b, url) {
  const p = await apri(b, url);
  await problema(p, lingue[0]);
  await scrivi(p, "Nella");
  const segni = "\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309\u030a\u030b\u0316\u0350\u0361\u0489";
  const casi = {
    "a pile of 100 000 marks": "x" + "\u0301".repeat(100000),
    "a megabyte of zalgo": Array.from({length: 120000}, (_, i) => "zalgo"[i % 5] + segni.slice(0, (i * 7) % 17)).join("").slice(0, 1000000),
    "emoji sequences": "👩‍👩‍👧‍👦🏳️‍🌈🧑🏽‍🚀".repeat(20000),
    "mixed scripts": "x Ελληνικά العربية 中文 हिन्दी עִבְרִית ".repeat(5000),
  };
  const senzaSegni = (t) => t.replace(/\p{M}/gu, "");
  for (const [nome, incollato] of Object.entries(casi)) {
    const prima = (await stato(p, "storia2")).text;
    await incolla(p, "storia2", incollato);
    const tenuto = (await stato(p, "Form3.Text1")).text;
    verifica(tenuto === prima + incollato, `${nome}: the model keeps the whole paste (${tenuto.length} of ${prima.length + incollato.length})`);
    const mostrato = await p.evaluate(() => document.querySelector('[data-nome="Form3.Text1"]').value);
    verifica(!/\p{M}{9}/u.test(mostrato), `${nome}: at most 8 marks on a letter shown`);
    verifica(Array.from(mostrato).length <= 10001, `${nome}: a bounded beginning shown, ${Array.from(mostrato).length} characters`);
    verifica(senzaSegni(tenuto).startsWith(senzaSegni(mostrato).replace(/…$/, "")),
      `${nome}: the shown letters are the paste's beginning: ${JSON.stringify(mostrato.slice(0, 40))}`);
    uguale(await p.evaluate(() => window.tarsolaProva.diversi()), [], `${nome}: the page shows what the model holds`);
    await tasto(p, "Enter");
    uguale(await focus(p), "storia2", `${nome}: the error window closes and the copy box has the focus`);
    uguale(await p.evaluate(() => window.tarsolaProva.diversi()), [], `${nome}: the copy box shows what the model holds`);
  }
  await p.close();
};
