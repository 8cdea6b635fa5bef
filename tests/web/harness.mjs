// Shared pieces of the browser tests and the first-frame benchmark: a small static file
// server on 127.0.0.1 for build/web (and the input scripts under /scenarios/), and headless
// Chromium driven through puppeteer-core.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".ttf": "font/ttf", ".txt": "text/plain; charset=utf-8",
  ".png": "image/png", ".css": "text/css", ".webmanifest": "application/manifest+json", ".json": "application/json",
};
// The precompressed copies that tools/web.sh writes beside the files, served as a host would.
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];

/// Serves each prefix of `mounts` ({"/": dir, "/scenarios/": dir}) from its folder (read at each
/// request: a test may point a prefix elsewhere), NAME.br or NAME.gz in place of NAME when there
/// is one and the browser takes it. Resolves to {url, close(), requests, refuse(on)}: the paths
/// asked for, in order; refuse(true) drops every connection from then on (the network is gone).
/// Paths that leave their folder are refused.
export function serve(mounts) {
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  const requests = [];
  let refusing = false;
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    requests.push(pathname);
    if (refusing) {
      request.socket.destroy();
      return;
    }
    const prefix = prefixes.find((p) => pathname.startsWith(p));
    if (prefix && typeof mounts[prefix] === "function") {
      mounts[prefix](request, response);
      return;
    }
    const root = prefix && path.resolve(mounts[prefix]);
    const file = root && path.resolve(root, "." + pathname.slice(prefix.length - 1));
    if (!file || (file !== root && !file.startsWith(root + path.sep))) {
      response.writeHead(403).end();
      return;
    }
    const accepted = String(request.headers["accept-encoding"] || "");
    const encoding = ENCODINGS.find(([name, suffix]) => accepted.includes(name) && fs.existsSync(file + suffix));
    fs.readFile(encoding ? file + encoding[1] : file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" };
      if (encoding) Object.assign(headers, { "Content-Encoding": encoding[0], "Vary": "Accept-Encoding" });
      response.writeHead(200, headers);
      response.end(bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}`,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
        requests,
        refuse: (on) => { refusing = on; },
      });
    });
  });
}

/// Debian's Chromium, headless, with software WebGL (no graphics chip here).
export function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
           "--disable-background-timer-throttling", "--disable-renderer-backgrounding"],
  });
}

/// Opens the game in a fresh browser context (its own storage) unless `context` is given.
/// Collects the console into page.consoleLines.
export async function openGame(browser, baseUrl, { query = "", width = 1280, height = 720, context = null,
                                                  deviceScaleFactor = 1, isMobile = false, hasTouch = false } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  const page = await ctx.newPage();
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.type() + ": " + message.text()));
  page.on("pageerror", (error) => page.consoleLines.push("pageerror: " + error.message));
  await page.setViewport({ width, height, deviceScaleFactor, isMobile, hasTouch });
  await page.goto(`${baseUrl}/tankwaves.html${query}`, { waitUntil: "load" });
  return { page, context: ctx };
}

/// Waits until the run has ended (the script's quit, the frame count, a failure).
export async function waitForExit(page, timeoutMs = 120000) {
  await page.waitForFunction(() => window.tankwaves && window.tankwaves.exitCode !== null, { timeout: timeoutMs, polling: 100 });
  return page.evaluate(() => window.tankwaves.exitCode);
}

/// The query string for a command line.
export function query(args, script) {
  const p = new URLSearchParams();
  for (const a of args) p.append("arg", a);
  if (script) p.set("script", script);
  return "?" + p.toString();
}
