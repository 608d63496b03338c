// The screen kept awake while a problem is open: a school tablet must not dim during a slow
// copy. The lock is the browser's; it lets it go when the page is hidden, and the page asks
// for it again when it is shown. A browser without one, or that refuses it, just dims.
// @ts-check

export class Veglia {
  constructor() {
    this.voluta = false;
    /** @type {WakeLockSentinel|null} */ this.blocco = null;
    /** @type {Promise<void>} */ this.coda = Promise.resolve();  // one request or release at a time
    document.addEventListener("visibilitychange", () => this.aggiorna());
  }

  /** @param {boolean} voluta whether a problem is open */
  imposta(voluta) {
    if (voluta === this.voluta) return;
    this.voluta = voluta;
    this.aggiorna();
  }

  aggiorna() {
    this.coda = this.coda.then(async () => {
      const serve = this.voluta && document.visibilityState === "visible";
      if (serve && !this.blocco && "wakeLock" in navigator) {
        try {
          const b = await navigator.wakeLock.request("screen");
          b.addEventListener("release", () => { if (this.blocco === b) this.blocco = null; });
          this.blocco = b;
        } catch { /* refused (a saving mode, a policy): the screen may dim */ }
      } else if (!serve && this.blocco) {
        const b = this.blocco;
        this.blocco = null;
        await b.release().catch(() => {});
      }
    });
  }
}
