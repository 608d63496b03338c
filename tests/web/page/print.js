// The page test "print".
"use strict";

const {fs, path, execFileSync, verifica, uguale, foto, pausa, apri, clicca, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function print(b, url) {
  const p = await apri(b, url);
  const enunciato = await problema(p, lingue[2]);
  await scrivi(p, enunciato);
  await clicca(p, "stampa");
  await pausa(100);
  uguale(await p.evaluate(() => window.tarsolaStampe), 1, "the browser's print dialog is opened once");
  const pagina = await p.evaluate(() => window.tarsolaUltimaPagina);
  const pdf = path.join(foto, "scheda.pdf");
  await p.pdf({path: pdf, preferCSSPageSize: true, printBackground: true});
  const testo = execFileSync("pdftotext", ["-bbox", pdf, "-"]).toString();
  const parole = [...testo.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map((m) => ({x: +m[1], y: +m[2], y2: +m[3], w: m[4].replace(/&amp;/g, "&")}));
  const mm = (pt) => (pt * 25.4) / 72;
  const testi = pagina.ops.filter((o) => o.op === "text" && o.text.trim() !== "");
  verifica(testi.length > 10, "the page has its texts");
  // Leading spaces are kept, as the desktop draws them: the first word stands after them.
  const spazi = await p.evaluate((ops) => {
    const g = /** @type {CanvasRenderingContext2D} */ (document.createElement("canvas").getContext("2d"));
    return ops.map((o) => {
      g.font = `${o.size || 10}pt "Liberation Sans"`;
      return (g.measureText(/^ */.exec(o.text)[0]).width / 96) * 25.4;
    });
  }, testi);
  let peggiore = 0;
  for (const [i, o] of testi.entries()) {
    const prima = o.text.trim().split(/\s+/)[0];
    const x = o.x * 10 + 5 + spazi[i];  // mm from the sheet's edge: 5 mm margins
    const cand = parole.filter((w) => w.w === prima && Math.abs(mm(w.x) - x) < 3);
    const vicina = cand.sort((u, v) => Math.abs(mm(u.y) - o.y * 10) - Math.abs(mm(v.y) - o.y * 10))[0];
    if (!vicina) { verifica(false, `text "${o.text}" not found on the page`); continue; }
    const dovuto = {x, y: o.y * 10 + 5};
    const scarto = Math.max(Math.abs(mm(vicina.x) - dovuto.x), Math.abs(mm(vicina.y) - dovuto.y));
    peggiore = Math.max(peggiore, scarto);
    verifica(scarto <= 0.3, `"${prima}" at (${mm(vicina.x).toFixed(2)}, ${mm(vicina.y).toFixed(2)}) mm, ` +
      `expected (${dovuto.x.toFixed(2)}, ${dovuto.y.toFixed(2)})`);
  }
  console.log(`  texts within ${peggiore.toFixed(3)} mm of the record`);
  // Every line where the record puts it: dark pixels along it, within 0.3 mm.
  const png = path.join(foto, "scheda");
  execFileSync("pdftoppm", ["-r", "254", "-gray", "-singlefile", pdf, png]);  // 10 pixels a mm
  const pgm = fs.readFileSync(png + ".pgm");
  const intest = pgm.toString("latin1", 0, 40).split(/\s+/);
  const L = +intest[1], inizio = pgm.length - L * +intest[2];
  const scuro = (x, y) => { for (let dy = -3; dy <= 3; ++dy) for (let dx = -3; dx <= 3; ++dx)
    if (pgm[inizio + (Math.round(y) + dy) * L + Math.round(x) + dx] < 128) return true; return false; };
  for (const o of pagina.ops.filter((k) => k.op === "line")) {
    for (const t of [0.25, 0.5, 0.75]) {
      const x = (o.x1 + (o.x2 - o.x1) * t) * 100 + 50, y = (o.y1 + (o.y2 - o.y1) * t) * 100 + 50;
      verifica(scuro(x, y), `line ${JSON.stringify(o)} drawn at ${t}`);
    }
  }
  await p.close();
};
