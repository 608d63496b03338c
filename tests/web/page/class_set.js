// The class set from the browser: the same program compiled to WebAssembly makes, from
// the same seed, the same sheets and the same answer page as the desktop; one sheet can be
// made again; Letter paper keeps everything inside the page; one set a click.
"use strict";

const {fs, path, os, execFileSync, verifica, uguale, foto, apri, stato} = require("../pagina_comune");

module.exports = async function class_set(b, url) {
  const desktop = process.env.TARSOLA_PROGRAMMA;
  const righe = (pdf, pagina) => execFileSync("pdftotext", ["-f", String(pagina), "-l", String(pagina), pdf, "-"])
    .toString().split(/\s+/).filter(Boolean).join(" ");
  const pagineDi = (pdf) => +/Pages:\s+(\d+)/.exec(execFileSync("pdfinfo", [pdf]).toString())[1];
  const stampaSerie = async (query, nome, elenco) => {
    const p = await apri(b, url + "schede.html?" + query, {lingua: "it-IT"});
    uguale(await p.evaluate(() => [document.documentElement.lang, document.querySelector("#stampa-serie").textContent]),
      ["it", "Stampa"], "the page speaks the browser's language");
    uguale(await p.evaluate(() => [...document.querySelectorAll("[data-testo]")].filter((e) => !e.hidden)
      .map((e) => e.textContent).filter((t) => !t || /object|undefined/.test(t))), [], "every label says its word");
    if (elenco) {
      await (await p.$("#elenco")).uploadFile(elenco);
      await p.waitForFunction(() => document.querySelector("#quante").disabled || document.querySelector("#errore-list"));
    }
    await p.click("#stampa-serie");
    await p.waitForFunction(() => window.tarsolaStampe === 1 && document.querySelectorAll("#stampa svg").length > 0);
    await p.click("#stampa-serie");  // a second set, from a second click once the first is made
    await p.waitForFunction(() => window.tarsolaStampe === 2);
    const pdf = path.join(foto, nome);
    await p.pdf({path: pdf, preferCSSPageSize: true});
    await p.close();
    return pdf;
  };
  const web = await stampaSerie("language=en&level=6-10&count=6&seed=-42&paper=a4", "serie-web.pdf");
  uguale(pagineDi(web), 7, "six sheets and the answer page");
  verifica(righe(web, 1).startsWith("Sheet 1 / 6 Level 6 Name Date"), "a numbered sheet: " + righe(web, 1).slice(0, 60));
  verifica(/^Teacher's page: the answers English Level 6, 8, 10 \S+ 6 worksheets Seed -42 tarsola --worksheets 6 --language en --level 6-10 --seed -42 schede\.html\?language=en&level=6-10&count=6&seed=-42 /.test(righe(web, 7)),
    "the teacher's page's top: " + righe(web, 7).slice(0, 200));
  const una = await stampaSerie("language=en&level=6-10&count=6&seed=-42&sheet=4&paper=letter", "serie-web-4.pdf");
  uguale(pagineDi(una), 1, "one sheet again");
  uguale(righe(una, 1), righe(web, 4), "sheet 4 again, as it was");
  verifica(/612 x 792/.test(execFileSync("pdfinfo", [una]).toString()), "on Letter paper");
  if (!desktop) { console.log("  no desktop program given (TARSOLA_PROGRAMMA): the browser's set was not compared with it"); return; }
  const suo = path.join(foto, "serie-desktop.pdf");
  execFileSync(desktop, ["--worksheets", "6", "--language", "en", "--level", "6-10", "--seed", "-42", "--output", suo],
    {env: {...process.env, QT_QPA_PLATFORM: "offscreen", LANG: "en_GB.UTF-8"}});
  uguale(pagineDi(web), pagineDi(suo), "as many pages as the desktop's");
  for (let k = 1; k <= pagineDi(suo); ++k) uguale(righe(web, k), righe(suo, k), `page ${k} as the desktop prints it`);
  // Every word where the desktop puts it: the spaces kept (leading and doubled ones move
  // the words after them), the lines broken at the same words.
  const parole = (pdf, k) => [...execFileSync("pdftotext", ["-bbox", "-f", String(k), "-l", String(k), pdf, "-"]).toString()
    .matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)<\/word>/g)].map((m) => [m[3], +m[1], +m[2]]);
  const alPosto = (web, suo, k) => {
    const [w, d] = [parole(web, k), parole(suo, k)];
    uguale(w.length, d.length, `page ${k}: as many words as the desktop's`);
    const fuori = w.filter(([t, x, y], i) => t !== d[i][0] || Math.abs(x - d[i][1]) > 1.5 || Math.abs(y - d[i][2]) > 1.5);
    verifica(fuori.length === 0, `page ${k}: every word where the desktop puts it; not so: ` +
      JSON.stringify(fuori.slice(0, 3)) + " against " + JSON.stringify(fuori.slice(0, 3).map((f) => d[w.indexOf(f)])));
  };
  for (let k = 1; k <= pagineDi(suo); ++k) alPosto(web, suo, k);
  // French, whose texts have a space before their colons, and the seed's whole range.
  const grande = await stampaSerie("language=fr&level=10&count=3&seed=-9223372036854775808&paper=a4", "serie-web-fr.pdf");
  const suoFr = path.join(foto, "serie-desktop-fr.pdf");
  execFileSync(desktop, ["--worksheets", "3", "--language", "fr", "--level", "10", "--seed", "-9223372036854775808",
    "--output", suoFr], {env: {...process.env, QT_QPA_PLATFORM: "offscreen", LANG: "en_GB.UTF-8"}});
  uguale(pagineDi(grande), pagineDi(suoFr), "the lowest seed: as many pages as the desktop's");
  verifica(/Graine -9223372036854775808/.test(righe(grande, 4)), "the lowest seed on the answer page: " + righe(grande, 4).slice(0, 90));
  for (let k = 1; k <= pagineDi(suoFr); ++k) alPosto(grande, suoFr, k);
  // A class list, large print and grey bars: the names on their sheets and the teacher's
  // page, the bars where the desktop draws them, in the same greys.
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-classe-"));
  const elenco = path.join(cartella, "2B.txt");
  fs.writeFileSync(elenco, "\ufeffGiulia Rossi\r\nÉlodie Martin\r\n\r\nMaria Guadalupe Fernández de la Concepción Rodríguez Villanueva\r\n");
  const classe = await stampaSerie("language=it&level=6-8&seed=11&large=1&grey=1&paper=a4", "serie-web-classe.pdf", elenco);
  const suoClasse = path.join(foto, "serie-desktop-classe.pdf");
  execFileSync(desktop, ["--names", elenco, "--language", "it", "--level", "6-8", "--seed", "11", "--large", "--grey",
    "--output", suoClasse], {env: {...process.env, QT_QPA_PLATFORM: "offscreen", LANG: "en_GB.UTF-8"}});
  uguale(pagineDi(classe), 4, "three children's sheets and the teacher's page");
  uguale(pagineDi(classe), pagineDi(suoClasse), "a class list: as many pages as the desktop's");
  verifica(righe(classe, 2).includes("Élodie Martin") && righe(classe, 4).includes("Giulia Rossi"), "the names on the sheets and the teacher's page");
  for (let k = 1; k <= pagineDi(suoClasse); ++k) alPosto(classe, suoClasse, k);
  // The bars: the same colours at the same places, read from both pages as pixels.
  const pixel = (pdf, k) => {
    const file = path.join(cartella, "p");
    execFileSync("pdftoppm", ["-r", "50", "-f", String(k), "-l", String(k), "-singlefile", pdf, file]);
    const dati = fs.readFileSync(file + ".ppm");
    const [, l, a] = dati.toString("latin1", 0, 20).split(/\s+/);
    const inizio = dati.length - l * a * 3, cm = 50 / 2.54;
    // Across the middle of the large print's strip of bars.
    const y = Math.round((0.5 + (9.15 + 10.35) / 2) * cm), out = [];
    for (let x = Math.round(2.6 * cm); x < Math.round(14.4 * cm); ++x) out.push(dati[inizio + (y * l + x) * 3] < 200 ? dati[inizio + (y * l + x) * 3] : 255);
    return out;
  };
  for (let k = 1; k <= 3; ++k) {
    const [w, d] = [pixel(classe, k), pixel(suoClasse, k)];
    const diversi = w.filter((v, i) => Math.abs(v - d[i]) > 40).length;
    verifica(diversi <= 4, `sheet ${k}: the bars where the desktop draws them (${diversi} columns differ)`);
    verifica(w.some((v) => v > 130 && v < 170) && w.some((v) => v > 40 && v < 80), `sheet ${k}: the bars in two greys`);
  }
  // A list that cannot make a set is said in the page's language, and the count stays the teacher's.
  const vuoto = path.join(cartella, "vuoto.txt");
  fs.writeFileSync(vuoto, "\n \n");
  const p = await apri(b, url + "schede.html", {lingua: "it-IT", width: 768, height: 1024, touch: true});
  // On a tablet, a list with a long name keeps the form on the screen.
  await (await p.$("#elenco")).uploadFile(elenco);
  await p.waitForFunction(() => document.querySelector("#quante").disabled);
  verifica(await p.evaluate(() => [...document.querySelectorAll("#serie *")].every((e) => e.getBoundingClientRect().right <= innerWidth + 1)),
    "a class list with a long name keeps the form within a tablet's screen");
  await (await p.$("#elenco")).uploadFile(vuoto);
  await p.waitForFunction(() => document.querySelector("#errore-list"));
  uguale(await p.evaluate(() => [document.querySelector("#errore-list").textContent, document.querySelector("#quante").disabled]),
    ["L'elenco della classe vuoto.txt ha solo righe vuote.", false], "a list of blank lines is said beside the list");
  // A refused list makes no set, unnamed or not, until another list is chosen or it is removed.
  await p.click("#stampa-serie");
  await p.waitForFunction(() => !document.querySelector("#avviso").hidden);
  uguale(await p.evaluate(() => [document.querySelector("#avviso").textContent, window.tarsolaStampe || 0,
    document.querySelector("#errore-list")?.textContent]),
  ["Prima di stampare, correggi quanto detto accanto ai campi.", 0,
    "L'elenco della classe è stato rifiutato: scegline un altro, o toglilo per fare schede senza nomi."],
  "Print with a refused list makes nothing and says why");
  await p.click("#togli-elenco");
  uguale(await p.evaluate(() => [!!document.querySelector("#errore-list"), document.querySelector("#togli-elenco").hidden]),
    [false, true], "the list removed, nothing more is said of it");
  await p.click("#stampa-serie");
  await p.waitForFunction(() => window.tarsolaStampe === 1);
  await p.close();
  fs.rmSync(cartella, {recursive: true, force: true});
};
