// The class set's page: a teacher's choices (language, levels, a class list or how many,
// large print, grey bars, paper, the seed, one sheet or all), the set made by the program
// compiled to WebAssembly exactly as the desktop makes it from the same seed, and the
// browser's print dialog with all its pages. What the page cannot use, from its address or
// its form, the program says, by the field it belongs to, and nothing is made of it.
// @ts-check
import {conDati, elemento, linguaDelBrowser} from "../view/base.js";
import {altezzaRiga, larghezzaTesto} from "../view/misure.js";
import {disegnaPagine} from "../print/stampa.js";

/** @typedef {import("../view/base.js").Modulo & {_tw_testi_serie: (lingua: number) => number}} Modulo */
/** @typedef {{field: string, text: string}} Sbagliato a value the page cannot use, by its field */
/** @typedef {{sheets: number, levels: number[], listBytes: number, defaultCount: number}} Limiti */
/** @typedef {(nome: string, dati: Array<string|Uint8Array>, ...numeri: number[]) => string} Chiedi */

/** @param {string} nome @returns {HTMLSelectElement} */
const scelta = (nome) => /** @type {HTMLSelectElement} */ (elemento(nome));
/** @param {string} nome @returns {HTMLInputElement} */
const casella = (nome) => /** @type {HTMLInputElement} */ (elemento(nome));

// Where each field's values are given, by the name the program gives the field.
/** @type {Record<string, string[]>} */
const CAMPI = {language: ["lingua"], level: ["da", "a"], list: ["elenco"], count: ["quante"], large: ["grande"],
  grey: ["grigio"], paper: ["carta"], seed: ["seme"], sheet: ["foglio"]};

// The page's words, the choices the set can be, and what it holds before the teacher
// chooses: the page's language, level 10, the program's usual count, the paper of the
// browser's region (the program's regions), a seed drawn once (a second print makes the
// same set; typed in, an earlier one is made again).
/** @param {any} testi @param {any} fatti @param {number} linguaPagina */
function scriviTesti(testi, fatti, linguaPagina) {
  /** @type {Limiti} */ const limiti = fatti.limits;
  document.documentElement.lang = fatti.codes[linguaPagina];
  document.title = testi.title;
  elemento("titolo").textContent = testi.title;
  for (const e of document.querySelectorAll("[data-testo]")) e.textContent = testi[/** @type {HTMLElement} */ (e).dataset.testo || ""];
  /** @type {string[]} */ (testi.languages).forEach((nome, i) => scelta("lingua").add(new Option(nome, String(i))));
  scelta("lingua").value = String(linguaPagina);
  for (const nome of ["da", "a"]) for (const v of limiti.levels) scelta(nome).add(new Option(String(v), String(v)));
  scelta("da").value = scelta("a").value = "10";
  casella("quante").max = String(limiti.sheets);
  casella("quante").value = String(limiti.defaultCount);
  const regione = (navigator.language || "").split("-")[1] || "";
  scelta("carta").value = /** @type {string[]} */ (fatti.letterRegions).includes(regione.toUpperCase()) ? "letter" : "a4";
  casella("seme").value = String(1 + Math.floor(Math.random() * 999999));
}

// What is said of a field stays beside it until the teacher changes that field; what has no
// field of its own is said at the top of the form and holds nothing up.
class Detti {
  constructor() {
    /** @type {Map<string, HTMLElement>} */ this.detti = new Map();
    for (const [campo, ids] of Object.entries(CAMPI))
      for (const id of ids) for (const evento of ["input", "change"]) elemento(id).addEventListener(evento, () => this.taci(campo));
  }

  /** @param {Sbagliato} s */
  di(s) {
    const ids = CAMPI[s.field];
    const p = document.createElement("p");
    p.className = "errore";
    p.id = "errore-" + s.field;
    p.setAttribute("role", "alert");
    p.textContent = s.text;
    this.detti.get(s.field)?.remove();
    if (ids) {
      /** @type {HTMLElement} */ (elemento(ids[ids.length - 1]).closest("label")).after(p);
      for (const id of ids) {
        elemento(id).setAttribute("aria-describedby", p.id);
        elemento(id).setAttribute("aria-invalid", "true");
      }
    } else {
      elemento("titolo").after(p);
    }
    this.detti.set(s.field, p);
  }

  /** @param {string} campo */
  taci(campo) {
    this.detti.get(campo)?.remove();
    this.detti.delete(campo);
    for (const id of CAMPI[campo] || []) {
      elemento(id).removeAttribute("aria-describedby");
      elemento(id).removeAttribute("aria-invalid");
    }
  }

