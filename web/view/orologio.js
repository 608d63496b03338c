// The model's timers, ticking in the page. A timer ticks from its own start: the n-th tick
// is due at start + n x interval, so late ticks do not add up.
// @ts-check

export class Orologi {
  /** @param {(id: number) => void} batti one tick of the timer with that id */
  constructor(batti) {
    this.batti = batti;
    /** @type {Map<number, {inizio: number, n: number, intervallo: number, t: number}>} */
    this.orologi = new Map();
    this.fermi = false;
  }

  // The timer with that id ticks every intervallo milliseconds from now, or not at all
  // (0); one already ticking at that interval goes on undisturbed.
  /** @param {number} id @param {number} intervallo */
  imposta(id, intervallo) {
    const vecchio = this.orologi.get(id);
    if (vecchio && vecchio.intervallo === intervallo) return;
    if (vecchio) clearTimeout(vecchio.t);
    this.orologi.delete(id);
    if (intervallo <= 0 || this.fermi) return;
    const o = {inizio: performance.now(), n: 0, intervallo, t: 0};
    const prossimo = () => {
      o.n += 1;
      o.t = setTimeout(() => {
        if (this.fermi) return;
        this.batti(id);
        if (!this.fermi) prossimo();
      }, Math.max(0, o.inizio + o.n * intervallo - performance.now()));
    };
    this.orologi.set(id, o);
    prossimo();
  }

  // Every timer stops for good: the program has ended.
  ferma() {
    this.fermi = true;
    for (const o of this.orologi.values()) clearTimeout(o.t);
    this.orologi.clear();
  }
}
