// The browser build with the leaderboard server: the desktop's tankwaves-server on loopback,
// the page served with a tankwaves-config.json that names it. A battle played in the browser
// (an idle one on classic level 1: the base falls within a minute) is verified by the server,
// ranked first, and the panel says "CONNECTED TO " and "YOU MAX RANK: "; the player's token is
// bytes from crypto.getRandomValues. Without the file, or with one naming no http(s) server, the
// game has no server, and neither the page's address nor a stored address gives it one.
//
//   node --test tests/web/leaderboard_test.mjs      (tools/web_test.sh builds both and sets the paths)
// TANKWAVES_WEB: the page's folder (build/web); TANKWAVES_SERVER: the desktop build's tankwaves-server.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";
import { serve, launch, openGame, query } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webDir = process.env.TANKWAVES_WEB || path.join(root, "build/web");
const serverExe = process.env.TANKWAVES_SERVER || path.join(root, "build/web-desktop/server/tankwaves-server");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tankwaves-web-board-"));

// Waits long enough at the menu for the probe and the battle's nonce, then opens classic level 1
// and leaves the tank alone until the base falls; once the board has the run (and the test has
// had 5 s to read the panel: the watched battle is a world of its own), WATCH it for 20 s and
// leave with a click.
const IDLE_BATTLE = "wait 180\nclick PLAY GAMES\nwait 20\nclick PLAY CLASSIC LEVELS\nwait 20\nclick #Level1\n" +
                    "wait-for 40000 #WatchButton\nwait 300\nclick #WatchButton\nwait 1200\nmouse click 640 360\n" +
                    "wait-for 600 #WatchButton\nwait 40000\n";

let site;           // the page's own server
let config = null;  // what /tankwaves-config.json answers: a string, or null for 404
let board;          // tankwaves-server and its address
let browser;

// tankwaves-server on a free loopback port, allowing the page's origin; resolves once it listens.
function startServer(origin) {
  const child = spawn(serverExe, ["--data-dir", path.join(work, "data"), "--port", "0", "--allow-origin", origin,
                                  "--requests-per-minute", "100000"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.on("error", reject);
    child.on("exit", (code) => reject(new Error("tankwaves-server ended with " + code)));
    readline.createInterface({ input: child.stdout }).on("line", (line) => {
      const match = line.match(/listening on ([\d.]+):(\d+)/);
      if (match) resolve({ child, url: `http://${match[1]}:${match[2]}`, host: `${match[1]}:${match[2]}` });
    });
  });
}

before(async () => {
  const configFile = (request, response) => {
    if (config === null) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": "application/json", "Cache-Control": "no-store" }).end(config);
  };
  const script = (request, response) => {
    response.writeHead(200, { "Content-Type": "text/plain; charset=utf-8" }).end(IDLE_BATTLE);
  };
  site = await serve({ "/": webDir, "/tankwaves-config.json": configFile, "/idle-battle.txt": script });
  board = await startServer(site.url);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
  if (board) {
    board.child.removeAllListeners("exit");
    board.child.kill();
  }
  fs.rmSync(work, { recursive: true, force: true });
});

async function json(address, init) {
  const response = await fetch(address, init);
  return { status: response.status, body: await response.json() };
}

// The label of the interface dump's row whose path ends with `name`, or null.
function label(uiDump, name) {
  const row = uiDump.split("\n").find((line) => line.split("\t")[0].endsWith("/" + name));
  return row ? row.split("\t").pop() : null;
}

function stored(storeDump, key) {
  const row = storeDump.split("\n").find((line) => line.startsWith(key + "\t"));
  return row ? row.split("\t").slice(2).join("\t") : null;
}

// Counts the page's requests to the leaderboard server and keeps the bytes each
// crypto.getRandomValues call gave, before the page's own scripts run.
async function watch(page) {
  await page.evaluateOnNewDocument(() => {
    window.randomFills = [];
    const original = crypto.getRandomValues.bind(crypto);
    crypto.getRandomValues = (array) => {
      const out = original(array);
      window.randomFills.push(Array.from(new Uint8Array(out.buffer, out.byteOffset, out.byteLength)));
      return out;
    };
  });
}

