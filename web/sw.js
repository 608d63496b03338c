// Keeps every file of the site on first load, so the program starts with no network
// afterwards. A new build has a new cache name and replaces the old cache.
/* global self, caches */
importScripts("./versione.js");
const NOME = "tarsola-" + self.TARSOLA_VERSIONE;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(NOME).then((c) => c.addAll([...self.TARSOLA_FILE, "./versione.js"])).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches.keys()
      .then((nomi) => Promise.all(nomi.filter((n) => n.startsWith("tarsola-") && n !== NOME).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The cache first: the files of one build never change.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.match(e.request, {ignoreSearch: true}).then((r) => r || fetch(e.request)));
});
