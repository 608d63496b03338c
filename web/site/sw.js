// Keeps every file of the site on first load, so the program starts with no network
// afterwards. The build writes above this line the version and each file's digest; the
// page registers this worker under its version's address, so a new build is a new worker,
// found at the next start.
/* global self, caches */
// A cache is named for the deployment it belongs to (the worker's scope: two copies of the
// site under one address, a class trying a new version beside the old, keep theirs apart)
// and for its version.
const DEPLOYMENT = "tarsola " + self.registration.scope + " ";
const NOME = DEPLOYMENT + self.TARSOLA_VERSIONE;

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

// This deployment's other versions go. A cache named the older way, by its version alone,
// is this deployment's when it holds this scope's own page.
/** @param {string} n */
async function nostra(n) {
  if (n.startsWith(DEPLOYMENT)) return n !== NOME;
  if (!/^tarsola-[0-9a-f]+$/.test(n)) return false;
  return !!(await (await caches.open(n)).match(self.registration.scope));
}

self.addEventListener("activate", (e) => {
  e.waitUntil((async () => {
    for (const n of await caches.keys()) if (await nostra(n)) await caches.delete(n);
    await self.clients.claim();
  })());
});

// The cache first, this version's only: the files of one build never change. A request
// that asks for no cache (the page asking which version the site has now) goes to the site.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || e.request.cache === "no-store") return;
  e.respondWith(caches.open(NOME).then((c) => c.match(e.request, {ignoreSearch: true})).then((r) => r || fetch(e.request)));
});
