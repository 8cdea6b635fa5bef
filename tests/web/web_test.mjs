// The browser build against the desktop build: the same input scripts give the same store and
// interface dumps, the same pictures (within a tolerance), the store survives a reload, a
// second tab is refused, and what the page loads at start stays small.
//
//   node --test tests/web/web_test.mjs      (tools/web_test.sh builds both and sets the paths)
// TANKWAVES_WEB: the page's folder (build/web); TANKWAVES_DESKTOP: the desktop executable;
// TANKWAVES_WEB_SHOTS: where to leave the screenshots for a person to look at.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve, launch, openGame, waitForExit, query } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webDir = process.env.TANKWAVES_WEB || path.join(root, "build/web");
const desktop = process.env.TANKWAVES_DESKTOP || path.join(root, "build/web-desktop/tankwaves");
const scenarios = path.join(root, "tests/scenarios");
const shots = process.env.TANKWAVES_WEB_SHOTS || path.join(root, "build/web-shots");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tankwaves-web-"));

// The scenarios' own settings (tests/run_scenario.cmake), with the headless screen's size as
// the browser's viewport so that both lay the screens out alike.
const RUN = ["--seed", "1", "--fixed-dt", "0.0166667"];
const SIZE = { width: 1920, height: 1080 };
// Scenarios short enough to play at the browser's 60 frames a second (one with a battle).
const PLAYED = ["menu_play_choices", "free_coins_twice", "unlock_and_play_level", "upgrade_to_max", "options_settings",
                "options_by_keyboard", "custom_level_edit_save_play", "custom_level_load_in_editor",
                "battle_fifth_start_advertisement", "shops_spend_to_zero", "battle_lives_run_out_extra_life"];

let server;
let browser;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  // /go?to=ADDRESS: a redirect, as a site's own link shortener would answer.
  const redirect = (request, response) => {
    response.writeHead(302, { Location: new URL(request.url, "http://127.0.0.1").searchParams.get("to") }).end();
  };
  server = await serve({ "/": webDir, "/scenarios/": scenarios, "/work/": work, "/go": redirect });
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// The "# options: ..." of a scenario's first line.
function scenarioOptions(file) {
  const first = fs.readFileSync(file, "utf8").split("\n")[0];
  const match = first.match(/^# options:(.*)$/);
  return match ? match[1].trim().split(/\s+/).filter(Boolean) : [];
}

// The desktop's output for a command line, on a fresh store.
function runDesktop(args) {
  const dataDir = fs.mkdtempSync(path.join(work, "desktop-"));
  return execFileSync(desktop, ["--headless", "--data-dir", dataDir, ...args],
                      { cwd: dataDir, encoding: "utf8", env: { ...process.env, LANG: "C.UTF-8" }, maxBuffer: 64 << 20 });
}

// The page's printed output once its run has ended; fails on a non-zero exit.
async function runPage(args, { script = null, width = SIZE.width, height = SIZE.height, context = null } = {}) {
  const { page, context: ctx } = await openGame(browser, server.url, { query: query(args, script), width, height, context });
  const code = await waitForExit(page, 240000);
  assert.equal(code, 0, "the page's run failed:\n" + page.consoleLines.join("\n"));
  const output = await page.evaluate(() => window.tankwaves.output.join("\n") + "\n");
  return { page, context: ctx, output };
}

for (const name of PLAYED) {
  test(`scenario ${name}: the page's store and interface dumps equal the desktop's`, { timeout: 300000 }, async () => {
    const file = path.join(scenarios, name + ".txt");
    const args = [...RUN, ...scenarioOptions(file), "--dump-store", "--dump-ui"];
    const expected = runDesktop([...args, "--size", `${SIZE.width}x${SIZE.height}`, "--replay", file]);
    const { context, output } = await runPage(args, { script: `/scenarios/${name}.txt` });
    await context.close();
    assert.ok(expected.split("\n").length > 10, "the desktop printed no dumps");
    assert.equal(output, expected);
  });
}

// ---- pictures ---------------------------------------------------------------------------
// Both pictures are decoded and compared by the browser itself (no image library needed).
// A pixel of one picture matches when a pixel of the other, at the same place or one pixel
// away, is within 24 of 255 in every channel; the pictures match when at most 0.5% of the
// pixels (counted both ways) find no match. Why a tolerance at all: the page draws with WebGL
// (SDL's GLES2 renderer: the GPU's rules place the edges of scaled pixel art) and the
// desktop's headless picture with SDL's software renderer, and the page's SDL_ttf is built
// without HarfBuzz (kerning); so edges land up to a pixel apart and blend a little
// differently, while the layout, the colours and every object agree. A missing or moved
// object, a wrong colour or text fails it.
const CHANNEL_TOLERANCE = 24;
const PIXEL_SHARE = 0.005;

async function compareImages(page, pngA, pngB) {
  return page.evaluate(async (a, b, tolerance) => {
    const load = (b64) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = reject;
      image.src = "data:image/png;base64," + b64;
    });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    if (ia.width !== ib.width || ia.height !== ib.height) return { size: [ia.width, ia.height, ib.width, ib.height] };
    const w = ia.width, h = ia.height;
    const pixels = (image) => {
      const canvas = document.createElement("canvas");
      canvas.width = w;
      canvas.height = h;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, w, h).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    const near = (p, i, q, j) => Math.abs(p[i] - q[j]) <= tolerance && Math.abs(p[i + 1] - q[j + 1]) <= tolerance &&
                                 Math.abs(p[i + 2] - q[j + 2]) <= tolerance;
    const unmatched = (p, q) => {
      let count = 0;
      for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
          const i = (y * w + x) * 4;
          let found = false;
          for (let dy = -1; dy <= 1 && !found; dy++) {
            for (let dx = -1; dx <= 1 && !found; dx++) {
              const xx = x + dx, yy = y + dy;
              if (xx >= 0 && yy >= 0 && xx < w && yy < h && near(p, i, q, (yy * w + xx) * 4)) found = true;
            }
          }
          if (!found) count++;
        }
      }
      return count;
    };
    return { share: (unmatched(pa, pb) + unmatched(pb, pa)) / (2 * w * h) };
  }, pngA.toString("base64"), pngB.toString("base64"), CHANNEL_TOLERANCE);
}

