// Writes the service worker of a build with the build's fixed list of files (their SHA-256 and
// a version made from them), and the precompressed copies a host may serve (NAME.br, NAME.gz).
//
//   node web/app_files.mjs build OUT TEMPLATE [startup:PATH=FILE | ondemand:PATH=FILE]...
//       OUT/service_worker.js from TEMPLATE (web/service_worker.js) with the files listed: PATH
//       is the file's address relative to the page, FILE where it is now; the precompressed
//       copies go to OUT/PATH.br and OUT/PATH.gz.
//   node web/app_files.mjs restamp SITE
//       After a file of a built site (build/web) has been changed in place: hashes the files
//       that SITE/service_worker.js lists again, there, and writes the worker and the copies anew.
//
// The precompressed copies hold exactly the listed bytes (a copy that decompresses to anything
// else is made again); PNG pictures, compressed already, get none. Exits with 1 on a missing
// file, 2 on bad arguments.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { promisify } from "node:util";

const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);
const BUILD_LINE = /^const BUILD = .*;.*$/m;
const UNCOMPRESSED = new Set([".png"]);

function fail(code, message) {
  console.error("app_files: " + message);
  process.exit(code);
}

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

// The file of `bytes` at `target` + suffix, unless it is there already with the same content.
async function precompressed(bytes, target) {
  const forms = [
    [".br", (b) => brotli(b, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                         [zlib.constants.BROTLI_PARAM_SIZE_HINT]: b.length } }),
     zlib.brotliDecompressSync],
    [".gz", (b) => gzip(b, { level: 9 }), zlib.gunzipSync],
  ];
  await Promise.all(forms.map(async ([suffix, compress, decompress]) => {
    const file = target + suffix;
    try {
      if (decompress(fs.readFileSync(file)).equals(bytes)) return;
    } catch {
      // missing or damaged: made below
    }
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, await compress(bytes));
  }));
}

// Writes OUT/service_worker.js from `template` and the copies, for files [{path, file, onDemand}].
async function write(out, template, files) {
  const listed = { startup: [], onDemand: [] };
  const jobs = [];
  for (const entry of files) {
    let bytes;
    try {
      bytes = fs.readFileSync(entry.file);
    } catch (error) {
      fail(1, `cannot read ${entry.file} (${entry.path}): ${error.message}`);
    }
    (entry.onDemand ? listed.onDemand : listed.startup).push({ path: entry.path, sha256: sha256(bytes) });
    if (!UNCOMPRESSED.has(path.extname(entry.path))) jobs.push(precompressed(bytes, path.join(out, entry.path)));
  }
  const version = sha256(JSON.stringify(listed)).slice(0, 16);
  if (!BUILD_LINE.test(template)) fail(1, "the worker has no line \"const BUILD = ...;\" to fill in");
  const worker = template.replace(BUILD_LINE, "const BUILD = " + JSON.stringify({ version, ...listed }) +
                                              ";  // the build's files: written in by web/app_files.mjs");
  fs.mkdirSync(out, { recursive: true });
  fs.writeFileSync(path.join(out, "service_worker.js"), worker);
  await Promise.all(jobs);
  console.log(`app_files: build ${version}: ${listed.startup.length} start-up files, ${listed.onDemand.length} on demand`);
}

const [mode, ...rest] = process.argv.slice(2);
if (mode === "build" && rest.length >= 3) {
  const [out, templateFile, ...specs] = rest;
  const files = specs.map((spec) => {
    const match = spec.match(/^(startup|ondemand):([^=]+)=(.+)$/);
    if (!match) fail(2, "not KIND:PATH=FILE: " + spec);
    return { onDemand: match[1] === "ondemand", path: match[2], file: match[3] };
  });
  await write(out, fs.readFileSync(templateFile, "utf8"), files);
} else if (mode === "restamp" && rest.length === 1) {
  const site = rest[0];
  const workerFile = path.join(site, "service_worker.js");
  const worker = fs.readFileSync(workerFile, "utf8");
  const line = worker.match(BUILD_LINE);
  if (!line) fail(1, workerFile + " has no build list");
  const build = JSON.parse(line[0].replace(/^const BUILD = /, "").replace(/;\s*(\/\/.*)?$/, ""));
  const files = [...build.startup.map((f) => ({ path: f.path, onDemand: false })),
                 ...build.onDemand.map((f) => ({ path: f.path, onDemand: true }))]
    .map((f) => ({ ...f, file: path.join(site, f.path) }));
  await write(site, worker, files);
} else {
  fail(2, "usage: node web/app_files.mjs build OUT TEMPLATE [startup:PATH=FILE | ondemand:PATH=FILE]...\n" +
          "       node web/app_files.mjs restamp SITE");
}
