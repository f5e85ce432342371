// The browser build in Debian's chromium, headless, as a player's session:
// the page on a local server, clicks on the layout table's areas, the screen
// read back as 320 x 200 pixels. Used by the browser test and its figures.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = join(root, 'build-web');
export const savesInPage = '/home/web_user/.local/share/frostmark';

// The areas of the game's one layout table, in screen pixels of 320 x 200.
const layout = JSON.parse(execFileSync(join(root, 'build/datagen'), ['layout'], { encoding: 'utf8' }));
export function rectOf(picture, name, number = -1) {
  const area = layout[picture]?.find((a) => a.name === name && a.number === number);
  assert.ok(area, `${picture} has no area "${name}"`);
  return area.rect;
}
export function centreOf(picture, name, number = -1) {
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

// The built folder on a local server and a browser with its own profile.
export async function startBrowser(profile) {
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--mute-audio'];
  // Chromium's sandbox cannot start as root; players are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: join(profile, 'browser') });
  return { server, browser, address, close: async () => { await browser.close(); server.close(); } };
}

export async function openPage({ browser, address }) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(address);
  await page.waitForFunction('window.frostmarkReady === true', { timeout: 60000 });
  return page;
}

// The screen as the player sees it, read back at the centre of each of the
// 320 x 200 pixels of the picture in the canvas.
export async function screenOf(page) {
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

export function same(a, b, [left, top, right, bottom] = [0, 0, 319, 199]) {
  for (let y = top; y <= bottom; ++y)
    for (let x = left; x <= right; ++x) if (a[y * 320 + x] !== b[y * 320 + x]) return false;
  return true;
}

// Waits until the screen has stood still for a while: the game waits for the player.
export async function settled(page, quietMs = 700, timeoutMs = 30000) {
  const start = Date.now();
  let last = (await screenOf(page)).pixels, since = Date.now();
  while (Date.now() - start < timeoutMs) {
    await new Promise((r) => setTimeout(r, 150));
    const now = (await screenOf(page)).pixels;
    if (!same(now, last)) { last = now; since = Date.now(); } else if (Date.now() - since >= quietMs) return now;
  }
  throw new Error('the screen did not come to rest');
}

export async function click(page, [x, y], button = 'left') {
  const { box } = await screenOf(page);
  await page.mouse.click(box.x + (x + 0.5) * box.width / 320, box.y + (y + 0.5) * box.height / 200, { button });
}

// The first click starts the game and its sound (a test may start it with
// arguments of its own); the right button skips the title and the intro, and
// the start menu stands still.
export async function toStartMenu(page, args) {
  if (args) await page.evaluate((a) => window.frostmarkStart(a), args);
  else await page.click('#start');
  for (let i = 0; i < 2; ++i) {
    await new Promise((r) => setTimeout(r, 1500));
    await click(page, [160, 100], 'right');
  }
  return settled(page);
}

// A new game on the default world, its first view at rest.
export async function newGame(page) {
  await click(page, centreOf('EISB50.MCB', 'new game'));
  await settled(page);
  await click(page, centreOf('FILE.MCP', 'main button'));
  return settled(page);
}