const PICTURES = [
  { name: "menu", args: ["--frames", "30"], script: null },
  // A battle a few seconds in: the classic level 1 through the menus, then driving and firing.
  { name: "battle", args: ["--frames", "400"], script: "battle.txt",
    text: "wait 2\nclick PLAY GAMES\nwait 2\nclick PLAY CLASSIC LEVELS\nwait 2\nclick #Level1\nwait 30\n" +
          "key down up\nwait 40\nkey up up\nkey press space\nwait 20\nkey down left\nwait 30\nkey up left\n" },
];

for (const picture of PICTURES) {
  test(`the page's ${picture.name} looks like the desktop's --screenshot`, { timeout: 120000 }, async () => {
    const width = 1280, height = 720;
    let scriptUrl = null, scriptFile = null;
    if (picture.script) {
      scriptFile = path.join(work, picture.script);
      fs.writeFileSync(scriptFile, picture.text);
      scriptUrl = `/work/${picture.script}`;
    }
    const desktopShot = path.join(shots, `${picture.name}-desktop.png`);
    runDesktop([...RUN, "--size", `${width}x${height}`, ...picture.args, ...(scriptFile ? ["--replay", scriptFile] : []),
                "--screenshot", desktopShot]);
    const { page, context } = await runPage([...RUN, ...picture.args], { script: scriptUrl, width, height });
    // The page's own fullscreen button is no part of the game's picture.
    await page.evaluate(() => { document.getElementById("fullscreen").style.display = "none"; });
    const webShot = await page.screenshot({ type: "png" });
    fs.writeFileSync(path.join(shots, `${picture.name}-web.png`), webShot);
    const result = await compareImages(page, webShot, fs.readFileSync(desktopShot));
    await context.close();
    assert.equal(result.size, undefined, `the pictures differ in size: ${result.size}`);
    console.log(`# ${picture.name}: ${(result.share * 100).toFixed(3)}% of the pixels unmatched`);
    assert.ok(result.share <= PIXEL_SHARE, `${(result.share * 100).toFixed(2)}% of the pixels differ`);
  });
}

// ---- the page as a player has it -----------------------------------------------------------
// The rows of a dump as arrays of fields.
const rows = (text) => text.split("\n").filter(Boolean).map((line) => line.split("\t"));

async function uiRows(page) {
  return rows(await page.evaluate(() => window.tankwaves.dump("ui")));
}

// The centre of the first shown, usable control whose path ends in /NAME or whose value is
// the caption, in CSS pixels (the dump is in screen pixels).
async function controlCentre(page, { name, caption }) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const row = (await uiRows(page)).find((r) => r[2] === "1" && r[3] === "1" && (r[1] === "button" || r[1] === "toggle") &&
                                               (name ? r[0].endsWith("/" + name) : r[8] === caption));
  if (!row) return null;
  return { x: (Number(row[4]) + Number(row[6]) / 2) / ratio, y: (Number(row[5]) + Number(row[7]) / 2) / ratio };
}

