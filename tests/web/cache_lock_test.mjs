// tools/web.sh's library cache shared by runs at once: two runs building one small library
// (zlib) into one empty cache both succeed, one of them building it and the other taking the
// finished folder; a run killed half-way leaves nothing the next run takes as built.
//
//   node --test tests/web/cache_lock_test.mjs      (tools/web_test.sh runs it)
// Each case works in a cache of its own under the system's temporary folder (the sources are
// fetched from Debian's archive into it), never in the developer's cache.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const cacheHome = fs.mkdtempSync(path.join(os.tmpdir(), "tankwaves-web-cache-"));
const cache = path.join(cacheHome, "tankwaves/web");

after(() => fs.rmSync(cacheHome, { recursive: true, force: true }));

// Starts `tools/web.sh --deps-only zlib` on the test's cache, in a process group of its own.
// `done` resolves to {code, signal, output}; `output()` is what it printed so far.
function buildZlib() {
  const child = spawn("bash", [path.join(root, "tools/web.sh"), "--deps-only", "zlib"],
                      { env: { ...process.env, XDG_CACHE_HOME: cacheHome, TANKWAVES_WEB_JOBS: "1" }, detached: true,
                        stdio: ["ignore", "pipe", "pipe"] });
  let output = "";
  child.stdout.on("data", (chunk) => { output += chunk; });
  child.stderr.on("data", (chunk) => { output += chunk; });
  const done = new Promise((resolve) => child.on("close", (code, signal) => resolve({ code, signal, output })));
  return { child, done, output: () => output };
}

// The library folders in the cache (not the sources, the apt lists or the build area).
const libraryFolders = () => (fs.existsSync(cache) ? fs.readdirSync(cache) : []).filter((f) => /-em[0-9.]+$/.test(f));
const leftovers = () => [...fs.readdirSync(path.join(cache, "build")).filter((f) => f.startsWith("tmp.")),
                         ...fs.readdirSync(path.join(cache, "src")).filter((f) => f.startsWith(".fetch-"))];

function assertZlibComplete() {
  const folders = libraryFolders();
  assert.equal(folders.length, 1, `library folders: ${folders}`);
  const prefix = path.join(cache, folders[0]);
  assert.match(folders[0], /^zlib-/);
  for (const file of [".built", "lib/libz.a", "include/zlib.h", "include/zconf.h"]) {
    assert.ok(fs.existsSync(path.join(prefix, file)), `${folders[0]} has no ${file}`);
  }
  assert.deepEqual(leftovers(), []);
}

test("two runs at once into one empty cache both succeed, and only one builds the library", { timeout: 600000 }, async () => {
  const runs = [buildZlib(), buildZlib()];
  const results = await Promise.all(runs.map((r) => r.done));
  for (const result of results) assert.equal(result.code, 0, result.output);
  const built = results.filter((r) => /^web: zlib built in/m.test(r.output));
  const taken = results.filter((r) => /^web: zlib .*\((built by another run|cached)\)$/m.test(r.output));
  assert.equal(built.length, 1, results.map((r) => r.output).join("\n----\n"));
  assert.equal(taken.length, 1, results.map((r) => r.output).join("\n----\n"));
  assertZlibComplete();
});

test("a run killed while building leaves no library behind, and the next run builds it whole", { timeout: 600000 }, async () => {
  for (const folder of libraryFolders()) fs.rmSync(path.join(cache, folder), { recursive: true });
  const run = buildZlib();
  // Killed once the first object file of the library is compiled: half-way for certain.
  const objects = (folder) => { try { return fs.readdirSync(folder); } catch { return []; } };
  const compiled = () => objects(path.join(cache, "build")).filter((f) => f.startsWith("tmp.zlib-"))
    .some((f) => objects(path.join(cache, "build", f, "build")).some((o) => o.endsWith(".o")));
  const deadline = Date.now() + 300000;
  while (!compiled() && run.child.exitCode === null && Date.now() < deadline) await new Promise((r) => setTimeout(r, 20));
  assert.ok(compiled(), "no object file appeared:\n" + run.output());
  process.kill(-run.child.pid, "SIGKILL");  // the script and every compiler it started, with no clean-up
  const killed = await run.done;
  assert.equal(killed.signal, "SIGKILL", killed.output);
  assert.deepEqual(libraryFolders(), [], "a half-built library is in the cache");

  const again = await buildZlib().done;
  assert.equal(again.code, 0, again.output);
  assert.match(again.output, /^web: zlib built in/m);
  assertZlibComplete();
});
