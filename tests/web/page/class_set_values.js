// What the class set page cannot use, from its address or its form, is said beside its
// field in the page's language, the field keeps a value it can use, and no set is made
// until the teacher has changed it; nothing is swapped silently. The paper of the
// browser's region is the program's.
"use strict";

const {uguale, apri} = require("../pagina_comune");

module.exports = async function class_set_values(b, url) {
  const detto = (p) => p.evaluate(() => Object.fromEntries([...document.querySelectorAll(".errore")]
    .map((e) => [e.id.replace("errore-", ""), e.textContent]).sort()));
  const p = await apri(b, url + "schede.html?language=xx&level=7&count=3&sheet=9&seed=1%202&paper=a3&large=yes&levle=6",
    {lingua: "en-GB"});
  uguale(await detto(p), {
    language: "The address asks for the language \"xx\", which this page does not have: the languages are it, fr, en, es.",
    large: "The address gives \"yes\" to large: 1 for yes, 0 for no.",
    level: "The address asks for the level \"7\": the levels are 6, 8, 10, 12, 14 and 16, several as 6,10 or 6-10.",
    levle: "The address gives \"levle\", which this page does not use.",
    paper: "The address asks for the paper \"a3\": a4 or letter.",
    seed: "The address gives the seed \"1 2\", which is not a whole number from -9223372036854775808 to 9223372036854775807.",
    sheet: "The address asks for the worksheet \"9\", which is not in a set of 3 worksheets.",
  }, "every value the address gives that the page cannot use, said");
  uguale(await p.evaluate(() => ["lingua", "da", "quante", "foglio", "carta"].map((id) => document.getElementById(id).value)),
    ["2", "10", "3", "0", "a4"], "each field keeps a value it can use, the address's where it can");
  uguale(await p.evaluate(() => document.querySelector("#seme").getAttribute("aria-invalid")), "true",
    "a screen reader hears the field is wrong");
  await p.click("#stampa-serie");
  uguale(await p.evaluate(() => [document.querySelector("#avviso").textContent, window.tarsolaStampe || 0]),
    ["Before printing, mend what is said beside the fields.", 0], "Print makes nothing while a field is said wrong");
  // Each field changed, what was said of it goes; what the page takes no value of stays said
  // and stops nothing.
  await p.select("#lingua", "1");
  await p.select("#da", "6");
  await p.select("#carta", "letter");
  await p.click("#grande");
  await p.select("#foglio", "2");
  await p.evaluate(() => { document.querySelector("#seme").value = ""; });
  await p.type("#seme", "4711");
  uguale(Object.keys(await detto(p)), ["levle"], "a field changed is no longer said wrong");
  await p.click("#stampa-serie");
  await p.waitForFunction(() => window.tarsolaStampe === 1);
  // An emptied seed, or a count past the set's, is said at Print and makes nothing.
  await p.evaluate(() => { document.querySelector("#seme").value = ""; });
  await p.evaluate(() => { document.querySelector("#quante").value = "201"; });
  await p.click("#stampa-serie");
  uguale(await detto(p), {count: "The number of worksheets goes from 1 to 200.",
    levle: "The address gives \"levle\", which this page does not use.",
    seed: "The seed must be a whole number, from -9223372036854775808 to 9223372036854775807."},
  "an emptied seed and a count past the set's, said");
  uguale(await p.evaluate(() => window.tarsolaStampe), 1, "and nothing made of them");
  await p.close();
  // Letter where the region prints on it, as the C library and CLDR say; A4 elsewhere.
  for (const [lingua, carta] of [["es-GT", "letter"], ["es-CR", "letter"], ["es-PR", "letter"], ["en-US", "letter"],
    ["fr-CA", "letter"], ["es-ES", "a4"], ["en-GB", "a4"], ["it", "a4"]]) {
    const q = await apri(b, url + "schede.html", {lingua});
    uguale(await q.evaluate(() => document.querySelector("#carta").value), carta, `${lingua} prints on ${carta}`);
    await q.close();
  }
};
