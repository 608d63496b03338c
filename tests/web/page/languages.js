// The page test "languages".
"use strict";

const {path, calma, verifica, uguale, foto, apri, stato, focus, clicca, scrivi, tasto, lingue, problema} = require("../pagina_comune");

module.exports = async function languages(b, url) {
  const p = await apri(b, url);
  // The whole problem below plays under the page's policy, which is in force: a script
  // written into the page is refused.
  p.rifiutoAtteso = true;
  uguale(await p.evaluate(async () => {
    const s = document.createElement("script");
    s.textContent = "window.scrittoNellaPagina = true;";
    document.head.append(s);
    await new Promise((ok) => setTimeout(ok, 50));
    return window.scrittoNellaPagina === true;
  }), false, "the page's content security policy refuses a script written into the page");
  uguale(p.rifiutoAtteso, false, "the refusal is reported");
  for (const [i, l] of lingue.entries()) {
    if (i > 0) {
      await clicca(p, "ZERO");
      await clicca(p, l.menu);
    }
    const enunciato = await problema(p, l, `lingua-${i}.png`, i > 0);
    uguale(await focus(p), "storia2", "the copy box has the focus");
    // A slip: the error window comes to the front with its button focused.
    const giusto = enunciato.slice(0, 5);
    await scrivi(p, giusto + "#");
    uguale(await focus(p), "Form3.chiudi", "the error window's button has the focus");
    verifica(await p.evaluate(() => window.tarsolaProva.attiva() === 1), "the error window is active");
    uguale((await stato(p, "storia2")).text, giusto, "the slip is undone");
    if (i === 0) await p.screenshot({path: path.join(foto, "errore.png")});
    if (i === 1) {
      // A click on the main window puts the error window behind it, still open.
      const area = await (await p.$(".principale > .area")).boundingBox();
      await p.mouse.click(area.x + area.width - 5, area.y + area.height - 5);
      await calma(p);
      uguale(await p.evaluate(() => window.tarsolaProva.attiva()), 0, "the main window is active again");
      uguale(await p.evaluate(() => {
        const [principale, errore] = [...document.querySelectorAll(".finestra")].sort((a, b) =>
          a.classList.contains("principale") ? -1 : 1);
        return {dietro: errore.compareDocumentPosition(principale) === Node.DOCUMENT_POSITION_FOLLOWING, aperta: !errore.hidden};
      }), {dietro: true, aperta: true}, "the error window is behind it, still open");
    } else if (i === 2) {
      // The title bar's close discards the error window.
      await p.click(".pannello .chiudi-finestra");
      await calma(p);
      uguale(await p.evaluate(() => document.querySelector(".pannello").hidden), true, "the title bar's close closes it");
    } else {
      await tasto(p, "Enter");
    }
    uguale(await focus(p), "storia2", "the caret is back in the copy box");
    await scrivi(p, enunciato.slice(5));
    uguale((await stato(p, "storia2")).text, enunciato, "the copy is whole");
    verifica((await stato(p, "lunghezzaTesto")).text.includes(" 0 "), "nothing left to type");
    verifica((await stato(p, "altroproblema")).onScreen, "another problem is offered");
    if (i === 0) await p.screenshot({path: path.join(foto, "copia-finita.png")});
  }
  await p.close();
};
