// The web view: mirrors the model's windows and controls into the page, generically, and
// turns the child's clicks, taps and keys into the model's input operations. It knows no
// window or control by name: the model says what exists, where, and what changed.
//
// Its modules, one role each: avvio.js starts the program and the view (its only entry from
// the page); vista.js (here) builds the controls and mirrors the model into them; caselle.js
// the text boxes; tastiera.js the keys and the menu bar; stampa.js the printed page;
// misure.js the font's measures; base.js the types and elements they share. The view's
// entry points: Vista.avvia (once, at start), Vista.azione (each user action, to the model,
// one after the other), Vista.aggiorna (what changed, from the model, after each action and
// tick), and from the model through avvio.js: the message box, the printed page and the
// text measures.
// @ts-check
import {FACCIA, elemento} from "./base.js";
import {Banda} from "./banda.js";
import {allargaBersagli} from "./bersagli.js";
import {Caselle} from "./caselle.js";
import {disegnaPagine} from "./stampa.js";
import {Tastiera} from "./tastiera.js";
import {Veglia} from "./veglia.js";

/** @typedef {import("./base.js").Carattere} Carattere */
/** @typedef {import("./base.js").Controllo} Controllo */
/** @typedef {import("./base.js").Finestra} Finestra */
/** @typedef {import("./base.js").StatoFinestra} StatoFinestra */
/** @typedef {import("./base.js").Cambiamenti} Cambiamenti */
/** @typedef {import("./base.js").Modulo} Modulo */
/** @typedef {import("./base.js").Azione} Azione */

// The most a screen reader is given of one changed text: its beginning says what changed,
// and a long paste read whole would keep it speaking for hours.
const ANNUNCIO_MASSIMO = 200;

// The page's own names, in the interface's language: the menu bar, the close command of a
// window's title bar, and the message box's button.
/** @type {Record<string, {menu: string, chiudi: string, ok: string}>} */
const NOMI_PAGINA = {
  it: {menu: "Menu", chiudi: "Chiudi", ok: "OK"},
  fr: {menu: "Menu", chiudi: "Fermer", ok: "OK"},
  en: {menu: "Menu", chiudi: "Close", ok: "OK"},
  es: {menu: "Menú", chiudi: "Cerrar", ok: "Aceptar"},
};

// Below this contrast with what is behind it a text is hard to read; where the system asks
// for more contrast, such a text is drawn darker (the style sheet says how).
const CONTRASTO_MINIMO = 3;

