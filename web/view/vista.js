// The web view: mirrors the model's windows and controls into the page, generically, and
// turns the child's clicks, taps and keys into the model's input operations. It knows no
// window or control by name: the model says what exists, where, and what changed, and the
// presentation how each control shows it and what a screen reader is told.
//
// Its modules, one job each, each given what it needs and nothing more. Input goes one way:
// the page's events go through ingresso.js (the model's input operations) and coda.js (the
// actions one after the other, and the message box's pause) to the model, from tastiera.js
// (the keys and the menu bar), caselle.js (typing in the text boxes) and the controls' own
// clicks. What the model makes of it comes back the other way, here, after each action and
// tick: specchio.js holds the model's state as the page mirrors it, controlli.js shows each
// control, finestre.js each window, focus.js the focus and its frame. costruzione.js builds
// the controls, once; scala.js measures what the screen shows; banda.js enlarges the copy
// over a phone's keyboard; bersagli.js gives a finger's tap to the control beside it;
// orologio.js ticks the timers; stampa.js draws the printed page; voce.js says aloud what the
// program asks to be said; veglia.js keeps the screen awake; avvio.js starts the program and
// the view (the only entry from the page); base.js holds the types and elements they share.
// The page arrives with the program's first screen already drawn in it (primo_schermo.mjs);
// the view takes its place, with what was given to it meanwhile (anticipo.js).
// @ts-check
import {elemento} from "./base.js";
import {Banda} from "./banda.js";
import {allargaBersagli} from "./bersagli.js";
import {Caselle} from "./caselle.js";
import {costruisci} from "./costruzione.js";
import {Controlli} from "./controlli.js";
import {Pannelli} from "./finestre.js";
import {CorniceFocus} from "./focus.js";
import {Ingresso} from "./ingresso.js";
import {Orologi} from "./orologio.js";
import {misura, seguiLoSchermo, testoMenu, visibile} from "./scala.js";
import {Specchio} from "./specchio.js";
import {areaStampabile, disegnaPagine, impostaCarta} from "../print/stampa.js";
import {Tastiera} from "./tastiera.js";
import {Veglia} from "./veglia.js";
import {letturaAccesa, Voce} from "../speech/voce.js";

/** @typedef {import("./base.js").Modulo} Modulo */
/** @typedef {import("./base.js").LinguaPagina} LinguaPagina */
/** @typedef {import("./base.js").Cambiamenti} Cambiamenti */

export class Vista {
  /** @param {Modulo} modulo */
  constructor(modulo) {
    this.m = modulo;
    /** @type {Specchio} */ this.specchio = new Specchio({controls: [], windows: []});
    /** @type {LinguaPagina[]} */ this.lingue = [];  // the program's languages, and the page's words in each
    /** @type {import("./base.js").Carte} */ this.carte = {margin: 0, a4: [0, 0], letter: [0, 0]};  // the model's papers
    this.scala = 1;  // pixels a twip
    this.ingresso = new Ingresso(modulo, () => this.aggiorna(true));
    // The presentation's fitting is asked of the program only while it does not wait on a
    // message box: a call then would run over its waiting handling.
    const puoChiedere = () => !this.ingresso.coda.sospesa;
    this.tastiera = new Tastiera(this.ingresso, () => this.inCasella(), () => this.cornice.mostra());
    this.caselle = new Caselle(this.ingresso, {
      stato: (i) => this.specchio.stato(i),
      punti: (i) => this.specchio.controlli[i].font.points,
      scala: () => this.scala,
      adatta: (massimo, caratteri, entra) => {
        if (!puoChiedere()) return null;
        /** @type {any} */ (this.m).tarsolaEntra = entra;
        return this.m._tw_adatta(massimo, caratteri);
      },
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
    this.annunci = elemento("annunci");
    /** @type {HTMLElement[]} */ this.elementi = [];
    this.controlli = new Controlli({strutture: [], elementi: [], stato: (i) => this.specchio.stato(i), scala: () => this.scala,
      caselle: this.caselle, orologi: this.orologi, dimensioneDidascalia: () => null});
    this.pannelli = new Pannelli({strutture: [], cornici: [], aree: [], schermo: this.schermo,
      stato: (i) => this.specchio.statoFinestra(i), scala: () => this.scala});
    this.cornice = new CorniceFocus(elemento("cornice-focus"), {
      elemento: () => (this.specchio.focus >= 0 ? this.elementi[this.specchio.focus] : null),
      area: () => (this.specchio.attiva >= 0 ? this.pannelli.area(this.specchio.attiva) : this.schermo),
      scala: () => this.scala,
      riga: (e) => { const i = this.elementi.indexOf(e); if (i >= 0) this.caselle.mostraTesto(i); },
    });
    /** @type {(m: Modulo, d: Cambiamenti) => void} */ this.dopoAggiornamento = () => {};
  }

  avvia() {
    const {larghezza, altezza, scala} = misura(this.m);
    this.scala = scala;
    this.m._tw_avvia(Math.round(larghezza / this.scala), Math.round(altezza / this.scala));
    this.m._tw_leggi_ad_alta_voce(letturaAccesa(location.search) ? 1 : 0);
    const s = JSON.parse(this.m.UTF8ToString(this.m._tw_struttura()));
    this.specchio = new Specchio(s);
    this.ingresso.impara(s.keys);
    this.lingue = s.languages;
    this.carte = s.paper;
    // The first screen the page showed while the program was on its way makes room for the
    // program's own, built in the same place before the next frame.
    this.menuBar.replaceChildren();
    this.schermo.replaceChildren();
    document.body.classList.remove("guscio");
    const fatto = costruisci({finestre: this.specchio.finestre, controlli: this.specchio.controlli, ingresso: this.ingresso,
      caselle: this.caselle, tastiera: this.tastiera, attiva: () => this.specchio.attiva});
    this.elementi = fatto.elementi;
    this.controlli = new Controlli({strutture: this.specchio.controlli, elementi: fatto.elementi,
      stato: (i) => this.specchio.stato(i), scala: () => this.scala, caselle: this.caselle, orologi: this.orologi,
      dimensioneDidascalia: (iniziale, minimo, largo, alto, inColonna, misura) => {
        if (this.ingresso.coda.sospesa) return null;
        /** @type {any} */ (this.m).tarsolaMisura = misura;
        return this.m._tw_dimensione_didascalia(iniziale, minimo, largo, alto, inColonna ? 1 : 0);
      }});
    this.pannelli = new Pannelli({strutture: this.specchio.finestre, cornici: fatto.cornici, aree: fatto.aree,
      schermo: this.schermo, stato: (i) => this.specchio.statoFinestra(i), scala: () => this.scala});
    allargaBersagli(this.schermo, this.menuBar, s.targetSide);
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
        const c = this.specchio.controlli.find((k) => k.fullName === a.nome);
        if (c) this.ingresso.click(c.id, a.tocco);
      } else if (a.tipo === "keydown") {
        this.tastiera.tastoGiu(new KeyboardEvent("keydown", a.tasto));
      } else {
        this.tastiera.tastoSu(new KeyboardEvent("keyup", a.tasto));
      }
    }
  }

