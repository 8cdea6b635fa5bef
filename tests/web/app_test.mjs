// The page as an installed app: installable by Chromium's own rules, plays after one visit with
// the network cut, takes a new build only at the next start and never mixes two builds, stores
// nothing of another site, and on a phone keeps out of the notch, keeps the screen awake in a
// battle and its sound after the background.
//
//   node --test tests/web/app_test.mjs      (tools/web_test.sh builds the page and sets the path)
// TANKWAVES_WEB: the page's folder (build/web); TANKWAVES_WEB_SHOTS: screenshots for a person.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import { serve, launch, openGame, waitForExit, query } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webDir = process.env.TANKWAVES_WEB || path.join(root, "build/web");
const shots = process.env.TANKWAVES_WEB_SHOTS || path.join(root, "build/web-shots");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tankwaves-app-"));

let browser;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// A server and a browser context for one test, closed when the test ends, however it ends.
async function serveFor(t, mounts) {
  const server = await serve(mounts);
  t.after(() => server.close());
  return server;
}
async function contextFor(t) {
  const context = await browser.createBrowserContext();
  t.after(() => context.close().catch(() => {}));
  return context;
}
const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

// The build list written into a site's service worker: {version, startup, onDemand}.
function buildOf(site) {
  const line = fs.readFileSync(path.join(site, "service_worker.js"), "utf8").match(/^const BUILD = (.*);  \/\/.*$/m);
  assert.ok(line, "the worker carries no build list");
  return JSON.parse(line[1]);
}

// Until a worker of this site controls the page (the first visit's worker claims it).
async function waitControlled(page, timeout = 60000) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null &&
                                   navigator.serviceWorker.controller.state === "activated", { timeout, polling: 100 });
}

// The build version of the worker that controls the page.
function workerVersion(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data.version);
    navigator.serviceWorker.controller.postMessage({ type: "version" }, [channel.port2]);
  }));
}

// What the page's origin holds in its caches: {cacheName: [{url, sha256}]}.
function cacheContents(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
    const out = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = [];
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        out[name].push({ url: request.url, sha256: hex(await crypto.subtle.digest("SHA-256", bytes)) });
      }
    }
    return out;
  });
}

// The network gone for the page: every request it makes itself is refused through the DevTools
// protocol's request interception (what its worker answers from its cache never reaches the
// network), and the server drops whatever else comes (the worker's own fetches).
async function cutNetwork(page, server) {
  const session = await page.createCDPSession();
  await session.send("Fetch.enable", { patterns: [{ urlPattern: "*" }] });
  const refused = [];
  session.on("Fetch.requestPaused", (event) => {
    refused.push(event.request.url);
    session.send("Fetch.failRequest", { requestId: event.requestId, errorReason: "InternetDisconnected" }).catch(() => {});
  });
  server.refuse(true);
  const from = server.requests.length;
  const restore = async () => {
    server.refuse(false);
    await session.send("Fetch.disable");
  };
  return { refused, reachedServer: () => server.requests.slice(from), restore };
}

// ---- the game driven as a player: the interface dump names the controls ----
const rows = (text) => text.split("\n").filter(Boolean).map((line) => line.split("\t"));

// The centre of the first shown, usable control whose path ends in /NAME, in CSS pixels of the
// page (the dump is in the canvas's pixels, and the canvas may stand inside safe-area insets).
async function controlCentre(page, name) {
  const { ratio, left, top } = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { ratio: window.devicePixelRatio, left: r.left, top: r.top };
  });
  const row = rows(await page.evaluate(() => window.tankwaves.dump("ui")))
    .find((r) => r[2] === "1" && r[3] === "1" && (r[1] === "button" || r[1] === "toggle") && r[0].endsWith("/" + name));
  if (!row) return null;
  return { x: left + (Number(row[4]) + Number(row[6]) / 2) / ratio, y: top + (Number(row[5]) + Number(row[7]) / 2) / ratio };
}

async function waitForControl(page, name, timeoutMs = 30000) {
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun && window.tankwaves.firstFrameMs !== null,
                             { timeout: timeoutMs, polling: 100 });
  const end = Date.now() + timeoutMs;
  for (;;) {
    const centre = await controlCentre(page, name);
    if (centre) return centre;
    if (Date.now() > end) throw new Error("no control " + name + "\n" + page.consoleLines.join("\n"));
    await pause(100);
  }
}

