// Keeps every file of the site on first load, so the program starts with no network
// afterwards. The build writes above this line the version and each file's digest; the
// page registers this worker under its version's address, so a new build is a new worker,
// found at the next start.
/* global self, caches */
const NOME = "tarsola-" + self.TARSOLA_VERSIONE;

/** @param {ArrayBuffer} dati */
async function impronta(dati) {
  const h = new Uint8Array(await crypto.subtle.digest("SHA-256", dati));
  return Array.from(h, (b) => b.toString(16).padStart(2, "0")).join("");
}

// Every file fetched from the site itself, past any HTTP cache, and held against this
// build's digest: the cache holds one version's files, whole, or nothing. A file of
// another version (a site deployed half-way) fails the install, which the browser tries
// again at a later start.
async function riempi() {
  const file = await Promise.all(Object.entries(self.TARSOLA_FILE).map(async ([nome, atteso]) => {
    const r = await fetch(new Request(nome, {cache: "reload"}));
    if (!r.ok) throw new Error(nome + ": " + r.status);
    if ((await impronta(await r.clone().arrayBuffer())) !== atteso) throw new Error(nome + " is not this version's");
    return [nome, r];
  }));
  const cache = await caches.open(NOME);
  await Promise.all(file.map(([nome, r]) => cache.put(nome, r)));
}

self.addEventListener("install", (e) => {
  e.waitUntil(riempi().then(() => self.skipWaiting(), async (errore) => {
    await caches.delete(NOME);
    throw errore;
  }));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches.keys()
      .then((nomi) => Promise.all(nomi.filter((n) => n.startsWith("tarsola-") && n !== NOME).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The cache first, this version's only: the files of one build never change. A request
// that asks for no cache (the page asking which version the site has now) goes to the site.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || e.request.cache === "no-store") return;
  e.respondWith(caches.open(NOME).then((c) => c.match(e.request, {ignoreSearch: true})).then((r) => r || fetch(e.request)));
});
