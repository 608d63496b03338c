// The browser version in Debian's Chromium, headless, over the DevTools protocol: whole
// problems by clicks and keys in the four languages, a slip and the error window, dead
// keys, the message box and the clock, the printed page read back from a PDF, the
// accessibility tree, three viewports with touch, and a reload with the network off.
//   node tests/web/pagina.js SITE_DIR SHOTS_DIR [CASE...]
"use strict";

const fs = require("fs");
const path = require("path");
const os = require("os");
const {execFileSync} = require("child_process");
const puppeteer = require(path.join(__dirname, "../../web/node_modules/puppeteer-core"));
const {servi, calma, incolla, esito, verifica, uguale, primoSchermo, stessoSchermo} = require("./comune");
const ricomposizioni = require("./ricomposizioni");

const [sito, foto] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const scelti = process.argv.slice(4);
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

const casi = {
  async languages(b, url) {
    const p = await apri(b, url);
    // The whole problem below plays under the page's policy, which is in force: a script
    // written into the page is refused.
    p.rifiutoAtteso = true;
    uguale(await p.evaluate(async () => {
      const s = document.createElement("script");
      s.textContent = "window.scrittoNellaPagina = true;";
      document.head.append(s);
      await new Promise((ok) => setTimeout(ok, 50));
      return window.scrittoNellaPagina === true;
    }), false, "the page's content security policy refuses a script written into the page");
    uguale(p.rifiutoAtteso, false, "the refusal is reported");
    for (const [i, l] of lingue.entries()) {
      if (i > 0) {
        await clicca(p, "ZERO");
        await clicca(p, l.menu);
      }
      const enunciato = await problema(p, l, `lingua-${i}.png`, i > 0);
      uguale(await focus(p), "storia2", "the copy box has the focus");
      // A slip: the error window comes to the front with its button focused.
      const giusto = enunciato.slice(0, 5);
      await scrivi(p, giusto + "#");
      uguale(await focus(p), "Form3.chiudi", "the error window's button has the focus");
      verifica(await p.evaluate(() => window.tarsolaProva.attiva() === 1), "the error window is active");
      uguale((await stato(p, "storia2")).text, giusto, "the slip is undone");
      if (i === 0) await p.screenshot({path: path.join(foto, "errore.png")});
      if (i === 1) {
        // A click on the main window puts the error window behind it, still open.
        const area = await (await p.$(".principale > .area")).boundingBox();
        await p.mouse.click(area.x + area.width - 5, area.y + area.height - 5);
        await calma(p);
        uguale(await p.evaluate(() => window.tarsolaProva.attiva()), 0, "the main window is active again");
        uguale(await p.evaluate(() => {
          const [principale, errore] = [...document.querySelectorAll(".finestra")].sort((a, b) =>
            a.classList.contains("principale") ? -1 : 1);
          return {dietro: errore.compareDocumentPosition(principale) === Node.DOCUMENT_POSITION_FOLLOWING, aperta: !errore.hidden};
        }), {dietro: true, aperta: true}, "the error window is behind it, still open");
      } else if (i === 2) {
        // The title bar's close discards the error window.
        await p.click(".pannello .chiudi-finestra");
        await calma(p);
        uguale(await p.evaluate(() => document.querySelector(".pannello").hidden), true, "the title bar's close closes it");
      } else {
        await tasto(p, "Enter");
      }
      uguale(await focus(p), "storia2", "the caret is back in the copy box");
      await scrivi(p, enunciato.slice(5));
      uguale((await stato(p, "storia2")).text, enunciato, "the copy is whole");
      verifica((await stato(p, "lunghezzaTesto")).text.includes(" 0 "), "nothing left to type");
      verifica((await stato(p, "altroproblema")).onScreen, "another problem is offered");
      if (i === 0) await p.screenshot({path: path.join(foto, "copia-finita.png")});
    }
    await p.close();
  },

  async dead_keys(b, url) {
    const p = await apri(b, url);
    const cdp = await p.target().createCDPSession();
    // Spanish, then French: accented letters typed with dead keys arrive as compositions.
    for (const l of [lingue[3], lingue[1]]) {
      if (l !== lingue[3]) { await clicca(p, "ZERO"); await clicca(p, l.menu); }
      const enunciato = await problema(p, l, undefined, l !== lingue[3]);
      for (const ch of enunciato) {
        if ("àèéìòùçñ".includes(ch.toLowerCase())) {
          await cdp.send("Input.imeSetComposition", {text: ch === "ñ" ? "~" : "´", selectionStart: 1, selectionEnd: 1});
          await cdp.send("Input.insertText", {text: ch});
          await calma(p);
        } else {
          await scrivi(p, ch);
        }
      }
      uguale((await stato(p, "storia2")).text, enunciato, "the copy with dead keys is whole");
      uguale(await p.evaluate(() => window.tarsolaProva.stato("erroritesto").text.match(/\d+/)?.[0] ?? "0"), "0", "no slips counted");
    }
    await p.close();
  },

  // An on-screen keyboard's composition in the copy box, with the clock ticking: the box
  // keeps the composed word, the model judges each letter as it appears, a letter taken
  // back is taken back, a slip ends the composition, and the tap that closes the error
  // window gives the copy box the focus within that tap. Then a number box.
  async composition(b, url) {
    const p = await apri(b, url);
    const cdp = await p.target().createCDPSession();
    const enunciato = await problema(p, lingue[0]);
    const valore = () => p.evaluate(() => document.querySelector('[data-nome="storia2"]').value);
    await p.evaluate(() => {
      window.fineComposizioni = 0;
      document.querySelector('[data-nome="storia2"]').addEventListener("compositionend", () => window.fineComposizioni++);
    });
    const componi = async (testo) => {
      await cdp.send("Input.imeSetComposition", {text: testo, selectionStart: testo.length, selectionEnd: testo.length});
      await calma(p);
    };
    const [w1, w2] = enunciato.split(" ");
    for (let k = 1; k <= w1.length; ++k) {
      await componi(w1.slice(0, k));
      uguale((await stato(p, "storia2")).text, w1.slice(0, k), `the model holds each composed letter (${k})`);
      if (k === 2) {
        const orologio = (await stato(p, "oraggiornata")).text;
        await pausa(2200);
        verifica((await stato(p, "oraggiornata")).text !== orologio, "the clock ticked meanwhile");
        uguale(await valore(), w1.slice(0, 2), "the ticks leave the composed word in the box");
        uguale(await p.evaluate(() => window.fineComposizioni), 0, "the composition goes on");
        await componi(w1.slice(0, 1));
        uguale((await stato(p, "storia2")).text, w1.slice(0, 1), "a letter taken back in the composition is taken back");
        await componi(w1.slice(0, 2));
      }
    }
    await cdp.send("Input.insertText", {text: w1});
    await calma(p);
    uguale((await stato(p, "storia2")).text, w1, "the committed word, once");
    uguale(await valore(), w1, "the box shows the model's text");
    await scrivi(p, " ");
    // A slip in the middle of a composed word.
    await componi(w2.slice(0, 1));
    await componi(w2.slice(0, 1) + "#");
    uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
    const errori = (await stato(p, "erroritesto")).text;
    verifica(/1\s*$/.test(errori), "one slip counted: " + errori);
    uguale((await stato(p, "storia2")).text, w1 + " " + w2.slice(0, 1), "the slip is undone");
    uguale(await valore(), w1 + " " + w2.slice(0, 1), "the box shows the model's text after the slip");
    // The focus goes back to the copy box within the tap on the error window's button.
    const nelTocco = await p.evaluate(() => new Promise((ok) => {
      const b = document.querySelector('[data-nome="Form3.chiudi"]');
      b.addEventListener("click", () => ok(document.activeElement?.dataset.nome ?? null), {once: true});
      b.click();
    }));
    uguale(nelTocco, "storia2", "the copy box has the browser's focus within the tap");
    await calma(p);
    await scrivi(p, enunciato.slice(w1.length + 2));
    uguale((await stato(p, "storia2")).text, enunciato, "the copy is whole");
    verifica(/1\s*$/.test((await stato(p, "erroritesto")).text), "still one slip");
    // A number box: the composed digit is judged at once; a wrong one is cleared and ends
    // the composition.
    await clicca(p, "altroproblema");
    await clicca(p, "avanzamento");
    const a = await barre(p, "Picture1");
    uguale(await focus(p), "numeroG1", "the first box has the focus");
    const sbagliato = String((a % 9) + 1 === a ? (a % 8) + 2 : (a % 9) + 1);
    await componi(sbagliato);
    uguale((await stato(p, "numeroG1")).text, "", "a wrong number is cleared at once");
    uguale(await p.evaluate(() => document.querySelector('[data-nome="numeroG1"]').value), "", "and the box shows it");
    for (const [k, cifra] of Array.from(String(a)).entries()) await componi(String(a).slice(0, k + 1));
    // The right number is judged as it is composed: the focus moves on with no commit,
    // the browser ends the composition it leaves, and nothing of it reaches the next box.
    uguale(await focus(p), "numeroG2", "the right number, composed, takes the child on");
    uguale((await stato(p, "numeroG1")).text, String(a), "the first box keeps the number");
    uguale((await stato(p, "numeroG2")).text, "", "the next box is empty");
    uguale(await p.evaluate(() => document.querySelector('[data-nome="numeroG2"]').value), "", "and shows it");
    // Nothing reached it and was cleared there either: a wrong digit would show the mark.
    uguale((await stato(p, "numErrato")).onScreen, false, "no digit of the composition reached the next box");
    // The second number composed in its turn.
    const b2 = await barre(p, "Picture2");
    for (const [k] of Array.from(String(b2)).entries()) await componi(String(b2).slice(0, k + 1));
    uguale(await focus(p), "totale", "the second number, composed, takes the child on");
    uguale((await stato(p, "numeroG2")).text, String(b2), "the second box keeps its number");
    await p.close();
  },

  // Keyboards that compose a word again over letters already typed, and the compositions
  // that worked before: Blink's own compositions through the DevTools protocol (a range
  // over the letters before the caret included), Android's order from its events.
  async recomposition(b, url) {
    const p = await apri(b, url, {width: 1280, height: 800, touch: true});
    const cdp = await p.target().createCDPSession();
    const enunciato = await problema(p, lingue[0]);
    let inCorso = false;
    const pagina = {
      valuta: (f, ...a) => p.evaluate(f, ...a),
      calma: () => calma(p),
      scrivi: async (testo) => { inCorso = false; await scrivi(p, testo); },
      tasto: async (nome) => { inCorso = false; await tasto(p, nome); },
      async componi(ordine, testo, sopra) {
        if (ordine !== "blink") return ricomposizioni.finta.componi(pagina, ordine, testo, sopra);
        const parametri = {text: testo, selectionStart: testo.length, selectionEnd: testo.length};
        if (!inCorso && sopra) {
          const caret = await p.evaluate(() => document.activeElement.selectionEnd);
          Object.assign(parametri, {replacementStart: caret - sopra, replacementEnd: caret});
        }
        inCorso = true;
        await cdp.send("Input.imeSetComposition", parametri);
      },
      async conferma(ordine, testo) {
        if (ordine !== "blink") return ricomposizioni.finta.conferma(pagina, ordine, testo);
        inCorso = false;
        await cdp.send("Input.insertText", {text: testo});
      },
    };
    const falliti = await ricomposizioni.prova(pagina, enunciato, "chromium");
    if (falliti.length) await p.screenshot({path: path.join(foto, "ricomposizione.png")});
    await p.close();
  },

  // A tablet's on-screen keyboard over the lower part of the page, as iPads raise it (the
  // visual viewport shrinks) and as Android's browsers do (the window shrinks): the
  // statement and the copy box stay in sight. A pinch zoom keeps the design's size.
  async keyboard(b, url) {
    const p = await apri(b, url, {width: 1024, height: 768, touch: true, tastieraFinta: true});
    await problema(p, lingue[0]);
    const posto = (nome) => p.evaluate((n) => {
      const r = document.querySelector(`[data-nome="${n}"]`).getBoundingClientRect();
      return {alto: Math.round(r.top), basso: Math.round(r.bottom), largo: Math.round(r.width)};
    }, nome);
    const prima = await posto("storia2");
    verifica(prima.basso > 768 - 330, `without the keyboard the copy box reaches ${prima.basso}, under a keyboard's top`);
    await p.evaluate(() => window.tastiera(330));
    for (const nome of ["storia", "storia2", "lunghezzaTesto"]) {
      const r = await posto(nome);
      verifica(r.alto >= 0 && r.basso <= 768 - 330, `${nome} in sight above the keyboard: ${JSON.stringify(r)}`);
    }
    uguale(await focus(p), "storia2", "the copy box keeps the focus");
    await scrivi(p, "Ne");
    uguale((await stato(p, "storia2")).text, "Ne", "typing goes on with the keyboard up");
    // A slip: the keyboard goes down while the error window is in front, and comes back
    // when it closes; the design holds still meanwhile.
    const su = await posto("storia2");
    await scrivi(p, "#");
    uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
    await p.evaluate(() => window.tastiera(0));
    await calma(p);
    uguale(await posto("storia2"), su, "the keyboard down during a slip: the design holds still");
    await tasto(p, "Enter");
    uguale(await focus(p), "storia2", "the copy box has the focus again");
    await p.evaluate(() => window.tastiera(330));
    await calma(p);
    uguale(await posto("storia2"), su, "the keyboard up again: the design as it was");
    await p.evaluate(() => window.tastiera(0));
    uguale(await posto("storia2"), prima, "the keyboard down, the design as it was");
    await p.evaluate(() => window.zoom(2));
    uguale(await posto("storia2"), prima, "a pinch zoom does not shrink the design");
    await p.evaluate(() => window.zoom(1));
    // Android: the window itself shrinks (the page asks for it in its viewport tag).
    verifica(await p.evaluate(() => /interactive-widget=resizes-content/.test(document.querySelector("meta[name=viewport]").content)),
      "the viewport tag asks for the window to shrink under a keyboard");
    await p.setViewport({width: 1024, height: 768 - 330, hasTouch: true, isMobile: true});
    await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    for (const nome of ["storia", "storia2"]) {
      const r = await posto(nome);
      verifica(r.alto >= 0 && r.basso <= 768 - 330, `${nome} in sight in the shrunk window: ${JSON.stringify(r)}`);
    }
    await p.screenshot({path: path.join(foto, "tastiera-su.png")});
    // The keyboard each box needs.
    uguale(await p.evaluate(() => ["numeroG1", "numeroG2", "totale", "storia2"].map((n) => {
      const e = document.querySelector(`[data-nome="${n}"]`);
      return [e.inputMode, e.enterKeyHint];
    })), [["numeric", "done"], ["numeric", "done"], ["numeric", "done"], ["", "enter"]], "the boxes' keyboards");
    await p.close();
  },

  // A phone on its side with the keyboard up would draw the copy a few pixels high: the
  // statement and the copy box fill the part above the keyboard instead, their text at 18
  // pixels at least, through a slip too, and the whole design comes back when the keyboard
  // goes down. A tablet upright, whose copy is large enough, keeps its design.
  async phone_keyboard(b, url) {
    const p = await apri(b, url, {width: 844, height: 390, touch: true, tastieraFinta: true});
    const enunciato = await problema(p, lingue[0]);
    const posto = (nome) => p.evaluate((n) => {
      const e = document.querySelector(`[data-nome="${n}"]`), r = e.getBoundingClientRect();
      return {alto: Math.round(r.top), basso: Math.round(r.bottom), sinistra: Math.round(r.left), destra: Math.round(r.right),
        testo: parseFloat(getComputedStyle(e).fontSize)};
    }, nome);
    const prima = await posto("storia2");
    verifica(prima.testo < 18, `without the keyboard the design's own copy text, ${prima.testo} px`);
    await p.evaluate(() => window.tastiera(156));
    await calma(p);
    const su = {storia: await posto("storia"), storia2: await posto("storia2")};
    for (const [nome, r] of Object.entries(su)) {
      verifica(r.testo >= 18, `${nome}'s text with the keyboard up: ${r.testo} px`);
      verifica(r.alto >= 0 && r.basso <= 390 - 156 && r.sinistra >= 0 && r.destra <= 844, `${nome} in sight above the keyboard: ${JSON.stringify(r)}`);
    }
    verifica(su.storia2.basso <= su.storia.alto, "the copy box above the statement, as in the design");
    await p.screenshot({path: path.join(foto, "telefono-tastiera.png")});
    await scrivi(p, enunciato.slice(0, 2));
    uguale([(await stato(p, "storia2")).text, await p.evaluate(() => document.querySelector('[data-nome="storia2"]').value)],
      [enunciato.slice(0, 2), enunciato.slice(0, 2)], "typing goes on in the enlarged box");
    await scrivi(p, "#");
    uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
    await p.evaluate(() => window.tastiera(0));
    await calma(p);
    uguale(await posto("storia2"), su.storia2, "the keyboard down during a slip: the band holds still");
    await tasto(p, "Enter");
    await p.evaluate(() => window.tastiera(156));
    await calma(p);
    uguale([await focus(p), await posto("storia2")], ["storia2", su.storia2], "the keyboard up again: the band as it was");
    await p.evaluate(() => window.tastiera(0));
    await calma(p);
    uguale(await posto("storia2"), prima, "the keyboard down: the whole design back");
    await p.close();
    const t = await apri(b, url, {width: 800, height: 1280, touch: true, tastieraFinta: true});
    await problema(t, lingue[0]);
    await t.evaluate(() => window.tastiera(512));
    await calma(t);
    uguale(await t.evaluate(() => document.body.classList.contains("banda-copia")), false, "a tablet upright keeps its design");
    await t.close();
  },

  // A child counts the bars with a finger: a tap on a picture leaves the focus in the box
  // (and the on-screen keyboard up), so the digit typed next counts; a mouse click on a
  // picture gives it the focus, as written.
  async finger_on_bars(b, url) {
    const p = await apri(b, url, {width: 1280, height: 800, touch: true});
    const attivo = () => p.evaluate(() => document.activeElement?.getAttribute("data-nome") ?? null);
    for (const nome of ["COMitaliano", "Option4", "avanzamento"]) await tocca(p, nome);
    uguale([await focus(p), await attivo()], ["numeroG1", "numeroG1"], "the first box has the focus");
    const a = await barre(p, "Picture1");
    await tocca(p, "Picture1");
    uguale([await focus(p), await attivo()], ["numeroG1", "numeroG1"], "a finger on the bars leaves the focus in the box");
    await scrivi(p, String(a));
    uguale((await stato(p, "numeroG1")).text, String(a), "the digit typed after counting reaches the box");
    uguale(await focus(p), "numeroG2", "the second box has the focus");
    await tocca(p, "Picture2");
    await tocca(p, "Picture1");
    uguale([await focus(p), await attivo()], ["numeroG2", "numeroG2"], "taps on both pictures leave it there");
    await clicca(p, "Picture2");
    uguale(await focus(p), "Picture2", "a mouse click gives the picture the focus, as written");
    await p.close();
  },

  // Targets a finger can hit: on tablets upright and on their side (and a phone on its
  // side, where neighbours stand closer than a square), every control a child
  // taps (buttons, level options, menu commands, the error window's buttons) answers a
  // finger anywhere in a 44 × 44 CSS-pixel square around its centre, though drawn smaller;
  // the mouse keeps the drawn edges.
  async finger_targets(b, url) {
    // The controls a child taps, on screen and not covered at their centre, with their rects.
    const bersagli = (p) => p.evaluate(() => [...document.querySelectorAll(
      "button.controllo:not(:disabled), .controllo.option:not(.disabilitato), #menu button:not(:disabled), .chiudi-finestra")]
      .map((e) => {
        const r = e.getBoundingClientRect(), cx = r.left + r.width / 2, cy = r.top + r.height / 2;
        const sopra = document.elementFromPoint(cx, cy);
        return {nome: e.dataset.nome ?? e.className, cx, cy, l: r.width, a: r.height, visto: r.width > 0 && !!sopra && e.contains(sopra),
          davanti: !!e.closest(".pannello")};
      }).filter((x) => x.visto)
      // A window in front first: a tap on the main window brings it in front, as written.
      .sort((a, b) => Number(b.davanti) - Number(a.davanti)));
    // Each tap's click is caught before the control acts, so nothing changes meanwhile.
    const sonda = (p) => p.evaluate(() => {
      for (const e of document.querySelectorAll("button, .controllo.option")) {
        if (e.dataset.sonda) continue;
        e.dataset.sonda = "1";
        e.addEventListener("click", (ev) => {
          if (!window.sondando) return;
          window.toccati.push(e.dataset.nome ?? e.className);
          ev.stopImmediatePropagation();
        }, {capture: true});
      }
    });
    // A tap, then a tap on a marker of the test's own in a corner: input is handled in
    // order, so once the marker's click has come, whatever the first tap made has come too.
    const tocco = async (cdp, p, x, y) => {
      const [mx, my] = await p.evaluate(() => {
        let m = document.getElementById("segno-prova");
        if (!m) {
          m = document.createElement("div");
          m.id = "segno-prova";
          m.style.cssText = "position:fixed;right:0;bottom:0;width:16px;height:16px;z-index:2147483647";
          m.addEventListener("click", () => window.segnoToccato?.());
          document.body.append(m);
        }
        window.toccati = [];
        return [innerWidth - 8, innerHeight - 8];
      });
      const fatto = p.evaluate(() => new Promise((ok) => { window.segnoToccato = () => ok(window.toccati.slice()); }));
      for (const [px, py] of [[x, y], [mx, my]]) {
        await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: px, y: py}]});
        await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
      }
      return fatto;
    };
    const piccoli = new Set();
    for (const [w, h] of [[1280, 800], [800, 1280], [820, 1180], [1024, 768], [844, 390]]) {
      const p = await apri(b, url, {width: w, height: h, touch: true});
      const cdp = await p.target().createCDPSession();
      // The screens a child taps through: the languages, the levels, the exercise, and a
      // slip's error window in front of the copy.
      const schermi = [
        async () => {},  // the languages, and the menu bar
        async () => { await tocca(p, "COMitaliano"); },
        async () => { await tocca(p, "Option4"); await tocca(p, "avanzamento"); },
        async () => {
          await clicca(p, "ZERO"); await clicca(p, "italianosi");
          await problema(p, lingue[0], undefined, true);
          await scrivi(p, "#");
        },
      ];
      const mancati = [];
      for (const [n, vai] of schermi.entries()) {
        await vai();
        await sonda(p);
        await p.evaluate(() => { window.sondando = true; });
        const tutti = await bersagli(p);
        verifica(tutti.length > 0, `${w}x${h}, screen ${n}: controls to tap`);
        for (const c of tutti) {
          if (c.l < 44 || c.a < 44) piccoli.add(c.nome);
          for (const dx of [-21, 0, 21]) for (const dy of [-21, 0, 21]) {
            const x = c.cx + dx, y = c.cy + dy;
            if (x < 0 || y < 0 || x >= w || y >= h) continue;  // off the screen: no finger reaches it
            // A point on another control's drawing is that control's (a text box's takes no
            // click here); one in two squares, off both drawings, the nearer centre's.
            const disegnato = await p.evaluate((x, y) => {
              const e = document.elementFromPoint(x, y)?.closest("button.controllo:not(:disabled), .controllo.option:not(.disabilitato), " +
                "#menu button:not(:disabled), .chiudi-finestra, input:not(.disabilitato), textarea:not(.disabilitato)");
              return e ? e.dataset.nome ?? e.className : null;
            }, x, y);
            const d = (k) => Math.hypot(x - k.cx, y - k.cy);
            const nel = (k) => Math.abs(x - k.cx) <= Math.max(44, k.l) / 2 && Math.abs(y - k.cy) <= Math.max(44, k.a) / 2;
            const piuVicino = tutti.filter((k) => nel(k) && d(k) < d(c)).map((k) => k.nome);
            const visti = await tocco(cdp, p, x, y);
            const ammesso = disegnato && disegnato !== c.nome ? (tutti.some((k) => k.nome === disegnato) ? [disegnato] : []) : null;
            if (ammesso ? JSON.stringify(visti) !== JSON.stringify(ammesso)
              : visti.length !== 1 || (visti[0] !== c.nome && !piuVicino.includes(visti[0]))) mancati.push(`${c.nome} (${c.l.toFixed(0)}×${c.a.toFixed(0)}) at ${dx},${dy}: ${JSON.stringify(visti)}`);
          }
        }
        await p.evaluate(() => { window.sondando = false; });
      }
      uguale(mancati, [], `${w}x${h}: every control answers a finger in its 44-pixel square`);
      // The mouse keeps the drawn edges: a click just outside a small button is not its.
      const zero = (await bersagli(p)).find((c) => c.nome === "Form3.chiudi");
      if (zero && zero.a < 40) {
        await p.evaluate(() => { window.toccati = []; window.sondando = true; });
        await p.mouse.click(zero.cx, zero.cy + zero.a / 2 + 2);
        uguale(await p.evaluate(() => window.toccati), [], `${w}x${h}: a mouse click beside a button is not the button's`);
      }
      await p.close();
    }
    verifica(["ZERO", "Form3.chiudi", "chiudi-finestra"].every((n) => piccoli.has(n)) || piccoli.size >= 3,
      "controls drawn smaller than the square were tried: " + [...piccoli].join(", "));
  },

  // A school tablet does not dim while a problem is open: the page holds a screen wake lock
  // from AHEAD through the copy, gives it up when HOME or ZERO closes the problem, and asks
  // again when it is shown after being hidden (the browser lets a lock go then).
  async wake_lock(b, url) {
    const p = await b.newPage();
    await p.evaluateOnNewDocument(() => {
      let visibile = "visible";
      Object.defineProperty(document, "visibilityState", {get: () => visibile});
      Object.defineProperty(document, "hidden", {get: () => visibile !== "visible"});
      const tenuti = new Set();
      window.veglia = {richieste: 0, tenuti: () => tenuti.size};
      // The browser's lock: let go when the page is hidden.
      const rilascia = (s) => { if (tenuti.delete(s)) s.dispatchEvent(new Event("release")); };
      Object.defineProperty(navigator, "wakeLock", {value: {request: async (tipo) => {
        if (tipo !== "screen" || visibile !== "visible") throw new DOMException("no", "NotAllowedError");
        window.veglia.richieste++;
        const s = new EventTarget();
        s.release = async () => rilascia(s);
        tenuti.add(s);
        return s;
      }}});
      window.mostra = (si) => {
        visibile = si ? "visible" : "hidden";
        if (!si) for (const s of [...tenuti]) rilascia(s);
        document.dispatchEvent(new Event("visibilitychange"));
        return new Promise((ok) => setTimeout(ok, 50));
      };
    });
    await p.setViewport({width: 1280, height: 800});
    p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
    await p.goto(url, {waitUntil: "load"});
    await p.waitForSelector("body.pronto");
    const veglia = () => p.evaluate(() => new Promise((ok) => setTimeout(() => ok([window.veglia.richieste, window.veglia.tenuti()]), 50)));
    await clicca(p, "COMitaliano");
    await clicca(p, "Option4");
    uguale(await veglia(), [0, 0], "no lock before a problem");
    await clicca(p, "avanzamento");
    uguale(await veglia(), [1, 1], "the problem's bars: the screen kept awake");
    await p.evaluate(() => window.mostra(false));
    uguale(await veglia(), [1, 0], "the page hidden: the lock let go");
    await p.evaluate(() => window.mostra(true));
    uguale(await veglia(), [2, 1], "shown again: asked for again");
    await clicca(p, "inizio");
    uguale(await veglia(), [2, 0], "HOME: given up");
    await clicca(p, "ZERO");
    await clicca(p, "italianosi");
    await problema(p, lingue[0], undefined, true);
    const enunciato = (await stato(p, "storia")).text.trim();
    await scrivi(p, enunciato.slice(0, 3));
    uguale(await veglia(), [3, 1], "through the statement and the copy, one lock");
    await scrivi(p, enunciato.slice(3));
    await clicca(p, "altroproblema");
    await clicca(p, "avanzamento");
    uguale(await veglia(), [3, 1], "into the next problem, the same lock");
    await clicca(p, "ZERO");
    uguale(await veglia(), [3, 0], "ZERO clears the bars: given up");
    await p.close();
  },

  // Reading aloud: what the page hands to the browser's speech (a stand-in for
  // speechSynthesis that lists its voices late, as Chromium does, and records what it is
  // given). Off unless the address turns it on; on, the device keeps it until the address
  // turns it off. The statement when the total is right, in each language's voice; again at
  // a finger on it, the focus, the keyboard and the copy's caret staying where they were;
  // the copy's words; HOME stops it; a language with no voice is said once.
  async read_aloud(b, url) {
    const voci = [{name: "Italiano", lang: "it-IT", localService: true, default: true},
      {name: "Français (réseau)", lang: "fr-FR", localService: false, default: false},
      {name: "Français", lang: "fr_FR", localService: true, default: false},
      {name: "English", lang: "en-GB", localService: true, default: false}];
    const finta = (elenco) => {
      const detti = [];
      let listate = [];
      const s = new EventTarget();
      Object.assign(s, {speaking: false, pending: false, paused: false, getVoices: () => listate.slice(),
        speak: (u) => { detti.push({op: "speak", text: u.text, lang: u.lang, voice: u.voice ? u.voice.name : null}); s.speaking = true; },
        cancel: () => { if (s.speaking) detti.push({op: "cancel"}); s.speaking = false; }, pause() {}, resume() {}});
      Object.defineProperty(window, "speechSynthesis", {value: s, configurable: true});
      window.SpeechSynthesisUtterance = class { constructor(t) { this.text = t; this.lang = ""; this.voice = null; } };
      window.tarsolaDetti = detti;
      window.tarsolaVociListate = new Promise((ok) => setTimeout(() => {
        listate = elenco;
        s.dispatchEvent(new Event("voiceschanged"));
        ok();
      }, 300));
    };
    const apriCon = async (indirizzo) => {
      const p = await b.newPage();
      await p.evaluateOnNewDocument(finta, voci);
      await p.setViewport({width: 1280, height: 800, hasTouch: true, isMobile: true});
      p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
      await p.goto(indirizzo, {waitUntil: "load"});
      await p.waitForSelector("body.pronto");
      return p;
    };
    // What was handed over, once the voices are listed and what waited for them is said.
    const detti = (p) => p.evaluate(async () => {
      await window.tarsolaVociListate;
      await new Promise((ok) => setTimeout(ok, 50));
      return window.tarsolaDetti.slice();
    });
    const daccapo = (p) => p.evaluate(() => { window.tarsolaDetti.length = 0; });
    const messaggi = [];
    const risposte = async (p) => {  // the message boxes that came, answered
      for (;;) {
        const d = await p.$("dialog[open]");
        if (!d) return;
        messaggi.push(await p.evaluate(() => document.getElementById("messaggio-testo").textContent));
        await p.keyboard.press("Enter");
        await calma(p);
      }
    };

    // Off: nothing is handed to the browser's speech.
    let p = await apriCon(url);
    let enunciato = await problema(p, lingue[0]);
    await scrivi(p, enunciato.slice(0, 12));
    await tocca(p, "storia");
    uguale(await detti(p), [], "reading off: nothing said");
    await p.close();

    // The level, AHEAD, the right numbers and Check; the statement.
    const risolvi = async (p) => {
      await clicca(p, "Option4");
      await clicca(p, "avanzamento");
      const a = await barre(p, "Picture1");
      await scrivi(p, String(a));
      const b = await barre(p, "Picture2");
      await scrivi(p, String(b) + String(a + b));
      await clicca(p, "controlla");
      return (await stato(p, "storia")).text;
    };

    // On, from the address.
    p = await apriCon(url + "?read-aloud=1");
    await clicca(p, "COMitaliano");
    enunciato = await risolvi(p);
    uguale(await detti(p), [{op: "speak", text: enunciato, lang: "it-IT", voice: "Italiano"}],
      "the whole statement, when the total is right, in the Italian voice");
    await clicca(p, "scrivotesto");
    await tasto(p, "Enter");
    await daccapo(p);
    const [w1, w2] = enunciato.split(" ");
    const scritto = w1 + " " + w2.slice(0, 2);
    await scrivi(p, scritto);
    await daccapo(p);
    // A finger on the statement, near its start: read again; the focus, the keyboard and the
    // copy's caret stay.
    await p.evaluate(() => {
      window.tarsolaSfocato = 0;
      document.querySelector('[data-nome="storia2"]').addEventListener("blur", () => window.tarsolaSfocato++);
    });
    const r = await p.evaluate(() => { const q = document.querySelector('[data-nome="storia"]').getBoundingClientRect(); return [q.left, q.top]; });
    const cdp = await p.target().createCDPSession();
    await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: r[0] + 6, y: r[1] + 6}]});
    await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
    await calma(p);
    uguale(await detti(p), [{op: "cancel"}, {op: "speak", text: enunciato, lang: "it-IT", voice: "Italiano"}],
      "a finger on the statement reads it again");
    uguale([await focus(p), await p.evaluate(() => document.activeElement?.dataset.nome)], ["storia2", "storia2"],
      "the focus stays in the copy box");
    uguale(await p.evaluate(() => window.tarsolaSfocato), 0, "the copy box never lost the page's focus (the keyboard stays up)");
    uguale((await stato(p, "storia2")).caret, scritto.length, "the copy's caret stays where it was");
    await daccapo(p);
    await scrivi(p, w2.slice(2));
    uguale(await detti(p), [{op: "cancel"}, {op: "speak", text: w2, lang: "it-IT", voice: "Italiano"}],
      "the second word, once its last letter is typed");
    uguale((await stato(p, "storia2")).text, w1 + " " + w2, "the copy goes on where it was");
    await daccapo(p);
    await clicca(p, "inizio");
    uguale(await detti(p), [{op: "cancel"}], "HOME stops the reading");

    // The other languages, from the menu; no Spanish voice: said once.
    for (const [i, lang, voice] of [[1, "fr_FR", "Français"], [2, "en-GB", "English"], [3, null, null]]) {
      await clicca(p, "ZERO");
      await clicca(p, lingue[i].menu);
      await daccapo(p);
      const testo = await risolvi(p);
      const parlati = (await detti(p)).filter((d) => d.op === "speak");
      await calma(p);
      await risposte(p);
      if (lang) uguale(parlati, [{op: "speak", text: testo, lang, voice}], `${lingue[i].menu}: in its voice`);
      else uguale(parlati, [], "no Spanish voice: nothing said");
    }
    await tocca(p, "storia");
    await detti(p);
    await calma(p);
    await risposte(p);
    uguale(messaggi.filter((m) => /voz alta/.test(m)).length, 1, "no Spanish voice: said once, in Spanish: " + messaggi.join(" | "));
    await p.close();

    // The device keeps it on; the address turns it off.
    for (const [indirizzo, acceso] of [[url, true], [url + "?read-aloud=0", false], [url, false]]) {
      p = await apriCon(indirizzo);
      await problema(p, lingue[2]);
      uguale((await detti(p)).some((d) => d.op === "speak"), acceso, `${indirizzo}: reading aloud ${acceso ? "on" : "off"}`);
      await p.close();
    }
  },

  // Pinch-zoomed into a corner, a slip brings the error window, its wrong copy included,
  // into the part of the page in sight.
  async zoomed_slip(b, url) {
    const p = await apri(b, url, {width: 1280, height: 800, touch: true});
    await problema(p, lingue[0]);
    const cdp = await p.target().createCDPSession();
    await cdp.send("Emulation.setPageScaleFactor", {pageScaleFactor: 3});
    await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    const inVista = (nome) => p.evaluate((n) => {
      const r = document.querySelector(`[data-nome="${n}"]`).getBoundingClientRect(), v = window.visualViewport;
      return r.width > 0 && r.left >= v.offsetLeft - 1 && r.top >= v.offsetTop - 1 &&
        r.right <= v.offsetLeft + v.width + 1 && r.bottom <= v.offsetTop + v.height + 1;
    }, nome);
    verifica(await p.evaluate(() => window.visualViewport.scale > 2), "the page is zoomed");
    await scrivi(p, "#");
    uguale(await focus(p), "Form3.chiudi", "the slip brings the error window");
    await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    verifica(await inVista("Form3.Text1"), "the error window's wrong copy is in sight");
    await p.screenshot({path: path.join(foto, "errore-ingrandito.png")});
    await p.close();
  },

  // A phone: upright it says, in the browser's language, to turn it; on its side the
  // program fills the screen. A pinch zoom is allowed.
  async phone(b, url) {
    const p = await apri(b, url, {width: 390, height: 844, touch: true, lingua: "fr-FR"});
    const avviso = () => p.evaluate(() => {
      const e = document.getElementById("ruota"), r = e.getBoundingClientRect();
      const f = document.getElementById("ruota-figura").getBoundingClientRect();
      return {visto: getComputedStyle(e).display !== "none" && r.width >= innerWidth && r.height >= innerHeight,
        testo: e.textContent.trim(), lingua: e.lang, figura: f.width >= 120 && f.height >= 70 && f.right <= innerWidth};
    });
    const su = await avviso();
    verifica(su.visto, "upright, the page asks to turn the phone");
    verifica(su.figura, "with a picture a child who cannot read understands");
    uguale([su.testo, su.lingua], ["Tourne le téléphone à l'horizontale.", "fr"], "in the browser's language");
    await p.screenshot({path: path.join(foto, "telefono-in-piedi.png")});
    await p.setViewport({width: 844, height: 390, hasTouch: true, isMobile: true});
    await calma(p);
    verifica(!(await avviso()).visto, "on its side, the program itself");
    await tocca(p, "COMitaliano");
    await tocca(p, "Option4");
    uguale((await stato(p, "Option4")).selected, true, "a tap chooses the level");
    const viewport = await p.evaluate(() => document.querySelector("meta[name=viewport]").content);
    verifica(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(viewport), "pinch zoom allowed: " + viewport);
    await p.screenshot({path: path.join(foto, "telefono-disteso.png")});
    await p.close();
  },

  // Every caption within its button, at several sizes, Print and the error window's
  // button included.
  async captions(b, url) {
    for (const [w, h] of [[1366, 768], [1024, 768], [844, 390], [1920, 1080]]) {
      const p = await apri(b, url, {width: w, height: h});
      const enunciato = await problema(p, lingue[1]);
      await scrivi(p, enunciato.slice(0, 3) + "#");
      const tagliate = await p.evaluate(() => [...document.querySelectorAll("button.controllo")].filter((e) => {
        if (e.getClientRects().length === 0 || !e.textContent.trim()) return false;
        const r = e.getBoundingClientRect(), testo = document.createRange();
        testo.selectNodeContents(e);
        const t = testo.getBoundingClientRect();
        return t.left < r.left || t.right > r.right || t.top < r.top || t.bottom > r.bottom;
      }).map((e) => e.dataset.nome));
      uguale(tagliate, [], `${w}x${h}: captions cut by their buttons`);
      verifica(await p.evaluate(() => document.querySelector('[data-nome="stampa"]').getClientRects().length > 0), "Print is on screen");
      if (w === 1366) await p.screenshot({path: path.join(foto, "didascalie.png")});
      await p.close();
    }
  },

  // Where the system asks for more contrast, the pink texts are drawn readably; by
  // default they keep the design's colour.
  async contrast(b, url) {
    const p = await apri(b, url);
    await problema(p, lingue[0]);
    await scrivi(p, "#");
    const colori = () => p.evaluate(() => {
      const lum = (c) => {
        const [r, g, b] = c.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
          v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const sfondo = (e) => {
        for (let k = e; k; k = k.parentElement) {
          const c = getComputedStyle(k).backgroundColor;
          if (!/rgba\(.*, 0\)|transparent/.test(c)) return c;
        }
        return "rgb(255, 255, 255)";
      };
      return ["erroritesto", "lunghezzaTesto", "riscontro", "oraggiornata"].map((n) => {
        const e = document.querySelector(`[data-nome="${n}"]`);
        const [x, y] = [lum(getComputedStyle(e).color), lum(sfondo(e))].sort((a, b) => b - a);
        return {n, colore: getComputedStyle(e).color, contrasto: Math.round(((x + 0.05) / (y + 0.05)) * 100) / 100};
      });
    });
    const normali = await colori();
    verifica(normali.some((c) => c.colore === "rgb(255, 192, 255)"), "the design's pink by default: " + JSON.stringify(normali));
    const cdp = await p.target().createCDPSession();
    for (const richiesta of [[{name: "prefers-contrast", value: "more"}], [{name: "forced-colors", value: "active"}]]) {
      await cdp.send("Emulation.setEmulatedMedia", {features: richiesta});
      for (const c of await colori()) verifica(c.contrasto >= 4.5, `${richiesta[0].name}: ${JSON.stringify(c)}`);
      await p.screenshot({path: path.join(foto, `contrasto-${richiesta[0].name}.png`)});
    }
    await p.close();
  },

  // The browser's own print command: the screen before the problem is solved, the
  // worksheet of the problem on screen once it is, and never an older problem's.
  async browser_print(b, url) {
    const p = await apri(b, url);
    const stampaDelBrowser = async (nome) => {
      const pdf = path.join(foto, nome);
      await p.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      await p.pdf({path: pdf, preferCSSPageSize: true, printBackground: true});
      await p.evaluate(() => window.dispatchEvent(new Event("afterprint")));
      return execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
    };
    await clicca(p, "ComINGLESE");
    const schermo = await stampaDelBrowser("stampa-browser-schermo.pdf");
    verifica(/\b10\b/.test(schermo) && /\b16\b/.test(schermo), "before a problem: the screen\n" + schermo);
    const enunciato = await problema(p, lingue[2], undefined, true);
    await scrivi(p, enunciato);
    const scheda = await stampaDelBrowser("stampa-browser-scheda.pdf");
    const titolo = await p.evaluate(() => window.tarsolaProva.stato("stampa").onScreen);
    verifica(titolo, "Print is there");
    const parole = enunciato.split(/[ ,.]+/).filter((x) => x.length > 3);
    verifica(parole.filter((x) => scheda.includes(x)).length >= 2 && !/\b16\b/.test(scheda),
      "once solved: the worksheet\n" + scheda);
    await clicca(p, "stampa");
    await clicca(p, "altroproblema");
    const dopo = await stampaDelBrowser("stampa-browser-dopo.pdf");
    verifica(!parole.every((x) => dopo.includes(x)) && /\b16\b/.test(dopo),
      "a new problem: the screen, not the last worksheet\n" + dopo);
    await p.close();
  },

  // The class set from the browser: the same program compiled to WebAssembly makes, from
  // the same seed, the same sheets and the same answer page as the desktop; one sheet can be
  // made again; Letter paper keeps everything inside the page; one set a click.
  async class_set(b, url) {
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
  },

  // What the class set page cannot use, from its address or its form, is said beside its
  // field in the page's language, the field keeps a value it can use, and no set is made
  // until the teacher has changed it; nothing is swapped silently. The paper of the
  // browser's region is the program's.
  async class_set_values(b, url) {
    const detto = (p) => p.evaluate(() => Object.fromEntries([...document.querySelectorAll(".errore")]
      .map((e) => [e.id.replace("errore-", ""), e.textContent]).sort()));
    const p = await apri(b, url + "schede.html?language=xx&level=7&count=3&sheet=9&seed=1%202&paper=a3&large=yes&levle=6",
      {lingua: "en-GB"});
    uguale(await detto(p), {
      language: "The address asks for the language \"xx\", which this page does not have: the languages are it, fr, en, es.",
      large: "The address gives \"yes\" to large: 1 for yes, 0 for no.",
      level: "The address asks for the level \"7\": the levels are 6, 8, 10, 12, 14 and 16, several as 6,10 or 6-10.",
      levle: "The address gives \"levle\", which this page does not use.",
      paper: "The address asks for the paper \"a3\": a4 or letter.",
      seed: "The address gives the seed \"1 2\", which is not a whole number from -9223372036854775808 to 9223372036854775807.",
      sheet: "The address asks for the worksheet \"9\", which is not in a set of 3 worksheets.",
    }, "every value the address gives that the page cannot use, said");
    uguale(await p.evaluate(() => ["lingua", "da", "quante", "foglio", "carta"].map((id) => document.getElementById(id).value)),
      ["2", "10", "3", "0", "a4"], "each field keeps a value it can use, the address's where it can");
    uguale(await p.evaluate(() => document.querySelector("#seme").getAttribute("aria-invalid")), "true",
      "a screen reader hears the field is wrong");
    await p.click("#stampa-serie");
    uguale(await p.evaluate(() => [document.querySelector("#avviso").textContent, window.tarsolaStampe || 0]),
      ["Before printing, mend what is said beside the fields.", 0], "Print makes nothing while a field is said wrong");
    // Each field changed, what was said of it goes; what the page takes no value of stays said
    // and stops nothing.
    await p.select("#lingua", "1");
    await p.select("#da", "6");
    await p.select("#carta", "letter");
    await p.click("#grande");
    await p.select("#foglio", "2");
    await p.evaluate(() => { document.querySelector("#seme").value = ""; });
    await p.type("#seme", "4711");
    uguale(Object.keys(await detto(p)), ["levle"], "a field changed is no longer said wrong");
    await p.click("#stampa-serie");
    await p.waitForFunction(() => window.tarsolaStampe === 1);
    // An emptied seed, or a count past the set's, is said at Print and makes nothing.
    await p.evaluate(() => { document.querySelector("#seme").value = ""; });
    await p.evaluate(() => { document.querySelector("#quante").value = "201"; });
    await p.click("#stampa-serie");
    uguale(await detto(p), {count: "The number of worksheets goes from 1 to 200.",
      levle: "The address gives \"levle\", which this page does not use.",
      seed: "The seed must be a whole number, from -9223372036854775808 to 9223372036854775807."},
    "an emptied seed and a count past the set's, said");
    uguale(await p.evaluate(() => window.tarsolaStampe), 1, "and nothing made of them");
    await p.close();
    // Letter where the region prints on it, as the C library and CLDR say; A4 elsewhere.
    for (const [lingua, carta] of [["es-GT", "letter"], ["es-CR", "letter"], ["es-PR", "letter"], ["en-US", "letter"],
      ["fr-CA", "letter"], ["es-ES", "a4"], ["en-GB", "a4"], ["it", "a4"]]) {
      const q = await apri(b, url + "schede.html", {lingua});
      uguale(await q.evaluate(() => document.querySelector("#carta").value), carta, `${lingua} prints on ${carta}`);
      await q.close();
    }
  },

  // Installable: the manifest's icons and the home screen icon of an iPad.
  async install(b, url) {
    const p = await apri(b, url);
    const {manifest, apple} = await p.evaluate(async () => ({
      manifest: await (await fetch("manifest.webmanifest")).json(),
      apple: document.querySelector("link[rel=apple-touch-icon]")?.getAttribute("href"),
    }));
    const png = (nome) => {
      const d = fs.readFileSync(path.join(sito, nome));
      return d.toString("latin1", 1, 4) === "PNG" ? `${d.readUInt32BE(16)}x${d.readUInt32BE(20)}` : "not a PNG";
    };
    for (const icona of manifest.icons.filter((i) => i.type === "image/png"))
      uguale(png(icona.src), icona.sizes, `${icona.src} is as big as the manifest says`);
    for (const lato of ["192x192", "512x512"])
      verifica(manifest.icons.some((i) => i.sizes === lato && (i.purpose || "any").includes("any")), `a ${lato} icon`);
    verifica(manifest.icons.some((i) => (i.purpose || "").includes("maskable")), "a maskable icon");
    verifica(!!apple && png(apple) === "180x180", "an apple-touch-icon of 180 pixels: " + apple);
    await p.close();
  },

  async message_box(b, url) {
    const p = await apri(b, url);
    await clicca(p, "COMitaliano");
    const orologio = await p.evaluate(() => {
      const k = window.tarsolaProva.controlli().find((c) => c.state.kind === "label" && /\d+:\d\d/.test(c.state.text));
      return k ? k.fullName : null;
    });
    await p.keyboard.press("F10");
    verifica(await p.evaluate(() => document.activeElement?.getAttribute("role") === "menuitem"), "F10 opens the menu bar");
    await p.keyboard.press("Escape");
    await clicca(p, "informazioni").catch(() => {});
    await p.waitForSelector("dialog[open]", {timeout: 30000});
    await p.screenshot({path: path.join(foto, "messaggio.png")});
    const prima = orologio ? (await stato(p, orologio)).text : null;
    await pausa(2300);
    if (orologio) uguale((await stato(p, orologio)).text, prima, "the clock is held while the box is open");
    await p.keyboard.press("Enter");
    await p.waitForSelector("dialog[open]", {hidden: true, timeout: 30000});
    await calma(p);
    await pausa(300);
    if (orologio) verifica((await stato(p, orologio)).text !== prima, "the held ticks arrive after OK");
    await p.close();
  },

  async print(b, url) {
    const p = await apri(b, url);
    const enunciato = await problema(p, lingue[2]);
    await scrivi(p, enunciato);
    await clicca(p, "stampa");
    await pausa(100);
    uguale(await p.evaluate(() => window.tarsolaStampe), 1, "the browser's print dialog is opened once");
    const pagina = await p.evaluate(() => window.tarsolaUltimaPagina);
    const pdf = path.join(foto, "scheda.pdf");
    await p.pdf({path: pdf, preferCSSPageSize: true, printBackground: true});
    const testo = execFileSync("pdftotext", ["-bbox", pdf, "-"]).toString();
    const parole = [...testo.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<\/word>/g)]
      .map((m) => ({x: +m[1], y: +m[2], y2: +m[3], w: m[4].replace(/&amp;/g, "&")}));
    const mm = (pt) => (pt * 25.4) / 72;
    const testi = pagina.ops.filter((o) => o.op === "text" && o.text.trim() !== "");
    verifica(testi.length > 10, "the page has its texts");
    // Leading spaces are kept, as the desktop draws them: the first word stands after them.
    const spazi = await p.evaluate((ops) => {
      const g = /** @type {CanvasRenderingContext2D} */ (document.createElement("canvas").getContext("2d"));
      return ops.map((o) => {
        g.font = `${o.size || 10}pt "Liberation Sans"`;
        return (g.measureText(/^ */.exec(o.text)[0]).width / 96) * 25.4;
      });
    }, testi);
    let peggiore = 0;
    for (const [i, o] of testi.entries()) {
      const prima = o.text.trim().split(/\s+/)[0];
      const x = o.x * 10 + 5 + spazi[i];  // mm from the sheet's edge: 5 mm margins
      const cand = parole.filter((w) => w.w === prima && Math.abs(mm(w.x) - x) < 3);
      const vicina = cand.sort((u, v) => Math.abs(mm(u.y) - o.y * 10) - Math.abs(mm(v.y) - o.y * 10))[0];
      if (!vicina) { verifica(false, `text "${o.text}" not found on the page`); continue; }
      const dovuto = {x, y: o.y * 10 + 5};
      const scarto = Math.max(Math.abs(mm(vicina.x) - dovuto.x), Math.abs(mm(vicina.y) - dovuto.y));
      peggiore = Math.max(peggiore, scarto);
      verifica(scarto <= 0.3, `"${prima}" at (${mm(vicina.x).toFixed(2)}, ${mm(vicina.y).toFixed(2)}) mm, ` +
        `expected (${dovuto.x.toFixed(2)}, ${dovuto.y.toFixed(2)})`);
    }
    console.log(`  texts within ${peggiore.toFixed(3)} mm of the record`);
    // Every line where the record puts it: dark pixels along it, within 0.3 mm.
    const png = path.join(foto, "scheda");
    execFileSync("pdftoppm", ["-r", "254", "-gray", "-singlefile", pdf, png]);  // 10 pixels a mm
    const pgm = fs.readFileSync(png + ".pgm");
    const intest = pgm.toString("latin1", 0, 40).split(/\s+/);
    const L = +intest[1], inizio = pgm.length - L * +intest[2];
    const scuro = (x, y) => { for (let dy = -3; dy <= 3; ++dy) for (let dx = -3; dx <= 3; ++dx)
      if (pgm[inizio + (Math.round(y) + dy) * L + Math.round(x) + dx] < 128) return true; return false; };
    for (const o of pagina.ops.filter((k) => k.op === "line")) {
      for (const t of [0.25, 0.5, 0.75]) {
        const x = (o.x1 + (o.x2 - o.x1) * t) * 100 + 50, y = (o.y1 + (o.y2 - o.y1) * t) * 100 + 50;
        verifica(scuro(x, y), `line ${JSON.stringify(o)} drawn at ${t}`);
      }
    }
    await p.close();
  },

  async accessibility(b, url) {
    const p = await apri(b, url);
    const cdp = await p.target().createCDPSession();
    let voci = [];
    const leggi = async () => {
      const {nodes} = await cdp.send("Accessibility.getFullAXTree");
      voci = nodes.filter((n) => !n.ignored).map((n) => ({ruolo: n.role?.value, nome: n.name?.value}));
    };
    const ha = (ruolo, re) => voci.some((v) => v.ruolo === ruolo && re.test(v.nome || ""));
    // Read in the order of the screen: the languages from the top, the levels upwards.
    await leggi();
    uguale(voci.filter((v) => v.ruolo === "button" && /^(ITALIANO|FRANCAIS|ENGLISH|ESPA.*OL)$/.test(v.nome)).map((v) => v.nome),
      ["ITALIANO", "FRANCAIS", "ENGLISH", "ESPAGÑOL"], "the language buttons in the order of the screen");
    uguale(await p.evaluate(() => document.documentElement.lang), "it", "the document speaks Italian at first");
    await clicca(p, "ComINGLESE");
    uguale(await p.evaluate(() => document.documentElement.lang), "en", "then the language chosen");
    await leggi();
    verifica(ha("radio", /^10$/), "the level options are radio buttons: " + JSON.stringify(voci.filter((v) => v.ruolo === "radio")));
    uguale(voci.filter((v) => v.ruolo === "radio").map((v) => v.nome), ["6", "8", "10", "12", "14", "16"], "the levels upwards");
    await clicca(p, "Option4");
    await clicca(p, "avanzamento");
    await leggi();
    verifica(ha("image", /^\d+ bars?$/), "the pictures are named by their bars, in English");
    verifica(ha("menuitem", /^English$/), "the menu commands");
    verifica(ha("textbox", /.*/), "the boxes");
    verifica(ha("button", /.+/), "the buttons");
    verifica(ha("menubar", /^Menu$/), "the menu bar's name in English");
    await clicca(p, "ZERO");
    await clicca(p, "spagnolosi");
    const dopo = (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => n.role?.value === "image")
      .map((n) => n.name?.value);
    verifica(dopo.length > 0 && dopo.every((n) => !/bars?$/.test(n || "")), "the pictures' names follow the language: " + dopo);
    uguale(await p.evaluate(() => [document.documentElement.lang, document.getElementById("menu").getAttribute("aria-label"),
      document.querySelector(".chiudi-finestra").getAttribute("aria-label"), document.querySelector("#messaggio button").textContent]),
    ["es", "Menú", "Cerrar", "Aceptar"], "in Spanish: the document, the menu bar, the close command and OK");
    await p.close();
  },

  async viewports(b, url) {
    for (const [w, h, touch] of [[1366, 768, false], [1920, 1080, false], [768, 1024, true]]) {
      const p = await apri(b, url, {width: w, height: h, touch});
      const fuori = await p.evaluate(() => [...document.querySelectorAll(".controllo")].filter((e) => {
        const r = e.getBoundingClientRect();
        return r.width > 0 && (r.right > innerWidth + 1 || r.bottom > innerHeight + 1);
      }).map((e) => e.dataset.nome));
      uguale(fuori, [], `${w}x${h}: every control lies within the viewport`);
      if (touch) {
        await tocca(p, "COMitaliano");
        await tocca(p, "Option4");
        uguale((await stato(p, "Option4")).selected, true, "a tap is a click");
        await tocca(p, "avanzamento");
        await tocca(p, "numeroG1");
        uguale(await p.evaluate(() => document.activeElement?.dataset.nome), "numeroG1",
          "a tapped box takes the browser's focus, which brings up the on-screen keyboard");
      }
      await p.screenshot({path: path.join(foto, `schermo-${w}x${h}.png`)});
      await p.close();
    }
  },

  // The first screen is in the page itself, shown before the program has arrived: the
  // program's own view then takes its place without a control moving, and a tap or a key
  // given to it meanwhile is the program's, in order.
  async first_screen(b) {
    // A page whose program is held on its way until `lascia` is called.
    const trattenuta = async ({width, height, touch}) => {
      const server = await servi(sito, {trattieni: ".wasm"});
      const ctx = await b.createBrowserContext();
      const p = await ctx.newPage();
      p.on("pageerror", (e) => { esito.falliti++; console.log("  FAIL: page error " + e.message); });
      p.on("console", (m) => {
        if (/Content.Security.Policy/i.test(m.text())) { esito.falliti++; console.log("  FAIL: " + m.text()); }
      });
      await p.setViewport({width, height, hasTouch: touch, isMobile: touch});
      await p.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: "domcontentloaded"});
      await p.waitForFunction(() => performance.getEntriesByName("tarsola-primo-schermo").length > 0);
      const lascia = async () => {
        server.lascia();
        await p.waitForSelector("body.pronto", {timeout: 10000});
        await calma(p);
      };
      const chiudi = async () => { await ctx.close(); server.close(); };
      return {p, chiudi, lascia};
    };
    for (const [width, height, touch] of [[1366, 768, false], [820, 1180, true], [740, 360, true]]) {
      const {p, chiudi, lascia} = await trattenuta({width, height, touch});
      const prima = await p.evaluate(primoSchermo);
      if (width === 1366) await p.screenshot({path: path.join(foto, "primo-schermo.png")});
      await lascia();
      stessoSchermo(prima, await p.evaluate(primoSchermo), `${width}x${height}`);
      await chiudi();
    }
    // Given to the first screen: a finger's tap on FRANCAIS, and (another time) the keys
    // that move to the next button and press it, each taken by the program when it starts.
    {
      const {p, chiudi, lascia} = await trattenuta({width: 820, height: 1180, touch: true});
      await (await p.$('[data-nome="COMFRANCESE"]')).tap();
      await lascia();
      uguale(await p.evaluate(() => document.documentElement.lang), "fr", "the tap on FRANCAIS chose French");
      await chiudi();
    }
    {
      const {p, chiudi, lascia} = await trattenuta({width: 1366, height: 768, touch: false});
      await p.keyboard.press("Tab");
      await p.keyboard.press("Space");
      await lascia();
      const atteso = await p.evaluate(() => document.documentElement.lang);
      await chiudi();
      // The same keys given to the program once it has started.
      const server = await servi(sito);
      const q = await apri(b, `http://127.0.0.1:${server.address().port}/`);
      await tasto(q, "Tab");
      await tasto(q, "Space");
      uguale(atteso, await q.evaluate(() => document.documentElement.lang), "the keys did what they do once the program is there");
      verifica(atteso !== "it" && atteso !== "", "they chose a language: " + atteso);
      await q.close();
      server.close();
    }
  },

  // A megabyte pasted into the copy box after a right beginning: a slip like any other,
  // after which the page answers at once and shows what the model holds.
  async large_paste(b, url) {
    const p = await apri(b, url);
    await problema(p, lingue[0]);
    await scrivi(p, "Nella");
    const incollato = "Nella" + "ci sono tante TORTE, ".repeat(50000).slice(0, 1000000);
    await incolla(p, "storia2", incollato.slice(5));
    // A slip cuts the copy back to the statement's first letters, one fewer than were typed:
    // here, all of them but the last.
    const modello = (await stato(p, "storia")).text;
    uguale((await stato(p, "storia2")).text, modello.slice(0, -1), "the copy box after the paste");
    uguale((await stato(p, "Form3.Text1")).text.length, incollato.length, "the error window's copy is the paste");
    const annuncio = await p.evaluate(() => document.getElementById("annunci").textContent);
    verifica(annuncio.length <= 1000, `a short announcement, not ${annuncio.length} characters`);
    // Every box and caption the page shows is the model's, read from the model afresh.
    const diversi = await p.evaluate(() => window.tarsolaProva.diversi());
    uguale(diversi, [], "controls the page shows otherwise than the model");
    // The page answers: the error window closes with Enter and the last letter ends the copy.
    await tasto(p, "Enter");
    uguale(await focus(p), "storia2", "the focus back in the copy box");
    await scrivi(p, modello.slice(-1));
    uguale((await stato(p, "storia2")).text, modello, "the copy finished after the paste");
    uguale((await stato(p, "storia2")).enabled, false, "the finished copy box is closed");
    await p.screenshot({path: path.join(foto, "incolla-grande.png")});
    await p.close();
  },

  // Wrong pastes the browser is slowest to lay out: a pile of combining marks on one letter,
  // a megabyte of "zalgo", emoji sequences and mixed scripts. The error window's box shows a
  // beginning of each, with at most a few marks on a letter and its letters in the model's
  // order, while the model keeps the whole paste; the page answers after each.
  async paste_marks(b, url) {
    const p = await apri(b, url);
    await problema(p, lingue[0]);
    await scrivi(p, "Nella");
    const segni = "\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309\u030a\u030b\u0316\u0350\u0361\u0489";
    const casi = {
      "a pile of 100 000 marks": "x" + "\u0301".repeat(100000),
      "a megabyte of zalgo": Array.from({length: 120000}, (_, i) => "zalgo"[i % 5] + segni.slice(0, (i * 7) % 17)).join("").slice(0, 1000000),
      "emoji sequences": "👩‍👩‍👧‍👦🏳️‍🌈🧑🏽‍🚀".repeat(20000),
      "mixed scripts": "x Ελληνικά العربية 中文 हिन्दी עִבְרִית ".repeat(5000),
    };
    const senzaSegni = (t) => t.replace(/\p{M}/gu, "");
    for (const [nome, incollato] of Object.entries(casi)) {
      const prima = (await stato(p, "storia2")).text;
      await incolla(p, "storia2", incollato);
      const tenuto = (await stato(p, "Form3.Text1")).text;
      verifica(tenuto === prima + incollato, `${nome}: the model keeps the whole paste (${tenuto.length} of ${prima.length + incollato.length})`);
      const mostrato = await p.evaluate(() => document.querySelector('[data-nome="Form3.Text1"]').value);
      verifica(!/\p{M}{9}/u.test(mostrato), `${nome}: at most 8 marks on a letter shown`);
      verifica(Array.from(mostrato).length <= 10001, `${nome}: a bounded beginning shown, ${Array.from(mostrato).length} characters`);
      verifica(senzaSegni(tenuto).startsWith(senzaSegni(mostrato).replace(/…$/, "")),
        `${nome}: the shown letters are the paste's beginning: ${JSON.stringify(mostrato.slice(0, 40))}`);
      uguale(await p.evaluate(() => window.tarsolaProva.diversi()), [], `${nome}: the page shows what the model holds`);
      await tasto(p, "Enter");
      uguale(await focus(p), "storia2", `${nome}: the error window closes and the copy box has the focus`);
      uguale(await p.evaluate(() => window.tarsolaProva.diversi()), [], `${nome}: the copy box shows what the model holds`);
    }
    await p.close();
  },

  // The program's WebAssembly arrives damaged (cut short, garbled, empty): the page says so
  // in the browser's language and offers to try again, which starts the program once the
  // file is whole again. A device that already holds a whole version keeps using it.
  async damaged_program(b) {
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-guasto-"));
    fs.cpSync(sito, cartella, {recursive: true});
    const wasm = path.join(cartella, "tarsola-web.wasm");
    const intero = fs.readFileSync(wasm);
    const garbuglio = Buffer.from(intero);
    for (let i = 8; i < 4096; ++i) garbuglio[i] = (i * 151) & 255;
    const server = await servi(cartella);
    const indirizzo = `http://127.0.0.1:${server.address().port}/`;
    const detto = (p) => p.evaluate(() => {
      const g = document.getElementById("guasto");
      return g.hidden ? null : {testo: document.getElementById("guasto-testo").textContent, lingua: g.lang,
        bottone: document.getElementById("riprova").textContent, focus: document.activeElement?.id};
    });
    try {
      for (const [come, dati, lingua] of [["cut short", intero.subarray(0, intero.length >> 1), "fr-FR"],
        ["garbled", garbuglio, "es"], ["empty", Buffer.alloc(0), "de-DE"]]) {
        fs.writeFileSync(wasm, dati);
        const ctx = await b.createBrowserContext();
        const p = await ctx.newPage();
        await p.evaluateOnNewDocument((l) => Object.defineProperty(navigator, "languages", {get: () => [l]}), lingua);
        await p.goto(indirizzo, {waitUntil: "load"});
        await p.waitForFunction(() => !document.getElementById("guasto").hidden, {timeout: 10000});
        const d = await detto(p);
        const atteso = {"fr-FR": "fr", es: "es", "de-DE": "en"}[lingua];
        uguale(d.lingua, atteso, `${come}: said in the browser's language (${lingua})`);
        verifica(d.testo.length > 20 && d.bottone.length > 2, `${come}: a message and a button: ${d.testo} [${d.bottone}]`);
        uguale(d.focus, "riprova", `${come}: the button has the focus`);
        if (come === "cut short") await p.screenshot({path: path.join(foto, "guasto.png")});
        // The file whole again: trying again starts the program.
        fs.writeFileSync(wasm, intero);
        await p.click("#riprova");
        await p.waitForSelector("body.pronto", {timeout: 10000});
        uguale(await detto(p), null, `${come}: tried again, the program starts and nothing is said`);
        await ctx.close();
      }
      // A device holding a whole version: the server's file damaged, and a new worker that
      // cannot keep it, the device starts the version it holds.
      const ctx = await b.createBrowserContext();
      const p = await apri(ctx, indirizzo);
      await p.evaluate(() => navigator.serviceWorker.ready);
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto");
      fs.writeFileSync(wasm, intero.subarray(0, 1000));
      const sw = path.join(cartella, "sw.js");
      fs.writeFileSync(sw, fs.readFileSync(sw, "utf8").replace(/TARSOLA_VERSIONE = "([0-9a-f]+)"/, 'TARSOLA_VERSIONE = "fedcba9876543210"'));
      for (let volta = 1; volta <= 2; ++volta) {
        await p.reload({waitUntil: "load"});
        await p.waitForSelector("body.pronto", {timeout: 10000});
        uguale(await detto(p), null, `start ${volta} after the damage: the held version runs`);
        await pausa(500);
      }
      await ctx.close();
    } finally {
      server.close();
      fs.rmSync(cartella, {recursive: true, force: true});
    }
  },

  // Two deployments under one address, /v1/ and a newer /v2/ beside it: each keeps its own
  // offline cache, and with the network gone the older still starts.
  async two_deployments(b) {
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-due-"));
    fs.cpSync(sito, path.join(cartella, "v1"), {recursive: true});
    fs.cpSync(sito, path.join(cartella, "v2"), {recursive: true});
    const sw2 = path.join(cartella, "v2", "sw.js");
    fs.writeFileSync(sw2, fs.readFileSync(sw2, "utf8").replace(/TARSOLA_VERSIONE = "([0-9a-f]+)"/, 'TARSOLA_VERSIONE = "0123456789abcdef"'));
    const server = await servi(cartella);
    const ctx = await b.createBrowserContext();
    try {
      const base = `http://127.0.0.1:${server.address().port}`;
      const inCache = async (p) => {
        await p.evaluate(() => navigator.serviceWorker.ready);
        await p.reload({waitUntil: "load"});
        await p.waitForSelector("body.pronto");
        return p.evaluate(() => !!navigator.serviceWorker.controller);
      };
      const uno = await apri(ctx, base + "/v1/");
      verifica(await inCache(uno), "/v1/ runs from its offline cache");
      const due = await apri(ctx, base + "/v2/");
      verifica(await inCache(due), "/v2/ runs from its offline cache");
      await due.close();
      const nomi = await uno.evaluate(async () => (await caches.keys()).sort());
      uguale(nomi.length, 2, "two offline caches, one a deployment: " + nomi.join(" | "));
      verifica(nomi.some((n) => n.includes("/v1/")) && nomi.some((n) => n.includes("/v2/")), "each named for its deployment");
      await uno.setOfflineMode(true);
      await uno.reload({waitUntil: "load"});
      await uno.waitForSelector("body.pronto", {timeout: 10000});
      await clicca(uno, "COMitaliano");
      verifica((await stato(uno, "Option4")).onScreen, "offline, /v1/ starts and answers");
      await uno.close();
    } finally {
      await ctx.close();
      server.close();
      fs.rmSync(cartella, {recursive: true, force: true});
    }
  },

  // A new version deployed over an old one, the files 30 days old and served with their
  // dates by a plain static server: a returning user runs it within two starts, and the
  // offline cache then holds the new version's files, every one.
  async update(b) {
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-sito-"));
    fs.cpSync(sito, cartella, {recursive: true});
    // Both versions' files have the same date, 30 days back, as a copy that keeps the
    // files' dates leaves them: a server asked whether they changed says they did not.
    const mese = Math.floor((Date.now() - 30 * 24 * 3600 * 1000) / 1000);
    const invecchia = () => {
      for (const f of fs.readdirSync(cartella)) fs.utimesSync(path.join(cartella, f), mese, mese);
    };
    invecchia();
    const server = await servi(cartella, {date: true});
    try {
      const indirizzo = `http://127.0.0.1:${server.address().port}/`;
      const p = await apri(b, indirizzo);
      await p.evaluate(() => navigator.serviceWorker.ready);
      await p.reload({waitUntil: "load"});
      await p.waitForSelector("body.pronto");
      verifica(await p.evaluate(() => !!navigator.serviceWorker.controller), "the first version runs from its cache");
      // The new version: one script changed, and the worker written again by the build's step.
      fs.appendFileSync(path.join(cartella, "tarsola.js"), "\nwindow.tarsolaNuovaVersione = true;\n");
      const elenco = [...fs.readFileSync(path.join(cartella, "sw.js"), "utf8").matchAll(/"\.\/([^"]+)":/g)].map((m) => m[1]);
      execFileSync("cmake", [`-DSITO=${cartella}`, `-DMODELLO=${path.join(__dirname, "../../web/sw.js")}`,
        `-DFILE=${elenco.join(",")}`, "-P", path.join(__dirname, "../../web/versione.cmake")]);
      invecchia();
      const vecchia = await p.evaluate(async () => (await caches.keys()).join());
      verifica(!vecchia.includes(","), "one offline cache before the new version: " + vecchia);
      let avvio = 0;
      for (avvio = 1; avvio <= 2; ++avvio) {
        await p.reload({waitUntil: "load"});
        await p.waitForSelector("body.pronto");
        if (await p.evaluate(() => window.tarsolaNuovaVersione === true)) break;
        // The user plays on: meanwhile the browser finds the new worker, which fetches the
        // new files and takes over, deleting the old cache when it does. (The new cache
        // appears while the worker is still filling it: not yet the moment it takes over.)
        await p.evaluate(async (vecchia) => {
          for (let i = 0; i < 150 && (await caches.keys()).includes(vecchia); ++i) await new Promise((ok) => setTimeout(ok, 100));
        }, vecchia);
      }
      verifica(avvio <= 2, "the new version runs at the first or second start after it is deployed");
      if (avvio <= 2) console.log(`  the new version ran at start ${avvio}`);
      // The offline cache: one, and every file in it the new version's.
      const tenuti = await p.evaluate(async () => {
        const nomi = (await caches.keys()).filter((n) => n.startsWith("tarsola "));
        const out = {nomi, file: {}};
        for (const n of nomi) {
          const c = await caches.open(n);
          for (const r of await c.keys()) {
            const dati = await (await c.match(r)).arrayBuffer();
            const h = new Uint8Array(await crypto.subtle.digest("SHA-256", dati));
            out.file[new URL(r.url).pathname] = Array.from(h, (x) => x.toString(16).padStart(2, "0")).join("");
          }
        }
        return out;
      });
      uguale(tenuti.nomi.length, 1, "one offline cache");
      const sha = (f) => require("crypto").createHash("sha256").update(fs.readFileSync(path.join(cartella, f))).digest("hex");
      const diversi = Object.entries(tenuti.file).filter(([n, h]) => h !== sha(n === "/" ? "index.html" : n.slice(1))).map(([n]) => n);
      uguale(diversi, [], "files in the cache that are not the new version's");
      verifica("/tarsola.js" in tenuti.file && Object.keys(tenuti.file).length >= 15, "the cache holds the site: " + Object.keys(tenuti.file));
      await p.close();
    } finally {
      server.close();
      fs.rmSync(cartella, {recursive: true, force: true});
    }
  },

  async offline(b, url) {
    const p = await apri(b, url);
    await p.evaluate(() => navigator.serviceWorker.ready);
    await p.reload({waitUntil: "load"});
    await p.waitForSelector("body.pronto");
    await p.evaluate(async () => { for (let i = 0; i < 50 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 100)); });
    await p.setOfflineMode(true);
    await p.reload({waitUntil: "load"});
    await p.waitForSelector("body.pronto", {timeout: 10000});
    await clicca(p, "COMitaliano");
    await p.screenshot({path: path.join(foto, "senza-rete.png")});
    verifica((await stato(p, "Option4")).onScreen, "offline, the program starts and answers: " + JSON.stringify(await stato(p, "Option4")));
    await p.close();
  },
};

(async () => {
  // A name that is no case runs nothing: it fails, rather than pass having tried nothing.
  const ignoti = scelti.filter((n) => !Object.hasOwn(casi, n));
  if (ignoti.length) {
    console.log(`FAIL no such case: ${ignoti.join(", ")} (the cases: ${Object.keys(casi).join(" ")})`);
    process.exit(1);
  }
  const server = await servi(sito);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profilo = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-chromium-"));
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profilo,
    args: ["--no-sandbox", "--font-render-hinting=none"], dumpio: !!process.env.TRACCIA});
  try {
    for (const [nome, caso] of Object.entries(casi)) {
      if (scelti.length && !scelti.includes(nome)) continue;
      const prima = esito.falliti;
      try { await caso(browser, url); } catch (e) { esito.falliti++; console.log("  FAIL: " + e.stack); }
      console.log(`${esito.falliti === prima ? "ok  " : "FAIL"} ${nome}`);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profilo, {recursive: true, force: true});
  }
  process.exit(esito.falliti ? 1 : 0);
})();