  // The first field still said wrong, if any.
  daMendare() { return [...this.detti.keys()].find((c) => CAMPI[c]); }
}

// A class list: one sheet a child, the count the list's, each sheet offered by its name; a
// list refused stays refused until another is chosen or it is taken away, so that no set is
// made without the names the teacher meant.
class Elenco {
  /** @param {Chiedi} chiedi @param {any} testi @param {Limiti} limiti @param {number} linguaPagina @param {Detti} detti */
  constructor(chiedi, testi, limiti, linguaPagina, detti) {
    this.chiedi = chiedi;
    this.testi = testi;
    this.limiti = limiti;
    this.linguaPagina = linguaPagina;
    this.detti = detti;
    /** @type {string[]} */ this.nomi = [];
    this.file = "";
    this.rifiutato = false;
    casella("elenco").addEventListener("change", () => this.scelto());
    elemento("togli-elenco").addEventListener("click", () => this.togli());
    casella("quante").addEventListener("input", () => this.fogli());
    this.fogli();
  }

  // The sheets to choose from: all, or one by its number (and its child's name).
  fogli() {
    const n = this.nomi.length || Math.min(this.limiti.sheets, Math.max(1, Math.floor(+casella("quante").value) || 1));
    const prima = scelta("foglio").value || "0";
    scelta("foglio").replaceChildren(new Option(this.testi.all, "0"));
    for (let k = 1; k <= n; ++k)
      scelta("foglio").add(new Option(this.nomi.length ? `${k}  ${this.nomi[k - 1]}` : String(k), String(k)));
    scelta("foglio").value = +prima <= n ? prima : "0";
  }

  togli() {
    this.nomi = [];
    this.file = "";
    this.rifiutato = false;
    casella("elenco").value = "";
    casella("quante").disabled = false;
    elemento("elenco-detto").textContent = this.testi.noList;
    elemento("togli-elenco").hidden = true;
    this.detti.taci("list");
    this.fogli();
  }

  // Read as the desktop reads a file: the program says what the list holds. A file larger
  // than a list can be is told by its first bytes.
  async scelto() {
    const file = casella("elenco").files?.[0];
    this.togli();
    avvisa("");
    if (!file) return;
    const byte = new Uint8Array(await file.slice(0, this.limiti.listBytes + 1).arrayBuffer());
    const letto = JSON.parse(this.chiedi("tw_elenco", [byte, file.name], byte.length, this.linguaPagina));
    elemento("togli-elenco").hidden = false;
    if (letto.error) {
      this.rifiutato = true;
      this.detti.di({field: "list", text: letto.error});
    } else {
      this.nomi = letto.names;
      this.file = file.name;
      casella("quante").value = String(this.nomi.length);
      casella("quante").disabled = true;
      elemento("elenco-detto").textContent = `${file.name}: ${letto.counted}`;
      this.detti.taci("count");
    }
    this.fogli();
  }
}

/** @param {string} testo */
function avvisa(testo) {
  elemento("avviso").textContent = testo;
  elemento("avviso").hidden = !testo;
}

// A query can fill the form: ?language=en&level=6-10&count=28&seed=42&sheet=17&paper=letter.
// The program reads it as the desktop reads its command line; a value it cannot use is said
// beside its field, which keeps its own. The levels given as a list that is not a run
// ("6,12") are returned, kept while the choices are not changed.
/** @param {Chiedi} chiedi @param {number} linguaPagina @param {Detti} detti @param {Elenco} elenco */
function leggiIndirizzo(chiedi, linguaPagina, detti, elenco) {
  const chiesto = JSON.parse(chiedi("tw_indirizzo_serie", [location.search], linguaPagina));
  let livelli = "";
  if (chiesto.language !== undefined) scelta("lingua").value = String(chiesto.language);
  if (chiesto.levels) {
    /** @type {number[]} */ const l = chiesto.levels;
    scelta("da").value = String(l[0]);
    scelta("a").value = String(l[l.length - 1]);
    if (!l.every((v, i) => v === l[0] + 2 * i)) livelli = l.join(",");
  }
  if (chiesto.large !== undefined) casella("grande").checked = chiesto.large;
  if (chiesto.grey !== undefined) casella("grigio").checked = chiesto.grey;
  if (chiesto.count !== undefined) { casella("quante").value = String(chiesto.count); elenco.fogli(); }
  if (chiesto.seed !== undefined) casella("seme").value = chiesto.seed;
  if (chiesto.sheet !== undefined) scelta("foglio").value = String(chiesto.sheet);
  if (chiesto.paper !== undefined) scelta("carta").value = chiesto.paper;
  for (const s of /** @type {Sbagliato[]} */ (chiesto.errors)) detti.di(s);
  return livelli;
}

