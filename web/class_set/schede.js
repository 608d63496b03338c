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

/** @param {string} nome @returns {HTMLSelectElement} */
const scelta = (nome) => /** @type {HTMLSelectElement} */ (elemento(nome));
/** @param {string} nome @returns {HTMLInputElement} */
const casella = (nome) => /** @type {HTMLInputElement} */ (elemento(nome));

// Where each field's values are given, by the name the program gives the field.
/** @type {Record<string, string[]>} */
const CAMPI = {language: ["lingua"], level: ["da", "a"], list: ["elenco"], count: ["quante"], large: ["grande"],
  grey: ["grigio"], paper: ["carta"], seed: ["seme"], sheet: ["foglio"]};

/** @param {Modulo} m */
function pagina(m) {
  // The page speaks the browser's language when it is one of the program's, English
  // otherwise. The languages and the set's limits are the program's, in any language's texts.
  const fatti = JSON.parse(m.UTF8ToString(m._tw_testi_serie(0)));
  /** @type {string[]} */ const CODICI = fatti.codes;
  /** @type {{sheets: number, levels: number[], listBytes: number, defaultCount: number}} */ const limiti = fatti.limits;
  const linguaPagina = CODICI.indexOf(linguaDelBrowser(CODICI));
  const testi = JSON.parse(m.UTF8ToString(m._tw_testi_serie(linguaPagina)));
  /** @param {string} nome @param {Array<string|Uint8Array>} dati @param {number[]} numeri */
  const chiedi = (nome, dati, ...numeri) => m.UTF8ToString(conDati(m, dati,
    (...p) => /** @type {any} */ (m)["_" + nome](...p, ...numeri)));

  const testiDellaPagina = () => {
    document.documentElement.lang = CODICI[linguaPagina];
    document.title = testi.title;
    elemento("titolo").textContent = testi.title;
    for (const e of document.querySelectorAll("[data-testo]")) e.textContent = testi[/** @type {HTMLElement} */ (e).dataset.testo || ""];
    /** @type {string[]} */ (testi.languages).forEach((nome, i) => scelta("lingua").add(new Option(nome, String(i))));
    scelta("lingua").value = String(linguaPagina);
    for (const nome of ["da", "a"]) for (const v of limiti.levels) scelta(nome).add(new Option(String(v), String(v)));
    scelta("da").value = scelta("a").value = "10";
    casella("quante").max = String(limiti.sheets);
    casella("quante").value = String(limiti.defaultCount);
    // Letter where the browser's region uses it, A4 elsewhere: the program's regions.
    const regione = (navigator.language || "").split("-")[1] || "";
    scelta("carta").value = /** @type {string[]} */ (fatti.letterRegions).includes(regione.toUpperCase()) ? "letter" : "a4";
    // Drawn once: a second print makes the same set; typed in, it makes an earlier one again.
    casella("seme").value = String(1 + Math.floor(Math.random() * 999999));
  };
  testiDellaPagina();

  // What is said of a field stays beside it until the teacher changes that field; what has
  // no field of its own is said at the top of the form.
  /** @type {Map<string, HTMLElement>} */ const detti = new Map();
  /** @param {Sbagliato} s */
  const di = (s) => {
    const dove = CAMPI[s.field] ? elemento(CAMPI[s.field][CAMPI[s.field].length - 1]).closest("label") : null;
    const p = document.createElement("p");
    p.className = "errore";
    p.id = "errore-" + s.field;
    p.setAttribute("role", "alert");
    p.textContent = s.text;
    detti.get(s.field)?.remove();
    if (dove) {
      dove.after(p);
      for (const id of CAMPI[s.field]) elemento(id).setAttribute("aria-describedby", p.id);
      for (const id of CAMPI[s.field]) elemento(id).setAttribute("aria-invalid", "true");
    } else {
      elemento("titolo").after(p);
    }
    detti.set(s.field, p);
  };
  /** @param {string} campo */
  const taci = (campo) => {
    detti.get(campo)?.remove();
    detti.delete(campo);
    for (const id of CAMPI[campo] || []) {
      elemento(id).removeAttribute("aria-describedby");
      elemento(id).removeAttribute("aria-invalid");
    }
  };
  for (const [campo, ids] of Object.entries(CAMPI))
    for (const id of ids) for (const evento of ["input", "change"]) elemento(id).addEventListener(evento, () => taci(campo));

  // A class list: one sheet a child, the count the list's, each sheet offered by its name.
  /** @type {string[]} */ let nomi = [];
  let fileNomi = "";
  let elencoRifiutato = false;
  const fogli = () => {
    const n = nomi.length || Math.min(limiti.sheets, Math.max(1, Math.floor(+casella("quante").value) || 1));
    const prima = scelta("foglio").value || "0";
    scelta("foglio").replaceChildren(new Option(testi.all, "0"));
    for (let k = 1; k <= n; ++k) scelta("foglio").add(new Option(nomi.length ? `${k}  ${nomi[k - 1]}` : String(k), String(k)));
    scelta("foglio").value = +prima <= n ? prima : "0";
  };
  /** @param {string} testo */
  const avvisa = (testo) => {
    elemento("avviso").textContent = testo;
    elemento("avviso").hidden = !testo;
  };
  const senzaElenco = () => {
    nomi = [];
    fileNomi = "";
    elencoRifiutato = false;
    casella("elenco").value = "";
    casella("quante").disabled = false;
    elemento("elenco-detto").textContent = testi.noList;
    elemento("togli-elenco").hidden = true;
    taci("list");
    avvisa("");
    fogli();
  };
  casella("elenco").addEventListener("change", async () => {
    const file = casella("elenco").files?.[0];
    senzaElenco();
    if (!file) return;
    // Read as the desktop reads a file: the program says what the list holds. A file
    // larger than a list can be is told by its first bytes.
    const byte = new Uint8Array(await file.slice(0, limiti.listBytes + 1).arrayBuffer());
    const letto = JSON.parse(chiedi("tw_elenco", [byte, file.name], byte.length, linguaPagina));
    elemento("togli-elenco").hidden = false;
    if (letto.error) {
      // A list refused stays refused until another is chosen or it is taken away: no set is
      // made without the names the teacher meant.
      elencoRifiutato = true;
      di({field: "list", text: letto.error});
    } else {
      nomi = letto.names;
      fileNomi = file.name;
      casella("quante").value = String(nomi.length);
      casella("quante").disabled = true;
      elemento("elenco-detto").textContent = `${file.name}: ${letto.counted}`;
      taci("count");
    }
    fogli();
  });
  elemento("togli-elenco").addEventListener("click", senzaElenco);
  fogli();
  casella("quante").addEventListener("input", fogli);

  // A query can fill the form: ?language=en&level=6-10&count=28&seed=42&sheet=17&paper=letter.
  // A value the page cannot use is said beside its field, which keeps its own, and no set is
  // made until the teacher has changed that field.
  const chiesto = JSON.parse(chiedi("tw_indirizzo_serie", [location.search], linguaPagina));
  if (chiesto.language !== undefined) scelta("lingua").value = String(chiesto.language);
  // The levels: from one to another, or, from an address, a list of them ("6,12") kept
  // while the choices are not changed.
  let livelliChiesti = "";
  if (chiesto.levels) {
    scelta("da").value = String(chiesto.levels[0]);
    scelta("a").value = String(chiesto.levels[chiesto.levels.length - 1]);
    const corsa = chiesto.levels.every((/** @type {number} */ v, /** @type {number} */ i) => v === chiesto.levels[0] + 2 * i);
    if (!corsa) livelliChiesti = chiesto.levels.join(",");
  }
  for (const nome of ["da", "a"]) scelta(nome).addEventListener("change", () => { livelliChiesti = ""; });
  scelta("da").addEventListener("change", () => { if (+scelta("a").value < +scelta("da").value) scelta("a").value = scelta("da").value; });
  scelta("a").addEventListener("change", () => { if (+scelta("da").value > +scelta("a").value) scelta("da").value = scelta("a").value; });
  if (chiesto.large !== undefined) casella("grande").checked = chiesto.large;
  if (chiesto.grey !== undefined) casella("grigio").checked = chiesto.grey;
  if (chiesto.count !== undefined) { casella("quante").value = String(chiesto.count); fogli(); }
  if (chiesto.seed !== undefined) casella("seme").value = chiesto.seed;
  if (chiesto.sheet !== undefined) scelta("foglio").value = String(chiesto.sheet);
  if (chiesto.paper !== undefined) scelta("carta").value = chiesto.paper;
  for (const s of /** @type {Sbagliato[]} */ (chiesto.errors)) di(s);

  let occupato = false;
  elemento("serie").addEventListener("submit", (e) => {
    e.preventDefault();
    if (occupato) return;  // one set a click
    // Everything still said of a field, and what the program finds wrong with the form now.
    const sbagliati = /** @type {Sbagliato[]} */ (JSON.parse(chiedi("tw_controlla_serie", [casella("quante").value,
      casella("seme").value], nomi.length, +scelta("foglio").value, elencoRifiutato ? 1 : 0, linguaPagina)));
    for (const s of sbagliati) di(s);
    // What the address gave that the page takes no value of is said, and stops nothing.
    const daMendare = [...detti.keys()].filter((c) => CAMPI[c]);
    if (daMendare.length) {
      avvisa(testi.mendFirst);
      elemento(CAMPI[daMendare[0]][0]).focus();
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
        const json = chiedi("tw_serie", [livelliChiesti || daA, casella("seme").value, nomi.join("\n"), fileNomi],
          lingua, nomi.length || +casella("quante").value, +scelta("foglio").value, oggi.getFullYear(),
          oggi.getMonth() + 1, oggi.getDate(), grande, casella("grigio").checked ? 1 : 0);
        // Names printed cut, or on the list twice: the teacher is told which.
        avvisa(chiedi("tw_avvisi_nomi", [nomi.join("\n")], lingua, grande, linguaPagina));
        if (json) {
          disegnaPagine(json, fatti.papers, /** @type {"a4"|"letter"} */ (scelta("carta").value));
          window.print();
        }
      } finally {
        occupato = false;
        pulsante.disabled = false;
        elemento("in-corso").hidden = true;
      }
    }, 0));
  });
  document.body.classList.add("pronto");
}

async function principale() {
  const m = /** @type {Modulo} */ (await /** @type {any} */ (window)
    .TarsolaModulo({tarsolaLarghezzaTesto: larghezzaTesto, tarsolaAltezzaRiga: altezzaRiga,
      tarsolaStampa: () => {}, tarsolaMessaggio: async () => {}}));
  pagina(m);
}

principale();
