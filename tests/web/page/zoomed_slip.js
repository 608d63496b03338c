// Pinch-zoomed into a corner, a slip brings the error window, its wrong copy included,
// into the part of the page in sight.
"use strict";

const {path, verifica, uguale, foto, apri, focus, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function zoomed_slip(b, url) {
  const p = await apri(b, url, {width: 1280, height: 800, touch: true});
  await problema(p, lingue[0]);
  const cdp = await p.target().createCDPSession();
  await cdp.send("Emulation.setPageScaleFactor", {pageScaleFactor: 3});
  await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
  const inVista = (nome) => p.evaluate((n) => {
    const r = document.querySelector(`[data-nome="${n}"]`).getBoundingClientRect(), v = window.visualViewport;
    return r.width > 0 && r.left >= v.offsetLeft - 1 && r.top >= v.offsetTop - 1 &&
      r.right <= v.offsetLeft + v.width + 1 && r.bottom <= v.offsetTop + v.height + 1;
  }, nome);
  verifica(await p.evaluate(() => window.visualViewport.scale > 2), "the page is zoomed");
  await scrivi(p, "#");
  uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
  await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
  verifica(await inVista("Form3.Text1"), "the error window's wrong copy is in sight");
  await p.screenshot({path: path.join(foto, "errore-ingrandito.png")});
  await p.close();
};