async function press(page, name) {
  const centre = await waitForControl(page, name);
  await page.mouse.click(centre.x, centre.y);
  await pause(300);
}

function player(page) {
  return page.evaluate(() => window.tankwaves.dump("scene")).then((scene) => {
    const row = rows(scene).find((r) => r[0] === "Player");
    return row && { x: Number(row[4]), y: Number(row[5]) };
  });
}

// From the menu into the first classic level; drives the tank up and fires. Returns what moved.
async function playABattle(page) {
  await press(page, "PlayGamesButton");
  await press(page, "ClassicLevelsButton");
  await press(page, "Level1");
  await waitForControl(page, "PauseButton");
  let start = null;
  for (let n = 0; n < 50 && !start; n++) {
    await pause(100);
    start = await player(page);
  }
  assert.ok(start, "no player tank");
  await page.keyboard.down("ArrowUp");
  await pause(700);
  await page.keyboard.up("ArrowUp");
  await page.keyboard.press("Space");
  let bullet = false;
  for (let n = 0; n < 20 && !bullet; n++) {
    bullet = rows(await page.evaluate(() => window.tankwaves.dump("scene"))).some((r) => r[0] === "PlayerBullet");
    if (!bullet) await pause(50);
  }
  const end = await player(page);
  return { start, end, bullet };
}

// The menu's line of a waiting new build, as the interface dump shows it ("" while empty).
async function newVersionLine(page) {
  const row = rows(await page.evaluate(() => window.tankwaves.dump("ui"))).find((r) => r[0].endsWith("/NewVersionNotice"));
  return row ? row[8] || "" : null;
}

// ---- installable ----------------------------------------------------------------------------
test("the page is an installable app: its manifest, icons and colours", { timeout: 120000 }, async (t) => {
  const server = await serveFor(t, { "/": webDir });
  // The browser's own profile: Chromium never offers to install from a private window.
  const { page } = await openGame(browser, server.url, { width: 1280, height: 720, context: browser.defaultBrowserContext() });
  t.after(() => page.close().catch(() => {}));
  await waitControlled(page);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], JSON.stringify(installabilityErrors));
  const manifest = await session.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, [], JSON.stringify(manifest.errors));
  assert.equal(new URL(manifest.url).pathname, "/tankwaves.webmanifest");
  const data = JSON.parse(manifest.data);
  assert.equal(data.name, "Tank Waves");
  assert.ok(data.short_name && data.short_name.length <= 12, data.short_name);
  assert.equal(data.display, "fullscreen");
  assert.deepEqual(data.display_override, ["fullscreen", "standalone"]);
  assert.equal(data.orientation, "landscape");
  const start = new URL(data.start_url, manifest.url);
  assert.equal(start.pathname, "/tankwaves.html");
  assert.equal(start.search, "", "the start address carries no arguments");

  // Each icon is the size it claims; the maskable ones fill their square with the theme colour.
  const hexColour = (rgb) => "#" + rgb.map((c) => c.toString(16).padStart(2, "0")).join("");
  const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
    const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const corner = Array.from(context.getImageData(0, 0, 1, 1).data);
    const middle = Array.from(context.getImageData(bitmap.width >> 1, bitmap.height >> 1, 1, 1).data);
    return { ...icon, width: bitmap.width, height: bitmap.height, corner, middle };
  })), data.icons);
  for (const size of [192, 512]) {
    for (const purpose of ["any", "maskable"]) {
      const icon = icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === purpose);
      assert.ok(icon, `no ${purpose} icon of ${size}`);
      assert.equal(icon.type, "image/png");
      assert.deepEqual([icon.width, icon.height], [size, size], icon.src);
      assert.equal(icon.middle[3], 255, icon.src);
      if (purpose === "maskable") {
        assert.equal(icon.corner[3], 255, `${icon.src}: a maskable icon is opaque to its corners`);
        assert.equal(hexColour(icon.corner.slice(0, 3)), data.theme_color, icon.src);
      } else {
        assert.equal(icon.corner[3], 0, `${icon.src}: the badge's rounded corner`);
      }
    }
  }
  // The splash screen's colour is the menu's own backdrop, so the start shows no flash.
  await waitForControl(page, "PlayGamesButton");
  const shot = await page.screenshot({ type: "png", clip: { x: 4, y: 300, width: 1, height: 1 } });
  const backdrop = await page.evaluate(async (b64) => {
    const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
    const context = new OffscreenCanvas(1, 1).getContext("2d");
    context.drawImage(bitmap, 0, 0);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, shot.toString("base64"));
  assert.equal(hexColour(backdrop), data.background_color);
  const theme = await page.evaluate(() => document.querySelector("meta[name=theme-color]").content);
  assert.equal(theme, data.theme_color);
});

