// The C libraries' cosf and sinf around quarter turns, the only angles the game hands Box2D: the
// desktop's Box2D calls this machine's (glibc), the browser's the one emscripten links (musl).
// A battle played in the browser must replay the same on the desktop's server, so the two must
// agree to the bit there: tests/web/quarter_turn_libm.c built with cc and with emcc, run over
// every float within 4096 ulps of each quarter turn from -8 to 8, gives the same digests.
// (Further off they do differ, from 8192 ulps on: the game keeps its angles on quarter turns.)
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
const source = path.join(here, "quarter_turn_libm.c");
const SPAN = "4096";

test("cosf and sinf near every quarter turn are the same bits on the desktop and in the browser build", { timeout: 180000 }, () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "tankwaves-libm-"));
  try {
    const native = path.join(work, "native");
    execFileSync("cc", ["-O2", source, "-o", native, "-lm"]);
    const web = path.join(work, "web.js");
    // Debian's emscripten runs its tools with node and needs Debian's node modules.
    const env = { ...process.env, NODE_PATH: "/usr/share/nodejs" + (process.env.NODE_PATH ? ":" + process.env.NODE_PATH : "") };
    execFileSync("emcc", ["-O2", "-sSINGLE_FILE=1", "-sENVIRONMENT=node", source, "-o", web], { env });
    const desktop = execFileSync(native, [SPAN], { encoding: "utf8" });
    const browser = execFileSync(process.execPath, [web, SPAN], { encoding: "utf8" });
    assert.equal(desktop.trim().split("\n").length, 17);
    assert.equal(browser, desktop);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
