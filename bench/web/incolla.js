// Times large pastes in the page, in headless Chromium: node bench/web/incolla.js SITE
// For each size (10 k, 100 k and 1 M characters), a paste into the copy box after "Nella"
// that goes wrong at once, one that starts with the rest of the statement, one made while
// the error window of an earlier slip is still open, one into a number box, and wrong ones
// of combining marks, zalgo, emoji and mixed scripts: the time
// from the paste to the page answering again (a frame drawn and a task run), and how long
// the text the screen reader is given.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "../../web/node_modules/puppeteer-core"));
const {servi, calma, incolla, risolviFinoAllaCopia} = require("../../tests/web/comune");

const sito = path.resolve(process.argv[2]);
const misure = (process.env.MISURE || "10000,100000,1000000").split(",").map(Number);

(async () => {
  const server = await servi(sito);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profilo = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-bench-"));
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profilo,
    args: ["--no-sandbox"], protocolTimeout: 900000});
  console.log("a paste to the page answering again (ms), and the characters given to the screen reader:");
  for (const quanti of misure) {
    for (const tipo of ["wrong", "right start", "after a slip", "number box", "marks", "zalgo", "emoji", "scripts"]) {
      const p = await browser.newPage();
      await p.setViewport({width: 1366, height: 768});
      await p.goto(url);
      await p.waitForSelector("body.pronto");
      const enunciato = await risolviFinoAllaCopia(p);
      let box = "storia2", testo;
      const clicca = async (n) => { await p.click(`[data-nome="${n}"]`); await calma(p); };
      if (tipo === "number box") {
        // A new problem's first number box, with the focus in it.
        for (const n of ["ZERO", "italianosi", "Option4", "avanzamento"]) await clicca(n);
        box = "numeroG1";
        testo = "7".repeat(quanti);
      } else {
        await p.keyboard.type("Nella"); await calma(p);
        if (tipo === "after a slip") {
          // The error window stays open behind the main window while the child goes on.
          await p.keyboard.type("#"); await calma(p);
          await clicca("storia2");
        }
        const resto = tipo === "right start" ? enunciato.slice(5) : "";
        // Wrong pastes the browser is slowest to lay out: one letter under a pile of marks,
        // letters each under a few ("zalgo"), emoji sequences, and mixed scripts.
        const segni = "\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309\u030a\u030b\u0316\u0350\u0361\u0489";
        const ripeti = (t) => t.repeat(Math.ceil(quanti / t.length)).slice(0, quanti);
        testo = {
          marks: "x" + "\u0301".repeat(quanti - 1),
          zalgo: Array.from({length: quanti}, (_, i) => "zalgo"[i % 5] + segni.slice(0, (i * 7) % 17)).join("").slice(0, quanti),
          emoji: ripeti("👩‍👩‍👧‍👦🏳️‍🌈🧑🏽‍🚀"),
          scripts: ripeti("x Ελληνικά العربية 中文 हिन्दी עִבְרִית "),
        }[tipo] ?? (resto + "ci sono tante TORTE, ".repeat(Math.ceil(quanti / 21))).slice(0, quanti);
      }
      const ms = await incolla(p, box, testo);
      const annuncio = await p.evaluate(() => document.getElementById("annunci").textContent.length);
      console.log(`  ${String(quanti).padStart(8)} characters, ${tipo.padEnd(13)} ${ms.toFixed(0).padStart(6)} ms, announced ${annuncio}`);
      await p.close();
    }
  }
  await browser.close();
  server.close();
  fs.rmSync(profilo, {recursive: true, force: true});
})();