async function waitForControl(page, what, timeoutMs = 15000) {
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: timeoutMs });
  const end = Date.now() + timeoutMs;
  for (;;) {
    const centre = await controlCentre(page, what);
    if (centre) return centre;
    if (Date.now() > end) throw new Error("no control " + JSON.stringify(what));
    await new Promise((r) => setTimeout(r, 100));
  }
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Real touch events through the browser (the DevTools protocol), fingers by id.
async function touch(session, type, points) {
  await session.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function tap(page, session, what) {
  const centre = await waitForControl(page, what);
  await touch(session, "touchStart", [{ ...centre, id: 1 }]);
  await pause(120);
  await touch(session, "touchEnd", []);
  await pause(400);
}

function player(sceneText) {
  const row = rows(sceneText).find((r) => r[0] === "Player");
  return row && { x: Number(row[4]), y: Number(row[5]) };
}

// A phone held sideways, as the battle screen wants it.
test("on a phone, fingers play: one holds the pad while another fires", { timeout: 120000 }, async () => {
  const { page, context } = await openGame(browser, server.url,
                                           { width: 844, height: 390, isMobile: true, hasTouch: true });
  const session = await page.createCDPSession();
  await tap(page, session, { caption: "PLAY GAMES" });
  await tap(page, session, { caption: "PLAY CLASSIC LEVELS" });
  await tap(page, session, { name: "Level1" });
  const up = await waitForControl(page, { name: "MoveUpButton" });
  const fire = await waitForControl(page, { name: "FireButton" });
  await pause(1500);  // the tank appears
  const before = player(await page.evaluate(() => window.tankwaves.dump("scene")));
  assert.ok(before, "no player tank");
  await touch(session, "touchStart", [{ ...up, id: 1 }]);
  await pause(600);
  await touch(session, "touchStart", [{ ...up, id: 1 }, { ...fire, id: 2 }]);
  let bullet = false;
  for (let n = 0; n < 20 && !bullet; n++) {
    await pause(50);
    bullet = rows(await page.evaluate(() => window.tankwaves.dump("scene"))).some((r) => r[0] === "PlayerBullet");
  }
  const held = player(await page.evaluate(() => window.tankwaves.dump("scene")));
  await touch(session, "touchEnd", []);
  fs.writeFileSync(path.join(shots, "phone-battle-touch.png"), await page.screenshot({ type: "png" }));
  await context.close();
  assert.ok(bullet, "the second finger fired no bullet");
  assert.ok(held.y > before.y + 0.5, `the first finger did not drive the tank up: ${before.y} -> ${held.y}`);
});

test("the canvas fills the page, follows its resizes and scales by the device's pixel ratio", { timeout: 60000 }, async () => {
  const { page, context } = await openGame(browser, server.url, { width: 1280, height: 720, deviceScaleFactor: 2 });
  const size = () => page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  await page.waitForFunction(() => document.getElementById("canvas").width === 2560, { timeout: 20000 });
  assert.deepEqual(await size(), [2560, 1440]);
  await page.setViewport({ width: 900, height: 700, deviceScaleFactor: 2 });
  await page.waitForFunction(() => document.getElementById("canvas").width === 1800, { timeout: 10000 });
  assert.deepEqual(await size(), [1800, 1400]);
  // The game lays its screen out for the new size: the menu's buttons are inside it.
  await pause(300);
  const play = await controlCentre(page, { caption: "PLAY GAMES" });
  assert.ok(play && play.x > 0 && play.x < 900 && play.y > 0 && play.y < 700, JSON.stringify(play));
  // The tab shows the game's name and its own icon (drawn by the game: a PNG made in the page).
  assert.equal(await page.title(), "Tank Waves");
  const icon = await page.evaluate(async () => {
    const href = document.getElementById("icon").href;
    const bytes = new Uint8Array(await (await fetch(href)).arrayBuffer());
    return { href, png: Array.from(bytes.slice(1, 4)).map((b) => String.fromCharCode(b)).join("") };
  });
  assert.match(icon.href, /^blob:/);
  assert.equal(icon.png, "PNG");
  await context.close();
});

// A controller through the browser's Gamepad API: a pad of the standard layout, faked in the
// page (fakePad), moves the menu's focus and presses the control.
test("a game controller drives the menus", { timeout: 60000 }, async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await fakePad(page);
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.text()));
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: 30000 });
  await pause(300);
  await page.evaluate(() => window.connectPad());
  await pause(300);
  assert.equal(await controlCentre(page, { name: "ClassicLevelsButton" }), null);
  // The menu opens on PLAY GAMES: d-pad down to UPGRADE TANK, up back again, then A.
  for (const button of [13, 12, 0]) {
    await page.evaluate((b) => window.setPadButton(b, true), button);
    await pause(200);
    await page.evaluate((b) => window.setPadButton(b, false), button);
    await pause(300);
  }
  const onPlayPage = await controlCentre(page, { name: "ClassicLevelsButton" });
  await context.close();
  assert.ok(page.consoleLines.some((line) => line.includes("game controller connected")), page.consoleLines.join("\n"));
  assert.ok(onPlayPage, "the controller did not open the play page");
});

// Browsers start a page's sound suspended until the player does something. Headless Chromium
// does not enforce that, so the test suspends the sound itself, as a browser would have it.
test("sound starts with the first key, without any message box", { timeout: 60000 }, async () => {
  const { page, context } = await openGame(browser, server.url, { width: 800, height: 450 });
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun && Module.SDL2 && Module.SDL2.audioContext,
                             { timeout: 30000 });
  await page.evaluate(() => {
    window.dialogs = 0;
    window.alert = window.confirm = window.prompt = () => { window.dialogs++; };
    return Module.SDL2.audioContext.suspend();
  });
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "suspended");
  await page.keyboard.press("Shift");
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.dialogs), 0);
  await context.close();
});

test("F11 and the corner button toggle fullscreen", { timeout: 60000 }, async () => {
  const { page, context } = await openGame(browser, server.url, { width: 800, height: 450 });
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: 30000 });
  const full = () => page.evaluate(() => document.fullscreenElement !== null);
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  assert.equal(await full(), true);
  await context.close();
});

// Pictures for a person to look at: 16:9 and a phone held upright, menu and battle, English
// and Japanese (build/web-shots/view-*.png).
test("views for a person: 16:9 and phone portrait, menu and battle, in English and Japanese", { timeout: 240000 }, async () => {
  fs.writeFileSync(path.join(work, "to-battle.txt"),
                   "wait 2\nclick #PlayGamesButton\nwait 2\nclick #ClassicLevelsButton\nwait 2\nclick #Level1\nwait 90\n");
  fs.writeFileSync(path.join(work, "japanese-battle.txt"),
                   "wait 1\nset-store LoadLanguage string JA\nwait 1\nquit\n");
  const views = [{ name: "wide", width: 1280, height: 720, scale: 1 },
                 { name: "phone", width: 390, height: 844, scale: 3, isMobile: true, hasTouch: true }];
  for (const language of ["en", "ja"]) {
    for (const view of views) {
      const context = await browser.createBrowserContext();
      if (language === "ja") {
        const set = await runPage(["--frames", "600"], { script: "/work/japanese-battle.txt", width: 400, height: 300, context });
        await set.page.evaluate(() => window.tankwaves.storeSaved());
        await set.page.close();
      }
      for (const [screen, args, script] of [["menu", ["--frames", "60"], null], ["battle", [], "/work/to-battle.txt"]]) {
        const { page } = await openGame(browser, server.url, { query: query(args, script), width: view.width, height: view.height,
                                                               deviceScaleFactor: view.scale, isMobile: view.isMobile,
                                                               hasTouch: view.hasTouch, context });
        assert.equal(await waitForExit(page, 60000), 0, `${view.name} ${screen} ${language}:\n` + page.consoleLines.join("\n"));
        await pause(300);  // a font fetched on demand draws in the next frames
        const file = path.join(shots, `view-${view.name}-${screen}-${language}.png`);
        fs.writeFileSync(file, await page.screenshot({ type: "png" }));
        const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
        assert.deepEqual(canvas, [view.width * view.scale, view.height * view.scale]);
        await page.close();
      }
      await context.close();
    }
  }
});

