// The browser build on a phone, in Chromium's phone emulation with real touch events: a phone
// held upright (390 x 844 CSS pixels at a device pixel ratio of 3) and one held sideways
// (844 x 390). Two fingers play a battle: one drives, slides from one arrow onto another and
// turns that way, the other fires and uses a power-up. On the menu and in the battle every
// control is at least 48 CSS pixels each way and 8 from the next, and nothing on the screen
// overlaps anything else or the page's fullscreen button.
//
//   node --test tests/web/phone_test.mjs    (tools/web_test.sh builds the page and sets the paths)
// TANKWAVES_WEB: the page's folder (build/web); TANKWAVES_WEB_SHOTS: where the screenshots go.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve, launch, openGame } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webDir = process.env.TANKWAVES_WEB || path.join(root, "build/web");
const shots = process.env.TANKWAVES_WEB_SHOTS || path.join(root, "build/web-shots");

const FINGER = 48;  // CSS pixels each way
const GAP = 8;      // CSS pixels between two controls
const PHONES = [
  { name: "upright", width: 390, height: 844, scale: 3 },
  { name: "sideways", width: 844, height: 390, scale: 1 },
];

let server;
let browser;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = await serve({ "/": webDir });
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const rows = (text) => text.split("\n").filter(Boolean).map((line) => line.split("\t"));
const dump = (page, what) => page.evaluate((w) => window.tankwaves.dump(w), what);

// What the interface dump shows, in CSS pixels: every shown control, and every shown label with
// a text.
async function shownItems(page) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  return rows(await dump(page, "ui"))
    .filter((r) => r[2] === "1" && (r[1] !== "label" || (r[8] || "").trim() !== ""))
    .map((r) => ({
      path: r[0], kind: r[1], usable: r[3] === "1",
      rect: { x: r[4] / ratio, y: r[5] / ratio, w: r[6] / ratio, h: r[7] / ratio },
    }));
}

const centre = (item) => ({ x: item.rect.x + item.rect.w / 2, y: item.rect.y + item.rect.h / 2 });
const pressable = (item) => ["button", "toggle", "slider", "textfield"].includes(item.kind);
const overlap = (a, b) =>
  Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x) > 0 && Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y) > 0;
const apart = (a, b) => Math.max(b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h));
const nested = (a, b) => a.startsWith(b + "/") || b.startsWith(a + "/");
// The game-over screen and the panels over the field cover what is under them by design.
const OVER_FIELD = ["/gameoverScreen", "/Leaderboard", "/SlotPanel", "/Confirmation"];

// Every control a finger's size and apart from the next, nothing over anything, the page's
// fullscreen button over nothing. The dump rounds to whole device pixels: a third of a CSS pixel.
async function checkScreen(page, where) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const slack = 1 / ratio;
  const items = (await shownItems(page)).filter((i) => !OVER_FIELD.some((p) => i.path.includes(p)));
  assert.ok(items.some(pressable), `${where}: no controls`);
  const button = await page.evaluate(() => {
    const r = document.getElementById("fullscreen").getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  assert.ok(button.w >= FINGER && button.h >= FINGER, `${where}: the fullscreen button is ${button.w} x ${button.h}`);
  for (const [i, a] of items.entries()) {
    if (pressable(a)) {
      assert.ok(Math.min(a.rect.w, a.rect.h) >= FINGER - slack,
                `${where}: ${a.path} is ${a.rect.w.toFixed(1)} x ${a.rect.h.toFixed(1)} CSS pixels`);
    }
    assert.ok(!overlap(a.rect, button), `${where}: ${a.path} is under the fullscreen button`);
    for (const b of items.slice(i + 1)) {
      if (nested(a.path, b.path)) continue;
      assert.ok(!overlap(a.rect, b.rect), `${where}: ${a.path} covers ${b.path}`);
      if (pressable(a) && pressable(b)) {
        assert.ok(apart(a.rect, b.rect) >= GAP - slack, `${where}: ${a.path} and ${b.path} are ${apart(a.rect, b.rect)} apart`);
      }
    }
  }
}

// Real touch events through the browser (the DevTools protocol), fingers by id: touchStart and
// touchMove list every finger down, touchEnd the fingers lifted.
async function touch(session, type, points) {
  await session.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function find(page, name, timeoutMs = 15000) {
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: timeoutMs });
  const end = Date.now() + timeoutMs;
  for (;;) {
    const item = (await shownItems(page)).find((i) => i.usable && i.path.endsWith("/" + name));
    if (item) return centre(item);
    if (Date.now() > end) throw new Error("no control " + name);
    await pause(100);
  }
}

