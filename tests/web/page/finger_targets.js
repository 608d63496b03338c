// Targets a finger can hit: on tablets upright and on their side (and a phone on its
// side, where neighbours stand closer than a square), every control a child
// taps (buttons, level options, menu commands, the error window's buttons) answers a
// finger anywhere in a 44 × 44 CSS-pixel square around its centre, though drawn smaller;
// the mouse keeps the drawn edges.
"use strict";

const {verifica, uguale, apri, clicca, tocca, scrivi, lingue, problema} = require("../pagina_comune");

module.exports = async function finger_targets(b, url) {
  // The controls a child taps, on screen and not covered at their centre, with their rects.
  const bersagli = (p) => p.evaluate(() => [...document.querySelectorAll(
    "button.controllo:not(:disabled), .controllo.option:not(.disabilitato), #menu button:not(:disabled), .chiudi-finestra")]
    .map((e) => {
      const r = e.getBoundingClientRect(), cx = r.left + r.width / 2, cy = r.top + r.height / 2;
      const sopra = document.elementFromPoint(cx, cy);
      return {nome: e.dataset.nome ?? e.className, cx, cy, l: r.width, a: r.height, visto: r.width > 0 && !!sopra && e.contains(sopra),
        davanti: !!e.closest(".pannello")};
    }).filter((x) => x.visto)
    // A window in front first: a tap on the main window brings it in front, as written.
    .sort((a, b) => Number(b.davanti) - Number(a.davanti)));
  // Each tap's click is caught before the control acts, so nothing changes meanwhile.
  const sonda = (p) => p.evaluate(() => {
    for (const e of document.querySelectorAll("button, .controllo.option")) {
      if (e.dataset.sonda) continue;
      e.dataset.sonda = "1";
      e.addEventListener("click", (ev) => {
        if (!window.sondando) return;
        window.toccati.push(e.dataset.nome ?? e.className);
        ev.stopImmediatePropagation();
      }, {capture: true});
    }
  });
  // A tap, then a tap on a marker of the test's own in a corner: input is handled in
  // order, so once the marker's click has come, whatever the first tap made has come too.
  const tocco = async (cdp, p, x, y) => {
    const [mx, my] = await p.evaluate(() => {
      let m = document.getElementById("segno-prova");
      if (!m) {
        m = document.createElement("div");
        m.id = "segno-prova";
        m.style.cssText = "position:fixed;right:0;bottom:0;width:16px;height:16px;z-index:2147483647";
        m.addEventListener("click", () => window.segnoToccato?.());
        document.body.append(m);
      }
      window.toccati = [];
      return [innerWidth - 8, innerHeight - 8];
    });
    const fatto = p.evaluate(() => new Promise((ok) => { window.segnoToccato = () => ok(window.toccati.slice()); }));
    for (const [px, py] of [[x, y], [mx, my]]) {
      await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: px, y: py}]});
      await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
    }
    return fatto;
  };
  const piccoli = new Set();
  for (const [w, h] of [[1280, 800], [800, 1280], [820, 1180], [1024, 768], [844, 390]]) {
    const p = await apri(b, url, {width: w, height: h, touch: true});
    const cdp = await p.target().createCDPSession();
    // The screens a child taps through: the languages, the levels, the exercise, and a
    // slip's error window in front of the copy.
    const schermi = [
      async () => {},  // the languages, and the menu bar
      async () => { await tocca(p, "COMitaliano"); },
      async () => { await tocca(p, "Option4"); await tocca(p, "avanzamento"); },
      async () => {
        await clicca(p, "ZERO"); await clicca(p, "italianosi");
        await problema(p, lingue[0], undefined, true);
        await scrivi(p, "#");
      },
    ];
    const mancati = [];
    for (const [n, vai] of schermi.entries()) {
      await vai();
      await sonda(p);
      await p.evaluate(() => { window.sondando = true; });
      const tutti = await bersagli(p);
      verifica(tutti.length > 0, `${w}x${h}, screen ${n}: controls to tap`);
      for (const c of tutti) {
        if (c.l < 44 || c.a < 44) piccoli.add(c.nome);
        for (const dx of [-21, 0, 21]) for (const dy of [-21, 0, 21]) {
          const x = c.cx + dx, y = c.cy + dy;
          if (x < 0 || y < 0 || x >= w || y >= h) continue;  // off the screen: no finger reaches it
          // A point on another control's drawing is that control's (a text box's takes no
          // click here); one in two squares, off both drawings, the nearer centre's.
          const disegnato = await p.evaluate((x, y) => {
            const e = document.elementFromPoint(x, y)?.closest("button.controllo:not(:disabled), .controllo.option:not(.disabilitato), " +
              "#menu button:not(:disabled), .chiudi-finestra, input:not(.disabilitato), textarea:not(.disabilitato)");
            return e ? e.dataset.nome ?? e.className : null;
          }, x, y);
          const d = (k) => Math.hypot(x - k.cx, y - k.cy);
          const nel = (k) => Math.abs(x - k.cx) <= Math.max(44, k.l) / 2 && Math.abs(y - k.cy) <= Math.max(44, k.a) / 2;
          const piuVicino = tutti.filter((k) => nel(k) && d(k) < d(c)).map((k) => k.nome);
          const visti = await tocco(cdp, p, x, y);
          const ammesso = disegnato && disegnato !== c.nome ? (tutti.some((k) => k.nome === disegnato) ? [disegnato] : []) : null;
          if (ammesso ? JSON.stringify(visti) !== JSON.stringify(ammesso)
            : visti.length !== 1 || (visti[0] !== c.nome && !piuVicino.includes(visti[0]))) mancati.push(`${c.nome} (${c.l.toFixed(0)}×${c.a.toFixed(0)}) at ${dx},${dy}: ${JSON.stringify(visti)}`);
        }
      }
      await p.evaluate(() => { window.sondando = false; });
    }
    uguale(mancati, [], `${w}x${h}: every control answers a finger in its 44-pixel square`);
    // The mouse keeps the drawn edges: a click just outside a small button is not its.
    const zero = (await bersagli(p)).find((c) => c.nome === "Form3.chiudi");
    if (zero && zero.a < 40) {
      await p.evaluate(() => { window.toccati = []; window.sondando = true; });
      await p.mouse.click(zero.cx, zero.cy + zero.a / 2 + 2);
      uguale(await p.evaluate(() => window.toccati), [], `${w}x${h}: a mouse click beside a button is not the button's`);
    }
    await p.close();
  }
  verifica(["ZERO", "Form3.chiudi", "chiudi-finestra"].every((n) => piccoli.has(n)) || piccoli.size >= 3,
    "controls drawn smaller than the square were tried: " + [...piccoli].join(", "));
};
