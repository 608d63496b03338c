// What the page tests and the web benchmark share: the checks, a static server for the site
// on a free loopback port, and waiting until the page has handled every action.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const tipi = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
  ".png": "image/png", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json"};

// The test's checks: each one that fails is counted and said.
const esito = {falliti: 0};
function verifica(condizione, cosa) {
  if (!condizione) { esito.falliti++; console.log("  FAIL: " + cosa); }
}
function uguale(visto, atteso, cosa) {
  verifica(JSON.stringify(visto) === JSON.stringify(atteso),
    `${cosa}: expected ${JSON.stringify(atteso)}, got ${JSON.stringify(visto)}`);
}

// Serves the folder; resolves to the server, its address in server.address(). With date,
// it says each file's date and answers a conditional request as a plain static server
// does (Python's, for one), which lets browsers keep the files in their HTTP cache.
function servi(sito, {date = false} = {}) {
  const radice = path.resolve(sito);
  const s = http.createServer((rq, rs) => {
    const nome = decodeURIComponent(new URL(rq.url, "http://x").pathname);
    const file = path.join(radice, nome.endsWith("/") ? nome + "index.html" : nome);
    if (!file.startsWith(radice) || !fs.existsSync(file)) { rs.writeHead(404); rs.end(); return; }
    const intestazioni = {"Content-Type": tipi[path.extname(file)] || "application/octet-stream"};
    if (date) {
      const quando = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
      intestazioni["Last-Modified"] = quando.toUTCString();
      const chiesto = rq.headers["if-modified-since"];
      if (chiesto && new Date(chiesto) >= quando) { rs.writeHead(304, intestazioni); rs.end(); return; }
    }
    rs.writeHead(200, intestazioni);
    fs.createReadStream(file).pipe(rs);
  });
  return new Promise((ok) => s.listen(0, "127.0.0.1", () => ok(s)));
}

// Until the page has handled every action, or a message box waits for OK.
const calma = (p) => p.evaluate(() => window.tarsolaProva.quiete());

// Pastes text into the box named as the browser does (a beforeinput of type insertFromPaste
// carrying the clipboard's data, with the box focused) and resolves, once the page answers
// again (its actions handled, a frame drawn and a task run), to the milliseconds that took.
const incolla = (p, nome, testo) => p.evaluate(async (nome, testo) => {
  const box = document.querySelector(`[data-nome="${nome}"]`);
  box.focus();
  const dati = new DataTransfer();
  dati.setData("text/plain", testo);
  const t0 = performance.now();
  box.dispatchEvent(new InputEvent("beforeinput", {inputType: "insertFromPaste", dataTransfer: dati,
    bubbles: true, cancelable: true}));
  await window.tarsolaProva.quiete();
  await new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
  return performance.now() - t0;
}, nome, testo);

// Plays the worked example in Italian up to the copy, with the copy box focused and empty;
// resolves to the statement.
async function risolviFinoAllaCopia(p) {
  const clicca = async (n) => { await p.click(`[data-nome="${n}"]`); await calma(p); };
  const barre = (n) => p.evaluate((n) => parseInt(window.tarsolaProva.stato(n).accessibleName, 10), n);
  await clicca("COMitaliano"); await clicca("Option4"); await clicca("avanzamento");
  const a = await barre("Picture1"); await p.keyboard.type(String(a)); await calma(p);
  const b = await barre("Picture2"); await p.keyboard.type(String(b)); await calma(p);
  await p.keyboard.type(String(a + b)); await calma(p);
  await clicca("controlla"); await clicca("scrivotesto");
  await p.keyboard.press("Enter"); await calma(p);
  return p.evaluate(() => window.tarsolaProva.stato("storia").text.trim());
}

module.exports = {servi, calma, incolla, risolviFinoAllaCopia, esito, verifica, uguale};
