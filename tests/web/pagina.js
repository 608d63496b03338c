// The browser version in Debian's Chromium, headless, over the DevTools protocol, a case a
// behaviour: each is a file of tests/web/page/, named as the ctest web.page.NAME that runs
// it (whole problems by clicks and keys in the four languages, a slip and the error window,
// dead keys, compositions, fingers and tablets, the message box and the clock, the printed
// page read back from a PDF, the accessibility tree, viewports, the offline cache...).
//   node tests/web/pagina.js SITE_DIR SHOTS_DIR [CASE...]   (every case when none is named)
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const {esito, puppeteer, servi, sito} = require("./pagina_comune");

const cartella = path.join(__dirname, "page");
const casi = Object.fromEntries(fs.readdirSync(cartella).filter((f) => f.endsWith(".js")).sort()
  .map((f) => [path.basename(f, ".js"), path.join(cartella, f)]));
const scelti = process.argv.slice(4);

(async () => {
  // A name that is no case runs nothing: it fails, rather than pass having tried nothing.
  const ignoti = scelti.filter((n) => !Object.hasOwn(casi, n));
  if (ignoti.length) {
    console.log(`FAIL no such case: ${ignoti.join(", ")} (the cases: ${Object.keys(casi).join(" ")})`);
    process.exit(1);
  }
  const server = await servi(sito);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profilo = fs.mkdtempSync(path.join(os.tmpdir(), "tarsola-chromium-"));
  // Chromium's sandbox is kept, but where it cannot start: as root.
  const radice = process.getuid?.() === 0;
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profilo,
    args: [...(radice ? ["--no-sandbox"] : []), "--font-render-hinting=none"], dumpio: !!process.env.TRACCIA});
  try {
    for (const [nome, file] of Object.entries(casi)) {
      if (scelti.length && !scelti.includes(nome)) continue;
      const prima = esito.falliti;
      try { await require(file)(browser, url); } catch (e) { esito.falliti++; console.log("  FAIL: " + e.stack); }
      console.log(`${esito.falliti === prima ? "ok  " : "FAIL"} ${nome}`);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profilo, {recursive: true, force: true});
  }
  process.exit(esito.falliti ? 1 : 0);
})();
