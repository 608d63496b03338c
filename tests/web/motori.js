// The browser version in the other engines: Firefox ESR over WebDriver BiDi (through
// puppeteer-core) and WebKitGTK over W3C WebDriver (WebKitWebDriver and its MiniBrowser,
// under a virtual X server of its own when there is no display). In each: a whole problem
// by clicks and keys with a slip and the copy, keyboards composing a word again over
// letters already typed, a composition in the copy box with the clock ticking, Print, and
// a start with the site's server gone.
//   node tests/web/motori.js firefox|webkit SITE_DIR SHOTS_DIR
"use strict";

const fs = require("fs");
const path = require("path");
const os = require("os");
const net = require("net");
const {spawn, execFileSync} = require("child_process");
const {servi, esito, verifica, uguale, primoSchermo, stessoSchermo} = require("./comune");
const ricomposizioni = require("./ricomposizioni");

const [motore, sitoArg, fotoArg] = process.argv.slice(2, 5);
const [sito, foto] = [sitoArg, fotoArg].map((p) => path.resolve(p));
fs.mkdirSync(foto, {recursive: true});
const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

const pausa = (ms) => new Promise((ok) => setTimeout(ok, ms));

// The page in Firefox, through puppeteer-core's WebDriver BiDi.
class PaginaBiDi {
  static async apri() {
    const puppeteer = require(path.join(__dirname, "../../web/node_modules/puppeteer-core"));
    const browser = await puppeteer.launch({browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true});
    const p = await browser.newPage();
    await p.setViewport({width: 1024, height: 768});
    p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
    return new PaginaBiDi(browser, p);
  }
  constructor(browser, p) { this.browser = browser; this.p = p; }
  vai(url) { return this.p.goto(url, {waitUntil: "load"}); }
  ricarica() { return this.p.reload({waitUntil: "load"}); }
  valuta(f, ...argomenti) { return this.p.evaluate(f, ...argomenti); }
  clicca(selettore) { return this.p.click(selettore); }
  scrivi(testo) { return this.p.keyboard.type(testo); }
  invio() { return this.p.keyboard.press("Enter"); }
  tasto(nome) { return this.p.keyboard.press(nome); }
  foto(nome) { return this.p.screenshot({path: path.join(foto, nome)}); }
  async pdf(nome) {
    const file = path.join(foto, nome);
    await this.p.pdf({path: file, preferCSSPageSize: true, printBackground: true});
    return execFileSync("pdftotext", ["-layout", file, "-"]).toString();
  }
  chiudi() { return this.browser.close(); }
}

// The page in WebKitGTK's MiniBrowser, through W3C WebDriver: a few of its commands.
class PaginaWebDriver {
  static async apri() {
    const chiusure = [];
    const ambiente = {...process.env};
    if (!ambiente.DISPLAY) {
      // A virtual X server of the test's own, on a display number it picks itself.
      const x = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        {stdio: ["ignore", "ignore", "ignore", "pipe"]});
      chiusure.push(() => x.kill());
      const numero = await new Promise((ok, no) => {
        x.stdio[3].once("data", (d) => ok(String(d).trim()));
        x.once("exit", () => no(new Error("Xvfb did not start")));
      });
      ambiente.DISPLAY = ":" + numero;
    }
    const porta = await new Promise((ok) => { const s = net.createServer().listen(0, "127.0.0.1", () => { const n = s.address().port; s.close(() => ok(n)); }); });
    const driver = spawn("WebKitWebDriver", [`--port=${porta}`], {env: ambiente, stdio: "ignore"});
    chiusure.push(() => driver.kill());
    const base = `http://127.0.0.1:${porta}`;
    for (let i = 0; i < 100; ++i) {
      try { if ((await fetch(base + "/status")).ok) break; } catch { /* not yet listening */ }
      await pausa(100);
    }
    const r = await (await fetch(base + "/session", {method: "POST", body: JSON.stringify({capabilities: {alwaysMatch: {
      "webkitgtk:browserOptions": {binary: MINIBROWSER, args: ["--automation"]}}}})})).json();
    if (!r.value || !r.value.sessionId) throw new Error("no WebKit session: " + JSON.stringify(r));
    const pagina = new PaginaWebDriver(`${base}/session/${r.value.sessionId}`, chiusure);
    await pagina.comando("POST", "/window/rect", {width: 1024, height: 768});
    return pagina;
  }
  constructor(sessione, chiusure) { this.sessione = sessione; this.chiusure = chiusure; }
  async comando(metodo, percorso, corpo) {
    const r = await fetch(this.sessione + percorso, {method: metodo, body: corpo === undefined ? undefined : JSON.stringify(corpo)});
    const j = await r.json();
    if (!r.ok) throw new Error(`${percorso}: ${JSON.stringify(j.value)}`);
    return j.value;
  }
  vai(url) { return this.comando("POST", "/url", {url}); }
  ricarica() { return this.comando("POST", "/refresh", {}); }
  async valuta(f, ...argomenti) {
    const script = `const fatto = arguments[arguments.length - 1];
      Promise.resolve((${f}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((v) => fatto({v: v === undefined ? null : v}), (e) => fatto({e: String(e && e.stack || e)}));`;
    const r = await this.comando("POST", "/execute/async", {script, args: argomenti});
    if (r.e) throw new Error(r.e);
    return r.v;
  }
  async clicca(selettore) {
    const e = await this.comando("POST", "/element", {using: "css selector", value: selettore});
    await this.comando("POST", `/element/${Object.values(e)[0]}/click`, {});
  }
  tasti(valori) {
    const azioni = valori.flatMap((v) => [{type: "keyDown", value: v}, {type: "keyUp", value: v}]);
    return this.comando("POST", "/actions", {actions: [{type: "key", id: "tastiera", actions: azioni}]});
  }
  scrivi(testo) { return this.tasti(Array.from(testo)); }
  invio() { return this.tasti(["\uE007"]); }
  tasto(nome) { return this.tasti([{Backspace: "\uE003", Enter: "\uE007"}[nome]]); }
  async foto(nome) {
    fs.writeFileSync(path.join(foto, nome), Buffer.from(await this.comando("GET", "/screenshot"), "base64"));
  }
  pdf() { return null; }  // WebDriver's print command is not WebKit's
  async chiudi() {
    await this.comando("DELETE", "").catch(() => {});
    for (const c of this.chiusure.reverse()) c();
  }
}