async function tap(page, session, name) {
  const at = await find(page, name);
  await touch(session, "touchStart", [{ ...at, id: 1 }]);
  await pause(120);
  await touch(session, "touchEnd", []);
  await pause(400);
}

async function playerTank(page) {
  const row = rows(await dump(page, "scene")).find((r) => r[0] === "Player");
  return row && { x: Number(row[4]), y: Number(row[5]), angle: Number(row[6]) };
}

async function stored(page, key) {
  const row = rows(await dump(page, "store")).find((r) => r[0] === key);
  return row && row[2];
}

async function until(what, check, timeoutMs = 4000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(what);
    await pause(50);
  }
}

for (const phone of PHONES) {
  test(`a phone held ${phone.name}: two fingers play a battle, and every control is a finger's size`,
       { timeout: 180000 }, async () => {
    const { page, context } = await openGame(browser, server.url, {
      width: phone.width, height: phone.height, deviceScaleFactor: phone.scale, isMobile: true, hasTouch: true,
    });
    const session = await page.createCDPSession();
    await find(page, "PlayGamesButton");
    await checkScreen(page, `${phone.name} menu`);
    fs.writeFileSync(path.join(shots, `phone-${phone.name}-menu.png`), await page.screenshot({ type: "png" }));
    await tap(page, session, "PlayGamesButton");
    await tap(page, session, "ClassicLevelsButton");
    await tap(page, session, "Level1");
    const right = await find(page, "MoveRightButton");
    const up = await find(page, "MoveUpButton");
    const fire = await find(page, "FireButton");
    const helmet = await find(page, "Kaska");
    await until("no player tank", async () => (await playerTank(page)) !== undefined);
    await checkScreen(page, `${phone.name} battle`);

    // The left thumb drives up, then rolls onto the arrow to the right without lifting: the tank
    // turns right (there may be a wall in its way, so only the turn is sure).
    const start = await playerTank(page);
    await touch(session, "touchStart", [{ ...up, id: 1 }]);
    await pause(600);
    const drove = await playerTank(page);
    assert.equal(drove.angle, 0, "the finger on ↑ did not turn the tank up");
    assert.ok(drove.y > start.y + 0.3, `the finger on ↑ did not drive up: ${start.y} -> ${drove.y}`);
    await touch(session, "touchMove", [{ x: (right.x + up.x) / 2, y: (right.y + up.y) / 2, id: 1 }]);
    await touch(session, "touchMove", [{ ...right, id: 1 }]);
    await until("the finger slid onto → but the tank did not turn right", async () => (await playerTank(page)).angle === 270);

    // The right thumb fires while the left one still holds →, then uses a helmet from the stock;
    // the left thumb, still down, rolls back onto ↑ and drives up again.
    await touch(session, "touchStart", [{ ...right, id: 1 }, { ...fire, id: 2 }]);
    await until("the second finger fired no bullet",
                async () => rows(await dump(page, "scene")).some((r) => r[0] === "PlayerBullet"));
    await touch(session, "touchEnd", [{ ...fire, id: 2 }]);
    await pause(200);
    const helmets = Number(await stored(page, "Kaska"));
    await touch(session, "touchStart", [{ ...right, id: 1 }, { ...helmet, id: 2 }]);
    await pause(150);
    await touch(session, "touchEnd", [{ ...helmet, id: 2 }]);
    await until("the helmet button took nothing from the stock",
                async () => Number(await stored(page, "Kaska")) === helmets - 1);
    const back = await playerTank(page);
    await touch(session, "touchMove", [{ ...up, id: 1 }]);
    await until("lifting the other finger let go of the left thumb's arrow",
                async () => (await playerTank(page)).y > back.y + 0.3);
    await touch(session, "touchEnd", [{ ...up, id: 1 }]);
    fs.writeFileSync(path.join(shots, `phone-${phone.name}-battle.png`), await page.screenshot({ type: "png" }));
    await context.close();
  });
}
