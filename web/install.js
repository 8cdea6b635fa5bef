// The page as an installed app (placed after web/page.js, before the game's own JavaScript).
//
// - The service worker (web/service_worker.js) is registered once the game has drawn its first
//   frame, so that storing the game's files never slows its start.
// - A newer build stored by the worker is announced to the game (tankwaves_new_version_ready),
//   whose menu says "A NEW VERSION IS READY — RESTART TO UPDATE"; nothing reloads under the
//   player. The next start takes it: when the page starts while the new build waits and no
//   other page of the game is open, the new worker takes over before the game starts and the
//   page loads once more, wholly from the new build.
// - During a battle the screen is kept awake (the Screen Wake Lock API, where the browser has
//   it), asked again when the page comes back into view.
// - The sound stops while the page is hidden and goes on when it is back (a phone suspends a
//   page's sound in the background and does not always resume it).
(function () {
  const workers = navigator.serviceWorker;

  // ---- a newer build ----
  let announced = false;
  function announce() {
    if (announced) return;
    announced = true;
    const tell = () => Module.ccall("tankwaves_new_version_ready", null, [], []);
    if (Module.calledRun) tell();
    else (Module.postRun = Module.postRun || []).push(tell);
  }

  // Asks the worker `worker` something; resolves to its answer, or null after `ms`.
  function ask(worker, message, ms) {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      const timer = setTimeout(() => resolve(null), ms);
      channel.port1.onmessage = (event) => { clearTimeout(timer); resolve(event.data); };
      worker.postMessage(message, [channel.port2]);
    });
  }

  // At the start, before the game runs: a waiting build takes over if this is the only page of
  // the game. Resolves to true when the page is about to load again.
  async function takeWaitingBuild() {
    const registration = await workers.getRegistration();
    if (!registration || !registration.waiting || !workers.controller) return false;
    const changed = new Promise((resolve) => workers.addEventListener("controllerchange", resolve, { once: true }));
    const answer = await ask(registration.waiting, { type: "take-over" }, 3000);
    if (!answer || !answer.tookOver) return false;
    const timeout = new Promise((resolve) => setTimeout(() => resolve("timeout"), 5000));
    if ((await Promise.race([changed, timeout])) === "timeout") return false;
    window.location.reload();
    return true;
  }

  let lastCheck = 0;
  async function watchForUpdates() {
    let registration;
    try {
      registration = await workers.register("service_worker.js", { updateViaCache: "none" });
    } catch (error) {
      console.warn("app: no service worker, the game will not play offline: " + error);
      return;
    }
    // Only an update is news: the first worker's install just stores this build.
    const waitingUpdate = () => { if (registration.waiting && workers.controller) announce(); };
    const follow = (worker) => {
      if (worker) worker.addEventListener("statechange", () => { if (worker.state === "installed") waitingUpdate(); });
    };
    registration.addEventListener("updatefound", () => follow(registration.installing));
    // The browser looks for an update itself after the page's load: one may be installing
    // already, its updatefound gone before this page listened.
    follow(registration.installing);
    waitingUpdate();
    const check = () => {
      lastCheck = Date.now();
      registration.update().catch((error) => console.warn("app: cannot look for a new version: " + error));
    };
    check();
    // An installed game may stay open for days: look again when it comes back, at most hourly.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible" && Date.now() - lastCheck > 3600 * 1000) check();
    });
  }

  if (workers) {
    Module.preRun = Module.preRun || [];
    Module.preRun.push(() => {
      addRunDependency("tankwaves-new-build");
      takeWaitingBuild()
        .catch((error) => { console.warn("app: cannot take the new version: " + error); return false; })
        .then((reloading) => { if (!reloading) removeRunDependency("tankwaves-new-build"); });
    });
    const firstFrame = Module.tankwavesFirstFrame;
    Module.tankwavesFirstFrame = () => {
      if (firstFrame) firstFrame();
      watchForUpdates();
    };
  } else {
    console.warn("app: this browser has no service workers; the game will not play offline");
  }

  // ---- the screen kept awake during a battle ----
  let battle = false;
  let lock = null;
  let asking = false;
  async function keepAwake() {
    if (!navigator.wakeLock || lock || asking || document.visibilityState !== "visible") return;
    asking = true;
    try {
      const sentinel = await navigator.wakeLock.request("screen");
      sentinel.addEventListener("release", () => { if (lock === sentinel) lock = null; });
      lock = sentinel;
      if (!battle) letSleep();  // the battle ended while the browser was asked
    } catch (error) {
      console.warn("app: the screen may sleep during the battle: " + error);
    } finally {
      asking = false;
    }
  }
  function letSleep() {
    const sentinel = lock;
    lock = null;
    if (sentinel) sentinel.release().catch(() => {});
  }
  Module.tankwavesBattle = (running) => {
    battle = running;
    if (running) keepAwake();
    else letSleep();
  };

  // ---- hidden and back ----
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function resumeSound() {
    const context = audioContext();
    if (context && context.state !== "running" && context.state !== "closed") {
      context.resume().catch((error) => console.warn("app: the sound did not resume: " + error));
    }
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") {
      const context = audioContext();
      if (context && context.state === "running") context.suspend().catch(() => {});
      return;
    }
    resumeSound();
    if (battle) keepAwake();  // the browser let go of the lock while the page was hidden
  });
  window.addEventListener("pageshow", (event) => { if (event.persisted) resumeSound(); });
})();
