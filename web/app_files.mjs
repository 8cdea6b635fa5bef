// The installed app's file list and the precompressed copies a host may serve (NAME.br, NAME.gz):
// the one place that writes either.
//
//   node web/app_files.mjs build OUT TEMPLATE [startup:PATH=FILE | ondemand:PATH=FILE]...
//       OUT/service_worker.js from TEMPLATE (web/service_worker.js) with the files listed (their
//       SHA-256 and a version made from them): PATH is the file's address relative to the page,
//       FILE where it is now.
//   node web/app_files.mjs precompress SITE
//       The copies beside every file of SITE (tools/web.sh runs it on build/web once the page is
//       complete).
//   node web/app_files.mjs restamp SITE
//       After a file of a built site (build/web) has been changed in place: hashes the files
//       that SITE/service_worker.js lists again, there, writes the worker anew, then the copies.
//
// A copy is made again only when it does not decompress to its file's bytes, so a copy never
// holds another build's file (a host that serves the worker's old copy would hide a new build).
// PNG pictures, compressed already, get none, and copies whose file is gone are removed. Exits
// with 1 on a missing file, 2 on bad arguments.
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
    // Written aside and renamed: a server never sends half a copy.
    fs.writeFileSync(file + ".tmp", await compress(bytes));
    fs.renameSync(file + ".tmp", file);
  }));
}

// A copy, or one left half-written by a run that stopped: (FILE)(.br|.gz)(.tmp).
const COPY = /^(.*)\.(br|gz)(\.tmp)?$/;

// Every file under `dir`, as paths.
function filesUnder(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) return filesUnder(file);
    return entry.isFile() ? [file] : [];
  });
}

// The copies beside every file of `site`, two files at a time (a machine may have two cores).
// The copies of a PNG picture or of a file that is gone, and half-written ones, are removed.
async function precompressSite(site) {
  const files = filesUnder(site);
  const originals = files.filter((file) => !COPY.test(file) && !UNCOMPRESSED.has(path.extname(file)));
  const queue = [...originals];
  const next = async () => {
    for (let file = queue.shift(); file; file = queue.shift()) await precompressed(fs.readFileSync(file), file);
  };
  await Promise.all([next(), next()]);
  const kept = new Set(originals);
  for (const file of files) {
    const copy = file.match(COPY);
    if (copy && (copy[3] || !kept.has(copy[1]))) fs.rmSync(file);
  }
  console.log(`app_files: the copies of ${originals.length} files of ${site} are ready`);
}

// Writes OUT/service_worker.js from `template` for files [{path, file, onDemand}].
function write(out, template, files) {
  const listed = { startup: [], onDemand: [] };
  for (const entry of files) {
    let bytes;
    try {
      bytes = fs.readFileSync(entry.file);
    } catch (error) {
      fail(1, `cannot read ${entry.file} (${entry.path}): ${error.message}`);
    }
    (entry.onDemand ? listed.onDemand : listed.startup).push({ path: entry.path, sha256: sha256(bytes) });
  }
  const version = sha256(JSON.stringify(listed)).slice(0, 16);
  if (!BUILD_LINE.test(template)) fail(1, "the worker has no line \"const BUILD = ...;\" to fill in");
  const worker = template.replace(BUILD_LINE, "const BUILD = " + JSON.stringify({ version, ...listed }) +
                                              ";  // the build's files: written in by web/app_files.mjs");
  fs.mkdirSync(out, { recursive: true });
  fs.writeFileSync(path.join(out, "service_worker.js"), worker);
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
  write(out, fs.readFileSync(templateFile, "utf8"), files);
} else if (mode === "precompress" && rest.length === 1) {
  await precompressSite(rest[0]);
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
  write(site, worker, files);
  await precompressSite(site);
} else {
  fail(2, "usage: node web/app_files.mjs build OUT TEMPLATE [startup:PATH=FILE | ondemand:PATH=FILE]...\n" +
          "       node web/app_files.mjs precompress SITE\n       node web/app_files.mjs restamp SITE");
}
