// The browser build as a phone's player meets it, at three phone shapes: the page loads and draws
// within the time it has, a tap starts play, the restaurant opens, a dish is levelled by touch, back
// closes the popup on top, a reload keeps the progress, and with the network off the game still
// starts (from the service worker's copy). A screenshot of each shape goes to build-web/screenshots/.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { launchPhone, query, root, serve, shapes, status, tapControl, tapDishInView, tapScreen, tempDir, waitFor,
         waitForGame } from './harness.mjs';

const screenshots = process.env.SNACK_WEB_SCREENSHOTS || path.join(root, 'build-web', 'screenshots');
fs.mkdirSync(screenshots, { recursive: true });

// The saved progress the test makes and checks: gold, the dish levels, the settings.
async function progress(page) {
  return page.evaluate(() => {
    const out = {};
    for (const key of ['GOLD', 'GEM', 'IS_MUSIC_ON', 'IS_SFX_ON', 'LEVEL_DISH_Orange_Juice', 'LEVEL_DISH_Soda']) {
      const v = JSON.parse(Module.ccall('snack_web_query', 'string', ['string'], ['store ' + key]));
      if (v !== null) out[key] = v;
    }
    return out;
  });
}

for (const shape of shapes) {
  test(`a phone at ${shape.name}: play, open, unlock a dish, settings, back, reload, offline`, { timeout: 300000 }, async () => {
    const server = await serve();
    const profile = tempDir('snack-e2e-');
    let phone = await launchPhone(profile, shape);
    try {
      const { page } = phone;
      await page.goto(server.url);
      const firstFrame = await waitForGame(page);
      console.log(`# ${shape.name}: first frame ${Math.round(firstFrame)} ms after the page started`);
      const s = await status(page);
      assert.equal(s.width, Math.round(Math.min(shape.width, (shape.height * 3) / 4) * shape.deviceScaleFactor),
                   'the canvas fills the screen at the device pixel ratio (at most 3:4 wide)');

      // Loading, then the tap-to-play button.
      await tapControl(page, 'TapToPlayButton', 60000);
      await page.waitForFunction(() => {
        const shown = JSON.parse(Module.ccall('snack_web_query', 'string', ['string'], ['tap TapToPlayButton']));
        return shown === null;
      });

      // The restaurant opens: its opening popup's button, when the save has not opened it yet.
      const open = await waitFor(page, 'tap OpenButton', { timeout: 15000 }).catch(() => null);
      if (open) await tapControl(page, 'OpenButton');

      // The first dish, in reach on every shape (the view fits the restaurant's width), unlocked through
      // its panel: its level goes from locked to 0.
      await tapDishInView(page, 0);
      await tapControl(page, 'UnlockDishButton');
      await waitFor(page, 'store LEVEL_DISH_Orange_Juice', { accept: (v) => v !== null && v >= 0 });
      await waitFor(page, 'popups', { accept: (list) => list.at(-1) === 'HOME' });

      // Settings through touch: the music switched off (saved at once), then back (Escape here; the
      // back gesture goes the same way) closes the popup on top.
      await tapControl(page, 'SettingButton');
      await waitFor(page, 'popups', { accept: (list) => list.at(-1) === 'SETTING' });
      await page.waitForTimeout(800);  // the show clip
      await tapControl(page, 'MusicSwitch');
      await waitFor(page, 'store IS_MUSIC_ON', { accept: (v) => v !== null && Number(v) === 0 });
      await page.keyboard.press('Escape');
      await waitFor(page, 'popups', { accept: (list) => !list.includes('SETTING') });
      await page.waitForTimeout(800);
      const after = await progress(page);

      await page.screenshot({ path: path.join(screenshots, `web-${shape.name}.png`) });

      // Reload: the level is kept (the page hid, saved and copied to IndexedDB on the way out).
      await page.reload();
      await waitForGame(page);
      assert.deepEqual(await progress(page), after, 'the progress survived a reload');

      // Offline: the service worker serves this build; the game starts and reads the same save.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await phone.context.setOffline(true);
      await page.reload();
      await waitForGame(page);
      assert.deepEqual(await progress(page), after, 'the progress is there offline too');
      assert.ok((await status(page)).steps > 0);
    } catch (e) {
      console.log(phone.log.slice(-30).join('\n'));
      throw e;
    } finally {
      await phone.context.close();
      await server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  });
}
