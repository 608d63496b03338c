// Thirty first visits at once, as a class's tablets make them at the start of a lesson,
// against the classroom's server as make serve-web starts it (nginx, the files compressed),
// and beside it against Python's http.server, which make serve-web used before:
//   node bench/web/carico.js SITE
// Each visit: the page, the files it names over six connections, then the offline worker's
// copy of every file. Prints each server's median and slowest visit, failures, and the
// bytes a visit moves.
"use strict";
const path = require("path");
const {spawn} = require("child_process");
const {visita, classe, risponde} = require("../../tests/web/comune");

const sito = path.resolve(process.argv[2]);
const VISITE = Number(process.env.VISITE || 30);
const mediana = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function carico(nome, base) {
  const esiti = await Promise.all(Array.from({length: VISITE}, () => visita(base).catch((e) => ({errore: e}))));
  const riuscite = esiti.filter((e) => !e.errore && e.risposte.every((r) => r.stato === 200));
  const ms = riuscite.map((e) => e.ms);
  const byte = riuscite.length ? riuscite[0].risposte.reduce((n, r) => n + r.corpo.length, 0) : 0;
  console.log(`  ${nome.padEnd(32)} median ${(mediana(ms) / 1000).toFixed(2)} s, slowest ${(Math.max(...ms) / 1000).toFixed(2)} s, ` +
    `${VISITE - riuscite.length} failed, ${(byte / 1048576).toFixed(2)} MB a visit`);
}

(async () => {
  console.log(`${VISITE} first visits at once (each: the page, its files over six connections, the offline copy):`);
  const server = await classe(sito);
  if (!server) { console.log("  no nginx on this machine: scripts/install-deps web installs it"); return; }
  await visita(server.base);  // the server warmed up, as it is after its first visitor
  await carico("nginx (make serve-web)", server.base);
  const uno = await visita(server.base);
  console.log(`  one visit alone: ${(uno.ms / 1000).toFixed(2)} s`);
  await server.ferma();
  // Python's http.server, for comparison: a listen queue of five, no compression.
  const porta = 18000 + Math.floor(Math.random() * 2000);
  const python = spawn("python3", ["-m", "http.server", String(porta), "--bind", "127.0.0.1", "--directory", sito], {stdio: "ignore"});
  const base = `http://127.0.0.1:${porta}/`;
  await risponde(base);
  await carico("python3 -m http.server", base);
  python.kill();
})();
