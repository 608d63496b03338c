// What the page's cases (tests/web/page/, one file a behaviour) share: the site and the
// folder for screenshots as the runner was given them, a page opened as a child's browser
// opens it, and the child's clicks, taps and keys.
"use strict";

const fs = require("fs");
const path = require("path");
const os = require("os");
const {execFileSync} = require("child_process");
const puppeteer = require(path.join(__dirname, "../../web/node_modules/puppeteer-core"));
const {servi, calma, incolla, esito, verifica, uguale, primoSchermo, stessoSchermo} = require("./comune");
const ricomposizioni = require("./ricomposizioni");

const [sito, foto] = process.argv.slice(2, 4).map((p) => path.resolve(p));
fs.mkdirSync(foto, {recursive: true});

const pausa = (ms) => new Promise((ok) => setTimeout(ok, ms));

// A visual viewport the test moves, as an on-screen keyboard moves a tablet's: the page
// sees it as window.visualViewport, and tastiera(h) raises a keyboard h pixels tall (0
// lowers it), zoom(z) pinches the page to z.
function vistaFinta() {
  const finta = new EventTarget();
  Object.assign(finta, {width: innerWidth, height: innerHeight, scale: 1, offsetTop: 0, offsetLeft: 0});
  Object.defineProperty(window, "visualViewport", {get: () => finta});
  const muovi = (altezza, scala) => {
    Object.assign(finta, {width: innerWidth / scala, height: altezza / scala, scale: scala});
    finta.dispatchEvent(new Event("resize"));
    return new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
  };
  window.tastiera = (h) => muovi(innerHeight - h, 1);
  window.zoom = (z) => muovi(innerHeight, z);
}

async function apri(browser, indirizzo, {width = 1366, height = 768, touch = false, tastieraFinta = false, lingua} = {}) {
  const p = await browser.newPage();
  if (tastieraFinta) await p.evaluateOnNewDocument(vistaFinta);
  if (lingua) {
    await p.evaluateOnNewDocument((l) => {
      Object.defineProperty(navigator, "languages", {get: () => [l]});
      Object.defineProperty(navigator, "language", {get: () => l});
    }, lingua);
  }
  await p.setViewport({width, height, hasTouch: touch, isMobile: touch});
  p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
  p.on("error", (e) => { esito.falliti++; console.log("  FAIL: the page crashed: " + e.message); });
  // The page runs under its content security policy: anything it refuses is a fault.
  p.on("console", (m) => {
    if (!/Content.Security.Policy/i.test(m.text())) return;
    if (p.rifiutoAtteso) p.rifiutoAtteso = false;
    else { esito.falliti++; console.log("  FAIL: " + m.text()); }
  });
  await p.evaluateOnNewDocument(() => { window.print = () => { window.tarsolaStampe = (window.tarsolaStampe || 0) + 1; }; });
  await p.goto(indirizzo, {waitUntil: "load"});
  await p.waitForSelector("body.pronto", {timeout: 10000});
  return p;
}

// The model's state of a control, as the page holds it.
const stato = (p, nome) => p.evaluate((n) => window.tarsolaProva.stato(n), nome);
const focus = (p) => p.evaluate(() => window.tarsolaProva.focus());
async function clicca(p, nome) {
  if (process.env.TRACCIA) console.log("click", nome);
  const e = await p.$(`[data-nome="${nome}"]`);
  if (!e) throw new Error("no control " + nome);
  if (!(await e.isVisible())) {
    await p.screenshot({path: path.join(foto, "non-visibile.png")});
    throw new Error(nome + " is not on screen");
  }
  await e.click();
  await calma(p);
}
async function tocca(p, nome) {
  const e = await p.$(`[data-nome="${nome}"]`);
  await e.tap();
  await calma(p);
}
async function scrivi(p, testo) {
  if (process.env.TRACCIA) console.log("type", testo);
  await p.keyboard.type(testo);
  await calma(p);
}
async function tasto(p, nome) {
  await p.keyboard.press(nome);
  await calma(p);
}
const barre = async (p, nome) => parseInt((await stato(p, nome)).accessibleName, 10);

const lingue = [
  {bottone: "COMitaliano", menu: "italianosi"}, {bottone: "COMFRANCESE", menu: "francesesi"},
  {bottone: "ComINGLESE", menu: "inglesesi"}, {bottone: "ComSPAGNOLO", menu: "spagnolosi"},
];

// From the level to the statement written out, by clicks and keys; returns the statement.
async function problema(p, lingua, foto_, dalMenu = false) {
  if (!dalMenu) await clicca(p, lingua.bottone);
  await clicca(p, "Option4");
  await clicca(p, "avanzamento");
  const a = await barre(p, "Picture1");
  uguale(await focus(p), "numeroG1", "the first box has the focus");
  await scrivi(p, String(a));
  const b = await barre(p, "Picture2");
  verifica(a >= 1 && b >= 1, `bars shown: ${a} and ${b}`);
  await scrivi(p, String(b));
  await scrivi(p, String(a + b));
  await clicca(p, "controlla");
  await clicca(p, "scrivotesto");
  await p.waitForSelector("dialog[open]");  // how to copy: OK closes it
  await tasto(p, "Enter");
  uguale(await p.$("dialog[open]"), null, "Enter closes the message box");
  const enunciato = (await stato(p, "storia")).text;
  verifica(enunciato.includes(String(a + b)), "the statement holds the total: " + enunciato);
  if (foto_) await p.screenshot({path: path.join(foto, foto_)});
  return enunciato.trim();
}


module.exports = {fs, path, os, execFileSync, puppeteer, servi, calma, incolla, esito, verifica, uguale, primoSchermo,
  stessoSchermo, ricomposizioni, sito, foto, pausa, vistaFinta, apri, stato, focus, clicca, tocca, scrivi, tasto, barre,
  lingue, problema};
