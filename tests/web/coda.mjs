// The page's queue of actions under Node, with a stand-in for the model: an action either
// is handled at once, opens a message box and waits for OK (or fails there), fails at
// once, or gives another action from inside its handling, as a focus moved by the model
// makes the browser end a composition.
//   node tests/web/coda.mjs
import {Coda} from "../../web/view/coda.js";

// Each step: {azione: name, fa: "subito" | "messaggio" | "errore" | "dentro:NAME"},
// {ok: name} answers that action's message box, {risponde: name} answers it as the page
// does (the box closes, and the handling goes on a little later), {rifiuta: name} makes it fail there,
// {quiete: true} waits until the page is still and logs it, {chiudi: true} ends the
// program. The log: "inizio X" when X is taken, "mostra" after each action's handling,
// "occupata"/"libera" read at a step {stato: true}, "fallita X" when X's promise fails.
const casi = [
  {nome: "an action with none under way is handled and shown within the call that gave it",
    passi: [{azione: "A", fa: "subito", subito: true}],
    log: ["inizio A", "mostra", "(returned)"]},
  {nome: "an action given while a message box is open waits for its answer",
    passi: [{azione: "A", fa: "messaggio"}, {azione: "B", fa: "subito"}, {quiete: true}, {ok: "A"}, {quiete: true}],
    log: ["inizio A", "quiete", "mostra", "inizio B", "mostra", "quiete"]},
  {nome: "actions given meanwhile are taken in the order given",
    passi: [{azione: "A", fa: "messaggio"}, {azione: "B", fa: "subito"}, {azione: "C", fa: "subito"}, {ok: "A"}, {quiete: true}],
    log: ["inizio A", "mostra", "inizio B", "mostra", "inizio C", "mostra", "quiete"]},
  {nome: "an action queued behind a message box may open one of its own",
    passi: [{azione: "A", fa: "messaggio"}, {azione: "B", fa: "messaggio"}, {ok: "A"}, {quiete: true}, {stato: true},
      {ok: "B"}, {quiete: true}, {stato: true}],
    log: ["inizio A", "mostra", "inizio B", "quiete", "occupata", "mostra", "quiete", "libera"]},
  {nome: "an action given from inside another's handling waits for that one's end",
    passi: [{azione: "A", fa: "dentro:B"}, {quiete: true}],
    log: ["inizio A", "mostra", "inizio B", "mostra", "quiete"]},
  {nome: "an action that fails at once fails alone: the next is taken",
    passi: [{azione: "A", fa: "errore"}, {azione: "B", fa: "subito"}, {quiete: true}, {stato: true}],
    log: ["inizio A", "fallita A", "inizio B", "mostra", "quiete", "libera"]},
  {nome: "an action that fails in its message box fails alone: the next is taken",
    passi: [{azione: "A", fa: "messaggio"}, {azione: "B", fa: "subito"}, {rifiuta: "A"}, {quiete: true}, {stato: true}],
    log: ["inizio A", "fallita A", "inizio B", "mostra", "quiete", "libera"]},
  {nome: "a message box just answered: the page is not still until its action has ended",
    passi: [{azione: "A", fa: "messaggio"}, {azione: "B", fa: "subito"}, {risponde: "A"}, {quiete: true}],
    log: ["inizio A", "mostra", "inizio B", "mostra", "quiete"]},
  {nome: "busy while a message box waits, free once it is answered",
    passi: [{azione: "A", fa: "messaggio"}, {stato: true}, {ok: "A"}, {quiete: true}, {stato: true}],
    log: ["inizio A", "occupata", "mostra", "quiete", "libera"]},
  {nome: "nothing is taken once the program has ended, queued or new",
    passi: [{azione: "A", fa: "messaggio"}, {azione: "B", fa: "subito"}, {chiudi: true}, {ok: "A"}, {azione: "C", fa: "subito"},
      {quiete: true}],
    log: ["inizio A", "mostra", "quiete"]},
];

async function gioca(caso) {
  const log = [];
  const risposte = new Map();
  const coda = new Coda(() => log.push("mostra"));
  const dai = (nome, fa) => coda.azione(() => {
    log.push("inizio " + nome);
    if (fa === "errore") throw new Error(nome);
    if (fa.startsWith("dentro:")) dai(fa.slice(7), "subito");
    if (fa !== "messaggio") return Promise.resolve();
    coda.sospendi();
    return new Promise((ok, no) => risposte.set(nome, {ok, no}));
  }).catch(() => log.push("fallita " + nome));
  for (const passo of caso.passi) {
    if (passo.azione) {
      dai(passo.azione, passo.fa);
      if (passo.subito) log.push("(returned)");
    } else if (passo.ok) risposte.get(passo.ok).ok();
    else if (passo.risponde) {
      coda.riprendi();
      const {ok} = risposte.get(passo.risponde);
      setTimeout(ok, 20);
    }
    else if (passo.rifiuta) risposte.get(passo.rifiuta).no(new Error("no"));
    else if (passo.quiete) { await coda.quiete(); log.push("quiete"); }
    else if (passo.chiudi) coda.chiudi();
    else if (passo.stato) log.push(coda.occupata ? "occupata" : "libera");
    // What a step set going runs before the next step, as the next event in a page would.
    await new Promise((ok) => setTimeout(ok, 0));
  }
  return log;
}

let falliti = 0;
for (const caso of casi) {
  const log = await gioca(caso);
  const bene = JSON.stringify(log) === JSON.stringify(caso.log);
  if (!bene) falliti += 1;
  console.log(`${bene ? "ok  " : "FAIL"} ${caso.nome}` + (bene ? "" : `\n     got:      ${log.join(", ")}\n     expected: ${caso.log.join(", ")}`));
}
process.exit(falliti ? 1 : 0);