  // What changed in the model, shown: each control and window, the focus and the active
  // window, the screen kept awake, the speech; after a user's action, what a screen reader
  // is told of it.
  /** @param {boolean} annuncia */
  aggiorna(annuncia) {
    /** @type {Cambiamenti} */
    const d = JSON.parse(this.m.UTF8ToString(this.m._tw_cambiamenti(annuncia ? 1 : 0)));
    const {controlli, finestre} = this.specchio.applica(d);
    for (const i of controlli) this.controlli.mostra(i);
    for (const i of finestre) {
      const {comparsa, sparita} = this.pannelli.mostra(i);
      // A window's text boxes and buttons are laid out only once it shows, and are fitted then.
      if (comparsa) this.specchio.controlli.forEach((c, j) => {
        if (c.window === i && (c.multiLine || c.state.kind === "button")) this.controlli.mostra(j);
      });
      if (i > 0 && sparita) this.riscala();  // the design may grow again
      // Pinch-zoomed, a window that comes up is brought into the part of the page in sight.
      if (comparsa && i > 0 && window.visualViewport && window.visualViewport.scale > 1) this.pannelli.portaInVista(i);
    }
    this.veglia.imposta(!d.ended && d.problemOpen);
    this.voce.esegui(d.speech);
    if (d.ended) { this.fine(); return; }
    if (d.language && d.language !== this.specchio.lingua) this.parla(d.language);
    this.specchio.attiva = d.active;
    this.pannelli.attiva(d.active);
    this.controlli.adattaDidascalie();
    this.aggiornaBanda();
    if (!this.tastiera.inMenu) this.cornice.mostra();
    if (d.announce.length) this.annunci.textContent = d.announce.join(". ");
    this.dopoAggiornamento(this.m, d);
  }

  // Everything drawn again at the scale that fits now. Through a slip the design holds
  // still: a tablet's keyboard goes down while the error window is in front and comes back
  // up when it closes, and the screen would jump to its full size and back. While a window
  // of the program's own is in front the design does not grow; it is fitted again when that
  // window goes.
  riscala() {
    const {sopra, menu, scala} = misura(this.m);
    if (scala > this.scala && this.pannelli.davanti()) { this.aggiornaBanda(); return; }
    document.body.style.setProperty("--sopra", sopra + "px");
    this.scala = scala;
    this.menuBar.style.height = menu + "px";
    this.menuBar.style.fontSize = testoMenu(menu) + "px";
    this.pannelli.riscala();
    this.aggiornaBanda();
    this.specchio.controlli.forEach((_, i) => this.controlli.mostra(i));
    this.controlli.adattaDidascalie();
    if (!this.tastiera.inMenu) this.cornice.mostra();
  }

  // The copy's band over a small screen's keyboard: the focused window's multi-line boxes,
  // when one of them has the focus, with their design places and text sizes. A statement
  // fitted to its box is fitted again to the band's, and back.
  aggiornaBanda() {
    const {controlli: tutti, focus} = this.specchio;
    const f = focus >= 0 ? tutti[focus] : null;
    /** @type {import("./banda.js").Casella[]} */ const caselle = [];
    if (f && f.state.kind === "textbox" && f.multiLine) {
      tutti.forEach((c, i) => {
        if (c.window !== f.window || c.state.kind !== "textbox" || !c.multiLine || !c.state.onScreen) return;
        const casella = {e: this.elementi[i], alto: c.state.top || 0, altezza: c.state.height || 0, px: c.font.points * 20 * this.scala};
        if (c === f) caselle.unshift(casella); else caselle.push(casella);
      });
    }
    if (this.banda.aggiorna(visibile(), caselle, this.pannelli.davanti()))
      tutti.forEach((c, i) => { if (c.state.kind === "textbox" && c.multiLine) this.caselle.mostraTesto(i); });
  }

  // Whether the model's focus is in a text box.
  inCasella() {
    const t = this.specchio.focus >= 0 ? this.elementi[this.specchio.focus] : null;
    return t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement;
  }

  // The interface speaks another language: the document says so, for a screen reader's
  // voice, and the page's own names follow.
  /** @param {string} lingua */
  parla(lingua) {
    this.specchio.lingua = lingua;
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
