// The browser build played in Debian's chromium, headless: a player's session
// with real clicks and keys (skip the title, a new game, walk, save, reload the
// page, load, the same place), and a script recorded on the desktop replayed in
// the page to the same saved game as the desktop's headless replay.
//
//   node --test tests/web/   (after scripts/web.sh; the native build/ gives the
//                             layout table and the desktop's replay)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = join(root, 'build-web');
const nativeGame = join(root, 'build/frostmark');
const nativeData = join(root, 'build/data');
const recorded = join(root, 'tests/web/recorded-walk.txt');
const savesInPage = '/home/web_user/.local/share/frostmark';

// The areas of the game's one layout table, in screen pixels of 320 x 200.
const layout = JSON.parse(execFileSync(join(root, 'build/datagen'), ['layout'], { encoding: 'utf8' }));
function rectOf(picture, name, number = -1) {
  const area = layout[picture]?.find((a) => a.name === name && a.number === number);
  assert.ok(area, `${picture} has no area "${name}"`);
  return area.rect;
}
function centreOf(picture, name, number = -1) {
  const [left, top, right, bottom] = rectOf(picture, name, number);
  return [Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)];
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(':')) {
    const candidate = join(dir, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

let server, browser, address;
const profile = mkdtempSync(join(tmpdir(), 'frostmark-web-'));

before(async () => {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--mute-audio'];
  // Chromium's sandbox cannot start as root; players are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                     userDataDir: join(profile, 'browser') });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(address);
  await page.waitForFunction('window.frostmarkReady === true', { timeout: 60000 });
  return page;
}

// The screen as the player sees it, read back at the centre of each of the
// 320 x 200 pixels of the picture in the canvas.
async function screenOf(page) {
  const canvas = await page.$('#canvas');
  const box = await canvas.boundingBox();
  const png = PNG.sync.read(await canvas.screenshot());
  const pixels = new Uint32Array(320 * 200);
  for (let y = 0; y < 200; ++y) {
    for (let x = 0; x < 320; ++x) {
      const px = Math.floor((x + 0.5) * png.width / 320), py = Math.floor((y + 0.5) * png.height / 200);
      const i = (py * png.width + px) * 4;
      pixels[y * 320 + x] = (png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2];
    }
  }
  return { pixels, box };
}

const same = (a, b, [left, top, right, bottom] = [0, 0, 319, 199]) => {
  for (let y = top; y <= bottom; ++y)
    for (let x = left; x <= right; ++x) if (a[y * 320 + x] !== b[y * 320 + x]) return false;
  return true;
};

// Waits until the screen has stood still for a while: the game waits for the player.
async function settled(page, quietMs = 700, timeoutMs = 30000) {
  const start = Date.now();
  let last = (await screenOf(page)).pixels, since = Date.now();
  while (Date.now() - start < timeoutMs) {
    await new Promise((r) => setTimeout(r, 150));
    const now = (await screenOf(page)).pixels;
    if (!same(now, last)) { last = now; since = Date.now(); } else if (Date.now() - since >= quietMs) return now;
  }
  throw new Error('the screen did not come to rest');
}

async function click(page, [x, y], button = 'left') {
  const { box } = await screenOf(page);
  await page.mouse.click(box.x + (x + 0.5) * box.width / 320, box.y + (y + 0.5) * box.height / 200, { button });
}

async function savedGame(page, name) {
  const bytes = await page.evaluate((path) => {
    try { return Array.from(FS.readFile(path)); } catch { return null; }
  }, `${savesInPage}/${name}`);
  return bytes && Buffer.from(bytes);
}

async function saveAs(page, name) {
  await click(page, centreOf('EISK0.MCP', 'menu'));
  await settled(page);
  await click(page, centreOf('EISB50.MCB', 'save game'));
  await settled(page);
  await click(page, centreOf('FILE.MCP', 'new name'));
  await settled(page, 300);
  await page.keyboard.type(name, { delay: 60 });
  await page.keyboard.press('Enter');
  await settled(page);
}

test('a player skips the title, starts, walks, saves, reloads and loads the same place', async () => {
  let page = await openPage();
  await page.click('#start');  // the first click starts the game and its sound
  // The right button skips the title and the intro; the start menu stands still.
  for (let i = 0; i < 2; ++i) {
    await new Promise((r) => setTimeout(r, 1500));
    await click(page, [160, 100], 'right');
  }
  const menu = await settled(page);
  await click(page, centreOf('EISB50.MCB', 'new game'));
  await settled(page);
  await click(page, centreOf('FILE.MCP', 'main button'));  // the default world, chosen
  const start = await settled(page);
  const topLine = rectOf('EISK0.MCP', 'top line');  // the party's column and row
  // Walk: the arrow keys and the frame's arrows.
  await page.keyboard.press('ArrowRight');
  await settled(page, 400);
  await click(page, centreOf('EISK0.MCP', 'arrow down'));
  const walked = await settled(page, 400);
  assert.ok(!same(start, walked, topLine), 'the party did not move: the top line shows the same place');
  await saveAs(page, 'WEB');
  const saved = await savedGame(page, 'WEB.EST');
  assert.equal(saved?.length, 42811, 'the game was not saved');
  const before = await settled(page);
  await page.close();

  // A new page reads the saved games back from IndexedDB.
  page = await openPage();
  await page.click('#start');
  for (let i = 0; i < 2; ++i) {
    await new Promise((r) => setTimeout(r, 1500));
    await click(page, [160, 100], 'right');
  }
  assert.ok(same(await settled(page), menu), 'the start menu looks different after the reload');
  assert.deepEqual(await savedGame(page, 'WEB.EST'), saved, 'the saved game did not survive the reload');
  await click(page, centreOf('EISB50.MCB', 'load game'));
  await settled(page);
  // The saved games are listed first, in the list's first row.
  await click(page, centreOf('FILE.MCP', 'list row', 0));
  await settled(page, 300);
  await click(page, centreOf('FILE.MCP', 'main button'));
  const loaded = await settled(page);
  assert.ok(same(loaded, before, topLine), 'the loaded game shows another place');
  await page.close();
});

test('a script recorded on the desktop plays the same game in the page', async () => {
  const script = readFileSync(recorded, 'utf8');
  const desktop = mkdtempSync(join(profile, 'desktop-'));
  execFileSync(nativeGame, ['--headless', '--no-music', '--data', nativeData, '--saves', desktop, '--script',
                            recorded], { stdio: 'ignore' });
  const expected = readFileSync(join(desktop, 'WEB.EST'));

  const page = await openPage();
  const ended = page.waitForFunction('window.frostmarkEnded === true', { timeout: 120000 });
  await page.evaluate((text) => {
    window.frostmarkStart(['--headless', '--no-music', '--saves', '/tmp/replay', '--script', '/tmp/replay.txt'],
                          { '/tmp/replay.txt': text });
  }, script);
  await ended;
  const bytes = await page.evaluate(() => Array.from(FS.readFile('/tmp/replay/WEB.EST')));
  assert.ok(Buffer.from(bytes).equals(expected), 'the page saved another game than the desktop replay');
  await page.close();
});
