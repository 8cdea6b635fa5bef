// How fast the browser build starts and how little it costs when idle, in headless Chromium:
//   - the first frame: from the start of the page's navigation to the end of the game's first
//     frame, over several loads, each in a fresh browser context (nothing cached, an empty
//     store); the median and the spread;
//   - the first frame of the installed app: the same, reloaded in one context once its service
//     worker has stored the build (every file from the worker's cache);
//   - the idle menu: the browser's main-thread busy time per second while the menu stands still.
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

// The idle menu: three stretches of five seconds after the menu has settled.
const context = await browser.createBrowserContext();
const page = await context.newPage();
await page.setViewport({ width: 1280, height: 720 });
await page.goto(`${server.url}/tankwaves.html`, { waitUntil: "load" });
await page.waitForFunction(() => window.tankwaves && window.tankwaves.firstFrameMs !== null, { timeout: 30000 });
await new Promise((r) => setTimeout(r, 3000));
const session = await page.createCDPSession();
await session.send("Performance.enable");
const busy = async () => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
const shares = [];
for (let n = 0; n < 3; n++) {
  const before = await busy();
  const start = Date.now();
  await new Promise((r) => setTimeout(r, 5000));
  shares.push((await busy() - before) / ((Date.now() - start) / 1000));
}
console.log(`idle menu: main thread busy ${(median(shares) * 100).toFixed(1)}% of the time (median of 3 stretches of 5 s)`);
await context.close();
await browser.close();
await server.close();