// ---- the game's EXIT --------------------------------------------------------------------------
// A controller of the standard layout, faked in the page before it loads (headless Chromium has
// no devices): window.setPadButton(n, down) presses and lets go of its buttons.
async function fakePad(page) {
  await page.evaluateOnNewDocument(() => {
    const pad = { id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard", timestamp: 1,
                  axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad, null, null, null];
    window.setPadButton = (n, down) => {
      pad.buttons[n] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp++;
    };
    window.setPadAxis = (n, value) => {
      pad.axes[n] = value;
      pad.timestamp++;
    };
    window.connectPad = () => {
      const event = new Event("gamepadconnected");
      event.gamepad = pad;
      window.dispatchEvent(event);
    };
  });
}

// A press of the mouse on a control of the game.
async function clickControl(page, what) {
  const centre = await waitForControl(page, what);
  await page.mouse.move(centre.x, centre.y);
  await page.mouse.down();
  await pause(120);
  await page.mouse.up();
  await pause(400);
}

// A controller whose stick is pushed all the way in one step (the browser reports an axis only
// when it moves, so the game hears nothing before the push) drives from that first push.
test("a controller's stick drives the tank from its first push", { timeout: 120000 }, async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await fakePad(page);
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await waitForControl(page, { caption: "PLAY GAMES" }, 30000);
  await page.evaluate(() => window.connectPad());
  await clickControl(page, { caption: "PLAY GAMES" });
  await clickControl(page, { caption: "PLAY CLASSIC LEVELS" });
  await clickControl(page, { name: "Level1" });
  await waitForControl(page, { name: "FireButton" });
  await pause(1500);  // the tank appears
  const before = player(await page.evaluate(() => window.tankwaves.dump("scene")));
  assert.ok(before, "no player tank");
  await page.evaluate(() => window.setPadAxis(1, -1));  // the left stick up
  await pause(600);
  const held = player(await page.evaluate(() => window.tankwaves.dump("scene")));
  await page.evaluate(() => window.setPadAxis(1, 0));
  await pause(300);
  const after = player(await page.evaluate(() => window.tankwaves.dump("scene")));
  await pause(300);
  const still = player(await page.evaluate(() => window.tankwaves.dump("scene")));
  await context.close();
  assert.ok(held.y > before.y + 0.5, `the first push did not drive the tank up: ${before.y} -> ${held.y}`);
  assert.ok(Math.abs(still.y - after.y) < 0.05, `the tank went on after the stick was let go: ${after.y} -> ${still.y}`);
});

const endedPage = (page) => page.evaluate(() => ({
  notice: document.getElementById("notice").style.display, stage: document.getElementById("stage").style.display,
  text: document.getElementById("notice-text").textContent, button: document.getElementById("notice-button").textContent,
  focused: document.activeElement && document.activeElement.id, exitCode: window.tankwaves.exitCode,
}));

test("EXIT leads to a page that says the game has ended; its button, by mouse, key or controller, starts it again", { timeout: 180000 }, async () => {
  const presses = {
    mouse: (page) => page.click("#notice-button"),
    key: (page) => page.keyboard.press("Enter"),
    controller: async (page) => {
      await page.evaluate(() => window.setPadButton(0, true));
      await pause(200);
      await page.evaluate(() => window.setPadButton(0, false));
    },
  };
  for (const [how, press] of Object.entries(presses)) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.consoleLines = [];
    page.on("console", (message) => page.consoleLines.push(message.type() + ": " + message.text()));
    await fakePad(page);
    await page.setViewport({ width: 1280, height: 720 });
    await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
    // The menu's EXIT, as the desktop has it, pressed with the mouse, and its question's YES.
    for (const name of ["ExitButton", "YesButton"]) {
      const control = await waitForControl(page, { name }, 30000);
      await page.mouse.move(control.x, control.y);
      await page.mouse.down();
      await pause(150);
      await page.mouse.up();
      await pause(300);
    }
    await page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 10000 });
    assert.deepEqual(await endedPage(page), { notice: "flex", stage: "none", text: "The game has ended.", button: "Start again",
                                              focused: "notice-button", exitCode: 0 }, how);
    await Promise.all([page.waitForNavigation({ waitUntil: "load", timeout: 20000 }), press(page)]);
    assert.ok(await waitForControl(page, { caption: "PLAY GAMES" }, 30000), `${how}: the game did not start again`);
    await context.close();
  }
});

test("the ended page speaks the game's language, and the store keeps the last writes before EXIT", { timeout: 120000 }, async () => {
  fs.writeFileSync(path.join(work, "german-exit.txt"),
                   "wait 1\nset-store LoadLanguage string DE\nset-store ExitCheck int 5\nwait 1\nclick #ExitButton\nwait 2\nclick #YesButton\nwait 600\n");
  const { page, context } = await openGame(browser, server.url, { query: query([], "/work/german-exit.txt"), width: 800, height: 450 });
  assert.equal(await waitForExit(page, 30000), 0, page.consoleLines.join("\n"));
  await page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 10000 });
  const shown = await endedPage(page);
  assert.equal(shown.text, "Das Spiel ist beendet.");
  assert.equal(shown.button, "Neu starten");
  await page.evaluate(() => window.tankwaves.storeSaved());
  const dump = await storeDumpAfterReload(page);
  assert.match(dump, /^ExitCheck\tint\t5$/m);
  assert.match(dump, /^LoadLanguage\tstring\tDE$/m);
  await context.close();
});

