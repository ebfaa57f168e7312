// The page around the game module: the loading bar, the saved game's folder in IndexedDB, a phone's
// habits (first tap: fullscreen and sound; safe area; back; hide = focus loss), the service worker.
// What the tests read is on window.snack.
(function () {
  'use strict';
  const build = window.SNACK_BUILD;
  const base = 'b/' + build + '/';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const snack = (window.snack = {
    build, ready: false, runtimeMs: null, firstFrameMs: null, syncs: 0, syncErrors: 0, lastSyncMs: 0, syncedAt: 0,
    openedTabs: [], status: () => (snack.ready ? JSON.parse(Module.UTF8ToString(Module._snack_web_status())) : null),
  });

  function progress(fraction) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }
  function fail(text) {
    const error = document.getElementById('error');
    error.textContent = 'The game could not start: ' + text;
    error.style.display = 'block';
    loading.classList.remove('done');
  }

  // --- The saved game: /save is kept in IndexedDB. SQLite writes to memory; the folder is copied to
  // IndexedDB shortly after every save (a check every 200 ms, one copy at a time, changes made during a
  // copy go in the next) and at once when the page is hidden, closed or reloaded.
  const SAVE = '/save';
  let syncing = false;
  let again = false;
  let lastSignature = null;
  function signature() {
    const FS = Module.FS;
    let text = '';
    for (const name of FS.readdir(SAVE)) {
      if (name === '.' || name === '..') continue;
      const stat = FS.stat(SAVE + '/' + name);
      text += name + ':' + stat.size + ':' + stat.mtime.getTime() + ';';
    }
    return text;
  }
  function sync(force) {
    if (syncing && !force) {
      again = true;
      return;
    }
    syncing = true;
    const started = performance.now();
    const taken = signature();
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        snack.syncErrors++;
        console.warn('saving to IndexedDB failed', err);
      } else {
        lastSignature = taken;
        snack.syncs++;
        snack.lastSyncMs = performance.now() - started;
        snack.syncedAt = Date.now();
      }
      if (again) {
        again = false;
        sync(false);
      }
    });
  }
  setInterval(() => {
    if (snack.ready && signature() !== lastSignature) sync(false);
  }, 200);

  // --- Focus: a hidden page gets no more frames, so the game hears of it directly and saves at once.
  function hidden() {
    if (!snack.ready) return;
    Module._snack_web_focus(0);
    sync(true);
  }
  function shown() {
    if (snack.ready) Module._snack_web_focus(1);
  }
  document.addEventListener('visibilitychange', () => (document.visibilityState === 'hidden' ? hidden() : shown()));
  window.addEventListener('pagehide', hidden);

  // --- Safe area: the browser's insets (notch, home bar) relative to the canvas, in CSS pixels.
  function sendSafeArea() {
    if (!snack.ready) return;
    const safe = document.getElementById('safe').getBoundingClientRect();
    const box = canvas.getBoundingClientRect();
    const left = Math.max(0, safe.left - box.left);
    const top = Math.max(0, safe.top - box.top);
    const right = Math.max(0, box.right - safe.right);
    const bottom = Math.max(0, box.bottom - safe.bottom);
    Module._snack_web_safe_area(left, top, right, bottom);
  }
  window.addEventListener('resize', sendSafeArea);

  // --- First tap: fullscreen and portrait on a touch screen; sound once the browser allows it.
  const touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  let fullscreenAsked = false;
  function onPress() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
    if (touchScreen && !fullscreenAsked && !new URLSearchParams(location.search).has('nofullscreen')) {
      fullscreenAsked = true;
      const root = document.documentElement;
      const request = root.requestFullscreen || root.webkitRequestFullscreen;
      if (request) {
        Promise.resolve(request.call(root, { navigationUI: 'hide' }))
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
          .catch(() => {});
      }
    }
  }
  window.addEventListener('pointerdown', onPress, true);
  window.addEventListener('touchstart', onPress, { capture: true, passive: true });

  // --- Back: the Escape key, or the back gesture (a history entry of our own, put back each time).
  function back() {
    if (snack.ready) Module._snack_web_back();
  }
  window.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') back();
  }, true);
  history.replaceState({ snack: 'base' }, '');
  history.pushState({ snack: 'game' }, '');
  window.addEventListener('popstate', () => {
    back();
    history.pushState({ snack: 'game' }, '');
  });

  // --- The module.
  window.Module = {
    canvas,
    locateFile: (path) => base + path,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onOpenTab: (url) => snack.openedTabs.push(url),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) progress(0.1 + 0.8 * (Number(m[1]) / Number(m[2])));
    },
    onAbort: (what) => fail(String(what)),
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir(SAVE);
      FS.mount(Module.IDBFS, {}, SAVE);
      Module.addRunDependency('saved-game');
      FS.syncfs(true, (err) => {
        if (err) console.warn('reading the saved game from IndexedDB failed', err);
        Module.removeRunDependency('saved-game');
      });
    }],
    onRuntimeInitialized: () => {
      snack.runtimeMs = performance.now();
      progress(0.95);
      snack.ready = true;
      lastSignature = signature();
      sendSafeArea();
      // The loading bar stays until the game has drawn its first frame.
      const watch = () => {
        const status = snack.status();
        if (status && status.steps > 0) {
          snack.firstFrameMs = performance.now();
          progress(1);
          loading.classList.add('done');
          console.log('first frame after ' + Math.round(snack.firstFrameMs) + ' ms');
        } else {
          requestAnimationFrame(watch);
        }
      };
      requestAnimationFrame(watch);
    },
  };
  progress(0.05);

  // --- Offline: the service worker keeps this build's files.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy:', e));
    });
  }
})();
