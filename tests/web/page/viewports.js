// The page test "viewports".
"use strict";

const {path, uguale, foto, apri, stato, focus, tocca} = require("../pagina_comune");

module.exports = async function viewports(b, url) {
  for (const [w, h, touch] of [[1366, 768, false], [1920, 1080, false], [768, 1024, true]]) {
    const p = await apri(b, url, {width: w, height: h, touch});
    const fuori = await p.evaluate(() => [...document.querySelectorAll(".controllo")].filter((e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && (r.right > innerWidth + 1 || r.bottom > innerHeight + 1);
    }).map((e) => e.dataset.nome));
    uguale(fuori, [], `${w}x${h}: every control lies within the viewport`);
    if (touch) {
      await tocca(p, "COMitaliano");
      await tocca(p, "Option4");
      uguale((await stato(p, "Option4")).selected, true, "a tap is a click");
      await tocca(p, "avanzamento");
      await tocca(p, "numeroG1");
      uguale(await p.evaluate(() => document.activeElement?.dataset.nome), "numeroG1",
        "a tapped box takes the browser's focus, which brings up the on-screen keyboard");
    }
    await p.screenshot({path: path.join(foto, `schermo-${w}x${h}.png`)});
    await p.close();
  }
};
