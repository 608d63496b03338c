// Draws the program's first screen into the main page, at build time: the program, built for
// Node, is started as the page starts it, and what its main window shows then (the menu bar,
// the controls on screen, the focus frame) is written into the page, with the style that
// places it at the scale that fits the screen. A visitor sees the language buttons as soon as
// the page itself arrives; the program, when it has arrived, builds its own view in the same
// place and takes over, with any tap or key given before (anticipo.js).
// The little script that keeps them, and the style sheet, are written into the page, each
// allowed by its digest in the page's content security policy, so that the page asks for
// nothing more before it is drawn.
// The program's script and WebAssembly are named in the page with their content's digest
// (tarsola.js?v=…), so that a server may let browsers keep them as long as they like: a
// new build is a new address.
//   node primo_schermo.mjs PROGRAM.js index.html stile.css anticipo.js tarsola.js tarsola-web.wasm OUT.html
// @ts-check
import {createHash} from "node:crypto";
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import {FACCIA} from "../view/base.js";
import {ruoloAria} from "../view/controlli.js";
import {pocoContrasto} from "../view/costruzione.js";

/** @typedef {import("../view/base.js").Controllo} Controllo */
/** @typedef {import("../view/base.js").Finestra} Finestra */

const [programma, paginaIn, stileIn, anticipoIn, script, wasm, fuori] = process.argv.slice(2);
if (!fuori) throw new Error("usage: node primo_schermo.mjs PROGRAM.js index.html stile.css anticipo.js tarsola.js tarsola-web.wasm OUT.html");

const nonQui = () => { throw new Error("the first screen neither prints nor shows a message"); };
const TarsolaModulo = createRequire(import.meta.url)(path.resolve(programma));
const m = await TarsolaModulo({tarsolaMessaggio: nonQui, tarsolaLarghezzaTesto: nonQui, tarsolaAltezzaRiga: nonQui,
  tarsolaStampa: nonQui});
// Started on a 1920 x 1080 screen, as the page is: the first screen is the same on any.
const scala = m._tw_scala(1920, 1080);
m._tw_avvia(Math.round(1920 / scala), Math.round(1080 / scala));
const s = JSON.parse(m.UTF8ToString(m._tw_struttura()));
const d = JSON.parse(m.UTF8ToString(m._tw_cambiamenti(0)));
/** @type {Finestra[]} */ const finestre = s.windows;
/** @type {Controllo[]} */ const controlli = s.controls;
for (const [id, stato] of Object.entries(d.controls)) controlli[Number(id)].state = stato;
const [larghezza, altezza] = s.design;

/** @param {string} t */
const html = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
/** @param {number} twip a length at the page's scale */
const px = (twip) => `calc(var(--s) * ${twip})`;
/** @param {import("../view/base.js").Carattere} f */
const carattere = (f) => `font-family: ${FACCIA}; font-size: ${px(f.points * 20)}; ` +
  `font-weight: ${f.bold ? "bold" : "normal"}; text-decoration: ${f.underline ? "underline" : "none"};`;

// The scale as the page works it out (scala.js): the menu bar one line of text, never tiny,
// and the main window's design fitted under it into the window (its size as the page's
// first script measured it), pixels a twip.
const regole = [
  `body.guscio { --l: var(--larghezza, 100dvw); --a: var(--altezza, 100dvh);
  --menu: max(24px, round(nearest, min(var(--l) / ${larghezza}, var(--a) / ${altezza}) * 400, 1px));
  --s: min(var(--l) / ${larghezza}, (var(--a) - var(--menu)) / ${altezza}); --spessore: max(3px, var(--s) * 40); }`,
  "body.guscio #menu { height: var(--menu); font-size: round(nearest, var(--menu) * 0.55, 1px); }",
];
const principale = finestre[0];
regole.push(`body.guscio .principale > .area { width: ${px(principale.clientWidth)}; height: ${px(principale.clientHeight)};` +
  (principale.background ? ` background: ${principale.background};` : "") +
  (principale.foreground ? ` color: ${principale.foreground};` : "") + ` ${carattere(principale.font)} }`);

// The menu bar's commands, in the model's order.
const menu = controlli.filter((c) => c.state.kind === "menu").map((c) =>
  `<button role="menuitem" data-nome="${html(c.fullName)}"${c.state.target ? ' class="bersaglio"' : ""} tabindex="-1"` +
  `${c.state.enabled === false ? " disabled" : ""}>` +
  `${html(c.state.text)}</button>`).join("");

