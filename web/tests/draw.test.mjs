// What the page's canvas costs a phone each frame: when the browser's frames come late the game runs
// the steps they owe but draws one picture per animation frame (drawing every step made a slow frame
// slower still, down to a few frames a second on a large screen), and the WebGL canvas carries no
// depth buffer (the 2D renderer never tests depth; the browser would clear one every frame).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { launchPhone, serve, shapes, tempDir, waitForGame } from './harness.mjs';

test('late animation frames run every step owed and draw one picture each', { timeout: 120000 }, async () => {
  const server = await serve();
  const profile = tempDir('snack-draw-');
  const phone = await launchPhone(profile, shapes[1]);
  try {
    const { page } = phone;
    await page.goto(server.url);
    await waitForGame(page);
    const attributes = await page.evaluate(() => Module.ctx.getContextAttributes());
    assert.equal(attributes.depth, false, 'no depth buffer');
    assert.equal(attributes.antialias, false, 'no multisampling');

    // Each animation frame made 40 ms long by other work on the page, so each owes two or three steps.
    await page.evaluate(() => {
      const gl = Module.ctx;
      const clear = gl.clear.bind(gl);
      window.__clears = 0;
      gl.clear = (mask) => {
        window.__clears++;
        clear(mask);
      };
      window.__slow = true;
      const hog = () => {
        if (!window.__slow) return;
        const until = performance.now() + 40;
        while (performance.now() < until) { /* the page is busy */ }
        requestAnimationFrame(hog);
      };
      requestAnimationFrame(hog);
    });
    const counts = () => page.evaluate(() => ({ ...window.snack.status(), clears: window.__clears }));
    await page.waitForTimeout(500);
    const a = await counts();
    await page.waitForTimeout(3000);
    const b = await counts();
    await page.evaluate(() => { window.__slow = false; });
    const frames = b.animationFrames - a.animationFrames;
    const steps = b.steps - a.steps;
    assert.ok(frames >= 10, `animation frames ran (${frames})`);
    assert.ok(steps >= 2 * frames, `the game kept to time: ${steps} steps in ${frames} frames`);
    assert.equal(b.clears - a.clears, frames, `one picture per animation frame (${steps} steps)`);
  } finally {
    await phone.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
