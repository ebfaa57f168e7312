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
export const site = process.env.SNACK_WEB_SITE || path.join(root, 'build-web', 'site');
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
export async function serve(directory = site) {
  if (!fs.existsSync(path.join(directory, 'index.html')))
    throw new Error(`${directory}/index.html is missing: run ./scripts/web.sh --site-only first`);
  const server = spawn('/usr/bin/python3', [path.join(root, 'web', 'serve.py'), '--port', '0', '--directory', directory],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  let text = '';
  for await (const chunk of server.stdout) {
    text += chunk;
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
    if (m) {
      server.stdout.resume();
      return {
        url: `http://127.0.0.1:${m[1]}/`,
        async close() {
          server.kill('SIGTERM');
          await once(server, 'exit').catch(() => {});
        },
      };
    }
  }
  throw new Error('the site server did not start');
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
