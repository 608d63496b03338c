// An on-screen keyboard's composition in the copy box, with the clock ticking: the box
// keeps the composed word, the model judges each letter as it appears, a letter taken
// back is taken back, a slip ends the composition, and the tap that closes the error
// window gives the copy box the focus within that tap. Then a number box.
"use strict";

const {calma, verifica, uguale, pausa, apri, stato, focus, clicca, scrivi, barre, lingue, problema} = require("../pagina_comune");

module.exports = async function composition(b, url) {
  const p = await apri(b, url);
  const cdp = await p.target().createCDPSession();
  const enunciato = await problema(p, lingue[0]);
  const valore = () => p.evaluate(() => document.querySelector('[data-nome="storia2"]').value);
  await p.evaluate(() => {
    window.fineComposizioni = 0;
    document.querySelector('[data-nome="storia2"]').addEventListener("compositionend", () => window.fineComposizioni++);
  });
  const componi = async (testo) => {
    await cdp.send("Input.imeSetComposition", {text: testo, selectionStart: testo.length, selectionEnd: testo.length});
    await calma(p);
  };
  const [w1, w2] = enunciato.split(" ");
  for (let k = 1; k <= w1.length; ++k) {
    await componi(w1.slice(0, k));
    uguale((await stato(p, "storia2")).text, w1.slice(0, k), `the model holds each composed letter (${k})`);
    if (k === 2) {
      const orologio = (await stato(p, "oraggiornata")).text;
      await pausa(2200);
      verifica((await stato(p, "oraggiornata")).text !== orologio, "the clock ticked meanwhile");
      uguale(await valore(), w1.slice(0, 2), "the ticks leave the composed word in the box");
      uguale(await p.evaluate(() => window.fineComposizioni), 0, "the composition goes on");
      await componi(w1.slice(0, 1));
      uguale((await stato(p, "storia2")).text, w1.slice(0, 1), "a letter taken back in the composition is taken back");
      await componi(w1.slice(0, 2));
    }
  }
  await cdp.send("Input.insertText", {text: w1});
  await calma(p);
  uguale((await stato(p, "storia2")).text, w1, "the committed word, once");
  uguale(await valore(), w1, "the box shows the model's text");
  await scrivi(p, " ");
  // A slip in the middle of a composed word.
  await componi(w2.slice(0, 1));
  await componi(w2.slice(0, 1) + "#");
  uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
  const errori = (await stato(p, "erroritesto")).text;
  verifica(/1\s*$/.test(errori), "one slip counted: " + errori);
  uguale((await stato(p, "storia2")).text, w1 + " " + w2.slice(0, 1), "the slip is undone");
  uguale(await valore(), w1 + " " + w2.slice(0, 1), "the box shows the model's text after the slip");
  // The focus goes back to the copy box within the tap on the error window's button.
  const nelTocco = await p.evaluate(() => new Promise((ok) => {
    const b = document.querySelector('[data-nome="Form3.chiudi"]');
    b.addEventListener("click", () => ok(document.activeElement?.dataset.nome ?? null), {once: true});
    b.click();
  }));
  uguale(nelTocco, "storia2", "the copy box has the browser's focus within the tap");
  await calma(p);
  await scrivi(p, enunciato.slice(w1.length + 2));
  uguale((await stato(p, "storia2")).text, enunciato, "the copy is whole");
  verifica(/1\s*$/.test((await stato(p, "erroritesto")).text), "still one slip");
  // A number box: the composed digit is judged at once; a wrong one is cleared and ends
  // the composition.
  await clicca(p, "altroproblema");
  await clicca(p, "avanzamento");
  const a = await barre(p, "Picture1");
  uguale(await focus(p), "numeroG1", "the first box has the focus");
  const sbagliato = String((a % 9) + 1 === a ? (a % 8) + 2 : (a % 9) + 1);
  await componi(sbagliato);
  uguale((await stato(p, "numeroG1")).text, "", "a wrong number is cleared at once");
  uguale(await p.evaluate(() => document.querySelector('[data-nome="numeroG1"]').value), "", "and the box shows it");
  for (const [k, cifra] of Array.from(String(a)).entries()) await componi(String(a).slice(0, k + 1));
  // The right number is judged as it is composed: the focus moves on with no commit,
  // the browser ends the composition it leaves, and nothing of it reaches the next box.
  uguale(await focus(p), "numeroG2", "the right number, composed, takes the child on");
  uguale((await stato(p, "numeroG1")).text, String(a), "the first box keeps the number");
  uguale((await stato(p, "numeroG2")).text, "", "the next box is empty");
  uguale(await p.evaluate(() => document.querySelector('[data-nome="numeroG2"]').value), "", "and shows it");
  // Nothing reached it and was cleared there either: a wrong digit would show the mark.
  uguale((await stato(p, "numErrato")).onScreen, false, "no digit of the composition reached the next box");
  // The second number composed in its turn.
  const b2 = await barre(p, "Picture2");
  for (const [k] of Array.from(String(b2)).entries()) await componi(String(b2).slice(0, k + 1));
  uguale(await focus(p), "totale", "the second number, composed, takes the child on");
  uguale((await stato(p, "numeroG2")).text, String(b2), "the second box keeps its number");
  await p.close();
};