// ---- offline --------------------------------------------------------------------------------
test("after one visit the game starts and plays a battle with the network cut, Japanese font included", { timeout: 180000 }, async (t) => {
  const server = await serveFor(t, { "/": webDir, "/work/": work });
  fs.writeFileSync(path.join(work, "japanese.txt"), "wait 2\nset-store LoadLanguage string JA\nwait 2\nquit\n");
  const { page } = await openGame(browser, server.url, { query: query([], "/work/japanese.txt"), width: 1280, height: 720,
                                                        context: await contextFor(t) });
  assert.equal(await waitForExit(page, 60000), 0, page.consoleLines.join("\n"));
  await page.evaluate(() => window.tankwaves.storeSaved());
  await waitControlled(page);
  // Online once more, in Japanese: the font comes through the worker, which stores it.
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await page.waitForFunction(() => caches.match("fonts/ipag.ttf").then((r) => r !== undefined), { timeout: 60000, polling: 200 });

  const build = buildOf(webDir);
  const stored = await cacheContents(page);
  assert.deepEqual(Object.keys(stored), ["tankwaves-" + build.version]);
  const listed = [...build.startup, ...build.onDemand].map((f) => ({ url: `${server.url}/${f.path}`, sha256: f.sha256 }));
  const byUrl = (a, b) => (a.url < b.url ? -1 : 1);
  assert.deepEqual(stored["tankwaves-" + build.version].sort(byUrl), listed.sort(byUrl));

  const network = await cutNetwork(page, server);
  page.consoleLines.length = 0;
  await page.reload({ waitUntil: "load" });
  await waitForControl(page, "PlayGamesButton");
  const arrived = () => page.consoleLines.some((line) => line.includes("the Japanese font has arrived"));
  for (let n = 0; n < 50 && !arrived(); n++) await pause(100);
  assert.ok(arrived(), page.consoleLines.join("\n"));
  assert.ok(!page.consoleLines.some((line) => line.includes("cannot fetch")), page.consoleLines.join("\n"));
  fs.writeFileSync(path.join(shots, "offline-menu-ja.png"), await page.screenshot({ type: "png" }));
  const battle = await playABattle(page);
  fs.writeFileSync(path.join(shots, "offline-battle.png"), await page.screenshot({ type: "png" }));
  assert.ok(battle.bullet, "the tank fired no bullet");
  assert.ok(battle.end.y > battle.start.y + 0.5, `the tank did not drive up: ${battle.start.y} -> ${battle.end.y}`);
  const reached = network.reachedServer().filter((p) => p !== "/service_worker.js");
  assert.deepEqual(reached, [], "the game's files came from the network, which was cut");
});

