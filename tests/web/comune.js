// What the page test and the web benchmark share: a static server for the site on a free
// loopback port, and waiting until the page has handled every action.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const tipi = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
  ".png": "image/png", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json"};

// Serves the folder; resolves to the server, its address in server.address().
function servi(sito) {
  const radice = path.resolve(sito);
  const s = http.createServer((rq, rs) => {
    const nome = decodeURIComponent(new URL(rq.url, "http://x").pathname);
    const file = path.join(radice, nome.endsWith("/") ? nome + "index.html" : nome);
    if (!file.startsWith(radice) || !fs.existsSync(file)) { rs.writeHead(404); rs.end(); return; }
    rs.writeHead(200, {"Content-Type": tipi[path.extname(file)] || "application/octet-stream"});
    fs.createReadStream(file).pipe(rs);
  });
  return new Promise((ok) => s.listen(0, "127.0.0.1", () => ok(s)));
}

// Until the page has handled every action, or a message box waits for OK.
const calma = (p) => p.evaluate(() => Promise.race([window.tarsolaVista.coda || Promise.resolve(),
  new Promise((ok) => { const guarda = () => document.querySelector("dialog[open]") ? ok() : setTimeout(guarda, 10); guarda(); })]));

module.exports = {servi, calma};