test("a lost WebGL context stops the game and offers a reload that brings it back", { timeout: 120000 }, async () => {
  fs.writeFileSync(path.join(work, "before-loss.txt"), "wait 1\nset-store LossCheck int 9\nwait 1\n");
  const { page, context } = await openGame(browser, server.url, { query: query([], "/work/before-loss.txt"), width: 800, height: 450 });
  assert.equal(await waitForExit(page, 30000), 0);
  await page.evaluate(() => window.tankwaves.storeSaved());
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await waitForControl(page, { caption: "PLAY GAMES" }, 30000);
  const lost = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
    const loser = gl && gl.getExtension("WEBGL_lose_context");
    if (!loser) return false;
    loser.loseContext();
    return true;
  });
  assert.ok(lost, "the page's WebGL context could not be lost on purpose");
  await page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 10000 });
  const shown = await page.evaluate(() => ({ text: document.getElementById("notice-text").textContent,
                                             button: document.getElementById("notice-button").textContent,
                                             stage: document.getElementById("stage").style.display,
                                             lost: window.tankwaves.contextLost }));
  assert.deepEqual(shown, { text: "The picture was lost: the browser took the graphics away from the page.", button: "Reload",
                            stage: "none", lost: true });
  await Promise.all([page.waitForNavigation({ waitUntil: "load", timeout: 20000 }), page.keyboard.press("Enter")]);
  await waitForControl(page, { caption: "PLAY GAMES" }, 30000);
  assert.match(await page.evaluate(() => window.tankwaves.dump("store")), /^LossCheck\tint\t9$/m);
  const drawn = await page.evaluate(() => window.tankwaves.firstFrameMs !== null && !window.tankwaves.contextLost);
  await context.close();
  assert.ok(drawn, "the reloaded page did not draw");
});

// ---- the idle page --------------------------------------------------------------------------
// The menu left alone: the loop falls asleep and asks for no animation frame; a key wakes it and
// the first frame after the wake draws the key's effect; left alone again, the demo still starts
// 30 seconds after the key, the time the loop slept run first.
test("the idle menu asks for no animation frame; a key draws within a frame of the wake; the demo still comes", { timeout: 120000 }, async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    window.animationFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => { window.animationFrames++; return request(callback); };
  });
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await waitForControl(page, { caption: "PLAY GAMES" }, 30000);
  await page.waitForFunction(() => window.tankwaves.asleep, { timeout: 10000 });
  const loop = () => page.evaluate(() => ({ requested: window.animationFrames, frames: window.tankwaves.frames,
                                            drawn: window.tankwaves.lastDrawnFrame, asleep: window.tankwaves.asleep,
                                            wakeFrame: window.tankwaves.wakeFrame }));
  const asleep = await loop();
  await pause(2000);
  assert.deepEqual(await loop(), asleep, "the idle menu went on running frames");

  await page.keyboard.press("ArrowDown");  // the focus comes onto the first control
  const pressed = Date.now();
  await page.waitForFunction((before) => window.tankwaves.lastDrawnFrame > before, { timeout: 5000 }, asleep.drawn);
  const woken = await loop();
  assert.equal(woken.wakeFrame, asleep.frames);
  assert.equal(woken.drawn, woken.wakeFrame + 1, "the first frame after the wake did not draw the key's effect");

  await page.waitForFunction(() => window.tankwaves.asleep, { timeout: 10000 });
  await page.waitForFunction(() => window.tankwaves.dump("ui").includes("PRESS ANY KEY"), { timeout: 45000, polling: 250 });
  const seconds = (Date.now() - pressed) / 1000;
  await context.close();
  assert.ok(seconds > 29 && seconds < 33, `the demo started ${seconds.toFixed(1)} s after the key`);
});

// ---- the store in the browser's storage ---------------------------------------------------
test("a key written before a reload is there after it", { timeout: 120000 }, async () => {
  fs.writeFileSync(path.join(work, "write.txt"), "wait 2\nset-store ReloadCheck string kept over a reload\nwait 2\nquit\n");
  const first = await runPage(["--frames", "600"], { script: "/work/write.txt", width: 800, height: 450 });
  await first.page.evaluate(() => window.tankwaves.storeSaved());
  assert.equal(await first.page.evaluate(() => window.tankwaves.syncFailures), 0);
  // The page again, without the script: its store can only come from the browser's storage.
  await first.page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await first.page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: 30000 });
  const dump = await first.page.evaluate(() => window.tankwaves.dump("store"));
  assert.match(dump, /^ReloadCheck\tstring\tkept over a reload$/m);
  await first.context.close();
});

test("a tab closed right after a write keeps the write", { timeout: 120000 }, async () => {
  fs.writeFileSync(path.join(work, "close.txt"), "wait 1\nset-store CloseCheck int 7\nquit\n");
  for (let n = 0; n < 3; n++) {
    const { page, context } = await openGame(browser, server.url, { query: query([], "/work/close.txt"), width: 800, height: 450 });
    assert.equal(await waitForExit(page, 30000), 0);
    await page.close();  // no waiting for the copy to the browser's storage
    const again = await context.newPage();
    await again.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
    await again.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: 30000 });
    assert.match(await again.evaluate(() => window.tankwaves.dump("store")), /^CloseCheck\tint\t7$/m);
    await context.close();
  }
});

