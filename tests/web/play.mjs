// SPDX-License-Identifier: MIT
// The web build played in Debian's headless Chromium through puppeteer-core, as a child plays it:
// taps, a finger turning the dial, the demo, a reload. Each check prints PASS or FAIL; a failure
// prints what the page printed. Pictures and the page's output go to OUTDIR.
// usage: node play.mjs URL OUTDIR     (URL: the page, e.g. http://127.0.0.1:8000/index.html)
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error('usage: node play.mjs URL OUTDIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// the browser found on PATH (or named by $CHROMIUM), never one downloaded
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (apt-get install chromium), or set CHROMIUM');
}

const W = 1280, H = 720;
// The welcome scene's camera shows 16 x 9 world units centred on the origin: 80 pixels a unit
// at 1280 x 720, y up.
const toScreen = (x, y) => ({ x: Math.round(W / 2 + 80 * x), y: Math.round(H / 2 - 80 * y) });
const FRENCH_FLAG = toScreen(-2.65, 3.35);
const PLAY_CUCKOO = toScreen(-1.0, 0.35);
const DIAL = toScreen(-2.5, 0.379);   // the clock's dial in the cuckoo game

async function launch(userDataDir, language) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // WebGL 2 without a GPU: Chromium's software renderer, which it offers only when asked
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    `--lang=${language}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args, userDataDir,
    env: { ...process.env, LANGUAGE: language }, defaultViewport: { width: W, height: H, hasTouch: true } });
}

// One page with everything it prints kept: console lines (with their type) and page errors.
async function open(browser, address) {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', m => lines.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', e => lines.push({ type: 'pageerror', text: String(e.message || e) }));
  page.on('requestfailed', r => lines.push({ type: 'requestfailed', text: r.url() }));
  await page.goto(address, { waitUntil: 'load' });
  const waitFor = async (re, timeout = 30000, from = 0) => {
    const t0 = Date.now();
    for (;;) {
      const i = lines.findIndex((l, k) => k >= from && re.test(l.text));
      if (i >= 0) return i;
      if (Date.now() - t0 > timeout) return -1;
      await new Promise(r => setTimeout(r, 50));
    }
  };
  const errors = () => lines.filter(l => ['error', 'pageerror', 'requestfailed'].includes(l.type) ||
    /^\[error\]|Aborted|exception/i.test(l.text));
  return { page, lines, waitFor, errors };
}

const results = [];
const budgets = {};
const pagesOutput = {};
function check(name, ok, detail, output) {
  results.push({ name, ok: !!ok, detail });
  if (!ok && output) pagesOutput[name] = output;
}
const sleep = ms => new Promise(r => setTimeout(r, ms));
const pixel = (img, x, y) => { const i = (img.width * y + x) * 4; return [img.data[i], img.data[i + 1], img.data[i + 2]]; };
const near = (a, b, tol) => a.every((v, i) => Math.abs(v - b[i]) <= tol);
const text = p => p.lines.map(l => `${l.type === 'log' ? '' : l.type + ': '}${l.text}`).join('\n');
const pick = (img, points) => Object.fromEntries(Object.entries(points).map(([k, [x, y]]) => [k, pixel(img, x, y)]));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cj-web-'));
let browser;
try {
  browser = await launch(profile, 'en-US');
  // 1. the welcome screen in English (the browser's language on a first visit)
  let p = await open(browser, `${url}?arg=--trace&arg=scene`);
  const drawn = await p.page.waitForFunction('window.cj && window.cj.firstFrameMs', { timeout: 30000 })
    .then(() => true, () => false);
  await sleep(1500);
  const timing = await p.page.evaluate(() => ({ firstFrameMs: Math.round(window.cj.firstFrameMs),
    bytes: performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
      .filter(e => e.responseEnd <= window.cj.firstFrameMs)
      .reduce((n, e) => n + (e.transferSize || e.encodedBodySize || 0), 0) }));
  check('the page draws its first frame', drawn, timing, text(p));
  budgets.firstFrame = timing;
  // bytes do not depend on the machine's load; the time does: three times the 1.5 s of a quiet
  // machine before it fails
  check('bytes before the first frame are within 6 MB', timing.bytes <= 6e6, timing);
  check('the first frame is drawn within 4.5 s of navigation', timing.firstFrameMs <= 4500, timing);
  const audioBefore = await p.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check('the page loads with no console error', p.errors().length === 0, p.errors(), text(p));
  check('the language comes from the browser', p.lines.some(l => /Setting language to EnglishUS/.test(l.text)),
    p.lines.filter(l => /anguage/.test(l.text)).map(l => l.text), text(p));
  const shot = PNG.sync.read(await p.page.screenshot({ path: `${outDir}/welcome.png` }));
  // sky blue in the top corners, the green hills along the bottom, the flags' row not sky
  const at = pick(shot, { sky: [640, 200], corner: [W - 20, 20], flag: [FRENCH_FLAG.x, FRENCH_FLAG.y] });
  check('the welcome screen draws the sky', near(at.sky, [142, 216, 250], 40) || near(at.corner, [142, 216, 250], 40), at);
  check('the welcome screen draws the flags', !near(at.flag, at.sky, 30), at);

  // 2. a tap on the French flag changes the language, and it is stored
  const before = p.lines.length;
  await p.page.touchscreen.tap(FRENCH_FLAG.x, FRENCH_FLAG.y);
  const french = await p.page.waitForFunction(
    () => /"Language": "French"/.test(localStorage.getItem('cuckoo-junction/prefs.json') || ''),
    { timeout: 10000 }).then(() => true, () => false);
  const audioAfter = await p.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  // a browser that allows no sound before a gesture holds it 'suspended' until then; headless
  // Chromium sometimes allows it at once: what counts is that it runs after the first touch
  check('sound runs from the first touch on', audioAfter === 'running',
    { before: audioBefore, after: audioAfter });
  check('a tap on the French flag changes the language', french,
    await p.page.evaluate(() => localStorage.getItem('cuckoo-junction/prefs.json')), text(p));
  await p.page.screenshot({ path: `${outDir}/welcome-french.png` });

  // 3. the cuckoo game: a finger turns the big hand through an hour, and the cuckoo comes
  await p.page.touchscreen.tap(PLAY_CUCKOO.x, PLAY_CUCKOO.y);
  const opened = await p.waitFor(/trace scene load GameCuckoo/, 30000, before);
  check('the play button opens the cuckoo game', opened >= 0, null, text(p));
  await sleep(1500);
  await p.page.close();
  // the clock at 10:50, opened as its third time (no tutorial), traced
  p = await open(browser, `${url}?arg=--scene&arg=GameCuckoo&arg=--device-time&arg=10:50&arg=--trace&arg=anim,input`);
  await p.page.evaluate(() => localStorage.setItem('cuckoo-junction/prefs.json', '{"Language": "French", "NumStarts": 2}'));
  await p.page.reload({ waitUntil: 'load' });
  p.lines.length = 0;
  const loaded = await p.waitFor(/trace anim Clock\/Cuckoo/, 30000);
  await sleep(1000);
  const hand0 = PNG.sync.read(await p.page.screenshot({ path: `${outDir}/cuckoo-before.png` }));
  // 10:50: the big hand points at the 10; a finger takes it there and turns it clockwise to 11:05
  const r = 96;
  const point = minute => ({ x: DIAL.x + r * Math.sin(minute / 60 * 2 * Math.PI), y: DIAL.y - r * Math.cos(minute / 60 * 2 * Math.PI) });
  const startAt = p.lines.length;
  // the frames' work while the finger turns the hand (the game keeps the last ones in Module.cjFrameMs)
  await p.page.evaluate(() => { Module.cjFrameMs = []; });
  let q = point(50);
  await p.page.touchscreen.touchStart(q.x, q.y);
  for (let m = 50; m <= 65; m += 0.25) {
    q = point(m);
    await p.page.touchscreen.touchMove(q.x, q.y);
    await sleep(16);
  }
  const dragFrames = await p.page.evaluate(() => Module.cjFrameMs.slice());
  await p.page.touchscreen.touchEnd();
  const cuckoo = await p.waitFor(/trace anim Clock\/Cuckoo trigger Need To Open/, 10000, startAt);
  await sleep(600);
  const hand1 = PNG.sync.read(await p.page.screenshot({ path: `${outDir}/cuckoo-after.png` }));
  let changed = 0;
  for (let y = DIAL.y - r; y < DIAL.y + r; y += 2)
    for (let x = DIAL.x - r; x < DIAL.x + r; x += 2)
      if (!near(pixel(hand0, x, y), pixel(hand1, x, y), 10)) changed++;
  check('the cuckoo game loads', loaded >= 0, null, text(p));
  check('a drag on the dial moves the minute hand', changed > 50, { changedPixels: changed }, text(p));
  check('a finger turning through the hour brings the cuckoo', cuckoo >= 0,
    p.lines.slice(startAt).filter(l => /Cuckoo/.test(l.text)).slice(0, 5).map(l => l.text), text(p));
  const sorted = dragFrames.slice().sort((a, b) => a - b);
  const frameWork = { frames: sorted.length, medianMs: +(sorted[sorted.length >> 1] || 0).toFixed(2),
    p95Ms: +(sorted[Math.floor(sorted.length * 0.95)] || 0).toFixed(2), maxMs: +(sorted[sorted.length - 1] || 0).toFixed(2) };
  budgets.dragFrame = frameWork;
  // a 60 Hz frame is 16.7 ms; twice that leaves room for a CI machine shared with other work
  check('a frame of the cuckoo clock while a finger turns the hand fits a 60 Hz frame', sorted.length > 30 && frameWork.medianMs <= 33.3, frameWork);
  check('the cuckoo game prints no error', p.errors().length === 0, p.errors(), text(p));
  await p.page.close();

  // 4. the demo plays both games to the victory and comes back to the welcome screen
  p = await open(browser, `${url}?arg=--demo&arg=--trace&arg=scene,anim`);
  const trains = await p.waitFor(/trace scene load GameTrains/, 240000);
  const victory = await p.waitFor(/station_victory|Victory/, 600000, Math.max(0, trains));
  const back = await p.waitFor(/trace scene load Welcome/, 240000, Math.max(0, victory));
  check('the demo opens the station', trains >= 0, null, text(p));
  check('the demo plays the station to its victory', victory >= 0, null, text(p));
  check('the demo comes back to the welcome screen', back >= 0, null, text(p));
  check('the demo prints no error', p.errors().length === 0, p.errors(), text(p));
  await p.page.close();

  // 5. a reload keeps the chosen language and the stars: the station's stars as the game keeps
  // them (a level with one star), read by the station, which writes its progress back on
  // opening; then a reload. (A star is not earned here by a scripted finger: the browser's
  // random numbers for a --seed are not the desktop's, so the times asked differ.)
  p = await open(browser, url);
  await p.page.evaluate(() => {
    const prefs = JSON.parse(localStorage.getItem('cuckoo-junction/prefs.json') || '{}');
    Object.assign(prefs, { StationLevel: 1, StationStars: 1 });
    localStorage.setItem('cuckoo-junction/prefs.json', JSON.stringify(prefs));
  });
  await p.page.close();
  const stars = s => { try { return JSON.parse(s || '{}').StationStars; } catch { return undefined; } };
  p = await open(browser, `${url}?arg=--scene&arg=GameTrains&arg=--trace&arg=anim`);
  const shown = await p.waitFor(/trace anim StarBlock play Stars1 /, 30000);
  await sleep(1000);
  const written = await p.page.evaluate(() => localStorage.getItem('cuckoo-junction/prefs.json'));
  check('the station shows the stars kept in the browser', shown >= 0 && /StationLastPlayed/.test(written || ''),
    { stored: written }, text(p));
  check('the station prints no error', p.errors().length === 0, p.errors(), text(p));
  await p.page.reload({ waitUntil: 'load' });
  p.lines.length = 0;
  const kept = await p.waitFor(/trace anim StarBlock play Stars1 /, 30000);
  const after = await p.page.evaluate(() => localStorage.getItem('cuckoo-junction/prefs.json'));
  check('a reload keeps the stars', kept >= 0 && stars(after) === 1,
    { trace: p.lines.filter(l => /StarBlock/.test(l.text)).slice(0, 2).map(l => l.text), stored: after }, text(p));
  await p.page.close();
  p = await open(browser, url);
  await p.waitFor(/First frame drawn/, 30000);
  await sleep(500);
  check('a reload keeps the chosen language', p.lines.some(l => /Language in prefs is French/.test(l.text)),
    p.lines.filter(l => /anguage/.test(l.text)).map(l => l.text), text(p));
  fs.writeFileSync(`${outDir}/reload.txt`, text(p) + '\n');
  await p.page.close();
} catch (e) {
  check('the test ran to its end', false, String(e.stack || e));
} finally {
  if (browser) await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

let failed = 0;
for (const r of results) {
  if (!r.ok) failed++;
  console.log(`${r.ok ? 'PASS' : 'FAIL'} ${r.name}  ${JSON.stringify(r.detail ?? '')}`);
}
for (const [name, output] of Object.entries(pagesOutput))
  console.log(`\n--- what the page printed (${name}) ---\n${output}`);
fs.writeFileSync(`${outDir}/budgets.json`, JSON.stringify(budgets, null, 1) + '\n');
console.log(`budgets: ${JSON.stringify(budgets)}`);
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
