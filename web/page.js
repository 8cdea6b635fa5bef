// The page around the game (placed before the game's own JavaScript).
//
// - The command line comes from the address: ?arg=--scene&arg=5 passes "--scene 5" (only the
//   options that write no file); ?script=URL fetches an input script from this site, without
//   following redirects, and plays it (--replay); ?level=CODE opens the battle on a shared
//   level code (--play-level). A run that cannot start (a bad option value, a level code the
//   game refuses) shows its reason on the page.
// - The page's own notices are in the game's language (web/page_texts.js).
// - The store folder /store is kept in the browser's storage (IndexedDB). It is read before
//   the game starts; after every frame that wrote to it, and when the page is hidden or
//   left, the files are copied back. Copies that overlap are coalesced; a failed one is logged.
//   Where the browser has no IndexedDB or refuses it (blocked storage, a private window), the
//   game runs on a store in memory and the page says that progress will not be saved.
// - The game's log lines go to the console at their level (INFO to console.info, WARN to
//   console.warn, ERROR and every other error output to console.error).
// - One page at a time: a second tab with the game says so and does not start, so that two
//   games never overwrite each other's store.
// - F11 or the button toggles fullscreen; the canvas always fills the page. The button stands in
//   the top-right corner, which the game's screens keep free.
// - For tests and tools: window.tankwaves has the run's exit code once it ended, its printed
//   output, dump("store" | "scene" | "ui"), storeSaved() (a promise for the copies to finish),
//   firstFrameMs (from the start of the navigation to the end of the first frame),
//   storageLost (the store is kept in memory only), contextLost (the picture was lost), and
//   of the loop: frames (run), lastDrawnFrame (the last that changed the picture), asleep,
//   sleeps (how often it fell asleep) and wakeFrame (the frame count at the last wake).
// - A lost WebGL context stops the game and offers a reload.
// - The Japanese font is fetched when a Japanese text first asks for it; a failed fetch says so
//   in a strip and is tried again when the browser is back online.
// - While the game's loop sleeps (nothing changes, no input), any input wakes it.
// - The leaderboard server's address comes from tankwaves-config.json beside the page alone; the
//   game's requests to it go out with fetch (tankwavesFetch) and their answers wake the loop.
var Module = typeof Module != "undefined" ? Module : {};
(function () {
  const params = new URLSearchParams(window.location.search);
  const script = params.get("script");
  const canvas = document.getElementById("canvas");
  const stage = document.getElementById("stage");
  const notice = document.getElementById("notice");
  const noticeText = document.getElementById("notice-text");
  const noticeButton = document.getElementById("notice-button");
  const banner = document.getElementById("banner");
  const japaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

  const page = {
    exitCode: null,
    output: [],
    syncs: 0,
    syncFailures: 0,
    firstFrameMs: null,
    storageLost: false,
    contextLost: false,
    frames: 0,
    lastDrawnFrame: 0,
    asleep: false,
    sleeps: 0,
    wakeFrame: 0,
    dump: (what) => Module.ccall("tankwaves_dump", "string", ["string"], [what]),
    storeSaved: () => new Promise((resolve) => { waiting.push(resolve); settle(); }),
  };
  window.tankwaves = page;

  // A link could otherwise make the game write files over the player's store (--screenshot
  // /store/store.sqlite3) or play a script from another site: the address may carry only the
  // options below, and scripts only from this site.
  const ALLOWED = { "--scene": 1, "--frames": 1, "--fixed-dt": 1, "--seed": 1, "--ads": 1, "--dump-store": 0,
                    "--dump-scene": 0, "--dump-ui": 0, "--offline": 0, "--autoplay": 0, "--store-panel": 0 };
  let refused = null;  // the notice's text and its detail
  const given = params.getAll("arg");
  for (let i = 0; i < given.length && !refused; i++) {
    if (!Object.prototype.hasOwnProperty.call(ALLOWED, given[i])) refused = ["refusedOption", given[i].slice(0, 60)];
    else i += ALLOWED[given[i]];
  }
  if (!refused && script && new URL(script, window.location.href).origin !== window.location.origin) {
    refused = ["refusedScript"];
  }

  // ---- the page's texts ----
  // The language the game keeps in its store once it runs; before that the browser's first
  // language among the six; English otherwise.
  let endedLanguage = null;  // the game's language when it shut down
  function pageLanguage() {
    if (endedLanguage) return endedLanguage;
    try {
      const row = Module.calledRun && page.dump("store").split("\n").find((line) => line.startsWith("LoadLanguage\t"));
      const code = row && row.split("\t")[2];
      if (PAGE_TEXTS[code]) return code;
    } catch (error) { /* the game is not there: the browser's language */ }
    for (const tag of navigator.languages || [navigator.language]) {
      const code = PAGE_LANGUAGE_OF_TAG[String(tag).toLowerCase().split("-")[0]];
      if (code) return code;
    }
    return "EN";
  }
  function text(key, ...details) {
    return PAGE_TEXTS[pageLanguage()][key].replace(/\{(\d)\}/g, (_, n) => details[Number(n)]);
  }

  Module.canvas = canvas;
  Module.arguments = ["--data-dir", "/store"].concat(refused ? [] : given);
  if (script && !refused) Module.arguments.push("--replay", "/input/script.txt");
  // ?level=CODE: the custom level battle on a shared level code (--play-level), which writes no
  // file and changes no slot; the game refuses, with its reason, a code it cannot read.
  const level = params.get("level");
  if (level !== null && !refused) Module.arguments.push("--play-level", level.slice(0, 1000));

  // ---- the leaderboard server ----
  // Its address comes only from tankwaves-config.json beside the page ({"server": "https://…"}),
  // put there by whoever hosts the game; never from the page's own address or a link's query
  // (a link must not send the player's token elsewhere). Fetched fresh at every start, in step
  // with the game's own files; without the file (or offline, or with an address that is not
  // http(s)) the game has no server and the store forgets any it kept.
  const serverConfig = fetch("tankwaves-config.json", { cache: "no-store", redirect: "error", credentials: "same-origin" })
    .then((response) => (response.ok ? response.json() : null))
    .then((config) => {
      if (!config || typeof config.server !== "string") return null;
      let url;
      try {
        url = new URL(config.server);
      } catch (error) {
        url = null;
      }
      if (!url || (url.protocol !== "http:" && url.protocol !== "https:") || url.username || url.password) {
        console.warn("leaderboard: tankwaves-config.json names no http or https server: " + config.server.slice(0, 200));
        return null;
      }
      return url.href.replace(/\/+$/, "");
    })
    .catch(() => null);
  // The game's requests to the server (src/online/http_worker_web.cpp): as the desktop's, no
  // redirect is followed, no cookie goes along, nothing is cached, and one gives up after
  // `timeoutMs`. Resolves to {status, body, error}: status 0 for no answer (no network, a site
  // that does not allow this page, the time-out).
  Module.tankwavesFetch = (method, address, body, type, maxBodyBytes, timeoutMs) => {
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    const init = { method, redirect: "error", credentials: "omit", cache: "no-store", referrerPolicy: "no-referrer",
                   signal: controller.signal };
    if (method === "POST") Object.assign(init, { body, headers: { "Content-Type": type } });
    return fetch(address, init)
      .then((response) => response.text().then((text) => ({ status: response.status, body: text.slice(0, maxBodyBytes), error: "" })))
      .catch((error) => ({ status: 0, body: "", error: "the request failed (no network, the site does not allow this page, or no answer in time): " + error }))
      .finally(() => clearTimeout(timer));
  };
  Module.tankwavesHttpAnswered = () => wake(false);

  const errors = [];  // the game's error output before its first frame, for a run that cannot start
  Module.print = (line) => { page.output.push(line); console.log(line); };
  // SDL's log lines start with their level; anything else on the error output is an error.
  const LOG_LEVELS = { "VERBOSE: ": console.debug, "DEBUG: ": console.debug, "INFO: ": console.info, "WARN: ": console.warn };
  Module.printErr = (line) => {
    if (page.firstFrameMs === null) errors.push(line);
    const prefix = Object.keys(LOG_LEVELS).find((start) => line.startsWith(start));
    (prefix ? LOG_LEVELS[prefix] : console.error).call(console, line);
  };
  Module.tankwavesPageSize = () => [stage.clientWidth, stage.clientHeight];
  // The run's end. One that ends before its first frame with an error (a bad option value, a
  // level code the game refused, a failure while starting) says why on the page instead of
  // leaving it black.
  function runEnded(code) {
    if (page.exitCode !== null) return;
    page.exitCode = code;
    if (code === 0 || page.firstFrameMs !== null) return;
    const reason = (errors.find((line) => line.startsWith("tankwaves: ")) || errors[errors.length - 1] || "exit code " + code)
      .replace(/^tankwaves: /, "");
    showNotice(text(level !== null ? "levelRefused" : "cannotStart", reason));
  }
  Module.tankwavesFinished = runEnded;
  // main() returning without starting the game's loop ends the program here, with its code.
  Module.quit = (code, toThrow) => { runEnded(code); throw toThrow; };
  // Milliseconds from the start of the page's navigation to the end of the game's first frame.
  Module.tankwavesFirstFrame = () => { page.firstFrameMs = performance.now(); };
  Module.tankwavesIcon = (bytes) => {
    document.getElementById("icon").href = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
  };

  // ---- the store in the browser's storage ----
  let syncing = false;
  let again = false;
  let storageUsable = true;  // false: the store lives in memory only
  const waiting = [];
  function settle() {
    if (syncing || again) return;
    while (waiting.length) waiting.shift()();
  }
  function saveStore() {
    if (!storageUsable) { settle(); return; }
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      page.syncs++;
      if (error) {
        page.syncFailures++;
        console.error("store: copying the store to the browser's storage failed: " + error);
        storageLost();
      }
      if (again) { again = false; saveStore(); } else settle();
    });
  }
  // The browser's IndexedDB, or null where it has none or refuses it (reading it can throw).
  function browserStorage() {
    try {
      return window.indexedDB || null;
    } catch (error) {
      console.warn("store: the browser refuses its storage: " + error);
      return null;
    }
  }
  // From now on the store is kept in memory only, and the page says so.
  function storageLost() {
    if (!storageUsable) return;
    storageUsable = false;
    page.storageLost = true;
    console.warn("store: progress will not be saved in this browser");
    showBanner(text("notSaved"));
  }
  // A strip over the top of the game for `seconds` (0: until it is taken away); a click or a
  // finger takes it away sooner. `kind` names the news, for taking it away when it is old.
  let bannerTimer = null;
  function showBanner(message, { kind = "", seconds = 15 } = {}) {
    banner.textContent = message;
    banner.dataset.kind = kind;
    banner.hidden = false;
    clearTimeout(bannerTimer);
    if (seconds > 0) bannerTimer = setTimeout(hideBanner, seconds * 1000);
  }
  function hideBanner() {
    clearTimeout(bannerTimer);
    banner.hidden = true;
    banner.dataset.kind = "";
  }
  banner.addEventListener("pointerdown", hideBanner);
  Module.tankwavesStoreChanged = saveStore;
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") saveStore(); });
  window.addEventListener("pagehide", saveStore);

  // ---- the Japanese font, fetched when first needed ----
  // Until it is there the game draws its Japanese texts as nothing. A fetch that fails (offline
  // before the worker ever stored the font) says so in a strip, which the browser draws in its
  // own fonts, with the English beneath the Japanese for a device that has no Japanese font;
  // the page tries again when the browser is back online or the page comes back into view.
  let fontState = "none";  // "fetching", "failed" (until the next try) or "arrived"
  function fetchFont() {
    fontState = "fetching";
    fetch("fonts/ipag.ttf")
      .then((response) => { if (!response.ok) throw new Error("HTTP " + response.status); return response.arrayBuffer(); })
      .then((bytes) => {
        fontState = "arrived";
        FS.writeFile(japaneseFont, new Uint8Array(bytes));
        if (banner.dataset.kind === "fontMissing") hideBanner();
        Module.ccall("tankwaves_font_arrived", null, [], []);
      })
      .catch((error) => {
        fontState = "failed";
        console.error("fonts: cannot fetch the Japanese font: " + error);
        const language = pageLanguage();
        const message = text("fontMissing") + (language === "JA" ? "\n" + PAGE_TEXTS.EN.fontMissing : "");
        showBanner(message, { kind: "fontMissing", seconds: 0 });
      });
  }
  // The game asks at the first Japanese text of each size: one fetch at a time, none after a
  // failure until the next try.
  Module.tankwavesFetchFont = () => { if (fontState === "none") fetchFont(); };
  const tryFontAgain = () => { if (fontState === "failed") fetchFont(); };
  window.addEventListener("online", tryFontAgain);
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "visible") tryFontAgain(); });

  // A notice in place of the game, with a button when `button` ({label, action}) is given: a
  // click, a finger, Enter or Space (it has the focus) or a controller's A or Start presses it.
  function showNotice(message, button = null) {
    noticeText.textContent = message;
    noticeButton.hidden = !button;
    if (button) {
      noticeButton.textContent = button.label;
      noticeButton.onclick = button.action;
    }
    notice.style.display = "flex";
    stage.style.display = "none";
    if (button) {
      noticeButton.focus();
      watchPadsForNoticeButton();
    }
  }
  // Before SDL's own key handler, which would cancel the key while the game is still there.
  window.addEventListener("keydown", (event) => {
    if (noticeButton.hidden || notice.style.display !== "flex" || (event.key !== "Enter" && event.key !== " ")) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!event.repeat) noticeButton.click();
  }, true);
  function watchPadsForNoticeButton() {
    let held = true;  // a button still down from before the notice does not count
    const poll = () => {
      if (noticeButton.hidden || notice.style.display !== "flex") return;
      const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()).filter(Boolean) : [];
      const down = pads.some((pad) => [0, 9].some((b) => pad.buttons[b] && pad.buttons[b].pressed));
      if (down && !held) {
        noticeButton.click();
        return;
      }
      held = down;
      setTimeout(poll, 50);
    };
    poll();
  }

  // ---- the game's EXIT ----
  // The game has shut down (run_loop_web.cpp): its store's last writes are copied out and the
  // page says so, with a button that starts the game again.
  Module.tankwavesGameEnded = (language) => {
    if (PAGE_TEXTS[language]) endedLanguage = language;
    saveStore();
    showNotice(text("ended"), { label: text("startAgain"), action: () => page.storeSaved().then(() => window.location.reload()) });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    if (refused) {
      addRunDependency("tankwaves-refused");  // never removed: the game does not start
      showNotice(text(...refused));
      return;
    }
    FS.mkdir("/store");
    const storage = browserStorage();
    if (storage) FS.mount(IDBFS, {}, "/store");
    else storageLost();
    // The game registers the font file at start; its bytes arrive on demand.
    FS.mkdirTree("/usr/share/fonts/opentype/ipafont-gothic");
    FS.writeFile(japaneseFont, new Uint8Array(0));

    addRunDependency("tankwaves-config");
    serverConfig.then((server) => {
      Module.arguments.push("--server", server || "none");
      removeRunDependency("tankwaves-config");
    });

    addRunDependency("tankwaves-store");
    const load = () => {
      if (!storage) { removeRunDependency("tankwaves-store"); return; }
      FS.syncfs(true, (error) => {
        if (error) {
          console.error("store: reading the store from the browser's storage failed: " + error);
          storageLost();
        }
        removeRunDependency("tankwaves-store");
      });
    };
    if (navigator.locks) {
      navigator.locks.request("tankwaves-game", { ifAvailable: true }, (lock) => {
        if (!lock) {
          showNotice(text("alreadyOpen"));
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
      // A redirect could lead from this site to any other: none is followed.
      fetch(script, { redirect: "error" })
        .then((response) => { if (!response.ok) throw new Error("HTTP " + response.status); return response.text(); })
        .then((text) => {
          FS.mkdirTree("/input");
          FS.writeFile("/input/script.txt", text);
          removeRunDependency("tankwaves-script");
        })
        .catch((error) => { showNotice(text("scriptFailed", script.slice(0, 200), error)); });
    }
  });

  // ---- the loop asleep ----
  // While frames change nothing and no input comes, the game's loop stops asking for animation
  // frames (app/run_loop_web.cpp). The page wakes it on any input, on a change of a controller
  // (polled only while it sleeps, and only with a controller there: the Gamepad API has no
  // events for buttons), and at the time the game named, when it first runs the time it slept.
  let asleep = false;
  let dueTimer = null;
  let padTimer = null;
  const padState = () => JSON.stringify(Array.from(navigator.getGamepads ? navigator.getGamepads() : [])
    .filter(Boolean).map((pad) => [pad.buttons.map((b) => b.pressed), pad.axes.map((a) => Math.round(a * 20))]));
  function wake(catchingUp) {
    if (asleep) Module.ccall("tankwaves_wake", null, ["number"], [catchingUp ? 1 : 0]);
  }
  // The loop is awake again: woken from here, or by the game itself (a sound's end, the font,
  // news of a new build).
  Module.tankwavesAwake = () => {
    asleep = false;
    page.asleep = false;
    clearTimeout(dueTimer);
    clearTimeout(padTimer);
    page.wakeFrame = page.frames;
  };
  Module.tankwavesAsleep = (dueSeconds) => {
    asleep = true;
    page.asleep = true;
    page.sleeps++;
    if (dueSeconds >= 0) dueTimer = setTimeout(() => wake(true), dueSeconds * 1000);
    const pads = padState();
    if (pads === "[]") return;
    const poll = () => {
      if (!asleep) return;
      if (padState() !== pads) wake(false);
      else padTimer = setTimeout(poll, 50);
    };
    padTimer = setTimeout(poll, 50);
  };
  Module.tankwavesFrameDone = (drew) => {
    page.frames++;
    if (drew) page.lastDrawnFrame = page.frames;
  };
  for (const type of ["keydown", "keyup", "mousedown", "mouseup", "mousemove", "wheel", "touchstart", "touchmove", "touchend",
                      "touchcancel", "resize", "focus", "blur", "fullscreenchange", "gamepadconnected", "gamepaddisconnected"]) {
    window.addEventListener(type, () => wake(false), { capture: true, passive: true });
  }
  document.addEventListener("visibilitychange", () => wake(false));

  // ---- a lost picture ----
  // The browser may take the graphics away from the page (a driver reset, too many pages with
  // WebGL). SDL cannot rebuild its textures in the context it gets back, so the game stops, its
  // store is copied out and the page offers a reload, which starts it with a fresh context.
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();  // lets the browser give a context back, to the reloaded page
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    saveStore();
    page.contextLost = true;
    showNotice(text("contextLost"), { label: text("reload"), action: () => page.storeSaved().then(() => window.location.reload()) });
  });

  // ---- touches ----
  // SDL cancels every touch event it handles. One that the browser sent as not cancelable (a
  // touch while the page scrolls, some devices' touches) cannot be, and the browser reports an
  // error for each attempt: such events are left as they are.
  if (typeof TouchEvent !== "undefined") {
    const cancel = TouchEvent.prototype.preventDefault;
    TouchEvent.prototype.preventDefault = function () { if (this.cancelable) cancel.call(this); };
  }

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
