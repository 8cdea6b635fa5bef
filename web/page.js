// The page around the game (placed before the game's own JavaScript).
//
// - The command line comes from the address: ?arg=--scene&arg=5 passes "--scene 5" (only the
//   options that write no file); ?script=URL fetches an input script from this site and plays
//   it (--replay); ?level=CODE opens the battle on a shared level code (--play-level).
// - The store folder /store is kept in the browser's storage (IndexedDB). It is read before
//   the game starts; after every frame that wrote to the store, and when the page is hidden or
//   left, the files are copied back. Copies that overlap are coalesced; a failed one is logged.
// - One page at a time: a second tab with the game says so and does not start, so that two
//   games never overwrite each other's store.
// - F11 or the button toggles fullscreen; the canvas always fills the page.
// - For tests and tools: window.tankwaves has the run's exit code once it ended, its printed
//   output, dump("store" | "scene" | "ui"), storeSaved() (a promise for the copies to finish)
//   and firstFrameMs (from the start of the navigation to the end of the first frame).
var Module = typeof Module != "undefined" ? Module : {};
(function () {
  const params = new URLSearchParams(window.location.search);
  const script = params.get("script");
  const canvas = document.getElementById("canvas");
  const stage = document.getElementById("stage");
  const notice = document.getElementById("notice");
  const japaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

  const page = {
    exitCode: null,
    output: [],
    syncs: 0,
    syncFailures: 0,
    firstFrameMs: null,
    dump: (what) => Module.ccall("tankwaves_dump", "string", ["string"], [what]),
    storeSaved: () => new Promise((resolve) => { waiting.push(resolve); settle(); }),
  };
  window.tankwaves = page;

  // A link could otherwise make the game write files over the player's store (--screenshot
  // /store/store.sqlite3) or play a script from another site: the address may carry only the
  // options below, and scripts only from this site.
  const ALLOWED = { "--scene": 1, "--frames": 1, "--fixed-dt": 1, "--seed": 1, "--ads": 1, "--dump-store": 0,
                    "--dump-scene": 0, "--dump-ui": 0, "--offline": 0, "--autoplay": 0, "--store-panel": 0 };
  let refused = null;
  const given = params.getAll("arg");
  for (let i = 0; i < given.length && !refused; i++) {
    if (!Object.prototype.hasOwnProperty.call(ALLOWED, given[i])) refused = "the option " + given[i].slice(0, 60);
    else i += ALLOWED[given[i]];
  }
  if (!refused && script && new URL(script, window.location.href).origin !== window.location.origin) {
    refused = "an input script from another site";
  }

  Module.canvas = canvas;
  Module.arguments = ["--data-dir", "/store"].concat(refused ? [] : given);
  if (script && !refused) Module.arguments.push("--replay", "/input/script.txt");
  // ?level=CODE: the custom level battle on a shared level code (--play-level), which writes no
  // file and changes no slot; the game refuses, with its reason, a code it cannot read.
  const level = params.get("level");
  if (level !== null && !refused) Module.arguments.push("--play-level", level.slice(0, 1000));
  Module.print = (line) => { page.output.push(line); console.log(line); };
  let lastError = "";
  Module.printErr = (line) => { lastError = line; console.warn(line); };
  Module.tankwavesPageSize = () => [stage.clientWidth, stage.clientHeight];
  Module.tankwavesFinished = (code) => {
    page.exitCode = code;
    // A link whose level code the game refused: say why instead of leaving the page blank.
    if (code !== 0 && level !== null && page.firstFrameMs === null)
      showNotice("The level in this link cannot be opened: " + lastError.replace(/^tankwaves: /, ""));
  };
  // Milliseconds from the start of the page's navigation to the end of the game's first frame.
  Module.tankwavesFirstFrame = () => { page.firstFrameMs = performance.now(); };
  Module.tankwavesIcon = (bytes) => {
    document.getElementById("icon").href = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
  };

  // ---- the store in the browser's storage ----
  let syncing = false;
  let again = false;
  const waiting = [];
  function settle() {
    if (syncing || again) return;
    while (waiting.length) waiting.shift()();
  }
  function saveStore() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      page.syncs++;
      if (error) {
        page.syncFailures++;
        console.error("store: copying the store to the browser's storage failed: " + error);
      }
      if (again) { again = false; saveStore(); } else settle();
    });
  }
  Module.tankwavesStoreChanged = saveStore;
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") saveStore(); });
  window.addEventListener("pagehide", saveStore);

  // ---- the Japanese font, fetched when first needed ----
  let fontRequested = false;
  Module.tankwavesFetchFont = () => {
    if (fontRequested) return;
    fontRequested = true;
    fetch("fonts/ipag.ttf")
      .then((response) => { if (!response.ok) throw new Error("HTTP " + response.status); return response.arrayBuffer(); })
      .then((bytes) => { FS.writeFile(japaneseFont, new Uint8Array(bytes)); Module.ccall("tankwaves_font_arrived", null, [], []); })
      .catch((error) => { fontRequested = false; console.error("fonts: cannot fetch the Japanese font: " + error); });
  };

  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = "flex";
    stage.style.display = "none";
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    if (refused) {
      addRunDependency("tankwaves-refused");  // never removed: the game does not start
      showNotice("This address asks for " + refused + ", which the page does not take.");
      return;
    }
    FS.mkdir("/store");
    FS.mount(IDBFS, {}, "/store");
    // The game registers the font file at start; its bytes arrive on demand.
    FS.mkdirTree("/usr/share/fonts/opentype/ipafont-gothic");
    FS.writeFile(japaneseFont, new Uint8Array(0));

    addRunDependency("tankwaves-store");
    const load = () => FS.syncfs(true, (error) => {
      if (error) console.error("store: reading the store from the browser's storage failed: " + error);
      removeRunDependency("tankwaves-store");
    });
    if (navigator.locks) {
      navigator.locks.request("tankwaves-game", { ifAvailable: true }, (lock) => {
        if (!lock) {
          showNotice("Tank Waves is already open in another tab or window. Close this one, or close the other and reload.");
          return undefined;
        }
        load();
        return new Promise(() => {});  // held for as long as the page lives
      });
    } else {
      console.warn("page: this browser has no Web Locks; a second tab is not detected");
      load();
    }

    if (script) {
      addRunDependency("tankwaves-script");
      fetch(script)
        .then((response) => { if (!response.ok) throw new Error("HTTP " + response.status); return response.text(); })
        .then((text) => {
          FS.mkdirTree("/input");
          FS.writeFile("/input/script.txt", text);
          removeRunDependency("tankwaves-script");
        })
        .catch((error) => { showNotice("Cannot load the input script " + script + ": " + error); });
    }
  });

  // ---- fullscreen ----
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch((error) => console.warn("page: no fullscreen: " + error));
  }
  document.getElementById("fullscreen").addEventListener("click", () => { toggleFullscreen(); canvas.focus(); });
  // Before SDL's own handler: the browser's F11 would otherwise take the whole window.
  window.addEventListener("keydown", (event) => {
    if (event.key !== "F11") return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!event.repeat) toggleFullscreen();
  }, true);
  window.addEventListener("keyup", (event) => {
    if (event.key === "F11") { event.preventDefault(); event.stopImmediatePropagation(); }
  }, true);
})();
