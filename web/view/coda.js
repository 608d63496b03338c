// The user's actions, one after the other: each is handled to its end before the next one
// starts, and one that opens a message box waits there, with those given meanwhile behind
// it, until the box is answered. It knows nothing of the page or the model: an action is a
// function that starts the handling and gives a promise of its end.
// @ts-check

export class Coda {
  /** @param {() => void} dopo what follows each action's handling (the view shows what changed) */
  constructor(dopo) {
    this.dopo = dopo;
    /** @type {Promise<void>} */ this.ultima = Promise.resolve();  // ends when all given so far have
    this.inCoda = 0;         // actions given and not yet handled to their end
    this.occupata = false;   // an action is under way, waiting on a message box or not
    this.sospesa = false;    // the action under way waits on a message box
    this.chiusa = false;     // the program has ended: no action is taken any more
    /** @type {Array<() => void>} */ this.inQuiete = [];
  }

  // One action. With none under way it is handled now, within the tap or key that made it
  // (a focus given there brings up a tablet's on-screen keyboard, which a focus given later
  // does not); else after the others. The promise ends with its handling.
  /** @param {() => Promise<void>} avvia @returns {Promise<void>} */
  azione(avvia) {
    const esegui = () => {
      if (this.chiusa) return undefined;
      this.occupata = true;
      this.sospesa = false;
      /** @type {Promise<void>} */ let fatto;
      try {
        fatto = avvia();
      } catch (e) {
        this.occupata = false;
        throw e;
      }
      const fine = () => { this.occupata = false; this.sospesa = false; this.dopo(); };
      if (!this.sospesa) { fine(); return undefined; }  // handled to its end already
      return fatto.then(fine, (e) => { this.occupata = false; this.sospesa = false; throw e; });
    };
    const finito = () => { this.inCoda -= 1; this.sveglia(); };
    const prima = this.inCoda > 0 ? this.ultima : null;
    this.inCoda += 1;
    if (prima) {
      this.ultima = prima.then(esegui, esegui).finally(finito);
      return this.ultima;
    }
    // The queue holds this one while it runs, so that an action given meanwhile (a
    // composition that the moving focus ends) waits for it.
    /** @type {(v: Promise<void>) => void} */ let tiene = () => {};
    const questa = /** @type {Promise<void>} */ (new Promise((ok) => { tiene = ok; }));
    this.ultima = questa;
    /** @type {Promise<void>|undefined} */ let r;
    try { r = esegui(); } catch (e) { r = Promise.reject(e); }
    tiene(Promise.resolve(r).finally(finito));
    return questa;
  }

  // The action under way has opened a message box and waits for its answer.
  sospendi() {
    this.sospesa = true;
    this.sveglia();
  }

  // The message box is answered: the action under way goes on to its end, and the page is
  // not still until it has.
  riprendi() { this.sospesa = false; }

  // The program has ended: what is still queued is dropped.
  chiudi() { this.chiusa = true; }

  // Ends when every action given so far is handled.
  tutte() { return this.ultima; }

  // Ends when every action given so far is handled, or the one under way waits on a
  // message box: the page is still until someone acts.
  /** @returns {Promise<void>} */
  quiete() {
    if (this.inCoda === 0 || this.sospesa) return Promise.resolve();
    return new Promise((ok) => { this.inQuiete.push(ok); });
  }

  sveglia() {
    if (this.inCoda !== 0 && !this.sospesa) return;
    for (const ok of this.inQuiete.splice(0)) ok();
  }
}
