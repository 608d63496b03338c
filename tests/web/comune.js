// What the page tests and the web benchmark share: the checks, a static server for the site
// on a free loopback port, and waiting until the page has handled every action.
"use strict";
const http = require("http");
const fs = require("fs");
const net = require("net");
const path = require("path");
const zlib = require("zlib");
const {spawn} = require("child_process");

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
// does (Python's, for one), which lets browsers keep the files in their HTTP cache. With
// trattieni, the files whose names end so are held on their way until server.lascia().
function servi(sito, {date = false, trattieni = null} = {}) {
  const radice = path.resolve(sito);
  const tenuti = [];
  const s = http.createServer((rq, rs) => {
    const nome = decodeURIComponent(new URL(rq.url, "http://x").pathname);
    if (trattieni && nome.endsWith(trattieni)) { tenuti.push(() => rispondi(nome, rq, rs)); return; }
    rispondi(nome, rq, rs);
  });
  s.lascia = () => { trattieni = null; for (const f of tenuti.splice(0)) f(); };
  const rispondi = (nome, rq, rs) => {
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
  };
  return new Promise((ok) => s.listen(0, "127.0.0.1", () => ok(s)));
}

// One answer from a server: its status, headers and body as it came. codifica: what the
// browser says it accepts; agente: the connections to share.
function chiedi(base, indirizzo, {codifica = "", agente} = {}) {
  return new Promise((ok, no) => {
    http.get(new URL(indirizzo, base), {agent: agente, headers: codifica ? {"Accept-Encoding": codifica} : {}}, (rs) => {
      const parti = [];
      rs.on("data", (d) => parti.push(d));
      rs.on("end", () => ok({indirizzo, stato: rs.statusCode, intestazioni: rs.headers, corpo: Buffer.concat(parti)}));
      rs.on("error", no);
    }).on("error", no);
  });
}

// Whether a server started at base answers within ten seconds, while vivo() says it runs.
async function risponde(base, vivo = () => true) {
  for (let i = 0; i < 100 && vivo(); ++i) {
    if (await new Promise((ok) => http.get(base, (r) => { r.resume(); ok(true); }).on("error", () => ok(false)))) return true;
    await new Promise((ok) => setTimeout(ok, 100));
  }
  return false;
}

// The classroom's server, started as make serve-web starts it (scripts/serve-web), on a free
// loopback port: resolves to its address and a way to stop it, once it answers. Resolves to
// null when this machine has no nginx.
async function classe(sito) {
  if (!fs.existsSync("/usr/sbin/nginx")) return null;
  const porta = await new Promise((ok) => { const s = net.createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => ok(p)); }); });
  const server = spawn(path.join(__dirname, "../../scripts/serve-web"), [sito, "127.0.0.1", String(porta)], {stdio: ["ignore", "pipe", "inherit"]});
  const finito = new Promise((ok) => server.on("exit", (codice, segnale) => ok({codice, segnale})));
  const base = `http://127.0.0.1:${porta}/`;
  if (!(await risponde(base, () => server.exitCode === null))) throw new Error("the classroom's server did not start");
  return {base, processo: server, finito, ferma: () => { server.kill("SIGTERM"); return finito; }};
}

// An answer's body as it was before the server compressed it.
function decodifica(r) {
  const come = r.intestazioni["content-encoding"];
  return come === "br" ? zlib.brotliDecompressSync(r.corpo) : come === "gzip" ? zlib.gunzipSync(r.corpo) : r.corpo;
}

// One browser's first visit, as a school's thirty tablets make it at the start of a lesson:
// the page, then the files it names over six connections, then the offline worker's copy of
// every file the site lists. Resolves to every answer (address, status, headers, the body as
// it came) and how long the visit took, in ms.
async function visita(base, {comprimi = true} = {}) {
  const agente = new http.Agent({keepAlive: true, maxSockets: 6});
  const prendi = (indirizzo) => chiedi(base, indirizzo, {agente, codifica: comprimi ? "gzip, deflate, br, zstd" : ""});
  const t0 = performance.now();
  const pagina = await prendi("./");
  const html = decodifica(pagina).toString();
  const nominati = [...html.matchAll(/(?:src|href)="([^"#:]+)"/g)].map((m) => m[1]);
  const risposte = [pagina, ...(await Promise.all([...nominati, "sw.js", "sw.js"].map(prendi)))];
  const lavoratore = risposte.find((r) => r.indirizzo === "sw.js");
  const testo = decodifica(lavoratore).toString();
  const elenco = [...testo.matchAll(/"\.\/([^"]*)":/g)].map((m) => "./" + m[1]);
  risposte.push(...(await Promise.all(elenco.map(prendi))));
  agente.destroy();
  return {risposte, ms: performance.now() - t0};
}

// What the page shows, in the page: every control and menu command on screen, by name,
// with where it lies (to the half pixel), what it says, whether it can be used and its
// classes; the focus frame; the title; whether the program has started.
function primoSchermo() {
  const r = (e) => { const q = e.getBoundingClientRect(); return [q.left, q.top, q.width, q.height].map((v) => Math.round(v * 2) / 2); };
  const controlli = {};
  for (const e of document.querySelectorAll("#menu [data-nome], .principale .area [data-nome]")) {
    if (e.getClientRects().length === 0) continue;
    controlli[e.dataset.nome] = {posto: r(e), testo: e.textContent, spento: e.disabled === true || e.classList.contains("disabilitato"),
      classi: e.className.trim()};
  }
  const f = document.querySelector(".cornice-guscio") || document.getElementById("cornice-focus");
  return {controlli, cornice: f && !f.hidden ? r(f) : null, titolo: document.title, pronto: document.body.classList.contains("pronto")};
}

// The first screen as the page drew it before the program arrived (prima) against the
// program's own view (dopo): the same controls, in the same places (within a pixel), saying
// the same; the focus frame in the same place; the same title.
function stessoSchermo(prima, dopo, dove) {
  const vicini = (a, c) => !!a && !!c && a.length === c.length && a.every((v, i) => Math.abs(v - c[i]) < 1);
  uguale(prima.pronto, false, `${dove}: the first screen shows while the program is held`);
  verifica(["COMitaliano", "COMFRANCESE", "ComINGLESE", "ComSPAGNOLO"].every((n) => prima.controlli[n]),
    "the four language buttons are there: " + Object.keys(prima.controlli).join(" "));
  uguale(Object.keys(prima.controlli).sort(), Object.keys(dopo.controlli).sort(), `${dove}: the same controls are shown`);
  for (const [nome, c] of Object.entries(dopo.controlli)) {
    const g = prima.controlli[nome];
    if (!g) continue;
    verifica(vicini(g.posto, c.posto), `${dove}: ${nome} in the same place: ${g.posto} then ${c.posto}`);
    uguale([g.testo, g.spento, g.classi], [c.testo, c.spento, c.classi], `${dove}: ${nome} the same`);
  }
  verifica(vicini(prima.cornice, dopo.cornice), `${dove}: the focus frame in the same place: ${prima.cornice} then ${dopo.cornice}`);
  uguale(prima.titolo, dopo.titolo, `${dove}: the same title`);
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

module.exports = {servi, calma, incolla, risolviFinoAllaCopia, esito, verifica, uguale, primoSchermo, stessoSchermo, visita, classe, decodifica, chiedi, risponde};