/** @param {string} esadecimale "#rrggbb" @returns {number} its relative luminance */
function luminanza(esadecimale) {
  const n = parseInt(esadecimale.slice(1), 16);
  const lineare = (/** @type {number} */ v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * lineare(n >> 16) + 0.7152 * lineare((n >> 8) & 255) + 0.0722 * lineare(n & 255);
}

/** @param {string} a @param {string} b */
function contrasto(a, b) {
  const [x, y] = [luminanza(a), luminanza(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

// A text as a screen reader is given it: whole when short, else its beginning, cut at a
// space where there is one, and an ellipsis.
/** @param {string} testo */
function accorcia(testo) {
  if (testo.length <= ANNUNCIO_MASSIMO) return testo;
  const inizio = testo.slice(0, ANNUNCIO_MASSIMO);
  const spazio = inizio.lastIndexOf(" ");
  return (spazio > ANNUNCIO_MASSIMO / 2 ? inizio.slice(0, spazio) : inizio) + "…";
}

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
    /** @type {HTMLElement[]} */ this.vociMenu = [];
    this.focus = -1;
    this.attiva = -1;
    this.lingua = "";        // the interface's language, as the model last said it
    this.scala = 1;          // pixels a twip
    this.adattamento = {minimumPoints: 0, longest: 0};  // how a statement is fitted: the model's, at the start
    this.occupato = false;   // a user action (and the message box it opened) is under way
    this.tastiera = new Tastiera(this);
    this.caselle = new Caselle(this);
    this.veglia = new Veglia();  // the screen awake while a problem is open
    this.banda = new Banda();    // the copy's band, enlarged over a small screen's keyboard
    this.ended = false;      // the main window has closed
    /** @type {Promise<void>|null} */ this.coda = null;
    this.inCoda = 0;         // user actions given and not yet handled to their end
    this.sospeso = false;    // the action under way waits on a message box
    /** @type {Map<number, {inizio: number, n: number, intervallo: number, t: number}>} */
    this.orologi = new Map();
    this.menuBar = elemento("menu");
    this.schermo = elemento("schermo");
    this.cornice = elemento("cornice-focus");
    this.annunci = elemento("annunci");
  }

  avvia() {
    const {larghezza, altezza, scala} = this.misura();
    this.scala = scala;
    this.m._tw_avvia(Math.round(larghezza / this.scala), Math.round(altezza / this.scala));
    const s = JSON.parse(this.m.UTF8ToString(this.m._tw_struttura()));
    this.finestre = s.windows;
    this.controlli = s.controls;
    this.tastiera.impara(s.keys);
    this.adattamento = s.fit;
    this.costruisci();
    allargaBersagli(this.schermo, this.menuBar);
    // The controls as they stand are in the structure; the changes add the windows and the
    // focus, and everything is drawn once, at the scale that fits.
    this.aggiorna(false);
    this.riscala();
    window.addEventListener("resize", () => this.riscala());
    // An on-screen keyboard shrinks the visual viewport and may move it: the design is
    // fitted to what stays visible, once a frame.
    let chiesto = false;
    const aspetta = () => {
      if (chiesto) return;
      chiesto = true;
      requestAnimationFrame(() => { chiesto = false; this.riscala(); });
    };
    window.visualViewport?.addEventListener("resize", aspetta);
    window.visualViewport?.addEventListener("scroll", aspetta);
    // The browser's own print command prints what Print would print now, or the screen.
    window.addEventListener("beforeprint", () => this.primaDiStampare());
    window.addEventListener("afterprint", () => document.body.classList.remove("stampa-schermo"));
    document.addEventListener("keydown", (e) => this.tastiera.tastoGiu(e), true);
    document.addEventListener("keyup", (e) => this.tastiera.tastoSu(e), true);
  }

  // The part of the window the page is seen in: the visual viewport while an on-screen
  // keyboard covers the rest, the whole window otherwise. A pinch zoom shrinks the visual
  // viewport too, at a scale above 1, and then the design keeps its size.
  visibile() {
    const vv = window.visualViewport;
    if (vv && Math.abs(vv.scale - 1) < 0.01 && vv.height > 0)
      return {larghezza: Math.min(window.innerWidth, vv.width), altezza: Math.min(window.innerHeight, vv.height), sopra: vv.offsetTop};
    return {larghezza: window.innerWidth, altezza: window.innerHeight, sopra: 0};
  }

  // The menu bar: one line of text and some room, at the design's scale but never tiny.
  /** @param {number} scala */
  altezzaMenu(scala) { return Math.max(24, Math.round(400 * scala)); }

  // The visible area, the menu bar's height in it, and the scale at which the main
  // window's design fits under the menu bar: the same for the same area, whatever it was.
  misura() {
    const v = this.visibile();
    const menu = this.altezzaMenu(this.m._tw_scala(v.larghezza, v.altezza));
    return {...v, menu, scala: this.m._tw_scala(v.larghezza, v.altezza - menu)};
  }

  // Pixels from twips at the present scale.
  /** @param {number} t */
  px(t) { return t * this.scala; }

  /** @param {Carattere} f @param {HTMLElement} e */
  font(f, e) {
    e.style.fontFamily = FACCIA;
    e.style.fontSize = this.px(f.points * 20) + "px";  // a point is 20 twips
    e.style.fontWeight = f.bold ? "bold" : "normal";
    e.style.textDecoration = f.underline ? "underline" : "none";
  }

  costruisci() {
    this.finestre.forEach((f, i) => {
      const pannello = document.createElement("div");
      pannello.className = i === 0 ? "finestra principale" : "finestra pannello";
      pannello.hidden = i > 0;  // a window other than the main one shows when the model shows it
      pannello.setAttribute("role", i === 0 ? "main" : "dialog");
      const titolo = document.createElement("div");
      titolo.className = "titolo";
      pannello.append(titolo);
      if (i > 0) {
        this.trascinabile(pannello, titolo);
        // The title bar's close command, as the desktop's frame has it.
        const chiudi = document.createElement("button");
        chiudi.className = "chiudi-finestra";
        chiudi.textContent = "\u00d7";
        chiudi.tabIndex = -1;
        chiudi.setAttribute("aria-label", NOMI_PAGINA.it.chiudi);
        chiudi.addEventListener("pointerdown", (e) => e.stopPropagation());
        chiudi.addEventListener("click", () => this.azione("tw_chiudi", [i]));
        pannello.append(chiudi);
      }
      const area = document.createElement("div");
      area.className = "area";
      if (f.background) area.style.background = f.background;
      if (f.foreground) area.style.color = f.foreground;
      area.addEventListener("pointerdown", (e) => {
        if (e.target === area) { e.preventDefault(); this.azione("tw_click_finestra", [i]); }
      });
      pannello.addEventListener("pointerdown", () => {
        if (i > 0 && this.attiva !== i) this.azione("tw_click_finestra", [i]);
      });
      pannello.append(area);
      this.schermo.append(pannello);
      this.cornici.push(pannello);
      this.aree.push(area);
      this.statiFinestre.push({caption: "", left: 0, top: 0, width: 0, height: 0, loaded: false, shown: false});
    });
    for (const c of this.controlli) this.elementi.push(this.crea(c));
    // The stacking order: the layout lists the top control first. The page's order, which
    // screen readers follow, is the tab order.
    this.controlli.forEach((c, i) => {
      if (c.state.kind !== "menu" && c.state.kind !== "timer") this.elementi[i].style.zIndex = String(this.controlli.length - i);
    });
    const ordine = this.controlli.map((_, i) => i).filter((i) => !["menu", "timer"].includes(this.controlli[i].state.kind));
    const tab = (/** @type {number} */ i) => { const t = this.controlli[i].state.tab ?? -1; return t < 0 ? Infinity : t; };
    ordine.sort((a, b) => tab(a) - tab(b));
    for (const i of ordine) {
      const c = this.controlli[i];
      const genitore = c.container !== null ? this.elementi[c.container] : this.aree[c.window];
      genitore.append(this.elementi[i]);
    }
  }

  /** @param {Controllo} c @returns {HTMLElement} */
  crea(c) {
    const k = c.state.kind;
    /** @type {HTMLElement} */ let e;
    if (k === "button") {
      e = document.createElement("button");
    } else if (k === "textbox") {
      const t = c.multiLine ? document.createElement("textarea") : document.createElement("input");
      t.setAttribute("autocomplete", "off");
      t.setAttribute("autocorrect", "off");
      t.setAttribute("autocapitalize", "off");
      t.spellcheck = false;
      // The on-screen keyboard the box's content needs: digits for a number, and an Enter
      // key that says what Enter does there.
      if (c.numeric) t.inputMode = "numeric";
      t.enterKeyHint = c.multiLine ? "enter" : "done";
      this.caselle.collega(c, t);
      e = t;
    } else if (k === "label") {
      e = document.createElement("div");
    } else if (k === "frame") {
      e = document.createElement("div");
      e.setAttribute("role", "group");
      const l = document.createElement("span");
      l.className = "legenda";
      e.append(l);
    } else if (k === "option") {
      e = document.createElement("div");
      e.setAttribute("role", "radio");
      const pallino = document.createElement("span");
      pallino.className = "pallino";
      const testo = document.createElement("span");
      testo.className = "testo";
      e.append(pallino, testo);
    } else if (k === "picture") {
      e = document.createElement("canvas");
      e.setAttribute("role", "img");
    } else if (k === "menu") {
      e = document.createElement("button");
      e.setAttribute("role", "menuitem");
      e.dataset.nome = c.fullName;
      e.tabIndex = -1;
      e.addEventListener("click", () => { this.tastiera.esciDalMenu(); this.azione("tw_click", [c.id]); });
      this.menuBar.append(e);
      this.vociMenu.push(e);
      return e;
    } else {
      return document.createElement("span");  // a timer shows nothing
    }
    e.className = "controllo " + k;
    e.dataset.nome = c.fullName;  // for tests and styles; the view itself never reads it
    e.tabIndex = -1;  // Tab goes through the model
    if (c.background) e.style.background = c.background;
    if (c.foreground) e.style.color = c.foreground;
    // Its text's colour: its own, else its window's (buttons and boxes keep the browser's).
    const colore = c.foreground || (k === "button" || k === "textbox" ? null : this.finestre[c.window].foreground);
    if (colore && contrasto(colore, this.sfondoDi(c)) < CONTRASTO_MINIMO) e.classList.add("poco-contrasto");
    if (c.centred) e.style.textAlign = "center";
    if (k !== "textbox") {
      // What made the click, a mouse or a finger or a pen, is the model's to weigh.
      let tocco = false;
      e.addEventListener("pointerdown", (ev) => {
        ev.preventDefault();  // the model moves the focus
        tocco = ev.pointerType === "touch" || ev.pointerType === "pen";
      });
      e.addEventListener("click", (ev) => {
        ev.stopPropagation();
        this.azione(tocco ? "tw_tocco" : "tw_click", [c.id]);
        tocco = false;
      });
    }
    return e;
  }

  // The colour a control's text is seen on: its own background, else its frame's, else
  // its window's.
  /** @param {Controllo} c @returns {string} */
  sfondoDi(c) {
    for (let k = /** @type {Controllo|null} */ (c); k; k = k.container !== null ? this.controlli[k.container] : null)
      if (k.background) return k.background;
    return this.finestre[c.window].background || "#c0c0c0";
  }

  // One user action through the model; actions are taken one after the other, and none
  // while a message box waits for OK. With none under way, the action is handled and shown
  // at once, within the tap or key that made it: a focus given there brings up a tablet's
  // on-screen keyboard, which a focus given later does not.
  /** @param {Azione} nome @param {any[]} argomenti @param {string[]} [tipi] @returns {Promise<void>} */
  azione(nome, argomenti, tipi) {
    const esegui = () => {
      if (this.ended) return undefined;
      this.occupato = true;
      this.sospeso = false;
      /** @type {Promise<void>} */ let fatto;
      try {
        fatto = this.m.ccall(nome, null, tipi || argomenti.map(() => "number"), argomenti, {async: true});
      } catch (e) {
        this.occupato = false;
        throw e;
      }
      const fine = () => { this.occupato = false; this.aggiorna(true); };
      if (!this.sospeso) { fine(); return undefined; }  // handled to its end already
      return fatto.then(fine, (e) => { this.occupato = false; throw e; });
    };
    const finito = () => { this.inCoda -= 1; };
    const prima = this.inCoda > 0 ? this.coda : null;
    this.inCoda += 1;
    if (prima) {
      this.coda = prima.then(esegui, esegui).finally(finito);
      return this.coda;
    }
    // None under way: handled now. The queue holds this one while it runs, so an action
    // given meanwhile (a composition that the moving focus ends) waits for it.
    /** @type {(v: Promise<void>) => void} */ let tiene = () => {};
    const questa = /** @type {Promise<void>} */ (new Promise((ok) => { tiene = ok; }));
    this.coda = questa;
    /** @type {Promise<void>|undefined} */ let r;
    try { r = esegui(); } catch (e) { r = Promise.reject(e); }
    tiene(Promise.resolve(r).finally(finito));
    return questa;
  }

  /** @param {HTMLElement} pannello @param {HTMLElement} maniglia */
  trascinabile(pannello, maniglia) {
    maniglia.addEventListener("pointerdown", (e) => {
      const x0 = e.clientX - pannello.offsetLeft, y0 = e.clientY - pannello.offsetTop;
      maniglia.setPointerCapture(e.pointerId);
      /** @param {PointerEvent} m */
      const muovi = (m) => {
        pannello.style.left = Math.max(0, m.clientX - x0) + "px";
        pannello.style.top = Math.max(0, m.clientY - y0) + "px";
      };
      maniglia.addEventListener("pointermove", muovi);
      maniglia.addEventListener("pointerup", () => maniglia.removeEventListener("pointermove", muovi), {once: true});
    });
  }

  // Takes what changed from the model and shows it.
  /** @param {boolean} annuncia */
  aggiorna(annuncia) {
    /** @type {Cambiamenti} */
    const d = JSON.parse(this.m.UTF8ToString(this.m._tw_cambiamenti()));
    const annunci = [];
    for (const [id, s] of Object.entries(d.controls)) {
      const i = Number(id);
      const prima = this.controlli[i].state;
      this.controlli[i].state = s;
      this.mostra(i);
      const k = s.kind;
      if (annuncia && s.onScreen && s.text !== prima.text && s.text.trim() !== "" &&
          (k === "label" || (k === "textbox" && i !== d.focus)))
        annunci.push(accorcia(s.text));
    }
    for (const [id, s] of Object.entries(d.windows)) {
      this.statiFinestre[Number(id)] = s;
      this.mostraFinestra(Number(id));
    }
    this.ended = d.ended;
    this.veglia.imposta(!d.ended && d.problemOpen);
    if (d.ended) { this.fine(); return; }
    if (d.language && d.language !== this.lingua) this.parla(d.language);
    if (this.attiva !== d.active) {
      this.attiva = d.active;
      this.cornici.forEach((p, i) => p.classList.toggle("attiva", i === d.active));
      if (d.active >= 0) this.schermo.append(this.cornici[d.active]);  // the active window in front
    }
    this.focus = d.focus;
    this.aggiornaBanda();
    this.mostraFocus();
    if (annunci.length) this.annunci.textContent = annunci.join(". ");
  }

  // The interface speaks another language: the document says so, for a screen reader's
  // voice, and the page's own names follow.
  /** @param {string} lingua */
  parla(lingua) {
    this.lingua = lingua;
    document.documentElement.lang = lingua;
    const nomi = NOMI_PAGINA[lingua] || NOMI_PAGINA.en;
    this.menuBar.setAttribute("aria-label", nomi.menu);
    for (const b of document.querySelectorAll(".chiudi-finestra")) b.setAttribute("aria-label", nomi.chiudi);
    /** @type {HTMLElement} */ (document.querySelector("#messaggio button")).textContent = nomi.ok;
  }

  /** @param {number} i */
  mostraFinestra(i) {
    const s = this.statiFinestre[i], p = this.cornici[i];
    const nascosto = p.hidden;
    p.hidden = !(s.shown && s.loaded);  // an unloaded window is gone, whatever it was
    if (nascosto && !p.hidden)  // its text boxes and buttons are laid out now, and can be fitted
      this.controlli.forEach((c, j) => {
        if (c.window === i && (c.multiLine || c.state.kind === "button")) this.mostra(j);
      });
    if (p.hidden) delete p.dataset.posto;  // placed anew where the model says when it comes back
    if (i > 0 && !nascosto && p.hidden) this.riscala();  // the design may grow again
    /** @type {HTMLElement} */ (p.querySelector(".titolo")).textContent = s.caption;
    p.setAttribute("aria-label", s.caption);
    if (i === 0) { document.title = s.caption; return; }
    if (!p.dataset.posto && !p.hidden) {
      p.dataset.posto = "1";
      p.style.left = this.px(s.left) + "px";
      p.style.top = this.px(s.top) + "px";
    }
    this.dimensionaPannello(i);
    // Pinch-zoomed, a window that comes up is brought into the part of the page in sight.
    if (nascosto && !p.hidden && window.visualViewport && window.visualViewport.scale > 1)
      p.scrollIntoView({block: "nearest", inline: "nearest"});
  }

  /** @param {number} i */
  dimensionaPannello(i) {
    const f = this.finestre[i];
    this.aree[i].style.width = this.px(f.clientWidth) + "px";
    this.aree[i].style.height = this.px(f.clientHeight) + "px";
    this.font(f.font, this.aree[i]);
  }

  /** @param {number} i */
  mostra(i) {
    const c = this.controlli[i], s = c.state, e = this.elementi[i];
    if (s.kind === "timer") { this.orologio(i); return; }
    if (s.kind === "menu") {
      e.textContent = s.text;
      /** @type {HTMLButtonElement} */ (e).disabled = s.enabled === false;
      return;
    }
    e.hidden = s.visible === false;
    e.style.left = this.px(s.left || 0) + "px";
    e.style.top = this.px(s.top || 0) + "px";
    e.style.width = this.px(s.width || 0) + "px";
    e.style.height = this.px(s.height || 0) + "px";
    this.font(c.font, e);
    const abilitato = s.enabled !== false;
    e.classList.toggle("disabilitato", !abilitato);
    e.setAttribute("aria-disabled", String(!abilitato));
    if (s.accessibleName) e.setAttribute("aria-label", s.accessibleName);
    else e.removeAttribute("aria-label");
    if (s.kind === "button") {
      const b = /** @type {HTMLButtonElement} */ (e);
      const lettere = (s.width || 0) < (s.height || 0) && !s.text.includes(" ") && s.text.length > 1;
      b.textContent = lettere ? Array.from(s.text).join("\n") : s.text;  // tall and narrow: a letter a line
      b.classList.toggle("verticale", lettere);
      if (lettere || s.accessibleName === "") b.setAttribute("aria-label", s.accessibleName || s.text);
      this.adattaDidascalia(b, lettere);
    } else if (s.kind === "textbox") {
      this.caselle.mostraTesto(i);
    } else if (s.kind === "label") {
      e.textContent = s.text;
    } else if (s.kind === "frame") {
      /** @type {HTMLElement} */ (e.firstElementChild).textContent = s.text;
      e.setAttribute("aria-label", s.accessibleName || s.text);
    } else if (s.kind === "option") {
      /** @type {HTMLElement} */ (e.lastElementChild).textContent = s.text;
      e.setAttribute("aria-checked", String(!!s.selected));
      e.classList.toggle("scelta", !!s.selected);
    } else if (s.kind === "picture") {
      this.disegna(i);
    }
  }

  // A caption too big for its button is drawn smaller, as on the desktop: by twentieths
  // until its letters fit the button, with some room above and below a single line. A
  // button that is not laid out is fitted when it is shown.
  /** @param {HTMLButtonElement} b @param {boolean} lettere */
  adattaDidascalia(b, lettere) {
    if (b.hidden || b.getClientRects().length === 0) return;
    const dentro = b.getBoundingClientRect();
    const bordo = b.clientLeft;
    const largo = dentro.width - 2 * bordo, alto = dentro.height - 2 * bordo;
    const stanza = lettere ? 0 : Math.max(2, Math.floor(dentro.height / 8));
    const testo = document.createRange();
    testo.selectNodeContents(b);
    let px = parseFloat(b.style.fontSize);
    for (let passi = 0; passi < 40 && px > 5; ++passi) {
      const r = testo.getBoundingClientRect();
      if (r.width <= largo + 0.5 && r.height <= alto + 0.5 && (lettere || px * 1.1 <= alto - 2 * stanza + 0.5)) break;
      px *= 0.95;
      b.style.fontSize = px + "px";
    }
  }

  // The bars, crisp at any scale: the canvas has as many pixels as the screen shows.
  /** @param {number} i */
  disegna(i) {
    const s = this.controlli[i].state, tela = /** @type {HTMLCanvasElement} */ (this.elementi[i]);
    const r = window.devicePixelRatio || 1;
    const l = Math.max(1, Math.round(this.px(s.width || 0) * r)), a = Math.max(1, Math.round(this.px(s.height || 0) * r));
    if (tela.width !== l) tela.width = l;
    if (tela.height !== a) tela.height = a;
    const g = /** @type {CanvasRenderingContext2D} */ (tela.getContext("2d"));
    g.fillStyle = "#ffffff";
    g.fillRect(0, 0, l, a);
    const sc = s.scale || [0, 0, 0, 0];
    if (!sc[2] || !sc[3]) return;
    const x = (/** @type {number} */ u) => Math.round(((u - sc[0]) * l) / sc[2]);
    const y = (/** @type {number} */ u) => Math.round(((u - sc[1]) * a) / sc[3]);
    for (const b of s.paint || []) {
      const [x1, y1, x2, y2, colore] = /** @type {[number, number, number, number, string]} */ (b);
      g.fillStyle = colore;
      g.fillRect(Math.min(x(x1), x(x2)), Math.min(y(y1), y(y2)), Math.abs(x(x2) - x(x1)), Math.abs(y(y2) - y(y1)));
    }
  }

  // A timer ticks from its own start: the n-th tick is due at start + n x interval, so
  // late ticks do not add up.
  /** @param {number} i */
  orologio(i) {
    const s = this.controlli[i].state;
    const intervallo = s.interval || 0;
    const vecchio = this.orologi.get(i);
    if (vecchio && vecchio.intervallo === intervallo) return;
    if (vecchio) clearTimeout(vecchio.t);
    this.orologi.delete(i);
    if (intervallo <= 0) return;
    const o = {inizio: performance.now(), n: 0, intervallo, t: 0};
    const prossimo = () => {
      o.n += 1;
      o.t = window.setTimeout(() => {
        if (this.ended) return;
        this.m._tw_tick(i);  // while a message box is open the model keeps it for later
        if (!this.occupato) this.aggiorna(false);
        prossimo();
      }, Math.max(0, o.inizio + o.n * intervallo - performance.now()));
    };
    this.orologi.set(i, o);
    prossimo();
  }

  mostraFocus() {
    const i = this.focus;
    if (this.tastiera.inMenu) return;
    if (i < 0) {
      this.cornice.hidden = true;
      const a = this.attiva >= 0 ? this.aree[this.attiva] : this.schermo;
      a.tabIndex = -1;
      if (document.activeElement !== a) a.focus({preventScroll: true});
      return;
    }
    const e = this.elementi[i];
    if (document.activeElement !== e) e.focus({preventScroll: true});
    if (e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement) this.caselle.mostraTesto(i);
    const r = e.getBoundingClientRect();
    const spessore = Math.max(3, this.px(40));
    const f = this.cornice;
    f.hidden = false;
    f.style.left = r.left - spessore + "px";
    f.style.top = r.top - spessore + "px";
    f.style.width = r.width + 2 * spessore + "px";
    f.style.height = r.height + 2 * spessore + "px";
    f.style.borderWidth = spessore + "px";
  }

  riscala() {
    const {sopra, menu, scala} = this.misura();
    // Through a slip the design holds still: a tablet's keyboard goes down while the error
    // window is in front and comes back up when it closes, and the screen would jump to
    // its full size and back. While a window of the program's own is in front the design
    // does not grow; it is fitted again when that window goes.
    if (scala > this.scala && this.cornici.some((p, i) => i > 0 && !p.hidden)) { this.aggiornaBanda(); return; }
    document.body.style.setProperty("--sopra", sopra + "px");
    this.scala = scala;
    this.menuBar.style.height = menu + "px";
    this.menuBar.style.fontSize = Math.round(menu * 0.55) + "px";
    this.aree[0].style.width = this.px(this.finestre[0].clientWidth) + "px";
    this.aree[0].style.height = this.px(this.finestre[0].clientHeight) + "px";
    this.font(this.finestre[0].font, this.aree[0]);
    for (let i = 1; i < this.finestre.length; ++i) {
      const s = this.statiFinestre[i], p = this.cornici[i];
      if (p.dataset.posto) {
        p.style.left = this.px(s.left) + "px";
        p.style.top = this.px(s.top) + "px";
      }
      this.dimensionaPannello(i);
    }
    this.aggiornaBanda();
    this.controlli.forEach((_, i) => this.mostra(i));
    this.mostraFocus();
  }

  // The copy's band over a small screen's keyboard: the focused window's multi-line boxes,
  // when one of them has the focus, with their design places and text sizes.
  aggiornaBanda() {
    const f = this.focus >= 0 ? this.controlli[this.focus] : null;
    /** @type {import("./banda.js").Casella[]} */ const caselle = [];
    if (f && f.state.kind === "textbox" && f.multiLine) {
      this.controlli.forEach((c, i) => {
        if (c.window !== f.window || c.state.kind !== "textbox" || !c.multiLine || !c.state.onScreen) return;
        const casella = {e: this.elementi[i], alto: c.state.top || 0, altezza: c.state.height || 0, px: this.px(c.font.points * 20)};
        if (c === f) caselle.unshift(casella); else caselle.push(casella);
      });
    }
    // A statement fitted to its box is fitted again to the band's, and back.
    if (this.banda.aggiorna(this.visibile(), caselle, this.cornici.some((p, i) => i > 0 && !p.hidden)))
      this.controlli.forEach((c, i) => { if (c.state.kind === "textbox" && c.multiLine) this.caselle.mostraTesto(i); });
  }

  // Before the browser prints: the worksheet Print would print now, or else the screen as
  // it stands, made to fit the page.
  primaDiStampare() {
    const scheda = this.m.UTF8ToString(this.m._tw_scheda());
    if (scheda) { disegnaPagine(scheda); return; }
    const r = this.schermo.getBoundingClientRect();
    const pagina = {larghezza: (200 / 25.4) * 96, altezza: (287 / 25.4) * 96};  // the printable A4, in CSS pixels
    const quanto = Math.min(1, pagina.larghezza / Math.max(1, r.width), pagina.altezza / Math.max(1, r.height));
    document.body.style.setProperty("--scala-stampa", String(quanto));
    document.body.classList.add("stampa-schermo");
  }

  fine() {
    for (const o of this.orologi.values()) clearTimeout(o.t);
    document.body.classList.add("finito");
    elemento("fine").hidden = false;
  }
}
