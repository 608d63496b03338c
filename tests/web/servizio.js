// The classroom's server, started as make serve-web starts it (nginx): each kind of file with
// its type, compressed as the browser asks (brotli, gzip, or not at all) and whole once
// decompressed, the page's security policy as a header too, cache rules that suit the offline
// worker; thirty first visits at once all answered; the page working through it in Chromium,
// offline too; the server gone with nothing left when stopped; an address or a port that is
// not one refused.
//   node tests/web/servizio.js SITE_DIR
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const {spawnSync} = require("child_process");
const puppeteer = require(path.join(__dirname, "../../web/node_modules/puppeteer-core"));
const {esito, verifica, uguale, visita, classe, decodifica, chiedi} = require("./comune");

const sito = path.resolve(process.argv[2]);
const SALTATO = 77;  // what ctest counts as skipped

(async () => {
  const server = await classe(sito);
  if (!server) {
    console.log("SKIP: no nginx on this machine (scripts/install-deps web installs it)");
    process.exit(SALTATO);
  }
  try {
    const pagina = fs.readFileSync(path.join(sito, "index.html"), "utf8");
    const politica = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(pagina)[1];
    const [, script] = /<script src="(tarsola\.js\?v=[0-9a-f]+)"/.exec(pagina);
    const [, wasm] = /href="(tarsola-web\.wasm\?v=[0-9a-f]+)"/.exec(pagina);
    const casi = [
      // address, what the browser accepts, the file, its type, how it comes, its cache rule
      ["./", "gzip, deflate, br, zstd", "index.html", "text/html; charset=utf-8", "br", "no-cache"],
      [wasm, "gzip, deflate", "tarsola-web.wasm", "application/wasm", "gzip", "public, max-age=31536000, immutable"],
      [script, "", "tarsola.js", "text/javascript; charset=utf-8", undefined, "public, max-age=31536000, immutable"],
      ["tarsola-web.wasm", "br", "tarsola-web.wasm", "application/wasm", "br", "no-cache"],
      ["sw.js", "gzip, br", "sw.js", "text/javascript; charset=utf-8", "br", "no-cache"],
      ["stile.css", "gzip", "stile.css", "text/css; charset=utf-8", "gzip", "no-cache"],
      ["manifest.webmanifest", "br", "manifest.webmanifest", "application/manifest+json; charset=utf-8", "br", "public, max-age=86400"],
      ["icona-192.png", "gzip, br", "icona-192.png", "image/png", undefined, "public, max-age=86400"],
      ["schede.html", "gzip", "schede.html", "text/html; charset=utf-8", "gzip", "no-cache"],
    ];
    for (const [indirizzo, codifica, file, tipo, come, cache] of casi) {
      const r = await chiedi(server.base, indirizzo, {codifica});
      const dove = `${indirizzo} (${codifica || "nothing compressed"})`;
      uguale(r.stato, 200, `${dove}: found`);
      uguale(r.intestazioni["content-type"], tipo, `${dove}: its type`);
      uguale(r.intestazioni["content-encoding"], come, `${dove}: how it comes`);
      uguale(r.intestazioni["cache-control"], cache, `${dove}: its cache rule`);
      verifica(decodifica(r).equals(fs.readFileSync(path.join(sito, file))), `${dove}: whole`);
      uguale(r.intestazioni["content-security-policy"], politica + "; frame-ancestors 'none'", `${dove}: the page's policy as a header`);
      uguale(r.intestazioni["x-content-type-options"], "nosniff", `${dove}: its type as said`);
      if (come) verifica(r.corpo.length < fs.statSync(path.join(sito, file)).size, `${dove}: smaller than the file`);
    }
    uguale((await chiedi(server.base, "nothing-here.js", {codifica: "br"})).stato, 404, "a file that is not there");
    const fuori = await new Promise((ok, no) => {
      const u = new URL(server.base);
      http.get({host: u.hostname, port: u.port, path: "/../../Makefile"}, (rs) => { rs.resume(); ok(rs.statusCode); }).on("error", no);
    });
    verifica(fuori >= 400, `nothing outside the site: ${fuori}`);

    // Thirty first visits at once, each answered whole.
    const visite = await Promise.all(Array.from({length: 30}, () => visita(server.base)));
    const sbagliate = visite.flatMap((v) => v.risposte.filter((r) => r.stato !== 200).map((r) => `${r.indirizzo} ${r.stato}`));
    uguale(sbagliate, [], "thirty first visits at once, every file answered");
    verifica(visite.every((v) => v.risposte.length >= 20), "each visit fetched the page, its files and the offline copy");

    // The page through it, in Chromium, under the header's policy as well: it starts, answers,
    // keeps itself for offline use and starts again with the network gone.
    const profilo = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-servizio-"));
    const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profilo, args: ["--no-sandbox"]});
    try {
      const p = await browser.newPage();
      await p.setViewport({width: 1366, height: 768});
      p.on("console", (m) => {
        if (/Content.Security.Policy|Refused/i.test(m.text())) { esito.falliti++; console.log("  FAIL: " + m.text()); }
      });
      p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
      await p.goto(server.base, {waitUntil: "load"});
      await p.waitForSelector("body.pronto", {timeout: 15000});
      await p.click('[data-nome="COMitaliano"]');
      await p.evaluate(() => window.tarsolaProva.quiete());
      verifica(await p.evaluate(() => window.tarsolaProva.stato("Option4").onScreen), "the program answers through the server");
      await p.evaluate(() => navigator.serviceWorker.ready);
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto");
      verifica(await p.evaluate(() => !!navigator.serviceWorker.controller), "the offline copy is kept");
      await p.setOfflineMode(true);
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto", {timeout: 15000});
      verifica(true, "offline, the program starts");
    } finally {
      await browser.close();
      fs.rmSync(profilo, {recursive: true, force: true});
    }
  } catch (e) {
    esito.falliti++;
    console.log("  FAIL: " + e.stack);
  } finally {
    // Stopped, the server is gone, and its folder with it.
    const cartelle = () => fs.readdirSync(os.tmpdir()).filter((n) => n.startsWith("tarsola-serve-"));
    const prima = cartelle();
    const {codice} = await server.ferma();
    uguale(codice, 0, "the server stops when asked");
    verifica(await new Promise((ok) => http.get(server.base, () => ok(false)).on("error", () => ok(true))), "nothing answers after it stopped");
    verifica(prima.length > 0 && cartelle().length < prima.length, "its folder removed");
  }
  // What is given for the address and the port goes into the configuration: only an address
  // and a port are taken.
  for (const [bind, porta] of [["127.0.0.1; error_log /tmp/x", "8080"], ["127.0.0.1", "80 80"], ["127.0.0.1", "70000"], ["$host", "8080"]]) {
    const r = spawnSync(path.join(__dirname, "../../scripts/serve-web"), [sito, bind, porta], {encoding: "utf8", timeout: 10000});
    uguale(r.status, 2, `BIND ${JSON.stringify(bind)} PORT ${JSON.stringify(porta)} refused`);
    verifica(/must be/.test(r.stderr), "with a message: " + r.stderr.trim());
  }
  console.log(esito.falliti ? `FAIL ${esito.falliti}` : "ok   the classroom's server");
  process.exit(esito.falliti ? 1 : 0);
})();
