// Service worker shipped with the export. No page registers it (in the desktop shell or in a browser); it is
// kept so that a web deployment can turn on offline caching and Web Push without a new build.
/* global self, caches, clients */
'use strict';

importScripts('/sw-helper.js');

// Filled in after the export with every file of the build (scripts/finish-export.mjs).
const PRECACHE = self.__RUVO_PRECACHE__ || { revision: 'dev', urls: [] };
const PRECACHE_NAME = `ruvo-precache-${PRECACHE.revision}`;
const RUNTIME_NAME = 'ruvo-runtime';
const RUNTIME_DESTINATIONS = new Set(['font', 'image', 'script', 'audio', 'video']);

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(PRECACHE_NAME)
      .then((cache) => cache.addAll(PRECACHE.urls))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('ruvo-precache-') && name !== PRECACHE_NAME)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.match(request).then((hit) => {
      if (hit) return hit;
      return fetch(request).then((response) => {
        if (response.ok && RUNTIME_DESTINATIONS.has(request.destination)) {
          const copy = response.clone();
          caches.open(RUNTIME_NAME).then((cache) => cache.put(request, copy));
        }
        return response;
      });
    }),
  );
});

/** The notification a push message shows: title and body from its JSON, or its text as the body. */
function pushNotification(data) {
  let title = 'Ruvo';
  let body = '';
  if (data) {
    const text = data.text();
    try {
      const message = JSON.parse(text);
      if (message && typeof message === 'object') {
        if (typeof message.title === 'string' && message.title) title = message.title;
        if (typeof message.body === 'string') body = message.body;
      } else {
        body = text;
      }
    } catch {
      body = text;
    }
  }
  return { title, options: { body, icon: '/icon.svg' } };
}

self.addEventListener('push', (event) => {
  const { title, options } = pushNotification(event.data);
  event.waitUntil(self.registration.showNotification(title, options));
});

self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil(clients.openWindow('/dashboard'));
});
