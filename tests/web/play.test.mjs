// The browser build played in Debian's chromium, headless: a player's session
// with real clicks and keys (skip the title, a new game, walk, a screenshot
// offered, save, reload the page, load, the same place), the title and the whole intro played through,
// and a script recorded on the desktop replayed in the page to the same saved
// game as the desktop's headless replay.
//
//   node --test tests/web/   (after scripts/web.sh; the native build/ gives the
//                             layout table and the desktop's replay)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { centreOf, click, newGame, openPage, rectOf, root, same, savesInPage, settled, startBrowser,
         toStartMenu } from './session.mjs';

const nativeGame = join(root, 'build/frostmark');
const nativeData = join(root, 'build/data');
const recorded = join(root, 'tests/web/recorded-walk.txt');

let session;
const profile = mkdtempSync(join(tmpdir(), 'frostmark-web-'));
before(async () => { session = await startBrowser(profile); });
after(async () => {
  await session?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function waitFor(condition, failure, timeoutMs = 10000) {
  for (const start = Date.now(); !condition();) {
    assert.ok(Date.now() - start < timeoutMs, failure);
    await new Promise((r) => setTimeout(r, 100));
  }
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
  // The name editor's marker blinks: the screen never rests while it waits.
  await new Promise((r) => setTimeout(r, 500));
  await page.keyboard.type(name, { delay: 60 });
  await page.keyboard.press('Enter');
  await settled(page);
}

test('a player skips the title, starts, walks, saves, reloads and loads the same place', async () => {
  let page = await openPage(session);
  const menu = await toStartMenu(page);
  const start = await newGame(page);
  const topLine = rectOf('EISK0.MCP', 'top line');  // the party's column and row
  // Walk: an arrow key and an arrow of the frame.
  await page.keyboard.press('ArrowRight');
  await settled(page, 400);
  await click(page, centreOf('EISK0.MCP', 'arrow down'));
  const walked = await settled(page, 400);
  assert.ok(!same(start, walked, topLine), 'the party did not move: the top line shows the same place');
  // F12 offers the screenshot as a download.
  const downloads = mkdtempSync(join(profile, 'downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.keyboard.press('F12');
  await waitFor(() => readdirSync(downloads).some((f) => /^frostmark-.*\.png$/.test(f)), 'no screenshot was offered');
  await saveAs(page, 'WEB');
  const saved = await savedGame(page, 'WEB.EST');
  assert.equal(saved?.length, 42811, 'the game was not saved');
  const before = await settled(page);
  await page.close();

  // A new page reads the saved games back from IndexedDB.
  page = await openPage(session);
  assert.ok(same(await toStartMenu(page), menu), 'the start menu looks different after the reload');
  assert.deepEqual(await savedGame(page, 'WEB.EST'), saved, 'the saved game did not survive the reload');
  await click(page, centreOf('EISB50.MCB', 'load game'));
  await settled(page);
  // The only saved game is listed first, and the first is chosen.
  await click(page, centreOf('FILE.MCP', 'main button'));
  const loaded = await settled(page);
  assert.ok(same(loaded, before, topLine), 'the loaded game shows another place');
  await page.close();
});

test('the title and the whole intro play in the page, and the start menu follows', async () => {
  let page = await openPage(session);
  const menu = await toStartMenu(page, ['--seed', '1']);
  await page.close();
  page = await openPage(session);
  await page.evaluate(() => window.frostmarkStart(['--seed', '1']));
  // A screen that rests longer than the intro's longest pause waits for a click.
  const rested = [];
  for (const start = Date.now(); Date.now() - start < 240000;) {
    const screen = await settled(page, 4000, 60000);
    if (same(screen, menu)) break;
    if (!rested.some((other) => same(other, screen))) rested.push(screen);
    await click(page, [160, 100]);
  }
  assert.ok(same(await settled(page), menu), 'the intro did not end in the start menu');
  assert.ok(rested.length >= 3, `only ${rested.length} screens waited on the way: the intro was not played`);
  await page.close();
});

test('a script recorded on the desktop plays the same game in the page', async () => {
  const script = readFileSync(recorded, 'utf8');
  const desktop = mkdtempSync(join(profile, 'desktop-'));
  execFileSync(nativeGame, ['--headless', '--no-music', '--data', nativeData, '--saves', desktop, '--script',
                            recorded], { stdio: 'ignore' });
  const expected = readFileSync(join(desktop, 'WEB.EST'));

  const page = await openPage(session);
  const ended = page.waitForFunction('window.frostmarkExitCode !== undefined', { timeout: 120000 });
  await page.evaluate((text) => {
    window.frostmarkStart(['--headless', '--no-music', '--saves', '/tmp/replay', '--script', '/tmp/replay.txt'],
                          { '/tmp/replay.txt': text });
  }, script);
  await ended;
  const bytes = await page.evaluate(() => Array.from(FS.readFile('/tmp/replay/WEB.EST')));
  assert.ok(Buffer.from(bytes).equals(expected), 'the page saved another game than the desktop replay');
  await page.close();
});
