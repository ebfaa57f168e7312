// The offline copy and a new deploy: the service worker keeps exactly one build, a deploy of another
// build replaces it whole (the page after it loads only the new build's files, the old cache is gone),
// and a damaged save in the browser's storage is set aside as on the desktop, the game starting fresh.
// The shipped site (the tests drive a module with queries of their own) starts and offers a page script
// no way into the game's saved values.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { launchPhone, query, serve, shapes, shippedSite, site, tempDir, waitForGame } from './harness.mjs';

// A copy of the site as another build: the same files under a new hash.
function otherBuild() {
  const dir = tempDir('snack-site-');
  const build = fs.readdirSync(path.join(site, 'b'))[0];
  const next = build.split('').reverse().join('');
  fs.cpSync(site, dir, { recursive: true });
  fs.renameSync(path.join(dir, 'b', build), path.join(dir, 'b', next));
  for (const f of ['index.html', 'sw.js']) {
    const file = path.join(dir, f);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll(build, next));
  }
  return { dir, build, next };
}

async function buildsLoaded(page) {
  return page.evaluate(() => [...new Set(performance.getEntriesByType('resource').map((e) => e.name)
    .map((u) => /\/b\/([0-9a-f]+)\//.exec(u)).filter(Boolean).map((m) => m[1]))]);
}

test('a new deploy replaces the offline copy whole', { timeout: 240000 }, async () => {
  const { dir, build, next } = otherBuild();
  const profile = tempDir('snack-sw-');
  let server = await serve();
  const phone = await launchPhone(profile, shapes[1]);
  try {
    const { page } = phone;
    await page.goto(server.url);
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`snacktown-${build}`]);

    // The same address now serves the other build.
    const port = server.port;
    await server.close();
    server = await serve(dir, port);
    await page.reload();  // still the old build (from its cache); the browser fetches the new worker
    await waitForGame(page);
    // The browser looks for a new worker on navigation; the new one installs beside the old, takes over
    // and deletes the old build's cache.
    const end = Date.now() + 90000;
    for (let tick = 0; ; tick++) {
      const keys = await page.evaluate(() => caches.keys());
      if (keys.length === 1 && keys[0] === `snacktown-${next}`) break;
      assert.ok(Date.now() < end, `the new build's worker never took over (caches: ${keys})`);
      if (tick % 10 === 9) await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r && r.update()));
      await page.waitForTimeout(500);
    }
    await page.reload();
    await waitForGame(page);
    assert.equal(await page.evaluate(() => window.snack.build), next);
    assert.deepEqual(await buildsLoaded(page), [next], 'only the new build\'s files were loaded');

    // And it starts with the network off.
    await phone.context.setOffline(true);
    await page.reload();
    await waitForGame(page);
    assert.equal(await page.evaluate(() => window.snack.build), next);
  } finally {
    await phone.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a damaged save in the browser is set aside and the game starts fresh', { timeout: 120000 }, async () => {
  const profile = tempDir('snack-bad-');
  const server = await serve();
  const phone = await launchPhone(profile, shapes[1]);
  try {
    const { page, log } = phone;
    await page.goto(server.url);
    await waitForGame(page);
    await query(page, 'set TEST_MARK 41');
    // What another program, or a broken copy, could leave in the storage: not a database.
    await page.evaluate(() => new Promise((resolve, reject) => {
      Module.FS.writeFile('/save/save.db', 'this is not a saved game '.repeat(200));
      for (const extra of ['/save/save.db-wal', '/save/save.db-shm'])
        try { Module.FS.unlink(extra); } catch (e) { /* not there */ }
      Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
    }));
    await page.evaluate(() => { window.snack.ready = false; });  // no save on the way out
    await page.reload();
    await waitForGame(page);
    assert.equal(await query(page, 'store TEST_MARK'), null, 'the game started on a fresh save');
    const files = await page.evaluate(() => Module.FS.readdir('/save'));
    assert.ok(files.some((f) => f.startsWith('save.db') && f !== 'save.db' && !f.endsWith('-wal') && !f.endsWith('-shm')),
              `the damaged file was kept beside the new one: ${files}`);
    assert.ok(log.some((l) => /save\.db/.test(l) && /aside|moved|damaged/i.test(l)), 'the log says where it went');
  } finally {
    await phone.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('the shipped site starts and gives a page script no way to set a saved value', { timeout: 120000 }, async () => {
  const profile = tempDir('snack-ship-');
  const server = await serve(shippedSite);
  const phone = await launchPhone(profile, shapes[1]);
  try {
    const { page } = phone;
    await page.goto(server.url);
    await waitForGame(page);
    const exported = await page.evaluate(() => Object.keys(Module).filter((k) => k.startsWith('_snack_web_')).sort());
    assert.deepEqual(exported, ['_snack_web_back', '_snack_web_focus', '_snack_web_safe_area', '_snack_web_status']);
    assert.equal(await page.evaluate(() => typeof Module.ccall), 'undefined');
  } finally {
    await phone.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