test("offline before the Japanese font was ever stored: a strip says so in Japanese and English, and the font comes back with the network", { timeout: 180000 }, async (t) => {
  // The host's font is missing at first (the first visit stores everything else), then there.
  let fontServed = false;
  const fonts = (request, response) => {
    const name = path.basename(decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname));
    if (!fontServed) {
      response.writeHead(404).end();
      return;
    }
    fs.readFile(path.join(webDir, "fonts", name), (error, bytes) => {
      if (error) response.writeHead(404).end();
      else response.writeHead(200, { "Content-Type": "font/ttf", "Cache-Control": "no-store" }).end(bytes);
    });
  };
  const server = await serveFor(t, { "/": webDir, "/work/": work, "/fonts/": fonts });
  fs.writeFileSync(path.join(work, "japanese-only.txt"), "wait 2\nset-store LoadLanguage string JA\nwait 2\nquit\n");
  const { page } = await openGame(browser, server.url, { query: query([], "/work/japanese-only.txt"), width: 1280, height: 720,
                                                        context: await contextFor(t) });
  assert.equal(await waitForExit(page, 60000), 0, page.consoleLines.join("\n"));
  await page.evaluate(() => window.tankwaves.storeSaved());
  await waitControlled(page);

  const network = await cutNetwork(page, server);
  page.consoleLines.length = 0;
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });  // without the script
  await waitForControl(page, "PlayGamesButton");
  const banner = () => page.evaluate(() => ({ shown: !document.getElementById("banner").hidden,
                                              text: document.getElementById("banner").textContent }));
  await page.waitForFunction(() => !document.getElementById("banner").hidden, { timeout: 20000, polling: 100 });
  const texts = await page.evaluate(() => PAGE_TEXTS);
  assert.equal((await banner()).text, texts.JA.fontMissing + "\n" + texts.EN.fontMissing);
  fs.writeFileSync(path.join(shots, "offline-font-missing.png"), await page.screenshot({ type: "png" }));
  // Another screen's texts ask for the font at sizes of their own: no fetch until the next try.
  await press(page, "PlayGamesButton");
  await waitForControl(page, "ClassicLevelsButton");
  await pause(500);
  const failures = () => page.consoleLines.filter((line) => line.includes("cannot fetch the Japanese font")).length;
  assert.equal(failures(), 1, page.consoleLines.join("\n"));

  // The network back (as the browser says with its online event): the font comes, the strip goes.
  fontServed = true;
  await network.restore();
  await page.evaluate(() => window.dispatchEvent(new Event("online")));
  const arrived = () => page.consoleLines.some((line) => line.includes("the Japanese font has arrived"));
  for (let n = 0; n < 100 && !arrived(); n++) await pause(100);
  assert.ok(arrived(), page.consoleLines.join("\n"));
  assert.equal((await banner()).shown, false);
  assert.equal(failures(), 1);
});

// ---- a new build ----------------------------------------------------------------------------
// A second build under the same address: build/web copied, its page and script marked, its
// worker's list made anew (web/app_files.mjs restamp, as a host does after changing a file).
function secondBuild() {
  const site = path.join(work, "second");
  fs.cpSync(webDir, site, { recursive: true });
  fs.appendFileSync(path.join(site, "tankwaves.js"), "\nwindow.tankwavesBuildMark = \"second\";\n");
  const html = path.join(site, "tankwaves.html");
  fs.writeFileSync(html, fs.readFileSync(html, "utf8").replace("<title>", "<meta name=\"tankwaves-build\" content=\"second\">\n<title>"));
  execFileSync(process.execPath, [path.join(root, "web/app_files.mjs"), "restamp", site], { stdio: "pipe" });
  // The copies a host serves are made anew too: an old copy of the worker would hide the build.
  for (const name of ["service_worker.js", "tankwaves.js", "tankwaves.html"]) {
    const plain = fs.readFileSync(path.join(site, name));
    assert.ok(zlib.brotliDecompressSync(fs.readFileSync(path.join(site, name + ".br"))).equals(plain), name + ".br");
    assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(site, name + ".gz"))).equals(plain), name + ".gz");
  }
  return site;
}