test("a second tab with the game says it is already open and does not start", { timeout: 60000 }, async () => {
  const one = await openGame(browser, server.url, { query: query(["--frames", "100000"]), width: 800, height: 450 });
  await one.page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, { timeout: 30000 });
  const two = await openGame(browser, server.url, { query: query(["--frames", "100000"]), width: 800, height: 450,
                                                     context: one.context });
  await two.page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 20000 });
  const notice = await two.page.evaluate(() => document.getElementById("notice").textContent);
  assert.match(notice, /already open/);
  assert.equal(await two.page.evaluate(() => Module.calledRun === true), false);
  await one.context.close();
});

test("the address cannot make the game write files or play another site's script", { timeout: 60000 }, async () => {
  for (const q of [query(["--screenshot", "/store/store.sqlite3"]), query(["--frames", "5", "--data-dir", "/tmp"]),
                   query([], "http://localhost:9/evil.txt")]) {
    const { page, context } = await openGame(browser, server.url, { query: q, width: 800, height: 450 });
    await page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 20000 });
    assert.match(await page.evaluate(() => document.getElementById("notice").textContent), /does not take/);
    assert.equal(await page.evaluate(() => Module.calledRun === true), false);
    await context.close();
  }
});

// A script that, once played, leaves its mark in the store.
const MARKING_SCRIPT = "wait 1\nset-store Coins int 777\nwait 1\nquit\n";

async function storeDumpAfterReload(page) {
  await page.goto(`${server.url}/tankwaves.html${query(["--frames", "3", "--dump-store"])}`, { waitUntil: "load" });
  assert.equal(await waitForExit(page, 30000), 0);
  return page.evaluate(() => window.tankwaves.output.join("\n"));
}

test("a script behind a redirect is not played, wherever the redirect leads", { timeout: 120000 }, async () => {
  const elsewhere = fs.mkdtempSync(path.join(work, "elsewhere-"));
  fs.writeFileSync(path.join(elsewhere, "mark.txt"), MARKING_SCRIPT);
  fs.writeFileSync(path.join(work, "mark.txt"), MARKING_SCRIPT);
  const other = await serve({ "/": elsewhere });  // another port: another site
  try {
    for (const target of [`${other.url}/mark.txt`, "/work/mark.txt"]) {
      const { page, context } = await openGame(browser, server.url,
                                               { query: query([], `/go?to=${encodeURIComponent(target)}`), width: 800, height: 450 });
      await page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 20000 });
      assert.match(await page.evaluate(() => document.getElementById("notice-text").textContent), /Cannot load the input script/);
      assert.equal(await page.evaluate(() => Module.calledRun === true), false, target);
      assert.doesNotMatch(await storeDumpAfterReload(page), /^Coins\tint\t777$/m, target);
      await context.close();
    }
    // The same script straight from the page's own site is played: the mark is what the
    // refused ones would have left.
    const { page, context } = await openGame(browser, server.url, { query: query([], "/work/mark.txt"), width: 800, height: 450 });
    assert.equal(await waitForExit(page, 30000), 0);
    await page.evaluate(() => window.tankwaves.storeSaved());
    assert.match(await storeDumpAfterReload(page), /^Coins\tint\t777$/m);
    await context.close();
  } finally {
    await other.close();
  }
});