// Print: what the program finds wrong with the form now, said, and nothing made while a
// field is said wrong; else the set, made and given to the browser's print dialog.
/**
 * @param {{chiedi: Chiedi, testi: any, fatti: any, linguaPagina: number, detti: Detti, elenco: Elenco,
 *   livelli: () => string}} p
 */
function stampa(p) {
  let occupato = false;
  elemento("serie").addEventListener("submit", (e) => {
    e.preventDefault();
    if (occupato) return;  // one set a click
    const {chiedi, elenco, detti} = p;
    const sbagliati = /** @type {Sbagliato[]} */ (JSON.parse(chiedi("tw_controlla_serie", [casella("quante").value,
      casella("seme").value], elenco.nomi.length, +scelta("foglio").value, elenco.rifiutato ? 1 : 0, p.linguaPagina)));
    for (const s of sbagliati) detti.di(s);
    const campo = detti.daMendare();
    if (campo) {
      avvisa(p.testi.mendFirst);
      elemento(CAMPI[campo][0]).focus();
      return;
    }
    avvisa("");
    occupato = true;
    const pulsante = /** @type {HTMLButtonElement} */ (elemento("stampa-serie"));
    pulsante.disabled = true;
    elemento("in-corso").hidden = false;
    // The sign of work is drawn before the set is made.
    requestAnimationFrame(() => setTimeout(() => {
      try {
        const oggi = new Date();
        const lingua = +scelta("lingua").value, grande = casella("grande").checked ? 1 : 0;
        const daA = scelta("da").value === scelta("a").value ? scelta("da").value : `${scelta("da").value}-${scelta("a").value}`;
        const nomi = elenco.nomi.join("\n");
        const json = chiedi("tw_serie", [p.livelli() || daA, casella("seme").value, nomi, elenco.file],
          lingua, elenco.nomi.length || +casella("quante").value, +scelta("foglio").value, oggi.getFullYear(),
          oggi.getMonth() + 1, oggi.getDate(), grande, casella("grigio").checked ? 1 : 0);
        // Names printed cut, or on the list twice: the teacher is told which.
        avvisa(chiedi("tw_avvisi_nomi", [nomi], lingua, grande, p.linguaPagina));
        if (json) {
          disegnaPagine(json, p.fatti.papers, /** @type {"a4"|"letter"} */ (scelta("carta").value));
          window.print();
        }
      } finally {
        occupato = false;
        pulsante.disabled = false;
        elemento("in-corso").hidden = true;
      }
    }, 0));
  });
}

async function principale() {
  const m = /** @type {Modulo} */ (await /** @type {any} */ (window)
    .TarsolaModulo({tarsolaLarghezzaTesto: larghezzaTesto, tarsolaAltezzaRiga: altezzaRiga,
      tarsolaStampa: () => {}, tarsolaMessaggio: async () => {}}));
  /** @type {Chiedi} */
  const chiedi = (nome, dati, ...numeri) => m.UTF8ToString(conDati(m, dati,
    (...puntatori) => /** @type {any} */ (m)["_" + nome](...puntatori, ...numeri)));
  // The page speaks the browser's language when it is one of the program's, English
  // otherwise. The languages and the set's limits are the program's, in any language's texts.
  const fatti = JSON.parse(m.UTF8ToString(m._tw_testi_serie(0)));
  const linguaPagina = fatti.codes.indexOf(linguaDelBrowser(fatti.codes));
  const testi = JSON.parse(m.UTF8ToString(m._tw_testi_serie(linguaPagina)));
  scriviTesti(testi, fatti, linguaPagina);
  const detti = new Detti();
  const elenco = new Elenco(chiedi, testi, fatti.limits, linguaPagina, detti);
  let livelli = leggiIndirizzo(chiedi, linguaPagina, detti, elenco);
  for (const nome of ["da", "a"]) scelta(nome).addEventListener("change", () => { livelli = ""; });
  scelta("da").addEventListener("change", () => { if (+scelta("a").value < +scelta("da").value) scelta("a").value = scelta("da").value; });
  scelta("a").addEventListener("change", () => { if (+scelta("da").value > +scelta("a").value) scelta("da").value = scelta("a").value; });
  stampa({chiedi, testi, fatti, linguaPagina, detti, elenco, livelli: () => livelli});
  document.body.classList.add("pronto");
}

principale();
