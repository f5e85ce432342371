// What the browser build costs, printed as the README's table has it: the
// built folder's size gzipped, the first frame after the page starts loading,
// and the processor time of the whole browser (every process of its tree, from
// /proc) while the start menu and the overworld wait, 10 s each, without music
// as the desktop's figures are taken, and the overworld once more with it.
//
//   node tests/web/figures.mjs   (after scripts/web.sh; scripts/web.sh --measure does both)
import { readdirSync, readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { newGame, openPage, site, startBrowser, toStartMenu } from './session.mjs';

const ticksPerSecond = 100;

function processTree(rootPid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone meanwhile */ }
  }
  let ticks = 0;
  const inTree = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p)?.parent ?? 0) if (p === rootPid) return true;
    return false;
  };
  for (const [pid, { ticks: t }] of parents) if (inTree(pid)) ticks += t;
  return ticks;
}

async function coreShareWhileWaiting(pid, seconds = 10) {
  const before = processTree(pid);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (processTree(pid) - before) / ticksPerSecond / seconds * 100;
}

const files = readdirSync(site);
const gzipped = files.reduce((sum, f) => sum + gzipSync(readFileSync(join(site, f)), { level: 9 }).length, 0);

// The start menu and the overworld, each waiting 10 s (the first page load
// of a fresh profile also makes the browser's caches: measured after a reload).
async function waitingFigures(session, args) {
  const page = await openPage(session);
  await toStartMenu(page, args);
  const pid = session.browser.process().pid;
  const menu = await coreShareWhileWaiting(pid);
  await newGame(page);
  const overworld = await coreShareWhileWaiting(pid);
  await page.close();
  return { menu, overworld };
}

const profile = mkdtempSync(join(tmpdir(), 'frostmark-figures-'));
const session = await startBrowser(profile);
try {
  const page = await openPage(session);
  await page.evaluate(() => window.frostmarkStart(['--no-music']));
  await page.waitForFunction('window.frostmarkFirstFrame !== undefined', { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.frostmarkFirstFrame);
  await page.close();
  // One seed, so that every run meets the same world clock (as the window's figures do).
  const quiet = await waitingFigures(session, ['--seed', '1', '--no-music']);
  const music = await waitingFigures(session, ['--seed', '1']);
  const share = (x) => `${x.toFixed(1)} % of a core`;
  console.log(`| the built folder, gzipped | ${(gzipped / 1e6).toFixed(2)} MB | under 4 MB |`);
  console.log(`| the first frame, from the page's start | ${Math.round(firstFrame)} ms | under 1 s |`);
  console.log(`| the start menu waiting | ${share(quiet.menu)} | under 1 % |`);
  console.log(`| the overworld waiting | ${share(quiet.overworld)} | under 3 % |`);
  console.log(`| the overworld waiting, with music | ${share(music.overworld)} | |`);
} finally {
  await session.close();
  rmSync(profile, { recursive: true, force: true });
}
