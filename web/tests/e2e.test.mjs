// The browser build as a phone's player meets it, at three phone shapes: the page loads and draws
// within the time it has, a tap starts play, the restaurant opens, a dish is levelled by touch, back
// closes the popup on top, a reload keeps the progress, and with the network off the game still
// starts (from the service worker's copy). A screenshot of each shape goes to docs/screenshots/.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { launchPhone, popups, query, root, serve, shapes, status, tapControl, tapDish, tempDir, waitFor,
         waitForGame } from './harness.mjs';

const screenshots = process.env.SNACK_WEB_SCREENSHOTS || path.join(root, 'docs', 'screenshots');

// Levels are saved as LEVEL_DISH_<kind>; the first dish of the first restaurant is the one we level.
async function dishLevels(page) {
  return page.evaluate(() => {
    const out = {};
    for (const kind of ['Orange_Juice', 'Soda', 'Hot_Dog', 'Fries', 'Wrap', 'Milk_Shake', 'Coffee', 'Mufins', 'Cheese_Cake']) {
      const v = JSON.parse(Module.ccall('snack_web_query', 'string', ['string'], ['store LEVEL_DISH_' + kind]));
      if (v !== null) out[kind] = v;
    }
    return out;
  });
}

for (const shape of shapes) {
  test(`a phone at ${shape.name}: play, level a dish, reload, offline`, { timeout: 300000 }, async () => {
    const server = await serve();
    const profile = tempDir('snack-e2e-');
    let phone = await launchPhone(profile, shape);
    try {
      const { page } = phone;
      await page.goto(server.url);
      const firstFrame = await waitForGame(page);
      console.log(`# ${shape.name}: first frame ${Math.round(firstFrame)} ms after the page started`);
      const s = await status(page);
      assert.equal(s.width, Math.round(Math.min(shape.width, (shape.height * 9) / 16) * shape.deviceScaleFactor),
                   'the canvas is drawn at the device pixel ratio, portrait');

      // Loading, then the tap-to-play button.
      await tapControl(page, 'TapToPlayButton', 60000);
      await page.waitForFunction(() => {
        const shown = JSON.parse(Module.ccall('snack_web_query', 'string', ['string'], ['tap TapToPlayButton']));
        return shown === null;
      });

      // The restaurant opens: its opening popup's button, when the save has not opened it yet.
      const open = await waitFor(page, 'tap OpenButton', { timeout: 15000 }).catch(() => null);
      if (open) await tapControl(page, 'OpenButton');

      // Level the first dish through its panel.
      const before = await dishLevels(page);
      await tapDish(page, 0);
      await waitFor(page, 'tap UpgradeDishButton');
      await tapControl(page, 'UpgradeDishButton');
      let after;
      for (let i = 0; i < 50; i++) {
        after = await dishLevels(page);
        if (JSON.stringify(after) !== JSON.stringify(before)) break;
        await page.waitForTimeout(100);
      }
      assert.notDeepEqual(after, before, 'a dish level changed after the level-up tap');

      // Back (Escape here; the back gesture goes the same way) closes the popup on top.
      const up = await popups(page);
      assert.ok(up.length > 0, 'the dish panel is a popup on top');
      await page.keyboard.press('Escape');
      await page.waitForTimeout(1500);
      const left = await popups(page);
      assert.equal(left.length, up.length - 1, `back closed ${up.at(-1)} (shown: ${left})`);

      await page.screenshot({ path: path.join(screenshots, `web-${shape.name}.png`) });

      // Reload: the level is kept (the page hid, saved and copied to IndexedDB on the way out).
      await page.reload();
      await waitForGame(page);
      assert.deepEqual(await dishLevels(page), after, 'the progress survived a reload');

      // Offline: the service worker serves this build; the game starts and reads the same save.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await phone.context.setOffline(true);
      await page.reload();
      await waitForGame(page);
      assert.deepEqual(await dishLevels(page), after, 'the progress is there offline too');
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
