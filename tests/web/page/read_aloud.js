// Reading aloud: what the page hands to the browser's speech (a stand-in for
// speechSynthesis that lists its voices late, as Chromium does, and records what it is
// given). Off unless the address turns it on; on, the device keeps it until the address
// turns it off. The statement when the total is right, in each language's voice; again at
// a finger on it, the focus, the keyboard and the copy's caret staying where they were;
// the copy's words; HOME stops it; a language with no voice is said once.
"use strict";

const {calma, esito, uguale, stato, focus, clicca, tocca, scrivi, tasto, barre, lingue, problema} = require("../pagina_comune");

module.exports = async function read_aloud(b, url) {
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
};