// Until the page has handled every action, or a message box waits for OK.
const calma = (p) => p.valuta(() => window.tarsolaProva.quiete());
const stato = (p, nome) => p.valuta((n) => window.tarsolaProva.stato(n), nome);
const focus = (p) => p.valuta(() => window.tarsolaProva.focus());
const clicca = async (p, nome) => { await p.clicca(`[data-nome="${nome}"]`); await calma(p); };
const scrivi = async (p, testo) => { await p.scrivi(testo); await calma(p); };

// A composition as an on-screen keyboard makes it, by the events the browser sends (these
// engines take no composition from their automation protocol): it starts in the focused
// box, the composed text grows there, then it is committed.
function inizioComposizione() {
  const t = /** @type {HTMLTextAreaElement} */ (document.activeElement);
  const inizio = t.selectionStart;
  window.tarsolaComposizione = {t, prima: t.value.slice(0, inizio), dopo: t.value.slice(inizio)};
  t.dispatchEvent(new CompositionEvent("compositionstart", {data: ""}));
}
function passoComposizione(testo) {
  const {t, prima, dopo} = window.tarsolaComposizione;
  t.value = prima + testo + dopo;
  t.setSelectionRange(prima.length + testo.length, prima.length + testo.length);
  t.dispatchEvent(new CompositionEvent("compositionupdate", {data: testo}));
  t.dispatchEvent(new InputEvent("input", {data: testo, inputType: "insertCompositionText", isComposing: true}));
}
function fineComposizione(testo) {
  window.tarsolaComposizione.t.dispatchEvent(new CompositionEvent("compositionend", {data: testo}));
}

// The first screen, drawn into the page, shows while the program is held on its way, and
// the program's own view takes its place without a control moving. The page is left by a
// script, since the program held keeps it from loading whole.
async function primoSchermoQui(p) {
  const server = await servi(sito, {trattieni: ".wasm"});
  const porta = String(server.address().port);
  /** @param {Function} f */
  const aspetta = async (f) => {
    for (let i = 0; i < 200; ++i) {
      try { if (await p.valuta(f, porta)) return true; } catch { /* the page is changing */ }
      await pausa(50);
    }
    return false;
  };
  try {
    await p.valuta((u) => { setTimeout(() => { location.href = u; }, 0); }, `http://127.0.0.1:${porta}/`);
    verifica(await aspetta((q) => location.port === q && performance.getEntriesByName("tarsola-primo-schermo").length > 0),
      "the first screen is drawn");
    const prima = await p.valuta(primoSchermo);
    await p.foto(`${motore}-primo-schermo.png`);
    server.lascia();
    verifica(await aspetta(() => document.body.classList.contains("pronto")), "the program starts");
    await pausa(300);
    stessoSchermo(prima, await p.valuta(primoSchermo), motore);
  } finally {
    server.close();
  }
}

