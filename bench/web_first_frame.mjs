// How fast the browser build starts and how little it costs when idle, in headless Chromium:
//   - the first frame: from the start of the page's navigation to the end of the game's first
//     frame, over several loads, each in a fresh browser context (nothing cached, an empty
//     store); the median and the spread;
//   - the first frame of the installed app: the same, reloaded in one context once its service
//     worker has stored the build (every file from the worker's cache);
//   - the idle menu (its loop asleep) against a page with an empty canvas and no animation-frame
//     loop, side by side: the main thread's busy time and the renderer's CPU time per second.
//   node bench/web_first_frame.mjs [LOADS]      (bench/web_first_frame.sh builds the page first)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve, launch } from "../tests/web/harness.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const loads = Number(process.argv[2] || 9);
const server = await serve({ "/": process.env.TANKWAVES_WEB || path.join(root, "build/web") });
const browser = await launch();
const median = (values) => { const s = [...values].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const times = [];
for (let n = 0; n < loads; n++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await page.waitForFunction(() => window.tankwaves && window.tankwaves.firstFrameMs !== null, { timeout: 30000 });
  times.push(await page.evaluate(() => window.tankwaves.firstFrameMs));
  await context.close();
}
console.log(`first frame after loading: median ${median(times).toFixed(0)} ms over ${loads} loads ` +
            `(min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})`);

{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null &&
                                   navigator.serviceWorker.controller.state === "activated", { timeout: 60000 });
  const cached = [];
  for (let n = 0; n < loads; n++) {
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.tankwaves && window.tankwaves.firstFrameMs !== null, { timeout: 30000 });
    cached.push(await page.evaluate(() => window.tankwaves.firstFrameMs));
  }
  await context.close();
  console.log(`first frame from the service worker's cache: median ${median(cached).toFixed(0)} ms over ${loads} loads ` +
              `(min ${Math.min(...cached).toFixed(0)}, max ${Math.max(...cached).toFixed(0)})`);
}


// The idle menu against a page with an empty canvas and no animation-frame loop, side by side:
// each page alone in the browser, three stretches of ten seconds each, taken in turn (the
// processes' CPU time comes in steps of 10 ms). Two
// figures per stretch: the page's main thread busy time (DevTools' TaskDuration) and the CPU
// time of the browser's renderer processes, each as a share of the stretch's wall time.
const STRETCH_MS = 10000;
const browserSession = await browser.target().createCDPSession();
const rendererCpu = async () => (await browserSession.send("SystemInfo.getProcessInfo")).processInfo
  .filter((p) => p.type === "renderer").reduce((sum, p) => sum + p.cpuTime, 0);
const empty = await serve({ "/": (request, response) => {
  response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
  response.end('<!doctype html><html><body style="margin:0;background:#000">' +
               '<canvas style="width:100vw;height:100vh;display:block"></canvas></body></html>');
} });

async function idleShares(url, ready) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(url, { waitUntil: "load" });
  await ready(page);
  await new Promise((r) => setTimeout(r, 2000));
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const busy = async () => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const mainBefore = await busy(), cpuBefore = await rendererCpu(), start = Date.now();
  await new Promise((r) => setTimeout(r, STRETCH_MS));
  const wall = (Date.now() - start) / 1000;
  const shares = { main: (await busy() - mainBefore) / wall, renderer: (await rendererCpu() - cpuBefore) / wall };
  await context.close();
  return shares;
}

// The game's page once its loop sleeps; its sound suspended too for the second figure, as a
// browser starts a page's sound until the player does something (headless Chromium does not).
const asleep = (page) => page.waitForFunction(() => window.tankwaves && window.tankwaves.asleep, { timeout: 30000 });
const kinds = {
  "idle menu, sound running": [`${server.url}/tankwaves.html`, asleep],
  "idle menu, sound not yet started": [`${server.url}/tankwaves.html`, async (page) => {
    await asleep(page);
    await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
  }],
  "empty canvas, no frame loop": [`${empty.url}/`, async () => {}],
};
const results = Object.fromEntries(Object.keys(kinds).map((k) => [k, []]));
for (let n = 0; n < 3; n++) {
  for (const [kind, [url, ready]] of Object.entries(kinds)) results[kind].push(await idleShares(url, ready));
}
const percent = (values, key) => (median(values.map((v) => v[key])) * 100).toFixed(2) + "%";
for (const [kind, values] of Object.entries(results)) {
  console.log(`${(kind + ":").padEnd(34)} main thread busy ${percent(values, "main").padStart(6)}, ` +
              `renderer CPU ${percent(values, "renderer").padStart(6)}`);
}
console.log(`(medians of 3 stretches of ${STRETCH_MS / 1000} s each, the three pages taken in turn)`);
await browser.close();
await server.close();
await empty.close();
