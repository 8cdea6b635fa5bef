// The maths a battle's outcome depends on, alike to the bit in the desktop build and the browser
// build: a battle played in the browser must replay the same on the desktop's server. The
// desktop's Box2D calls this machine's C library (glibc), the browser's the one emscripten links
// (musl); the game's own code is built by g++ and by em++. tests/web/libm_digest.cpp, built with
// both, gives the same digests: cosf and sinf within 4096 ulps of every quarter turn from -8 to 8
// (the only angles the game hands Box2D; further off the libraries do differ, from 8192 ulps on),
// log2f and exp2f of the canvas scale for every screen size, and the game's own sine.
//
//   node --test tests/web/libm_test.mjs      (tools/web_test.sh installs emscripten first)
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.join(here, "libm_digest.cpp");
const include = path.resolve(here, "../../src");
const SPAN = "4096";

test("cosf and sinf near every quarter turn, the canvas scale and the game's own sine are the same bits in both builds", { timeout: 180000 }, () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "tankwaves-libm-"));
  try {
    const native = path.join(work, "native");
    execFileSync("c++", ["-O2", "-std=c++20", "-ffp-contract=off", "-I", include, source, "-o", native]);
    const web = path.join(work, "web.js");
    // Debian's emscripten runs its tools with node and needs Debian's node modules.
    const env = { ...process.env, NODE_PATH: "/usr/share/nodejs" + (process.env.NODE_PATH ? ":" + process.env.NODE_PATH : "") };
    execFileSync("em++", ["-O2", "-std=c++20", "-ffp-contract=off", "-I", include, "-sSINGLE_FILE=1", "-sENVIRONMENT=node", source, "-o", web], { env });
    const desktop = execFileSync(native, [SPAN], { encoding: "utf8" });
    const browser = execFileSync(process.execPath, [web, SPAN], { encoding: "utf8" });
    assert.equal(desktop.trim().split("\n").length, 20);
    assert.equal(browser, desktop);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
