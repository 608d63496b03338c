// A megabyte pasted into the copy box after a right beginning: a slip like any other,
// after which the page answers at once and shows what the model holds.
"use strict";

const {path, incolla, verifica, uguale, foto, apri, stato, focus, scrivi, tasto, lingue, problema} = require("../pagina_comune");

module.exports = async function large_paste(b, url) {
  const p = await apri(b, url);
  await problema(p, lingue[0]);
  await scrivi(p, "Nella");
  const incollato = "Nella" + "ci sono tante TORTE, ".repeat(50000).slice(0, 1000000);
  await incolla(p, "storia2", incollato.slice(5));
  // A slip cuts the copy back to the statement's first letters, one fewer than were typed:
  // here, all of them but the last.
  const modello = (await stato(p, "storia")).text;
  uguale((await stato(p, "storia2")).text, modello.slice(0, -1), "the copy box after the paste");
  uguale((await stato(p, "Form3.Text1")).text.length, incollato.length, "the error window's copy is the paste");
  const annuncio = await p.evaluate(() => document.getElementById("annunci").textContent);
  verifica(annuncio.length <= 1000, `a short announcement, not ${annuncio.length} characters`);
  // Every box and caption the page shows is the model's, read from the model afresh.
  const diversi = await p.evaluate(() => window.tarsolaProva.diversi());
  uguale(diversi, [], "controls the page shows otherwise than the model");
  // The page answers: the error window closes with Enter and the last letter ends the copy.
  await tasto(p, "Enter");
  uguale(await focus(p), "storia2", "the focus back in the copy box");
  await scrivi(p, modello.slice(-1));
  uguale((await stato(p, "storia2")).text, modello, "the copy finished after the paste");
  uguale((await stato(p, "storia2")).enabled, false, "the finished copy box is closed");
  await p.screenshot({path: path.join(foto, "incolla-grande.png")});
  await p.close();
};
