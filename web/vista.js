// The web view: mirrors the model's windows and controls into the page, generically, and
// turns the child's clicks, taps and keys into the model's input operations. It knows no
// window or control by name: the model says what exists, where, and what changed.
//
// Its modules, one job each. Input goes one way: the page's events go through ingresso.js
// (the model's input operations) and coda.js (the actions one after the other, and the
// message box's pause) to the model, from tastiera.js (the keys and the menu bar),
// caselle.js (typing in the text boxes) and the controls' own clicks. What the model makes
// of it comes back the other way, through cambiamenti.js (what changed, shown in the
// page), after each action and tick. costruzione.js builds the controls, once; scala.js fits the design to the screen;
// orologio.js ticks the timers; stampa.js draws the printed page; voce.js says aloud what the
// program asks to be said; avvio.js starts the
// program and the view (the only entry from the page); base.js holds the types and
// elements they share. vista.js (here) holds the model's state as the page mirrors it. The
// page arrives with the program's first screen already drawn in it (primo_schermo.mjs);
// the view takes its place, with what was given to it meanwhile (anticipo.js).
// @ts-check
import {elemento} from "./base.js";
import {Banda} from "./banda.js";
import {allargaBersagli} from "./bersagli.js";
import {Caselle} from "./caselle.js";
import {costruisci} from "./costruzione.js";
import {Ingresso} from "./ingresso.js";
import {Orologi} from "./orologio.js";
import {aggiornaBanda, misura, riscala, seguiLoSchermo} from "./scala.js";
import {adattaDidascalie, aggiorna, dimensionaPannello, mostra, mostraFocus} from "./cambiamenti.js";
import {areaStampabile, disegnaPagine, impostaCarta} from "./stampa.js";
import {Tastiera} from "./tastiera.js";
import {Veglia} from "./veglia.js";
import {letturaAccesa, Voce} from "./voce.js";

/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Finestra} Finestra */
/** @typedef {import("./base.js").StatoFinestra} StatoFinestra */
/** @typedef {import("./base.js").Modulo} Modulo */
/** @typedef {import("./base.js").LinguaPagina} LinguaPagina */

export class Vista {
  /** @param {Modulo} modulo */
  constructor(modulo) {
    this.m = modulo;
    /** @type {Controllo[]} */ this.controlli = [];
    /** @type {Finestra[]} */ this.finestre = [];
    /** @type {StatoFinestra[]} */ this.statiFinestre = [];
    /** @type {HTMLElement[]} */ this.elementi = [];
    /** @type {HTMLElement[]} */ this.aree = [];      // each window's client area
    /** @type {HTMLElement[]} */ this.cornici = [];    // each window's outer panel
    this.focus = -1;
    this.attiva = -1;
    /** @type {Set<HTMLButtonElement>} */ this.daAdattare = new Set();  // buttons whose captions are to be fitted
    this.lingua = "";        // the interface's language, as the model last said it
    /** @type {LinguaPagina[]} */ this.lingue = [];  // the program's languages, and the page's words in each
    /** @type {import("./base.js").Carte} */ this.carte = {margin: 0, a4: [0, 0], letter: [0, 0]};  // the model's papers
    this.scala = 1;          // pixels a twip
    this.adattamento = {minimumPoints: 0, longest: 0};  // how a statement is fitted: the model's, at the start
    this.ingresso = new Ingresso(modulo, () => this.aggiorna(true));
    this.tastiera = new Tastiera(this.ingresso, () => this.inCasella(), () => this.mostraFocus());
    this.caselle = new Caselle(this.ingresso, {
      stato: (i) => this.controlli[i].state,
      punti: (i) => this.controlli[i].font.points,
      scala: () => this.scala,
      adattamento: () => this.adattamento,
    });
    // A tick while an action is under way (a message box open) is kept by the model for
    // later, and shown with that action's end.
    this.orologi = new Orologi((i) => {
      this.m._tw_tick(i);
      if (!this.ingresso.coda.occupata) this.aggiorna(false);
    });
    this.veglia = new Veglia();  // the screen awake while a problem is open
    this.banda = new Banda();    // the copy's band, enlarged over a small screen's keyboard
    // What the program says aloud; a language with no voice is told back to it.
    this.voce = new Voce((lingua) => this.ingresso.senzaVoce(this.lingue.findIndex((l) => l.code === lingua)));
    this.menuBar = elemento("menu");
    this.schermo = elemento("schermo");
    this.cornice = elemento("cornice-focus");
    this.annunci = elemento("annunci");
  }

