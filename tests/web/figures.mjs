// What the browser build costs, printed as the README's table has it: the
// built folder's size gzipped, the first frame after the page loads, and the
// processor time of the whole browser (every process of its tree, from /proc)
// while the start menu and the overworld wait, 10 s each.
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

const profile = mkdtempSync(join(tmpdir(), 'frostmark-figures-'));
const session = await startBrowser(profile);
try {
  const page = await openPage(session);
  const loaded = await page.evaluate(() => performance.now());
  await page.evaluate(() => window.frostmarkStart());
  await page.waitForFunction('window.frostmarkFirstFrame !== undefined', { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.frostmarkFirstFrame);
  await page.reload();
  await page.waitForFunction('window.frostmarkReady === true');
  await toStartMenu(page);
  const pid = session.browser.process().pid;
  const menu = await coreShareWhileWaiting(pid);
  await newGame(page);
  const overworld = await coreShareWhileWaiting(pid);
  console.log(`| the built folder, gzipped | ${(gzipped / 1e6).toFixed(2)} MB | under 4 MB |`);
  console.log(`| the first frame after the page has loaded | ${Math.round(firstFrame)} ms (page ready at ${Math.round(loaded)} ms) | under 1 s |`);
  console.log(`| the start menu waiting, the whole browser | ${menu.toFixed(1)} % of a core | under 1 % |`);
  console.log(`| the overworld waiting, the whole browser | ${overworld.toFixed(1)} % of a core | under 3 % |`);
} finally {
  await session.close();
  rmSync(profile, { recursive: true, force: true });
}
