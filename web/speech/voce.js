// Reading aloud in the page: what the program asks to be said, passed to the browser's
// speech (the Web Speech API) in a voice of its language. Each request replaces what was
// being said. Where the browser has no voice for the language, the program is told, and says
// so once.
// @ts-check

// Where the device keeps the grown-up's choice: ?read-aloud=1 in the page's address turns
// reading aloud on for this device, ?read-aloud=0 turns it off.
const CHIAVE = "tarsola-read-aloud";
// How long a browser that lists its voices late is waited for before a language is taken
// to have none.
const ATTESA_VOCI_MS = 2000;

/** @typedef {{op: string, language?: string, text?: string}} Detto */

// Whether reading aloud is on: the address says so, and the device keeps it (a device that
// keeps nothing, a private window, follows the address alone).
/** @param {string} cerca the page address's query */
export function letturaAccesa(cerca) {
  const chiesto = new URLSearchParams(cerca).get("read-aloud");
  try {
    if (chiesto === "1") localStorage.setItem(CHIAVE, "1");
    else if (chiesto === "0") localStorage.removeItem(CHIAVE);
    return localStorage.getItem(CHIAVE) === "1";
  } catch {
    return chiesto === "1";
  }
}

export class Voce {
  /** @param {(lingua: string) => void} senzaVoce tells the program a language has no voice */
  constructor(senzaVoce) {
    this.senzaVoce = senzaVoce;
    this.sintesi = typeof speechSynthesis !== "undefined" ? speechSynthesis : null;
    /** @type {Promise<SpeechSynthesisVoice[]>|null} */ this.voci = null;
    this.turno = 0;  // the latest request: an earlier one still waiting for the voices is dropped
    addEventListener("pagehide", () => this.taci());
  }

  // The browser's voices, once it has listed them (some list them only after a while).
  /** @returns {Promise<SpeechSynthesisVoice[]>} */
  elenco() {
    const s = this.sintesi;
    if (!s) return Promise.resolve([]);
    if (!this.voci) {
      this.voci = new Promise((ok) => {
        const ora = s.getVoices();
        if (ora.length) { ok(ora); return; }
        const fine = () => { s.removeEventListener("voiceschanged", fine); clearTimeout(tempo); ok(s.getVoices()); };
        const tempo = setTimeout(fine, ATTESA_VOCI_MS);
        s.addEventListener("voiceschanged", fine);
      });
      // A list that came empty is asked again next time.
      this.voci.then((v) => { if (!v.length) this.voci = null; });
    }
    return this.voci;
  }

  /** @param {Detto[]} detti in the order the program asked */
  esegui(detti) {
    for (const d of detti) {
      if (d.op === "say" && d.language && d.text !== undefined) this.leggi(d.text, d.language);
      else if (d.op === "stop") this.taci();
    }
  }

  taci() {
    this.turno += 1;
    if (this.sintesi && (this.sintesi.speaking || this.sintesi.pending)) this.sintesi.cancel();
  }

  /** @param {string} testo @param {string} lingua */
  leggi(testo, lingua) {
    const turno = ++this.turno;
    this.elenco().then((voci) => {
      if (turno !== this.turno) return;
      const s = this.sintesi;
      const sua = voci.filter((v) => v.lang.toLowerCase().replace("_", "-").split("-")[0] === lingua);
      if (!s || !sua.length) { this.senzaVoce(lingua); return; }
      // The device's own voice first (it speaks without the network): its default, else its
      // plainest (a synthesizer lists variants of a voice under longer names).
      const proprie = sua.filter((v) => v.localService).sort((x, y) => x.name.length - y.name.length);
      const voce = proprie.find((v) => v.default) ?? proprie[0] ?? sua[0];
      const u = new SpeechSynthesisUtterance(testo);
      u.lang = voce.lang;
      u.voice = voce;
      s.cancel();
      s.speak(u);
    });
  }
}
