// Prints the browser build's figures: what a first visit downloads (raw and gzip-compressed, against
// the 3 MB limit), the time from the page's start to the game's first frame on loopback (against
// 2 s), and in headless chromium (software WebGL) the frame rate, the steps and game time run per
// frame and the game's own work per step, at the canvases 720 x 1280, 1080 x 1920 and 1080 x 2400
// (web/tests/fps.mjs measures any size, the loading screen or a saved game).
//   node web/tests/figures.mjs            (after ./scripts/test-web.sh has built both sites)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { frameLine, launchPhone, measureFrames, serve, shippedSite, tapControl, tempDir, waitForGame } from './harness.mjs';

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}

let raw = 0;
let compressed = 0;
for (const f of files(shippedSite)) {
  const bytes = fs.readFileSync(f);
  raw += bytes.length;
  compressed += zlib.gzipSync(bytes, { level: 9 }).length;
}
const mb = (n) => (n / 1048576).toFixed(2);
console.log(`first visit: ${mb(raw)} MB, ${mb(compressed)} MB compressed (limit 3 MB) ${compressed <= 3 * 1048576 ? 'ok' : 'OVER'}`);

const server = await serve();
try {
  const firsts = [];
  for (let i = 0; i < 3; i++) {
    const profile = tempDir('snack-fig-');
    const phone = await launchPhone(profile, { width: 390, height: 844, deviceScaleFactor: 2 });
    await phone.page.goto(server.url);
    firsts.push(await waitForGame(phone.page));
    await phone.context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame: ${firsts.map((t) => Math.round(t)).join(', ')} ms after the page started ` +
              `(median ${Math.round(firsts[1])} ms, limit 2000 ms) ${firsts[1] <= 2000 ? 'ok' : 'OVER'}`);

  for (const shape of [{ width: 360, height: 640, deviceScaleFactor: 2 }, { width: 360, height: 640, deviceScaleFactor: 3 },
                       { width: 360, height: 800, deviceScaleFactor: 3 }]) {
    const profile = tempDir('snack-fig-');
    const phone = await launchPhone(profile, shape);
    const { page } = phone;
    await page.goto(server.url);
    await waitForGame(page);
    await tapControl(page, 'TapToPlayButton', 60000);
    await page.waitForTimeout(2000);
    console.log(frameLine(shape, await measureFrames(page, 10)));
    await phone.context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
} finally {
  await server.close();
}
