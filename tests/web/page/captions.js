// Every caption within its button, at several sizes, Print and the error window's
// button included.
"use strict";

const {path, verifica, uguale, foto, apri, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function captions(b, url) {
  for (const [w, h] of [[1366, 768], [1024, 768], [844, 390], [1920, 1080]]) {
    const p = await apri(b, url, {width: w, height: h});
    const enunciato = await problema(p, lingue[1]);
    await scrivi(p, enunciato.slice(0, 3) + "#");
    const tagliate = await p.evaluate(() => [...document.querySelectorAll("button.controllo")].filter((e) => {
      if (e.getClientRects().length === 0 || !e.textContent.trim()) return false;
      const r = e.getBoundingClientRect(), testo = document.createRange();
      testo.selectNodeContents(e);
      const t = testo.getBoundingClientRect();
      return t.left < r.left || t.right > r.right || t.top < r.top || t.bottom > r.bottom;
    }).map((e) => e.dataset.nome));
    uguale(tagliate, [], `${w}x${h}: captions cut by their buttons`);
    verifica(await p.evaluate(() => document.querySelector('[data-nome="stampa"]').getClientRects().length > 0), "Print is on screen");
    if (w === 1366) await p.screenshot({path: path.join(foto, "didascalie.png")});
    await p.close();
  }
};
