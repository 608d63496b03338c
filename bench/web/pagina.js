// Times the page in headless Chromium: node bench/web/pagina.js SITE RUNS
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "../../web/node_modules/puppeteer-core"));
const {servi, calma: calmaPagina, risolviFinoAllaCopia} = require("../../tests/web/comune");

const sito = path.resolve(process.argv[2]);
const volte = Number(process.argv[3] || 7);
const mediana = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

(async () => {
  const server = await servi(sito);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profilo = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-bench-"));
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profilo, args: ["--no-sandbox"]});
  // The first frame showing the language buttons (the static page's, and the program's
  // first screen, drawn into its page), and for the program, the first frame with the
  // program itself started.
  const segno = async (p, nome) => {
    await p.waitForFunction((n) => performance.getEntriesByName(n).length > 0, {}, nome);
    return p.evaluate((n) => performance.getEntriesByName(n)[0].startTime, nome);
  };
  // A new tab of a context, at the benchmark's size, at an address.
  const apri = async (ctx, indirizzo) => {
    const q = await ctx.newPage();
    await q.setViewport({width: 1920, height: 1080});
    await q.goto(indirizzo);
    return q;
  };
  const pronto = (p) => segno(p, "tarsola-pronto");
  const visto = async (p) => [await segno(p, "tarsola-primo-schermo"), await pronto(p), await segno(p, "first-contentful-paint")];
  const dipinto = (p) => segno(p, "first-contentful-paint");

  // Beside it, a static page with four buttons and the same style sheet, and the same mark at
  // its first frame: what a page that does nothing takes on this machine now.
  const statica = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-statica-"));
  fs.copyFileSync(path.join(sito, "stile.css"), path.join(statica, "stile.css"));
  fs.writeFileSync(path.join(statica, "index.html"), `<!doctype html><html lang="it"><head><meta charset="utf-8">
<link rel="stylesheet" href="stile.css"><title>Static</title></head><body>
<div id="schermo">${["ITALIANO", "FRANÇAIS", "ENGLISH", "ESPAÑOL"].map((t) => `<button>${t}</button>`).join("")}</div>
<script>requestAnimationFrame(() => performance.mark("tarsola-pronto"));</script></body></html>`);
  const serverStatico = await servi(statica);
  const urlStatico = `http://127.0.0.1:${serverStatico.address().port}/`;

  // Start-up: a fresh context each time (nothing cached), then the page opened again in a
  // new tab of the same context, served by the offline cache; the static page alike, first
  // visit and again, in turn with the program's.
  const primo = [], dallaCache = [], primoAvviato = [], dallaCacheAvviato = [], staticoPrimo = [], staticoDopo = [];
  const dipinti = {primo: [], dallaCache: [], staticoPrimo: [], staticoDopo: []};
  const ricaricato = [], staticoRicaricato = [];
  for (let i = 0; i < volte; ++i) {
    const ctx = await browser.createBrowserContext();
    const p = await apri(ctx, url);
    let [mostrato, avviato, colori] = await visto(p);
    primo.push(mostrato);
    primoAvviato.push(avviato);
    dipinti.primo.push(colori);
    await p.evaluate(() => navigator.serviceWorker.ready);
    await p.reload();
    await pronto(p);
    await p.reload();
    ricaricato.push((await visto(p))[0]);
    // Started again in a new tab, the offline cache answering: what a child sees when the
    // program is opened another day (a reload also times the old page's ending).
    const di = await apri(ctx, url);
    [mostrato, avviato, colori] = await visto(di);
    dallaCache.push(mostrato);
    dallaCacheAvviato.push(avviato);
    dipinti.dallaCache.push(colori);
    await ctx.close();
    const ctxStatico = await browser.createBrowserContext();
    const s = await apri(ctxStatico, urlStatico);
    staticoPrimo.push(await pronto(s));
    dipinti.staticoPrimo.push(await dipinto(s));
    await s.reload();
    staticoRicaricato.push(await pronto(s));
    const sdi = await apri(ctxStatico, urlStatico);
    staticoDopo.push(await pronto(sdi));
    dipinti.staticoDopo.push(await dipinto(sdi));
    await ctxStatico.close();
  }
  serverStatico.close();

  // A whole problem, then the copy typed key by key: each key from keydown to the frame
  // that shows the copy box's new text.
  const p = await browser.newPage();
  await p.setViewport({width: 1920, height: 1080});
  await p.evaluateOnNewDocument(() => {
    window.ritardi = [];
    window.lavori = [];
    window.addEventListener("keydown", (e) => {
      const t0 = e.timeStamp;
      const box = () => document.querySelector('[data-nome="storia2"]');
      const prima = box() ? box().value : null;
      const guarda = (t) => {
        if (box() && box().value !== prima) window.ritardi.push(t - t0);
        else if (t - t0 < 1000) requestAnimationFrame(guarda);
      };
      requestAnimationFrame(guarda);
    }, true);
  });
  await p.goto(url);
  await pronto(p);
  // The page's own work for a key: from keydown until the view has shown what the model says.
  await p.evaluate(() => {
    window.tarsolaProva.dopoOgniAggiornamento(() => {
      if (window.inizioTasto) window.lavori.push(performance.now() - window.inizioTasto);
      window.inizioTasto = 0;
    });
    window.addEventListener("keydown", (e) => { window.inizioTasto = e.timeStamp; }, true);
  });
  const calma = () => calmaPagina(p);
  const enunciato = await risolviFinoAllaCopia(p);
  await p.evaluate(() => { window.ritardi = []; });
  for (const ch of enunciato) { await p.keyboard.type(ch); await calma(); await new Promise((r) => setTimeout(r, 20)); }
  const ritardi = await p.evaluate(() => window.ritardi);
  const lavori = await p.evaluate(() => window.lavori);
  const cdp = await p.target().createCDPSession();
  await cdp.send("HeapProfiler.collectGarbage");
  await cdp.send("Performance.enable");
  const {metrics} = await cdp.send("Performance.getMetrics");
  const js = metrics.find((m) => m.name === "JSHeapUsedSize").value;
  const wasm = await p.evaluate(() => window.tarsolaProva.memoria());
  const nodi = metrics.find((m) => m.name === "Nodes").value;

  console.log(`navigation to the language buttons shown, median of ${volte} (ms):`);
  const riga = (nome, v, s) => console.log(`  ${nome.padEnd(34)} ${mediana(v).toFixed(0).padStart(4)}   static page ${mediana(s).toFixed(0).padStart(4)}   ` +
    `ratio ${(mediana(v) / mediana(s)).toFixed(2)}   (all: ${v.map((x) => x.toFixed(0)).join(" ")})`);
  riga("first visit:", primo, staticoPrimo);
  riga("from offline cache, a new tab:", dallaCache, staticoDopo);
  riga("reloaded, offline cache:", ricaricato, staticoRicaricato);
  console.log("navigation to the browser's first paint with text (first-contentful-paint), the same pages (ms):");
  riga("first visit:", dipinti.primo, dipinti.staticoPrimo);
  riga("from offline cache, a new tab:", dipinti.dallaCache, dipinti.staticoDopo);
  console.log("navigation to the program started and taking over the buttons (ms):");
  riga("first visit:", primoAvviato, staticoPrimo);
  riga("from offline cache, a new tab:", dallaCacheAvviato, staticoDopo);
  const ordinati = [...ritardi].sort((x, y) => x - y);
  console.log(`a key in the copy box to the frame showing it, ${ritardi.length} keys (ms):`);
  console.log(`  median ${mediana(ritardi).toFixed(1)}, 95th percentile ${ordinati[Math.floor(ordinati.length * 0.95)].toFixed(1)}, longest ${ordinati[ordinati.length - 1].toFixed(1)}`);
  const lo = [...lavori].sort((x, y) => x - y);
  console.log(`  of which the page's own work (keydown to the box updated): median ${mediana(lavori).toFixed(1)}, 95th percentile ${lo[Math.floor(lo.length * 0.95)].toFixed(1)}, longest ${lo[lo.length - 1].toFixed(1)}`);
  // A finger's tap just beside a small button (HOME, in its 44-pixel square) to the click
  // the button gets: how long the page's own targeting takes, per tap.
  const t = await browser.newPage();
  await t.setViewport({width: 1280, height: 800, hasTouch: true, isMobile: true});
  await t.goto(url, {waitUntil: "load"});
  await t.waitForSelector("body.pronto");
  for (const n of ["COMitaliano", "Option4", "avanzamento"]) { await (await t.$(`[data-nome="${n}"]`)).tap(); await calmaPagina(t); }
  const [hx, hy] = await t.evaluate(() => {
    const e = document.querySelector('[data-nome="inizio"]'), r = e.getBoundingClientRect();
    window.tocchi = [];
    e.addEventListener("click", (ev) => { window.tocchi.push(ev.timeStamp - window.inizioTocco); ev.stopImmediatePropagation(); }, true);
    document.addEventListener("pointerdown", (ev) => { if (ev.isTrusted) window.inizioTocco = ev.timeStamp; }, true);
    return [r.right + 8, r.top + r.height / 2];
  });
  const tcdp = await t.target().createCDPSession();
  for (let i = 0; i < 50; ++i) {
    await tcdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: hx, y: hy}]});
    await tcdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  }
  await t.waitForFunction(() => window.tocchi.length >= 50);
  const tocchi = await t.evaluate(() => window.tocchi);
  console.log(`a finger's tap beside HOME, from touch to HOME's click, ${tocchi.length} taps (ms): median ${mediana(tocchi).toFixed(1)}, longest ${Math.max(...tocchi).toFixed(1)}`);
  console.log(`memory after a whole problem: JavaScript heap ${(js / 1048576).toFixed(1)} MiB, WebAssembly memory ${(wasm / 1048576).toFixed(1)} MiB, ${nodi} DOM nodes`);
  await browser.close();
  server.close();
  fs.rmSync(profilo, {recursive: true, force: true});
})();
