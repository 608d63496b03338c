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
const {servi, calma, incolla} = require("./comune");

const [sito, foto] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const scelti = process.argv.slice(4);
fs.mkdirSync(foto, {recursive: true});

let falliti = 0;
function verifica(condizione, cosa) {
  if (!condizione) { falliti++; console.log("  FAIL: " + cosa); }
}
function uguale(visto, atteso, cosa) {
  verifica(JSON.stringify(visto) === JSON.stringify(atteso),
    `${cosa}: expected ${JSON.stringify(atteso)}, got ${JSON.stringify(visto)}`);
}
const pausa = (ms) => new Promise((ok) => setTimeout(ok, ms));

async function apri(browser, indirizzo, {width = 1366, height = 768, touch = false} = {}) {
  const p = await browser.newPage();
  await p.setViewport({width, height, hasTouch: touch, isMobile: touch});
  p.on("pageerror", (e) => { falliti++; console.log("  FAIL: page error " + e.message); });
  p.on("error", (e) => { falliti++; console.log("  FAIL: the page crashed: " + e.message); });
  // The page runs under its content security policy: anything it refuses is a fault.
  p.on("console", (m) => {
    if (!/Content.Security.Policy/i.test(m.text())) return;
    if (p.rifiutoAtteso) p.rifiutoAtteso = false;
    else { falliti++; console.log("  FAIL: " + m.text()); }
  });
  await p.evaluateOnNewDocument(() => { window.print = () => { window.tarsolaStampe = (window.tarsolaStampe || 0) + 1; }; });
  await p.goto(indirizzo, {waitUntil: "load"});
  await p.waitForSelector("body.pronto", {timeout: 10000});
  return p;
}

// The model's state of a control, as the page holds it.
const stato = (p, nome) => p.evaluate((n) => {
  const c = window.tarsolaVista.controlli.find((k) => k.fullName === n);
  return c ? c.state : null;
}, nome);
const focus = (p) => p.evaluate(() => {
  const v = window.tarsolaVista;
  return v.focus >= 0 ? v.controlli[v.focus].fullName : null;
});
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
      verifica(await p.evaluate(() => window.tarsolaVista.attiva === 1), "the error window is active");
      uguale((await stato(p, "storia2")).text, giusto, "the slip is undone");
      if (i === 0) await p.screenshot({path: path.join(foto, "errore.png")});
      if (i === 1) {
        // A click on the main window puts the error window behind it, still open.
        const area = await (await p.$(".principale > .area")).boundingBox();
        await p.mouse.click(area.x + area.width - 5, area.y + area.height - 5);
        await calma(p);
        uguale(await p.evaluate(() => window.tarsolaVista.attiva), 0, "the main window is active again");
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
      uguale(await p.evaluate(() => window.tarsolaVista.controlli.find((c) => c.name === "erroritesto").state.text.match(/\d+/)?.[0] ?? "0"), "0", "no slips counted");
    }
    await p.close();
  },

  async message_box(b, url) {
    const p = await apri(b, url);
    await clicca(p, "COMitaliano");
    const orologio = await p.evaluate(() => {
      const k = window.tarsolaVista.controlli.find((c) => c.state.kind === "label" && /\d+:\d\d/.test(c.state.text));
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
    let peggiore = 0;
    for (const o of testi) {
      const prima = o.text.trim().split(/\s+/)[0];
      const x = o.x * 10 + 5;  // mm from the sheet's edge: 5 mm margins
      const cand = parole.filter((w) => w.w === prima && Math.abs(mm(w.x) - x) < 3);
      const vicina = cand.sort((u, v) => Math.abs(mm(u.y) - o.y * 10) - Math.abs(mm(v.y) - o.y * 10))[0];
      if (!vicina) { verifica(false, `text "${o.text}" not found on the page`); continue; }
      // The PDF's word box starts at the text's corner, its leading spaces included.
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
    await clicca(p, "ComINGLESE");
    await leggi();
    verifica(ha("radio", /^10$/), "the level options are radio buttons: " + JSON.stringify(voci.filter((v) => v.ruolo === "radio")));
    await clicca(p, "Option4");
    await clicca(p, "avanzamento");
    await leggi();
    verifica(ha("image", /^\d+ bars?$/), "the pictures are named by their bars, in English");
    verifica(ha("menuitem", /^English$/), "the menu commands");
    verifica(ha("textbox", /.*/), "the boxes");
    verifica(ha("button", /.+/), "the buttons");
    await clicca(p, "ZERO");
    await clicca(p, "spagnolosi");
    const dopo = (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => n.role?.value === "image")
      .map((n) => n.name?.value);
    verifica(dopo.length > 0 && dopo.every((n) => !/bars?$/.test(n || "")), "the pictures' names follow the language: " + dopo);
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
    const diversi = await p.evaluate(() => {
      const v = window.tarsolaVista;
      const modello = JSON.parse(v.m.UTF8ToString(v.m._tw_struttura())).controls;
      return modello.filter((c, i) => {
        const e = v.elementi[i], s = c.state;
        if (!e || s.visible === false) return false;
        if (e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement) return e.value !== (s.pageText ?? s.text);
        return c.kind === "label" && e.textContent !== s.text;
      }).map((c) => c.fullName);
    });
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
  const server = await servi(sito);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profilo = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-chromium-"));
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profilo,
    args: ["--no-sandbox", "--font-render-hinting=none"], dumpio: !!process.env.TRACCIA});
  try {
    for (const [nome, caso] of Object.entries(casi)) {
      if (scelti.length && !scelti.includes(nome)) continue;
      const prima = falliti;
      try { await caso(browser, url); } catch (e) { falliti++; console.log("  FAIL: " + e.stack); }
      console.log(`${falliti === prima ? "ok  " : "FAIL"} ${nome}`);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profilo, {recursive: true, force: true});
  }
  process.exit(falliti ? 1 : 0);
})();
