// SPDX-License-Identifier: MIT
// Pictures of the four scenes in the browser at two window sizes, for the docs: the welcome
// screen, the cuckoo clock, the station and the parents' panel.
// usage: node shots.mjs URL OUTDIR     (URL: the page, e.g. http://127.0.0.1:8000/index.html)
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [url, outDir] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });
const chromium = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // WebGL 2 without a GPU: Chromium's software renderer, which it offers only when asked
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--lang=en-US'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const sleep = ms => new Promise(r => setTimeout(r, ms));

for (const [w, h] of [[1280, 720], [1024, 768]]) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cj-shots-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile,
    defaultViewport: { width: w, height: h, hasTouch: true } });
  try {
    const page = await browser.newPage();
    page.on('console', m => { if (m.type() === 'error' || process.env.VERBOSE) console.log(`${w}x${h}: ${m.text()}`); });
    const show = async (query, name, wait = 2500) => {
      await page.goto(`${url}${query}`, { waitUntil: 'load' });
      await page.waitForFunction('window.cj && window.cj.firstFrameMs', { timeout: 30000 });
      await sleep(wait);
      await page.screenshot({ path: `${outDir}/${name}-${w}x${h}.png` });
    };
    // the tutorial is over (third opening) so that the clock shows alone
    await page.goto(url, { waitUntil: 'load' });
    await page.evaluate(() => localStorage.setItem('cuckoo-junction/prefs.json', '{"NumStarts": 2}'));
    await show('', 'welcome');
    await show('?arg=--scene&arg=GameCuckoo&arg=--device-time&arg=10:08', 'cuckoo', 4000);
    await show('?arg=--scene&arg=GameTrains&arg=--seed&arg=7', 'station', 4000);
    // the parents' button is held for its three seconds (a mouse press: the gate reads it)
    await show('', 'welcome-again', 1500);
    const unit = Math.min(w / 16, h / 9);
    const x = w / 2 + 6.35 * unit, y = h / 2 + 3.85 * unit;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await sleep(3600);
    await page.mouse.up();
    await sleep(1500);
    await page.screenshot({ path: `${outDir}/parents-${w}x${h}.png` });
    fs.rmSync(`${outDir}/welcome-again-${w}x${h}.png`, { force: true });
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
