// Helper loaded by /sw.js: keeps the start page and the pages a user visited available offline.
/* global self, caches */
'use strict';

const PAGES_NAME = 'ruvo-pages';
const START_URL = '/dashboard';

function cachePage(url) {
  return caches.open(PAGES_NAME).then((cache) => cache.add(url));
}

self.addEventListener('message', (event) => {
  const message = event.data || {};
  if (message.type === 'cache-start-url') {
    event.waitUntil(cachePage(START_URL));
  } else if (message.type === 'cache-visited-page' && typeof message.url === 'string') {
    const url = new URL(message.url, self.location.origin);
    if (url.origin === self.location.origin) event.waitUntil(cachePage(url.pathname + url.search));
  }
});
