// Keeps the site for play without a network: at its installation every
// file of the site is put in a cache named after this build, and from then
// on the page's requests are answered from it (the network only for what
// it does not hold). The build writes its version and files in below
// (site.cmake), so a new build is a new worker with a new cache, which
// takes the old one's place once it is installed.
'use strict';

const kCache = 'kelvarin-@SITE_VERSION@';
const kFiles = [@SITE_FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('kelvarin-') && name !== kCache)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(kCache)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((cached) => cached || fetch(event.request)));
});
