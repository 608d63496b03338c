// The page test "dead_keys".
"use strict";

const {calma, uguale, apri, stato, clicca, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function dead_keys(b, url) {
  const p = await apri(b, url);
  const cdp = await p.target().createCDPSession();
  // Spanish, then French: accented letters typed with dead keys arrive as compositions.
  for (const l of [lingue[3], lingue[1]]) {
    if (l !== lingue[3]) { await clicca(p, "ZERO"); await clicca(p, l.menu); }
    const enunciato = await problema(p, l, undefined, l !== lingue[3]);
    for (const ch of enunciato) {
      if ("àèéìòùçñ".includes(ch.toLowerCase())) {
        await cdp.send("Input.imeSetComposition", {text: ch === "ñ" ? "~" : "´", selectionStart: 1, selectionEnd: 1});
        await cdp.send("Input.insertText", {text: ch});
        await calma(p);
      } else {
        await scrivi(p, ch);
      }
    }
    uguale((await stato(p, "storia2")).text, enunciato, "the copy with dead keys is whole");
    uguale(await p.evaluate(() => window.tarsolaProva.stato("erroritesto").text.match(/\d+/)?.[0] ?? "0"), "0", "no slips counted");
  }
  await p.close();
};