test("a new build is announced on the menu, taken only at the next start, and then alone",
     { timeout: 240000 }, async (t) => {
  const second = secondBuild();
  const first = buildOf(webDir), next = buildOf(second);
  assert.notEqual(first.version, next.version);
  const mounts = { "/": webDir };
  const server = await serveFor(t, mounts);
  const context = await contextFor(t);
  const { page } = await openGame(browser, server.url, { width: 1280, height: 720, context });
  await waitControlled(page);
  assert.equal(await workerVersion(page), first.version);
  await waitForControl(page, "PlayGamesButton");
  assert.equal(await newVersionLine(page), "", "no news while the build is the newest");

  mounts["/"] = second;  // the host puts the second build up
  await page.reload({ waitUntil: "load" });
  await waitForControl(page, "PlayGamesButton");
  await page.evaluate(() => { window.sameDocument = true; });
  const end = Date.now() + 90000;
  let line = "";
  while (line === "" && Date.now() < end) {
    await pause(200);
    line = await newVersionLine(page);
  }
  assert.equal(line, "A NEW VERSION IS READY — RESTART TO UPDATE");
  fs.writeFileSync(path.join(shots, "menu-new-version.png"), await page.screenshot({ type: "png" }));
  // Nothing reloaded under the player, and the first build goes on, whole.
  assert.equal(await page.evaluate(() => window.sameDocument), true);
  assert.equal(await page.evaluate(() => window.tankwavesBuildMark), undefined);
  assert.equal(await workerVersion(page), first.version);
  assert.doesNotMatch(await page.evaluate(() => fetch("tankwaves.js").then((r) => r.text())), /tankwavesBuildMark/);
  await playABattle(page);  // the old build still plays
  // A second tab starting meanwhile (it says the game is open elsewhere) takes nothing over.
  const tab = await context.newPage();
  await tab.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await tab.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 20000 });
  await pause(1000);
  assert.equal(await tab.evaluate(() => window.tankwavesBuildMark), undefined);
  await tab.close();
  assert.equal(await workerVersion(page), first.version, "the new build took over under a running game");

  // The next start: the waiting build takes over before the game runs, and serves all.
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.tankwavesBuildMark === "second" && Module.calledRun, { timeout: 60000, polling: 100 });
  await waitForControl(page, "PlayGamesButton");
  assert.equal(await page.evaluate(() => document.querySelector("meta[name=tankwaves-build]")?.content), "second");
  assert.equal(await workerVersion(page), next.version);
  const stored = await cacheContents(page);
  assert.deepEqual(Object.keys(stored), ["tankwaves-" + next.version], "the first build's cache is gone");
  const nextHashes = new Map([...next.startup, ...next.onDemand].map((f) => [`${server.url}/${f.path}`, f.sha256]));
  for (const entry of stored["tankwaves-" + next.version]) assert.equal(entry.sha256, nextHashes.get(entry.url), entry.url);
  assert.equal(await newVersionLine(page), "", "the news is old now");
});

// ---- only the page's own files --------------------------------------------------------------
test("the worker stores nothing of another site nor unlisted files, and offline without its files shows the game's notice", { timeout: 120000 }, async (t) => {
  fs.writeFileSync(path.join(work, "board.json"), "{\"board\": []}\n");
  const server = await serveFor(t, { "/": webDir, "/work/": work });
  const other = await serveFor(t, { "/": work });  // another origin: a leaderboard, say
  const { page } = await openGame(browser, server.url, { width: 800, height: 450, context: await contextFor(t) });
  await waitControlled(page);
  const fetched = await page.evaluate(async (otherUrl) => {
    const cross = await fetch(otherUrl + "/board.json", { mode: "no-cors" });
    const own = await fetch("/work/board.json");
    return { cross: cross.type, own: own.status };
  }, other.url);
  assert.deepEqual(fetched, { cross: "opaque", own: 200 });
  const build = buildOf(webDir);
  const listed = new Set([...build.startup, ...build.onDemand].map((f) => `${server.url}/${f.path}`));
  for (const [name, entries] of Object.entries(await cacheContents(page))) {
    for (const entry of entries) assert.ok(listed.has(entry.url), `${name} holds ${entry.url}`);
  }
  // With the network gone, neither comes from a cache.
  other.refuse(true);
  server.refuse(true);
  const offline = await page.evaluate(async (otherUrl) => {
    const outcome = (promise) => promise.then((r) => "answered " + r.status, () => "failed");
    return { cross: await outcome(fetch(otherUrl + "/board.json", { mode: "no-cors" })),
             own: await outcome(fetch("/work/board.json")) };
  }, other.url);
  assert.deepEqual(offline, { cross: "failed", own: "failed" });

  // The stored files lost (the browser may drop them) while offline: the game's own notice.
  await page.evaluate(async () => { for (const name of await caches.keys()) await caches.delete(name); });
  const response = await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  assert.equal(response.status(), 503);
  assert.match(await page.evaluate(() => document.getElementById("notice").textContent), /offline.*not stored/);
});