// A script from the page's own site writes its files in /script-files; a file aimed at the
// store's folder (or anywhere else) stops the script with the reason, and the store stays whole.
test("a script's files go to a folder of their own and never into the store", { timeout: 180000 }, async () => {
  const refusals = [["/store/store.sqlite3-wal", /in the store's folder \/store/], ["../store/store.sqlite3", /in the store's folder/],
                    ["/store/new.png", /in the store's folder/], ["/tmp/elsewhere.png", /writes its files in \/script-files only/]];
  for (const [target, reason] of refusals) {
    fs.writeFileSync(path.join(work, "files.txt"), "wait 1\nset-store Kept string yes\nwait 2\nscreenshot shot.png\n" +
                                                  "dump-store dump.txt\nwait 1\nscreenshot " + target + "\nwait 1\nquit\n");
    const { page, context } = await openGame(browser, server.url, { query: query([], "/work/files.txt"), width: 800, height: 450 });
    assert.equal(await waitForExit(page, 30000), 1, target + "\n" + page.consoleLines.join("\n"));
    assert.ok(page.consoleLines.some((line) => line.startsWith("error: tankwaves: ") &&
                                               line.includes("line 7: cannot write " + target + ": ") && reason.test(line)),
              page.consoleLines.join("\n"));
    const files = await page.evaluate(() => ({ placed: Module.FS.readdir("/script-files").sort(),
                                               store: Module.FS.readdir("/store").sort(),
                                               dump: Module.FS.readFile("/script-files/dump.txt", { encoding: "utf8" }) }));
    assert.deepEqual(files.placed, [".", "..", "dump.txt", "shot.png"]);
    assert.deepEqual(files.store.filter((f) => !f.startsWith("store.sqlite3")), [".", ".."], target);
    assert.match(files.dump, /^Kept\tstring\tyes$/m);
    await page.evaluate(() => window.tankwaves.storeSaved());
    const again = await storeDumpAfterReload(page);
    assert.match(again, /^Kept\tstring\tyes$/m, `the store did not survive ${target}:\n${page.consoleLines.join("\n")}`);
    await context.close();
  }
});

// The desktop's reason for a bad command line: the first line it prints.
function desktopRefusal(args) {
  const run = spawnSync(desktop, ["--headless", ...args], { encoding: "utf8", env: { ...process.env, LANG: "C.UTF-8" } });
  assert.equal(run.status, 2, run.stderr);
  return run.stderr.split("\n")[0].replace(/^tankwaves: /, "");
}

test("a bad option value shows the desktop's reason on the page and ends with exit code 2", { timeout: 120000 }, async () => {
  for (const args of [["--scene", "99"], ["--fixed-dt", "0"], ["--fixed-dt", "nan"], ["--frames", "-1"],
                      ["--seed", "7".repeat(5000)]]) {
    const reason = desktopRefusal(args);
    const { page, context } = await openGame(browser, server.url, { query: query(args), width: 800, height: 450 });
    assert.equal(await waitForExit(page, 30000), 2, args[0]);
    const shown = await page.evaluate(() => ({ notice: document.getElementById("notice").style.display,
                                               stage: document.getElementById("stage").style.display,
                                               text: document.getElementById("notice-text").textContent }));
    await context.close();
    assert.equal(shown.notice, "flex", args[0]);
    assert.equal(shown.stage, "none", args[0]);
    assert.equal(shown.text, "The game cannot start: " + reason);
  }
});

// Storage that the browser lacks or refuses, faked before the page loads: the game runs on a
// store in memory, and the page says that progress will not be saved.
const STORAGE_FAULTS = {
  "no IndexedDB": () => Object.defineProperty(window, "indexedDB", { get: () => undefined, configurable: true }),
  "IndexedDB refused": () => Object.defineProperty(window, "indexedDB", {
    get: () => { throw new DOMException("The operation is insecure.", "SecurityError"); }, configurable: true }),
  "opening throws": () => {
    IDBFactory.prototype.open = () => { throw new DOMException("The operation is insecure.", "SecurityError"); };
  },
  "opening fails later": () => {
    IDBFactory.prototype.open = () => {
      const request = {};
      setTimeout(() => {
        request.error = new DOMException("A mutation operation was attempted on a database that did not allow mutations.",
                                         "InvalidStateError");
        if (request.onerror) request.onerror({ preventDefault() {} });
      }, 10);
      return request;
    };
  },
};

test("without usable browser storage the game runs and the page says progress will not be saved", { timeout: 120000 }, async () => {
  fs.writeFileSync(path.join(work, "memory.txt"), "wait 1\nset-store MemoryCheck int 3\nwait 2\nexpect-store MemoryCheck 3\nwait 1\nquit\n");
  for (const [fault, install] of Object.entries(STORAGE_FAULTS)) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.consoleLines = [];
    page.on("console", (message) => page.consoleLines.push(message.type() + ": " + message.text()));
    page.on("pageerror", (error) => page.consoleLines.push("pageerror: " + error.message));
    await page.evaluateOnNewDocument(install);
    await page.setViewport({ width: 800, height: 450 });
    await page.goto(`${server.url}/tankwaves.html${query([], "/work/memory.txt")}`, { waitUntil: "load" });
    assert.equal(await waitForExit(page, 30000), 0, `${fault}:\n${page.consoleLines.join("\n")}`);
    const shown = await page.evaluate(() => ({ banner: !document.getElementById("banner").hidden, lost: window.tankwaves.storageLost,
                                               text: document.getElementById("banner").textContent,
                                               drawn: window.tankwaves.firstFrameMs !== null }));
    await page.evaluate(() => window.tankwaves.storeSaved());  // answers at once: nothing to copy
    await context.close();
    assert.deepEqual(shown, { banner: true, lost: true, drawn: true,
                              text: "Progress will not be saved: this browser does not let the page keep its data." }, fault);
    assert.ok(!page.consoleLines.some((line) => line.startsWith("pageerror")), `${fault}:\n${page.consoleLines.join("\n")}`);
  }
});

test("the console gets each log line at its level, and no touch handler cancels a touch that cannot be", { timeout: 60000 }, async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.type() + ": " + message.text()));
  // Counts every attempt to cancel a touch event that the browser marked as not cancelable.
  await page.evaluateOnNewDocument(() => {
    window.uncancelableCancels = 0;
    const original = Event.prototype.preventDefault;
    Event.prototype.preventDefault = function () {
      if (this.type.startsWith("touch") && !this.cancelable) window.uncancelableCancels++;
      original.call(this);
    };
  });
  await page.setViewport({ width: 1280, height: 720, isMobile: true, hasTouch: true });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  const play = await waitForControl(page, { caption: "PLAY GAMES" }, 30000);
  // A tap of touches sent as not cancelable, as a browser sends them while it scrolls.
  await page.evaluate(async ({ x, y }) => {
    const canvas = document.getElementById("canvas");
    const send = (type, touches) => {
      const touch = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y });
      canvas.dispatchEvent(new TouchEvent(type, { cancelable: false, bubbles: true, touches: touches ? [touch] : [],
                                                  targetTouches: touches ? [touch] : [], changedTouches: [touch] }));
    };
    send("touchstart", true);
    await new Promise((r) => setTimeout(r, 120));
    send("touchend", false);
  }, play);
  const next = await waitForControl(page, { name: "ClassicLevelsButton" }, 5000);
  const cancels = await page.evaluate(() => window.uncancelableCancels);
  await context.close();
  assert.ok(next, "the touches were not played");
  assert.equal(cancels, 0);
  const lines = page.consoleLines.filter((line) => /^\w+: (INFO|WARN|ERROR): /.test(line));
  assert.ok(lines.some((line) => line.startsWith("info: INFO: store: opened")), page.consoleLines.join("\n"));
  for (const line of lines) {
    const [type, level] = line.split(": ");
    assert.equal(type, { INFO: "info", WARN: "warn", ERROR: "error" }[level], line);
  }
});