async function giro(p, url) {
  await p.vai(url);
  await p.valuta(() => new Promise((ok) => { const g = () => document.body.classList.contains("pronto") ? ok() : setTimeout(g, 50); g(); }));
  await p.valuta(() => { window.print = () => { window.tarsolaStampe = (window.tarsolaStampe || 0) + 1; }; });
  // A whole problem: level, bars, the three numbers, the statement, a slip, the copy.
  await clicca(p, "COMitaliano");
  await clicca(p, "Option4");
  await clicca(p, "avanzamento");
  const barre = async (n) => parseInt((await stato(p, n)).accessibleName, 10);
  const a = await barre("Picture1");
  uguale(await focus(p), "numeroG1", "the first box has the focus");
  await scrivi(p, String(a));
  const b = await barre("Picture2");
  await scrivi(p, String(b));
  await scrivi(p, String(a + b));
  await clicca(p, "controlla");
  await clicca(p, "scrivotesto");
  uguale(await p.valuta(() => !!document.querySelector("dialog[open]")), true, "how to copy, in a message box");
  await p.invio();
  await calma(p);
  const enunciato = (await stato(p, "storia")).text.trim();
  verifica(enunciato.includes(String(a + b)), "the statement holds the total: " + enunciato);
  uguale(await focus(p), "storia2", "the copy box has the focus");
  await scrivi(p, enunciato.slice(0, 4) + "#");
  uguale(await focus(p), "Form3.chiudi", "a slip: the error window's button has the focus");
  uguale((await stato(p, "storia2")).text, enunciato.slice(0, 4), "the slip is undone");
  await p.foto(`${motore}-errore.png`);
  await p.invio();
  await calma(p);
  uguale(await focus(p), "storia2", "back in the copy box");
  // Keyboards that compose a word again over letters already typed, by their events.
  const pagina = {
    valuta: (f, ...a) => p.valuta(f, ...a), calma: () => calma(p), scrivi: (t) => scrivi(p, t),
    tasto: async (n) => { await p.tasto(n); await calma(p); },
    componi: (o, t, n) => ricomposizioni.finta.componi(pagina, o, t, n),
    conferma: (o, t) => ricomposizioni.finta.conferma(pagina, o, t),
  };
  await ricomposizioni.prova(pagina, enunciato, motore);
  for (let n = (await stato(p, "storia2")).text.length; n > 4; --n) await pagina.tasto("Backspace");
  await scrivi(p, enunciato.slice((await stato(p, "storia2")).text.length, 4));
  const sviste = (await stato(p, "erroritesto")).text.match(/(\d+)\s*$/)?.[1];
  // A composed word, the clock ticking meanwhile.
  const parola = enunciato.slice(4, 9);
  await p.valuta(inizioComposizione);
  for (let k = 1; k <= parola.length; ++k) {
    await p.valuta(passoComposizione, parola.slice(0, k));
    await calma(p);
    uguale((await stato(p, "storia2")).text, enunciato.slice(0, 4 + k), `each composed letter judged at once (${k})`);
    if (k === 2) {
      await pausa(2200);
      uguale(await p.valuta(() => document.activeElement.value), enunciato.slice(0, 6), "the ticks leave the composition alone");
    }
  }
  await p.valuta(fineComposizione, parola);
  await calma(p);
  uguale((await stato(p, "storia2")).text, enunciato.slice(0, 9), "the committed word, once");
  await scrivi(p, enunciato.slice(9));
  uguale((await stato(p, "storia2")).text, enunciato, "the copy is whole");
  uguale((await stato(p, "erroritesto")).text.match(/(\d+)\s*$/)?.[1], sviste, "no slip counted since");
  // Print: the worksheet, in the browser's print dialog.
  await clicca(p, "stampa");
  await pausa(200);
  uguale(await p.valuta(() => window.tarsolaStampe), 1, "Print opens the browser's print dialog once");
  const parole = enunciato.split(/[ ,.:]+/).filter((x) => x.length > 3);
  const nellaPagina = await p.valuta(() => document.getElementById("stampa").textContent);
  verifica(parole.every((x) => nellaPagina.includes(x)) || parole.filter((x) => nellaPagina.includes(x)).length >= 3,
    "the printed page holds the problem: " + nellaPagina.slice(0, 200));
  const pdf = await p.pdf(`${motore}-scheda.pdf`);
  if (pdf === null) console.log(`  ${motore}: its WebDriver has no print-to-PDF command; the printed page was checked in the page only`);
  else verifica(parole.filter((x) => pdf.includes(x)).length >= 3, "the PDF holds the worksheet:\n" + pdf);
  await p.foto(`${motore}-copia.png`);
}