// ---- on a phone -----------------------------------------------------------------------------
// Headless Chromium has no wake lock to give and never hides a page: the test stands in for
// both, as a phone's browser behaves (the lock goes when the page is hidden).
test("on a phone: safe areas, no pull-to-refresh, the screen awake in a battle, sound back after the background", { timeout: 120000 }, async (t) => {
  const server = await serveFor(t, { "/": webDir });
  const page = await (await contextFor(t)).newPage();
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.type() + ": " + message.text()));
  await page.evaluateOnNewDocument(() => {
    window.wakeLog = [];
    let current = null;
    Object.defineProperty(navigator, "wakeLock", { configurable: true, value: {
      request: async (type) => {
        const sentinel = new EventTarget();
        sentinel.released = false;
        sentinel.release = async () => {
          if (sentinel.released) return;
          sentinel.released = true;
          window.wakeLog.push("release");
          sentinel.dispatchEvent(new Event("release"));
        };
        window.wakeLog.push("request " + type);
        current = sentinel;
        return sentinel;
      },
    } });
    let hidden = false;
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    window.setHidden = (on) => {
      hidden = on;
      if (on && current) current.release();
      document.dispatchEvent(new Event("visibilitychange"));
    };
  });
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const session = await page.createCDPSession();
  const insets = { top: 0, left: 47, bottom: 21, right: 47 };
  await session.send("Emulation.setSafeAreaInsetsOverride", { insets });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });

  const layout = await page.evaluate(() => {
    const style = (element) => getComputedStyle(element);
    const stage = document.getElementById("stage").getBoundingClientRect();
    return {
      viewport: document.querySelector("meta[name=viewport]").content,
      overscroll: [style(document.documentElement).overscrollBehaviorY, style(document.body).overscrollBehaviorY],
      touch: [style(document.documentElement).touchAction, style(document.body).touchAction],
      stage: [stage.left, stage.top, stage.right, stage.bottom],
      window: [innerWidth, innerHeight],
    };
  });
  assert.match(layout.viewport, /viewport-fit=cover/);
  assert.deepEqual(layout.overscroll, ["none", "none"]);
  assert.deepEqual(layout.touch, ["none", "none"]);
  assert.deepEqual(layout.stage, [insets.left, insets.top, layout.window[0] - insets.right, layout.window[1] - insets.bottom]);
  await page.waitForFunction((w) => document.getElementById("canvas").width === w * 2,
                             { timeout: 30000 }, layout.stage[2] - layout.stage[0]);

  // Into a battle by fingers: the screen is kept awake, and may sleep while the battle pauses.
  const tapAt = async (name) => {
    const centre = await waitForControl(page, name);
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ ...centre, id: 1 }] });
    await pause(100);
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await pause(400);
  };
  await tapAt("PlayGamesButton");
  await tapAt("ClassicLevelsButton");
  assert.deepEqual(await page.evaluate(() => window.wakeLog), [], "no lock on the menus");
  await tapAt("Level1");
  await page.waitForFunction(() => window.wakeLog.length === 1, { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => window.wakeLog), ["request screen"]);
  await tapAt("PauseButton");
  await page.waitForFunction(() => window.wakeLog.length === 2, { timeout: 10000 });
  await tapAt("PauseButton");
  await page.waitForFunction(() => window.wakeLog.length === 3, { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => window.wakeLog), ["request screen", "release", "request screen"]);

  // To the background and back: the sound stops and goes on, the lock is asked for again.
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === "running",
                             { timeout: 10000 });
  await page.evaluate(() => window.setHidden(true));
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "suspended", { timeout: 5000 });
  await page.evaluate(() => window.setHidden(false));
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: 5000 });
  await page.waitForFunction(() => window.wakeLog.length === 5, { timeout: 5000 });
  assert.deepEqual(await page.evaluate(() => window.wakeLog.slice(3)), ["release", "request screen"]);
  fs.writeFileSync(path.join(shots, "phone-safe-area-battle.png"), await page.screenshot({ type: "png" }));
});
