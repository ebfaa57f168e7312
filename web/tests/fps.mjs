// Prints the browser build's frame rate in headless chromium (software WebGL) at phone canvas sizes,
// each in the first restaurant after "tap to play": animation frames per second, game steps per
// animation frame, the game's own work per step (the C++ frame: simulation, draw list and the WebGL
// calls it issues) and the busiest second's frame rate.
//   node web/tests/fps.mjs [--save FILE] [--shots DIR] [--loading] [seconds] [WxH@R ...]   (after ./scripts/test-web.sh)
// The default sizes are the canvases 720 x 1280, 1080 x 1920 and 1080 x 2400 at pixel ratios 1 and 3
// (360 x 640 at 2 for 720 x 1280). A size is CSS pixels at a pixel ratio: 360x800@3 is 1080 x 2400.
// Without --save the game is new (the opening popup over the first restaurant); --save plays a saved
// game written by the desktop build, e.g. a busy restaurant with chefs and order takers:
//   build/screenshots --state two-kind --data-dir DIR --prepare-only; node web/tests/fps.mjs --save DIR/save.db
// --shots DIR saves what each size showed at the end, as WxH@R.png; --loading measures the loading
// screen (before "tap to play") instead.
import fs from 'node:fs';
import path from 'node:path';

import { frameLine, launchPhone, measureFrames, serve, tapControl, tempDir, waitForGame } from './harness.mjs';

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  if (at < 0) return null;
  const value = args[at + 1];
  if (!value) throw new Error(`fps.mjs: ${name} needs a value`);
  args.splice(at, 2);
  return value;
};
const savePath = option('--save');
const save = savePath ? fs.readFileSync(savePath) : null;
const shots = option('--shots');
const at = args.indexOf('--loading');
const loading = at >= 0;
if (loading) args.splice(at, 1);
if (shots) fs.mkdirSync(shots, { recursive: true });
const seconds = args.length && /^\d+(\.\d+)?$/.test(args[0]) ? Number(args.shift()) : 8;
const parse = (text) => {
  const m = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(text);
  if (!m) throw new Error(`fps.mjs: expected a size as WxH@R (CSS pixels at a pixel ratio), found "${text}"`);
  return { width: Number(m[1]), height: Number(m[2]), deviceScaleFactor: Number(m[3]) };
};
const sizes = (args.length ? args : ['360x640@2', '720x1280@1', '360x640@3', '1080x1920@1', '360x800@3', '1080x2400@1'])
  .map(parse);

const server = await serve();
try {
  for (const shape of sizes) {
    const profile = tempDir('snack-fps-');
    const phone = await launchPhone(profile, shape);
    const { page } = phone;
    try {
      await page.goto(server.url);
      await waitForGame(page);
      if (save) {
        // The saved game goes where the page keeps it, then the page starts again on it.
        await page.evaluate((bytes) => new Promise((resolve, reject) => {
          Module.FS.writeFile('/save/save.db', new Uint8Array(bytes));
          for (const extra of ['/save/save.db-wal', '/save/save.db-shm'])
            try { Module.FS.unlink(extra); } catch (e) { /* not there */ }
          Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
        }), [...save]);
        await page.evaluate(() => { window.snack.ready = false; });  // no save on the way out
        await page.reload();
        await waitForGame(page);
      }
      if (!loading) {
        await tapControl(page, 'TapToPlayButton', 60000);
        await page.waitForTimeout(3000);
      }
      const m = await measureFrames(page, seconds);
      if (shots) await page.screenshot({ path: path.join(shots, `${shape.width}x${shape.height}@${shape.deviceScaleFactor}.png`) });
      console.log(frameLine(shape, m));
    } finally {
      await phone.context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
} finally {
  await server.close();
}