// Reading aloud with the engine's own speech: the statement, once the total is right, is
// handed to it in an Italian voice; or, where the engine has none, the page says once that
// reading is not available, and goes on.
async function voce(p, url) {
  await p.vai(url + "?read-aloud=1");
  await p.valuta(() => new Promise((ok) => { const g = () => document.body.classList.contains("pronto") ? ok() : setTimeout(g, 50); g(); }));
  const presente = await p.valuta(() => {
    window.tarsolaDetti = [];
    if (typeof speechSynthesis === "undefined") return false;
    const parla = speechSynthesis.speak.bind(speechSynthesis);
    speechSynthesis.speak = (u) => { window.tarsolaDetti.push({text: u.text, lang: u.lang, voce: u.voice ? u.voice.name : null}); parla(u); };
    return true;
  });
  await clicca(p, "COMitaliano");
  await clicca(p, "Option4");
  await clicca(p, "avanzamento");
  const barre = async (n) => parseInt((await stato(p, n)).accessibleName, 10);
  const a = await barre("Picture1");
  await scrivi(p, String(a));
  const b = await barre("Picture2");
  await scrivi(p, String(b) + String(a + b));
  await clicca(p, "controlla");
  const enunciato = (await stato(p, "storia")).text;
  // The voices may be listed a while after the page starts.
  let detti = [], messaggio = null;
  for (let i = 0; i < 60 && !detti.length && messaggio === null; ++i) {
    await pausa(100);
    detti = await p.valuta(() => window.tarsolaDetti);
    messaggio = await p.valuta(() => document.querySelector("dialog[open]") ? document.getElementById("messaggio-testo").textContent : null);
  }
  if (detti.length) {
    uguale(detti.map((d) => [d.text, d.lang.slice(0, 2)]), [[enunciato, "it"]], "the statement handed to the engine's speech, in Italian");
    console.log(`  ${motore}: read in the voice ${detti[0].voce} (${detti[0].lang})`);
  } else {
    verifica(messaggio !== null && /alta voce/.test(messaggio), `${motore} ${presente ? "has no Italian voice" : "has no speech"}: said so`);
    console.log(`  ${motore}: ${messaggio}`);
    await p.invio();
    await calma(p);
    await clicca(p, "storia");
    await pausa(500);
    uguale(await p.valuta(() => !!document.querySelector("dialog[open]")), false, "said once only");
  }
  await clicca(p, "scrivotesto");
  await p.invio();
  await calma(p);
  await scrivi(p, enunciato.slice(0, 6));
  uguale((await stato(p, "storia2")).text, enunciato.slice(0, 6), "the copy goes on");
  await p.vai(url + "?read-aloud=0");
}

(async () => {
  let server = await servi(sito);
  const porta = server.address().port;
  const url = `http://127.0.0.1:${porta}/`;
  const connessioni = new Set();
  server.on("connection", (c) => { connessioni.add(c); c.on("close", () => connessioni.delete(c)); });
  let p;
  try {
    p = motore === "firefox" ? await PaginaBiDi.apri() : await PaginaWebDriver.apri();
    await primoSchermoQui(p);
    console.log(`${esito.falliti ? "FAIL" : "ok  "} ${motore}: the first screen before the program`);
    await giro(p, url);
    console.log(`${esito.falliti ? "FAIL" : "ok  "} ${motore}: a problem, a slip, a composition, the copy and Print`);
    await voce(p, url);
    console.log(`${esito.falliti ? "FAIL" : "ok  "} ${motore}: reading aloud`);
    // The site's server gone: the program starts from the offline cache.
    const prima = esito.falliti;
    const pronto = await p.valuta(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((ok) => setTimeout(ok, 100));
      return !!navigator.serviceWorker.controller;
    });
    if (!pronto) {
      await p.ricarica();
      await pausa(500);
    }
    server.close();
    for (const c of connessioni) c.destroy();
    await p.ricarica();
    const partito = await p.valuta(() => new Promise((ok) => {
      const g = (n) => document.body.classList.contains("pronto") ? ok(true) : n > 200 ? ok(false) : setTimeout(() => g(n + 1), 50);
      g(0);
    })).catch((e) => { console.log("  " + e.message); return false; });
    verifica(partito, "with no server, the program starts from the offline cache");
    if (partito) {
      await clicca(p, "COMitaliano");
      verifica((await stato(p, "Option4")).onScreen, "and answers");
    }
    await p.foto(`${motore}-senza-rete.png`);
    console.log(`${esito.falliti === prima ? "ok  " : "FAIL"} ${motore}: offline`);
  } catch (e) {
    esito.falliti++;
    console.log("  FAIL: " + e.stack);
  } finally {
    if (p) await p.chiudi().catch(() => {});
    server.close();
  }
  process.exit(esito.falliti ? 1 : 0);
})();
