// Saves survive the browser being killed: the game saves a counter many times a second (the way every
// setting is saved: set, then Save), chromium is killed with SIGKILL at a random moment, started again
// on the same profile, and the counter read back must be at least the value saved a second before the
// kill. Prints the kills, the failures and how much time each kill lost.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { chromium } from 'playwright-core';

import { chromiumArgs, chromiumPath, query, serve, tempDir, waitForGame } from './harness.mjs';

const kills = Number(process.env.SNACK_WEB_KILLS || 10);
const graceMs = 1000;

async function startBrowser(profile, url) {
  const portFile = path.join(profile, 'DevToolsActivePort');
  fs.rmSync(portFile, { force: true });
  const child = spawn(chromiumPath, ['--headless', ...chromiumArgs(), `--user-data-dir=${profile}`,
                                     '--remote-debugging-port=0', '--window-size=390,844', 'about:blank'],
                      { stdio: 'ignore' });
  const end = Date.now() + 30000;
  while (!fs.existsSync(portFile) || fs.readFileSync(portFile, 'utf8').split('\n').length < 2) {
    if (Date.now() > end) throw new Error('chromium did not start');
    await new Promise((r) => setTimeout(r, 50));
  }
  const port = fs.readFileSync(portFile, 'utf8').split('\n')[0].trim();
  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
  const context = browser.contexts()[0];
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(url);
  await waitForGame(page);
  return { child, browser, page };
}

async function kill(session) {
  const exited = new Promise((r) => session.child.once('exit', r));
  session.child.kill('SIGKILL');
  await exited;
  await session.browser.close().catch(() => {});
}

test(`saves survive ${kills} kills of the browser`, { timeout: 60000 + kills * 30000 }, async () => {
  const server = await serve();
  const profile = tempDir('snack-kill-');
  const lost = [];
  let failures = 0;
  let counter = 0;
  let lastRound = null;
  try {
    for (let round = 0; round < kills; round++) {
      const session = await startBrowser(profile, server.url);
      const restored = Number((await query(session.page, 'store TEST_MARK')) ?? -1);
      if (round > 0) {
        // What was acknowledged a second before the previous kill must be there.
        const due = lastRound.acks.filter((a) => a.at <= lastRound.killedAt - graceMs).at(-1);
        const need = due ? due.value : -1;
        if (restored < need) failures++;
        const kept = lastRound.acks.find((a) => a.value === restored);
        lost.push(kept ? lastRound.killedAt - kept.at : Infinity);
        assert.ok(restored >= need, `kill ${round}: read back ${restored}, but ${need} was saved ` +
                  `${lastRound.killedAt - (due ? due.at : 0)} ms before the kill`);
      }
      counter = Math.max(counter, restored);
      // Save a new value every 50 ms for a random 1.5 to 5 s, then kill.
      const acks = [];
      const runFor = 1500 + Math.random() * 3500;
      const started = Date.now();
      while (Date.now() - started < runFor) {
        counter++;
        await query(session.page, `set TEST_MARK ${counter}`);
        acks.push({ value: counter, at: Date.now() });
        await new Promise((r) => setTimeout(r, 50));
      }
      const killedAt = Date.now();
      await kill(session);
      lastRound = { acks, killedAt };
    }
  } finally {
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const finite = lost.filter(Number.isFinite);
  console.log(`# kill test: ${kills} kills, ${failures} lost a value saved ${graceMs} ms before the kill; ` +
              `time lost per kill: mean ${Math.round(finite.reduce((a, b) => a + b, 0) / Math.max(1, finite.length))} ms, ` +
              `max ${Math.round(Math.max(0, ...finite))} ms`);
  assert.equal(failures, 0);
});