  avvia() {
    const {larghezza, altezza, scala} = misura(this.m);
    this.scala = scala;
    this.m._tw_avvia(Math.round(larghezza / this.scala), Math.round(altezza / this.scala));
    this.m._tw_leggi_ad_alta_voce(letturaAccesa(location.search) ? 1 : 0);
    const s = JSON.parse(this.m.UTF8ToString(this.m._tw_struttura()));
    this.finestre = s.windows;
    this.controlli = s.controls;
    this.ingresso.impara(s.keys);
    this.adattamento = s.fit;
    this.lingue = s.languages;
    this.carte = s.paper;
    // The first screen the page showed while the program was on its way makes room for the
    // program's own, built in the same place before the next frame.
    this.menuBar.replaceChildren();
    this.schermo.replaceChildren();
    document.body.classList.remove("guscio");
    Object.assign(this, costruisci({finestre: this.finestre, controlli: this.controlli, ingresso: this.ingresso,
      caselle: this.caselle, tastiera: this.tastiera, attiva: () => this.attiva}));
    this.statiFinestre = this.finestre.map(() => ({caption: "", left: 0, top: 0, width: 0, height: 0, loaded: false, shown: false}));
    allargaBersagli(this.schermo, this.menuBar);
    // The controls as they stand are in the structure, and are drawn once, at the scale that
    // fits; the changes then add the windows and the focus.
    this.riscala();
    this.aggiorna(false);
    seguiLoSchermo(() => this.riscala());
    // The browser's own print command prints what Print would print now, or the screen.
    window.addEventListener("beforeprint", () => this.primaDiStampare());
    window.addEventListener("afterprint", () => document.body.classList.remove("stampa-schermo"));
    document.addEventListener("keydown", (e) => this.tastiera.tastoGiu(e), true);
    document.addEventListener("keyup", (e) => this.tastiera.tastoSu(e), true);
  }

  // What was given to the first screen before the program had arrived, taken now, in order:
  // a tap or click on a control, by its name, and the keys.
  /** @param {Array<{nome: string, tocco: boolean} | {tipo: string, tasto: KeyboardEventInit}>} dati */
  prendiAnticipo(dati) {
    for (const a of dati) {
      if ("nome" in a) {
        const c = this.controlli.find((k) => k.fullName === a.nome);
        if (c) this.ingresso.click(c.id, a.tocco);
      } else if (a.tipo === "keydown") {
        this.tastiera.tastoGiu(new KeyboardEvent("keydown", a.tasto));
      } else {
        this.tastiera.tastoSu(new KeyboardEvent("keyup", a.tasto));
      }
    }
  }

  // Pixels from twips at the present scale.
  /** @param {number} t */
  px(t) { return t * this.scala; }

  /** @param {boolean} annuncia */
  aggiorna(annuncia) { aggiorna(this, annuncia); }
  /** @param {number} i */
  mostra(i) { mostra(this, i); }
  /** @param {number} i */
  dimensionaPannello(i) { dimensionaPannello(this, i); }
  mostraFocus() { mostraFocus(this); }
  adattaDidascalie() { adattaDidascalie(this); }
  riscala() { riscala(this); }
  aggiornaBanda() { aggiornaBanda(this); }

  // Whether the model's focus is in a text box.
  inCasella() {
    const t = this.focus >= 0 ? this.elementi[this.focus] : null;
    return t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement;
  }

  // The interface speaks another language: the document says so, for a screen reader's
  // voice, and the page's own names follow.
  /** @param {string} lingua */
  parla(lingua) {
    this.lingua = lingua;
    document.documentElement.lang = lingua;
    const nomi = this.lingue.find((l) => l.code === lingua) ?? this.lingue[0];
    this.menuBar.setAttribute("aria-label", nomi.menu);
    for (const b of document.querySelectorAll(".chiudi-finestra")) b.setAttribute("aria-label", nomi.close);
    /** @type {HTMLElement} */ (document.querySelector("#messaggio button")).textContent = nomi.ok;
  }

  // Before the browser prints: the worksheet Print would print now, or else the screen as
  // it stands, made to fit the page.
  primaDiStampare() {
    const scheda = this.m.UTF8ToString(this.m._tw_scheda());
    if (scheda) { disegnaPagine(scheda, this.carte); return; }
    impostaCarta(this.carte, "a4");
    const r = this.schermo.getBoundingClientRect();
    const [larga, alta] = areaStampabile(this.carte, "a4");
    const pagina = {larghezza: (larga / 25.4) * 96, altezza: (alta / 25.4) * 96};  // the printable A4, in CSS pixels
    const quanto = Math.min(1, pagina.larghezza / Math.max(1, r.width), pagina.altezza / Math.max(1, r.height));
    document.body.style.setProperty("--scala-stampa", String(quanto));
    document.body.classList.add("stampa-schermo");
  }

  // The main window has closed: nothing more is taken or ticks.
  fine() {
    this.voce.taci();
    this.ingresso.coda.chiudi();
    this.orologi.ferma();
    document.body.classList.add("finito");
    elemento("fine").hidden = false;
  }
}
