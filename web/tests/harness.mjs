// What the browser tests share: the site server, Debian's chromium driven by playwright-core (no
// browser download), and a few ways to talk to the running game: its status, its read-only queries
// (where a control is, a saved value, the popups shown) and real touches on the canvas.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// The tests drive the tests' site (the shipped module plus its queries, web/src/TestHooks.cpp); the
// shipped site is what a player downloads (its size, and that it has no test query).
export const site = process.env.SNACK_WEB_SITE || path.join(root, 'build-web', 'site-test');
export const shippedSite = process.env.SNACK_WEB_SHIPPED_SITE || path.join(root, 'build-web', 'site');
export const chromiumPath = process.env.SNACK_CHROMIUM || '/usr/bin/chromium';

// The phone shapes every browser test looks at.
export const shapes = [
  { name: '360x800', width: 360, height: 800, deviceScaleFactor: 3 },
  { name: '390x844', width: 390, height: 844, deviceScaleFactor: 2 },
  { name: '768x1024', width: 768, height: 1024, deviceScaleFactor: 2 },
];

export function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// The site on a free loopback port. close() stops the server.
export async function serve(directory = site, port = 0) {
  if (!fs.existsSync(path.join(directory, 'index.html')))
    throw new Error(`${directory}/index.html is missing: run ./scripts/test-web.sh first`);
  const server = spawn('/usr/bin/python3', [path.join(root, 'web', 'serve.py'), '--port', String(port), '--directory', directory],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  let text = '';
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve(`http://127.0.0.1:${m[1]}/`);
    });
    server.on('exit', () => reject(new Error('the site server did not start')));
  });
  return {
    url,
    port: Number(new URL(url).port),
    async close() {
      server.kill('SIGTERM');
      await once(server, 'exit').catch(() => {});
    },
  };
}

// Flags for Debian's chromium: headless, software WebGL, nothing fetched from outside.
export function chromiumArgs() {
  const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // The sandbox needs a user namespace that root in a container does not get.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A phone-shaped browser with its own profile folder (kept between launches when reused).
export async function launchPhone(profileDir, shape) {
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath,
    headless: true,
    args: chromiumArgs(),
    viewport: { width: shape.width, height: shape.height },
    deviceScaleFactor: shape.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  return { context, page, log };
}

// Waits for the game's first frame; returns the page's time of it in ms since navigation began.
export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.snack && window.snack.firstFrameMs != null, null, { timeout });
  return page.evaluate(() => window.snack.firstFrameMs);
}

export async function status(page) {
  return page.evaluate(() => window.snack.status());
}

export async function query(page, question) {
  return page.evaluate((q) => JSON.parse(Module.ccall('snack_web_query', 'string', ['string'], [q])), question);
}

// Polls a query until it answers something other than null (or `accept` says so).
export async function waitFor(page, question, { timeout = 30000, accept = (v) => v !== null } = {}) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await query(page, question);
    if (accept(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`"${question}" still answered ${JSON.stringify(last)} after ${timeout} ms`);
}

// A real touch on the canvas at a game screen point (pixels, y up from the bottom).
export async function tapScreen(page, point) {
  const at = await page.evaluate((p) => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const s = window.snack.status();
    return { x: box.left + (p.x * box.width) / s.width, y: box.top + ((s.height - p.y) * box.height) / s.height };
  }, point);
  await page.touchscreen.tap(at.x, at.y);
}

// Waits until a press would land on the control (by object or class name), then taps it.
export async function tapControl(page, name, timeout = 30000) {
  await tapScreen(page, await waitFor(page, `tap ${name}`, { timeout }));
}

export async function tapDish(page, index, timeout = 30000) {
  await tapScreen(page, await waitFor(page, `dish ${index}`, { timeout }));
}

export async function popups(page) {
  return query(page, 'popups');
}

// A one-finger drag on the canvas (CSS pixels from the canvas's top-left), as real touch events.
export async function drag(page, from, to, steps = 12) {
  const box = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top };
  });
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: box.left + p.x, y: box.top + p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; i++) {
    const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Taps the n-th dish, dragging the restaurant sideways first when the dish lies off the screen's
// edge (a tall phone shows less of the restaurant's width).
export async function tapDishInView(page, index) {
  for (let attempt = 0; attempt < 4; attempt++) {
    const at = await query(page, `dish ${index}`);
    if (at) return tapScreen(page, at);
    const colliders = (await query(page, `colliders ${index}`)) || [];
    const s = await status(page);
    const x = colliders.length ? colliders[0].x : s.width / 2;
    const width = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width);
    const dx = x < s.width / 2 ? width * 0.3 : -width * 0.3;
    await drag(page, { x: width / 2, y: 400 }, { x: width / 2 + dx, y: 400 });
    await page.waitForTimeout(1500);
  }
  return tapDish(page, index);
}

// The frame rate over `seconds` as the page sees it (its animation frames) beside the game's counters:
// frames a second, game steps per frame, game time per second, the game's own work per step (the
// C++ frame: simulation, draw list and the WebGL calls it makes) and the median and p95 frame gaps.
export async function measureFrames(page, seconds) {
  await page.evaluate(() => {
    window.__frameTimes = [];
    const tick = (t) => {
      window.__frameTimes.push(t);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const a = await status(page);
  const t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const b = await status(page);
  const wall = (Date.now() - t0) / 1000;
  const times = await page.evaluate(() => window.__frameTimes);
  const gaps = times.slice(1).map((t, i) => t - times[i]).sort((x, y) => x - y);
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))] || 0;
  const frames = b.animationFrames - a.animationFrames;
  const steps = b.steps - a.steps;
  return {
    width: b.width, height: b.height, fps: frames / wall, stepsPerFrame: steps / Math.max(1, frames),
    gamePerSecond: (b.gameSeconds - a.gameSeconds) / wall,
    workMsPerStep: (b.workMsPerStep * b.steps - a.workMsPerStep * a.steps) / Math.max(1, steps),
    medianGapMs: at(0.5), p95GapMs: at(0.95),
  };
}

export function frameLine(shape, m) {
  return `${m.width} x ${m.height} (${shape.width}x${shape.height}@${shape.deviceScaleFactor}): ` +
         `${m.fps.toFixed(1)} frames/s, ${m.stepsPerFrame.toFixed(2)} steps a frame, ` +
         `${m.gamePerSecond.toFixed(3)} s of game per s, ${m.workMsPerStep.toFixed(2)} ms of work per step; ` +
         `frame gap median ${m.medianGapMs.toFixed(1)} ms, p95 ${m.p95GapMs.toFixed(1)} ms`;
}
