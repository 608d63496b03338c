// The class set's page: a teacher's choices (language, levels, a class list or how many,
// large print, grey bars, paper, the seed, one sheet or all), the set made by the program
// compiled to WebAssembly exactly as the desktop makes it from the same seed, and the
// browser's print dialog with all its pages.
// @ts-check
import {elemento, linguaDelBrowser} from "./base.js";
import {altezzaRiga, larghezzaTesto} from "./misure.js";
import {disegnaPagine} from "./stampa.js";

/** @typedef {import("./base.js").Modulo} Modulo */

/** @param {string} nome @returns {HTMLSelectElement} */
const scelta = (nome) => /** @type {HTMLSelectElement} */ (elemento(nome));
/** @param {string} nome @returns {HTMLInputElement} */
const casella = (nome) => /** @type {HTMLInputElement} */ (elemento(nome));

async function principale() {
  const m = /** @type {Modulo & {_tw_testi_serie: Function}} */ (await /** @type {any} */ (window)
    .TarsolaModulo({tarsolaLarghezzaTesto: larghezzaTesto, tarsolaAltezzaRiga: altezzaRiga,
      tarsolaStampa: () => {}, tarsolaMessaggio: async () => {}}));
  // The page speaks the browser's language when it is one of the program's, English
  // otherwise. The languages and the set's limits are the program's, in any language's texts.
  const fatti = JSON.parse(m.UTF8ToString(m._tw_testi_serie(0)));
  /** @type {string[]} */ const CODICI = fatti.codes;
  /** @type {{sheets: number, levels: number[], seedDigits: number, listBytes: number}} */ const limiti = fatti.limits;
  const linguaPagina = CODICI.indexOf(linguaDelBrowser(CODICI));
  const testi = JSON.parse(m.UTF8ToString(m._tw_testi_serie(linguaPagina)));
  document.documentElement.lang = CODICI[linguaPagina];
  document.title = testi.title;
  elemento("titolo").textContent = testi.title;
  for (const e of document.querySelectorAll("[data-testo]")) e.textContent = testi[/** @type {HTMLElement} */ (e).dataset.testo || ""];
  /** @type {string[]} */ (testi.languages).forEach((nome, i) => scelta("lingua").add(new Option(nome, String(i))));
  scelta("lingua").value = String(linguaPagina);
  for (const nome of ["da", "a"]) for (const v of limiti.levels) scelta(nome).add(new Option(String(v), String(v)));
  scelta("da").value = scelta("a").value = "10";
  scelta("da").addEventListener("change", () => { if (+scelta("a").value < +scelta("da").value) scelta("a").value = scelta("da").value; });
  scelta("a").addEventListener("change", () => { if (+scelta("da").value > +scelta("a").value) scelta("da").value = scelta("a").value; });
  // Letter where the browser's region uses it, A4 elsewhere.
  const regione = (navigator.language || "").split("-")[1] || "";
  scelta("carta").value = ["US", "CA", "MX", "PH", "CL", "CO", "VE"].includes(regione.toUpperCase()) ? "letter" : "a4";
  casella("quante").max = String(limiti.sheets);
  // Any seed the desktop takes (a whole number of 64 bits); the program refuses one past them.
  const seme = new RegExp(`^-?[0-9]{1,${limiti.seedDigits}}$`);
  casella("seme").pattern = seme.source.slice(1, -1);
  // Drawn once: a second print makes the same set; typed in, it makes an earlier one again.
  casella("seme").value = String(1 + Math.floor(Math.random() * 999999));
  // A class list: one sheet a child, the count the list's, each sheet offered by its name.
  /** @type {string[]} */ let nomi = [];
  let fileNomi = "";
  const fogli = () => {
    const n = nomi.length || Math.min(limiti.sheets, Math.max(1, Math.floor(+casella("quante").value) || 1));
    const prima = scelta("foglio").value || "0";
    scelta("foglio").replaceChildren(new Option(testi.all, "0"));
    for (let k = 1; k <= n; ++k) scelta("foglio").add(new Option(nomi.length ? `${k}  ${nomi[k - 1]}` : String(k), String(k)));
    scelta("foglio").value = +prima <= n ? prima : "0";
  };
  /** @param {string} testo @param {boolean} grave */
  const avvisa = (testo, grave) => {
    elemento("avviso").textContent = testo;
    elemento("avviso").hidden = !testo;
    elemento("avviso").classList.toggle("grave", grave);
  };
  casella("elenco").addEventListener("change", async () => {
    const file = casella("elenco").files?.[0];
    nomi = [];
    fileNomi = "";
    casella("quante").disabled = false;
    elemento("elenco-detto").textContent = testi.noList;
    avvisa("", false);
    if (file) {
      // Read as the desktop reads a file: the program says what the list holds. A file
      // larger than a list can be is told by its first bytes.
      const byte = new Uint8Array(await file.slice(0, limiti.listBytes + 1).arrayBuffer());
      const letto = JSON.parse(m.UTF8ToString(m.ccall("tw_elenco", "number", ["array", "number", "string", "number"],
        [byte, byte.length, file.name, linguaPagina])));
      if (letto.error) {
        avvisa(letto.error, true);
        casella("elenco").value = "";
      } else {
        nomi = letto.names;
        fileNomi = file.name;
        casella("quante").value = String(nomi.length);
        casella("quante").disabled = true;
        elemento("elenco-detto").textContent = `${file.name}: ${letto.counted}`;
      }
    }
    fogli();
  });
  fogli();
  casella("quante").addEventListener("input", fogli);
  // A query can fill the form: ?language=en&level=6-10&count=28&seed=42&sheet=17&paper=letter.
  const chiesto = new URLSearchParams(location.search);
  if (CODICI.includes(chiesto.get("language") || "")) scelta("lingua").value = String(CODICI.indexOf(chiesto.get("language") || ""));
  // The levels: from one to another, or, from an address, a list of them ("6,12") kept
  // while the choices are not changed.
  let livelliChiesti = "";
  const livelli = (chiesto.get("level") || "").split(/[-,]/).filter((v) => limiti.levels.map(String).includes(v));
  if (livelli.length) {
    scelta("da").value = livelli[0];
    scelta("a").value = livelli[livelli.length - 1];
    if ((chiesto.get("level") || "").includes(",")) livelliChiesti = chiesto.get("level") || "";
  }
  for (const nome of ["da", "a"]) scelta(nome).addEventListener("change", () => { livelliChiesti = ""; });
  casella("grande").checked = chiesto.get("large") === "1";
  casella("grigio").checked = chiesto.get("grey") === "1";
  if (chiesto.get("count")) { casella("quante").value = String(chiesto.get("count")); fogli(); }
  if (seme.test(chiesto.get("seed") || "")) casella("seme").value = String(chiesto.get("seed"));
  if (chiesto.get("sheet")) scelta("foglio").value = String(chiesto.get("sheet"));
  if (chiesto.get("paper") === "letter" || chiesto.get("paper") === "a4") scelta("carta").value = String(chiesto.get("paper"));

  let occupato = false;
  elemento("serie").addEventListener("submit", (e) => {
    e.preventDefault();
    const form = /** @type {HTMLFormElement} */ (elemento("serie"));
    if (occupato || !form.reportValidity()) return;  // one set a click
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
        const json = m.UTF8ToString(m.ccall("tw_serie", "number",
          ["number", "string", "number", "string", "number", "number", "number", "number", "string", "string", "number", "number"],
          [lingua, livelliChiesti || daA, nomi.length || +casella("quante").value, casella("seme").value,
            +scelta("foglio").value, oggi.getFullYear(), oggi.getMonth() + 1, oggi.getDate(), nomi.join("\n"), fileNomi,
            grande, casella("grigio").checked ? 1 : 0]));
        // Names too long for their line are printed cut: the teacher is told which.
        avvisa(m.UTF8ToString(m.ccall("tw_nomi_tagliati", "number", ["number", "string", "number", "number"],
          [lingua, nomi.join("\n"), grande, linguaPagina])), false);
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

principale();