test("a battle played in the browser is verified by the desktop's server, ranked first, the panel says so, and WATCH plays it", { timeout: 300000 }, async () => {
  config = JSON.stringify({ server: board.url + "/" });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await watch(page);
  const submissions = [];
  page.on("request", (request) => {
    if (request.url() === board.url + "/v1/runs" && request.method() === "POST") submissions.push(JSON.parse(request.postData()));
  });
  const accepted = [];
  page.on("response", async (response) => {
    if (response.url() === board.url + "/v1/runs" && response.request().method() === "POST" && response.status() === 202) {
      accepted.push((await response.json()).id);
    }
  });
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.type() + ": " + message.text()));
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${site.url}/tankwaves.html${query([], "/idle-battle.txt")}`, { waitUntil: "load" });

  await page.waitForFunction(() => {
    const ui = window.tankwaves && window.tankwaves.frames > 0 ? window.tankwaves.dump("ui") : "";
    return ui.includes("\tYOU MAX RANK: ") && ui.includes("\tCONNECTED TO ");
  }, { timeout: 240000, polling: 500 });
  const ui = await page.evaluate(() => window.tankwaves.dump("ui"));
  assert.equal(label(ui, "Conected"), "CONNECTED TO " + board.host, page.consoleLines.join("\n"));
  assert.equal(label(ui, "RankText"), "YOU MAX RANK: 1");

  // The server's own word: one run, verified, first on its board, timed by the server's nonce.
  assert.equal(submissions.length, 1);
  assert.equal(accepted.length, 1);
  const run = await json(`${board.url}/v1/runs/${accepted[0]}`);
  assert.equal(run.status, 200);
  assert.equal(run.body.status, "verified", JSON.stringify(run.body));
  assert.equal(run.body.rank, 1);
  assert.equal(run.body.untimed, false);
  assert.equal(run.body.kills, submissions[0].claim.kills);
  assert.equal(run.body.score, submissions[0].claim.score);
  const top = await json(`${board.url}/v1/leaderboards/${submissions[0].board}?top=10`);
  assert.equal(top.body.top.length, 1);
  assert.equal(top.body.top[0].run, accepted[0]);

  // The token is 16 bytes the browser's cryptographic generator gave, and it is the one sent.
  const store = await page.evaluate(() => window.tankwaves.dump("store"));
  const token = stored(store, "PlayerToken");
  assert.match(token, /^[0-9a-f]{32}$/);
  assert.equal(submissions[0].token, token);
  const fills = await page.evaluate(() => window.randomFills);
  const hex = (bytes) => bytes.map((b) => b.toString(16).padStart(2, "0")).join("");
  assert.ok(fills.some((bytes) => bytes.length === 16 && hex(bytes) === token), "the token came from crypto.getRandomValues");
  assert.equal(stored(store, "QueuedRun1"), null, "the sent run left the store");
  assert.equal(stored(store, "LeaderboardServer"), board.url);

  // WATCH on the panel plays the board's best run (this one, fetched back from the server) under
  // its player's name; a click leaves it and the panel is back as it was.
  await page.waitForFunction(() => window.tankwaves.dump("ui").includes("\tBEST RUN: "), { timeout: 60000, polling: 250 });
  assert.equal(label(await page.evaluate(() => window.tankwaves.dump("ui")), "WatchedName"), "BEST RUN: " + submissions[0].name);
  await page.waitForFunction(() => !window.tankwaves.dump("ui").includes("\tBEST RUN: "), { timeout: 60000, polling: 250 });
  assert.equal(label(await page.evaluate(() => window.tankwaves.dump("ui")), "RankText"), "YOU MAX RANK: 1");
  assert.equal(await page.evaluate(() => window.tankwaves.dump("store")), store, "watching left no trace in the store");
  await context.close();
});

test("the server comes from the config file alone: missing, not http(s), or in the address gives none", { timeout: 120000 }, async () => {
  const cases = [
    { name: "no config file", config: null },
    { name: "an address that is not http(s)", config: JSON.stringify({ server: "javascript:alert(1)" }) },
    { name: "an address with credentials", config: JSON.stringify({ server: "http://user:secret@127.0.0.1:9/" }) },
    { name: "not JSON", config: "server=http://127.0.0.1:9" },
  ];
  for (const c of cases) {
    config = c.config;
    const { page, context } = await openGame(browser, site.url);
    const towardServer = [];
    page.on("request", (request) => { if (new URL(request.url()).pathname.startsWith("/v1/")) towardServer.push(request.url()); });
    await page.waitForFunction(() => window.tankwaves && window.tankwaves.frames > 10, { timeout: 60000, polling: 100 });
    await page.evaluate(() => window.tankwaves.storeSaved());
    assert.equal(stored(await page.evaluate(() => window.tankwaves.dump("store")), "LeaderboardServer"), null, c.name);
    assert.deepEqual(towardServer, [], c.name);
    await context.close();
  }
  // Neither the address nor a link's query can set one: --server is refused there.
  config = null;
  const { page, context } = await openGame(browser, site.url, { query: query(["--server", board.url]) });
  await page.waitForFunction(() => document.getElementById("notice").style.display === "flex", { timeout: 30000, polling: 100 });
  assert.match(await page.evaluate(() => document.getElementById("notice-text").textContent), /--server/);
  await context.close();
});

test("a server kept in the store is forgotten when the config file is gone", { timeout: 120000 }, async () => {
  const context = await browser.createBrowserContext();
  config = JSON.stringify({ server: board.url });
  let { page } = await openGame(browser, site.url, { context });
  await page.waitForFunction(() => window.tankwaves && window.tankwaves.frames > 10, { timeout: 60000, polling: 100 });
  await page.evaluate(() => window.tankwaves.storeSaved());
  assert.equal(stored(await page.evaluate(() => window.tankwaves.dump("store")), "LeaderboardServer"), board.url);
  await page.close();
  config = null;
  ({ page } = await openGame(browser, site.url, { context }));
  await page.waitForFunction(() => window.tankwaves && window.tankwaves.frames > 10, { timeout: 60000, polling: 100 });
  assert.equal(stored(await page.evaluate(() => window.tankwaves.dump("store")), "LeaderboardServer"), null);
  await context.close();
});