test("?level= opens the battle on a shared level code, writes no slot, and says why a bad code is refused", { timeout: 120000 }, async () => {
  // Classic level 1 as a level code (README, "Level codes").
  const code = "1.X47NF3PSPVQ6T9BEWVDVKD4NQEF6VQ7195DSTTQDTCM23SCBHGQDN9Y8VFA7PQHVCECSPJAVQ6VEWV95DVKDQEDMJPW5QEA108YT9Q";
  const args = ["--frames", "120", "--seed", "3", "--fixed-dt", "0.0166667", "--dump-scene", "--dump-store"];
  const p = new URLSearchParams();
  for (const a of args) p.append("arg", a);
  p.set("level", code);
  const { page, context } = await openGame(browser, server.url, { query: "?" + p.toString(), width: 800, height: 450 });
  assert.equal(await waitForExit(page, 60000), 0, page.consoleLines.join("\n"));
  const output = await page.evaluate(() => window.tankwaves.output.join("\n") + "\n");
  const field = (text) => text.split("\n").filter((line) => /^Board\/[^/\t]*\t/.test(line)).join("\n");
  assert.equal(field(output).split("\n").length, 195);
  assert.equal(field(output), field(runDesktop(["--play-level", code, ...args])));
  assert.doesNotMatch(output, /^Levels\d+\t/m, "no slot written");
  assert.doesNotMatch(output, /^LevelsEditLoad\t/m);
  await context.close();

  const bad = await openGame(browser, server.url, { query: "?level=2." + code.slice(2), width: 800, height: 450 });
  await bad.page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 20000 });
  assert.match(await bad.page.evaluate(() => document.getElementById("notice").textContent),
               /cannot be opened: .*newer version of the game/);
  await bad.context.close();
});

// ---- what the page loads ------------------------------------------------------------------
test("the wasm and the data loaded at start stay under 10 MB, without the Japanese font", { timeout: 60000 }, async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const fetched = [];
  page.on("response", (response) => fetched.push(new URL(response.url()).pathname));
  await page.setViewport({ width: 800, height: 450 });
  await page.goto(`${server.url}/tankwaves.html${query(["--frames", "30"])}`, { waitUntil: "load" });
  await waitForExit(page, 30000);
  await context.close();
  assert.ok(!fetched.some((p) => p.endsWith("ipag.ttf")), "the Japanese font was fetched for an English menu");
  const atStart = ["tankwaves.wasm", "tankwaves.data"];
  for (const file of atStart) assert.ok(fetched.includes("/" + file), `${file} was not loaded`);
  const bytes = atStart.map((f) => fs.statSync(path.join(webDir, f)).size).reduce((a, b) => a + b, 0);
  assert.ok(bytes < 10 * 1000 * 1000, `${bytes} bytes at start`);
});

// What a load costs on the wire, by file: the encoding the server chose and the bytes that came.
async function loadOnTheWire(acceptEncoding) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  if (acceptEncoding) await session.send("Network.setExtraHTTPHeaders", { headers: { "Accept-Encoding": acceptEncoding } });
  const files = {};
  const byId = {};
  session.on("Network.responseReceived", ({ requestId, response }) => {
    const name = new URL(response.url).pathname.slice(1);
    byId[requestId] = name;
    files[name] = { encoding: response.headers["Content-Encoding"] || response.headers["content-encoding"] || "", bytes: 0 };
  });
  session.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    if (byId[requestId]) files[byId[requestId]].bytes = encodedDataLength;
  });
  await page.setViewport({ width: 800, height: 450 });
  await page.goto(`${server.url}/tankwaves.html${query(["--frames", "30"])}`, { waitUntil: "load" });
  const code = await waitForExit(page, 30000);
  await context.close();
  return { code, files };
}

test("the page loads from its precompressed files: at most 2 MB on the wire with brotli", { timeout: 120000 }, async () => {
  const atStart = ["tankwaves.html", "tankwaves.js", "tankwaves.wasm", "tankwaves.data"];
  const wire = {};
  for (const [encoding, accept] of [["br", "br, gzip"], ["gzip", "gzip"], ["", "identity"]]) {
    const { code, files } = await loadOnTheWire(accept);
    assert.equal(code, 0, `the page did not run from ${encoding || "plain"} files`);
    for (const file of atStart) assert.equal(files[file] && files[file].encoding, encoding, `${file} with ${accept}`);
    wire[encoding || "plain"] = atStart.reduce((sum, file) => sum + files[file].bytes, 0);
  }
  console.log(`# on the wire at start: ${wire.plain} bytes plain, ${wire.gzip} with gzip, ${wire.br} with brotli`);
  assert.ok(wire.br <= 2 * 1000 * 1000, `${wire.br} bytes with brotli`);
  assert.ok(wire.br < wire.gzip && wire.gzip < wire.plain, JSON.stringify(wire));
});

test("Japanese texts fetch their font on demand and draw with it", { timeout: 120000 }, async () => {
  fs.writeFileSync(path.join(work, "japanese.txt"), "wait 2\nset-store LoadLanguage string JA\nwait 2\nquit\n");
  const { page, context } = await runPage(["--frames", "600"], { script: "/work/japanese.txt", width: 1280, height: 720 });
  await page.evaluate(() => window.tankwaves.storeSaved());
  // A new page on the same storage starts in Japanese.
  const fetched = [];
  page.on("response", (response) => fetched.push(new URL(response.url()).pathname));
  page.consoleLines.length = 0;
  await page.goto(`${server.url}/tankwaves.html${query(["--frames", "120"])}`, { waitUntil: "load" });
  assert.equal(await waitForExit(page, 60000), 0);
  assert.ok(fetched.includes("/fonts/ipag.ttf"), "the Japanese font was not fetched");
  assert.ok(page.consoleLines.some((line) => line.includes("the Japanese font has arrived")), page.consoleLines.join("\n"));
  assert.ok(!page.consoleLines.some((line) => line.includes("cannot read font")), page.consoleLines.join("\n"));
  fs.writeFileSync(path.join(shots, "menu-ja-web.png"), await page.screenshot({ type: "png" }));
  await context.close();
});