// The main window's controls on screen, each in its frame, in the tab order, as the page
// builds them (costruzione.js) and shows them (controlli.js), as the presentation gives them.
const visti = controlli.filter((c) => c.window === 0 && c.state.onScreen && !["menu", "timer"].includes(c.state.kind));
const tab = (/** @type {Controllo} */ c) => { const t = c.state.tab ?? -1; return t < 0 ? Infinity : t; };
visti.sort((a, b) => tab(a) - tab(b));
/** @param {Controllo} c */
function elemento(c) {
  const st = c.state, k = st.kind;
  const classi = ["controllo", k];
  if (pocoContrasto(c, finestre, controlli)) classi.push("poco-contrasto");
  if (st.enabled === false) classi.push("disabilitato");
  if (st.target) classi.push("bersaglio");
  const aria = ruoloAria(st.role || "");
  let tag = "div", attributi = aria ? ` role="${aria}"` : "", dentro = "";
  if (k === "button") {
    if (st.column) classi.push("verticale");
    tag = "button";
    dentro = html(st.caption ?? st.text);
  } else if (k === "textbox") {
    tag = c.multiLine ? "textarea" : "input";
    attributi = " readonly";
    if (c.multiLine) dentro = html(st.text); else attributi += ` value="${html(st.text)}"`;
  } else if (k === "label") {
    dentro = html(st.text);
  } else if (k === "frame") {
    dentro = `<span class="legenda">${html(st.text)}</span>`;
  } else if (k === "option") {
    attributi += ` aria-checked="${!!st.selected}"`;
    if (st.selected) classi.push("scelta");
    dentro = `<span class="pallino"></span><span class="testo">${html(st.text)}</span>`;
  } else if (k === "picture") {
    tag = "canvas";
  }
  dentro += visti.filter((f) => f.container === c.id).map(elemento).join("");
  regole.push(`body.guscio [data-nome="${c.fullName}"] { left: ${px(st.left || 0)}; top: ${px(st.top || 0)}; ` +
    `width: ${px(st.width || 0)}; height: ${px(st.height || 0)}; z-index: ${controlli.length - c.id}; ${carattere(c.font)}` +
    (c.background ? ` background: ${c.background};` : "") + (c.foreground ? ` color: ${c.foreground};` : "") +
    (c.centred ? " text-align: center;" : "") + " }");
  const chiusura = tag === "input" ? "" : `</${tag}>`;
  return `<${tag} class="${classi.join(" ")}" data-nome="${html(c.fullName)}" tabindex="-1"${attributi}>${dentro}${chiusura}`;
}
const dentroFinestra = visti.filter((c) => c.container === null).map(elemento).join("");

// The focus frame around the focused control, where the page draws it.
let cornice = "";
const focus = d.focus >= 0 ? controlli[d.focus] : null;
if (focus && visti.includes(focus)) {
  let x = 0, y = 0;
  for (let c = /** @type {Controllo|null} */ (focus); c; c = c.container !== null ? controlli[c.container] : null) {
    x += c.state.left || 0;
    y += c.state.top || 0;
  }
  cornice = '<div class="cornice-guscio" aria-hidden="true"></div>';
  regole.push(`body.guscio .cornice-guscio { left: calc(${px(x)} - var(--spessore)); top: calc(${px(y)} - var(--spessore)); ` +
    `width: calc(${px(focus.state.width || 0)} + 2 * var(--spessore)); height: calc(${px(focus.state.height || 0)} + 2 * var(--spessore)); ` +
    "border-width: var(--spessore); }");
}

const titolo = d.windows["0"].caption;
const schermo = `<div class="finestra principale attiva" role="main" aria-label="${html(titolo)}">` +
  `<div class="titolo">${html(titolo)}</div><div class="area">${dentroFinestra}</div></div>${cornice}`;

/** @param {string} testo @param {string} cosa @param {string | (() => string)} con */
function sostituisci(testo, cosa, con) {
  if (!testo.includes(cosa)) throw new Error(`the page has no ${cosa}`);
  return testo.replace(cosa, typeof con === "function" ? con : () => con);
}
let pagina = fs.readFileSync(paginaIn, "utf8");
// The page's own words in every language, for what the page says before the program is
// there or when it could not arrive.
pagina = sostituisci(pagina, "</body>", () =>
  `<script type="application/json" id="parole-pagina">${JSON.stringify(s.languages).replace(/</g, "\\u003c")}</script>\n</body>`);
const impronta = (/** @type {string} */ t) => `'sha256-${createHash("sha256").update(t).digest("base64")}'`;
const anticipo = fs.readFileSync(anticipoIn, "utf8");
const stile = fs.readFileSync(stileIn, "utf8") +
  "/* The program's first screen, drawn into the page before the program has arrived. */\n" + regole.join("\n") + "\n";
pagina = sostituisci(pagina, '<script src="anticipo.js"></script>', () => `<script>${anticipo}</script>`);
pagina = sostituisci(pagina, "script-src 'self'", `script-src 'self' ${impronta(anticipo)}`);
pagina = sostituisci(pagina, '<link rel="stylesheet" href="stile.css">', () => `<style>${stile}</style>`);
pagina = sostituisci(pagina, "style-src 'self'", `style-src 'self' ${impronta(stile)}`);
pagina = sostituisci(pagina, "<body>", '<body class="guscio">');
const versione = (/** @type {string} */ f) => createHash("sha256").update(fs.readFileSync(f)).digest("hex").slice(0, 16);
pagina = sostituisci(pagina, '<script src="tarsola.js"', `<script src="tarsola.js?v=${versione(script)}"`);
pagina = sostituisci(pagina, 'href="tarsola-web.wasm"', `href="tarsola-web.wasm?v=${versione(wasm)}"`);
pagina = sostituisci(pagina, "<title>Tarsola addizione</title>", `<title>${html(titolo)}</title>`);
pagina = sostituisci(pagina, '<div id="menu" role="menubar" aria-label="Menu"></div>',
  `<div id="menu" role="menubar" aria-label="Menu">${menu}</div>`);
pagina = sostituisci(pagina, '<div id="schermo"></div>', `<div id="schermo">${schermo}</div>`);
fs.writeFileSync(fuori, pagina);

