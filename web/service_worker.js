// The service worker of the browser build: the game starts and plays with the network off once
// it has been opened, and an update never mixes two builds' files.
//
// - BUILD is this build's fixed list of files with their SHA-256 (written in by
//   web/app_files.mjs): the start-up files, stored when the worker installs, and the files
//   fetched on demand (the Japanese font), stored the first time the page asks for them.
// - One cache per build, "tankwaves-" and the build's version. Installing fills it from the
//   network, and every file must have the listed hash: a file of another build (a host caught
//   halfway through an upload) fails the install, and the browser tries again later. The worker
//   waits until the last page of the old build is gone (or a page that is starting alone asks
//   for it, see install.js); then it takes over and removes the caches of other builds.
// - It answers only GET requests of this origin for the listed files and for the page's own
//   address (with any query); every other request (other sites, the leaderboard, input scripts
//   and anything else) goes past it to the network as if there were no worker, and nothing of
//   it is stored. A page address it cannot answer from its cache or the network gets the
//   game's own notice instead of the browser's error page.
"use strict";

const BUILD = null;  // the build's files: written in by web/app_files.mjs

const CACHE_PREFIX = "tankwaves-";
const CACHE = CACHE_PREFIX + BUILD.version;
const SCOPE = new URL(self.registration.scope);
const PAGE = new URL("tankwaves.html", SCOPE).pathname;
// The content type each kind of file is stored with, whatever the host sent.
const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".ttf": "font/ttf", ".png": "image/png", ".css": "text/css",
  ".webmanifest": "application/manifest+json",
};

// The listed files by path name: {path, sha256, onDemand}.
const FILES = new Map();
for (const file of BUILD.startup) FILES.set(new URL(file.path, SCOPE).pathname, { ...file, onDemand: false });
for (const file of BUILD.onDemand) FILES.set(new URL(file.path, SCOPE).pathname, { ...file, onDemand: true });

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

function typeOf(path) {
  const dot = path.lastIndexOf(".");
  return TYPES[dot < 0 ? "" : path.slice(dot)] || "application/octet-stream";
}

// The response to store for `file` from `bytes`, or null when they are not this build's.
async function storable(file, bytes) {
  if ((await sha256(bytes)) !== file.sha256) return null;
  return new Response(bytes, { status: 200, headers: { "Content-Type": typeOf(file.path) } });
}

// `file` from the network (bypassing the browser's HTTP cache), checked against the list.
async function fetchChecked(file) {
  const response = await fetch(new URL(file.path, SCOPE), { cache: "reload", credentials: "same-origin" });
  if (!response.ok) throw new Error(file.path + ": HTTP " + response.status);
  const checked = await storable(file, await response.arrayBuffer());
  if (!checked) throw new Error(file.path + " is not the file of build " + BUILD.version);
  return checked;
}

async function fill() {
  const cache = await caches.open(CACHE);
  try {
    for (const file of BUILD.startup) await cache.put(new URL(file.path, SCOPE), await fetchChecked(file));
    // An on-demand file an earlier build has stored comes along when it is the same file.
    for (const file of BUILD.onDemand) {
      const url = new URL(file.path, SCOPE);
      for (const name of await caches.keys()) {
        if (!name.startsWith(CACHE_PREFIX) || name === CACHE) continue;
        const old = await (await caches.open(name)).match(url);
        const kept = old && (await storable(file, await old.arrayBuffer()));
        if (kept) {
          await cache.put(url, kept);
          break;
        }
      }
    }
  } catch (error) {
    await caches.delete(CACHE);  // no half-filled cache stays behind
    throw error;
  }
}

self.addEventListener("install", (event) => { event.waitUntil(fill()); });

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();  // the first visit's page, which no worker controlled
  })());
});

// The pages of this site that run the game, this one's own included.
async function gamePages() {
  const windows = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
  return windows.filter((client) => new URL(client.url).pathname === PAGE);
}

// A page asks, with a port for the answer: "version" (this build's), or "take-over": a page
// that is starting asks the waiting worker, which takes over at once when no other page of the
// game is open (the page reloads when it has); the answer says whether it does.
self.addEventListener("message", (event) => {
  const reply = event.ports[0];
  if (!reply || !event.data) return;
  if (event.data.type === "version") {
    reply.postMessage({ version: BUILD.version });
  } else if (event.data.type === "take-over") {
    event.waitUntil((async () => {
      const alone = (await gamePages()).length <= 1;
      if (alone) await self.skipWaiting();
      reply.postMessage({ tookOver: alone });
    })());
  }
});

function notice(status, text) {
  const html = "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">" +
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Tank Waves</title></head>" +
    "<body style=\"margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;" +
    "background:#0e0e14;color:#fff4d6;font:bold 22px sans-serif;text-align:center;padding:24px;box-sizing:border-box\">" +
    "<p id=\"notice\" role=\"alert\">" + text + "</p></body></html>";
  return new Response(html, { status, headers: { "Content-Type": "text/html; charset=utf-8" } });
}

async function stored(path) {
  const cache = await caches.open(CACHE);
  return cache.match(new URL(path, SCOPE));
}

// Every start-up file is in this build's cache.
async function complete() {
  const cache = await caches.open(CACHE);
  for (const file of BUILD.startup) if (!(await cache.match(new URL(file.path, SCOPE)))) return false;
  return true;
}

async function page(request) {
  if (await complete()) return stored(PAGE);
  try {
    return await fetch(request);
  } catch (error) {
    return notice(503, "Tank Waves cannot start: this device is offline and the game is not stored on it yet. " +
                       "Open it once with a connection, then it plays offline.");
  }
}

async function listed(file) {
  const kept = await stored(file.path);
  if (kept) return kept;
  let response;
  try {
    response = await fetchChecked(file);
  } catch (error) {
    return new Response("Tank Waves: " + file.path + " is not stored on this device and cannot be fetched (" +
                        error.message + ").", { status: 503, headers: { "Content-Type": "text/plain; charset=utf-8" } });
  }
  await (await caches.open(CACHE)).put(new URL(file.path, SCOPE), response.clone());
  return response;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === "navigate" && url.pathname === PAGE) {
    event.respondWith(page(request));
    return;
  }
  const file = url.search === "" && FILES.get(url.pathname);
  if (file) event.respondWith(listed(file));
});
