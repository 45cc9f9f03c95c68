// Measures the replay page on a long trace in headless chromium: how long it
// takes to load and how fast it plays. Prints figures; asserts nothing.
// Usage: [VIEWER_TRACE=FILE] tests/viewer/run-browser-tests.sh tests/viewer/measure.mjs PROGRAM MODULES
//   without VIEWER_TRACE, a whole game hour against turtle is played and traced.
import fs from 'node:fs';
import path from 'node:path';
import { workFolder, quorbital, launch } from './browser.mjs';

const folder = workFolder();
let trace = process.env.VIEWER_TRACE;
if (!trace) {
  trace = path.join(folder, 'long.jsonl');
  console.log('playing 86,400 frames against turtle for the trace…');
  quorbital(['play', '--opponent', 'turtle', '--max-frames', '86400', '--quiet', '--trace', trace]);
}
const page = path.join(folder, 'long.html');
let began = performance.now();
quorbital(['view', trace, '--out', page]);
const viewMs = performance.now() - began;
const lines = fs.readFileSync(trace, 'utf8').split('\n').length - 1;
console.log(`trace: ${lines} lines, ${(fs.statSync(trace).size / 1e6).toFixed(1)} MB; page ${(fs.statSync(page).size / 1e6).toFixed(1)} MB; quorbital view took ${viewMs.toFixed(0)} ms`);

const browser = await launch();
// CPU seconds the browser's processes have used: on a machine shared with
// other work, wall-clock figures include waiting for a core; this does not.
const ticksPerSecond = 100;
function browserCpuSeconds() {
  const root = browser.process().pid;
  let total = 0;
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch (e) {
      continue;
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    const inTree = Number(entry) === root || parent === root || isChildOf(parent, root);
    if (inTree) total += (Number(fields[11]) + Number(fields[12])) / ticksPerSecond;
  }
  return total;
}
function isChildOf(pid, root) {
  for (let depth = 0; depth < 4 && pid > 1; ++depth) {
    if (pid === root) return true;
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      pid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch (e) {
      return false;
    }
  }
  return pid === root;
}
for (let run = 1; run <= 3; ++run) {
  const tab = await browser.newPage();
  const cpuBefore = browserCpuSeconds();
  await tab.goto('file://' + page, { waitUntil: 'load', timeout: 120000 });
  await tab.waitForFunction(() => window.quorbitalViewer.state !== 'loading', { timeout: 120000 });
  const load = await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    resolve({ state: window.quorbitalViewer.state, parseAndBuildMs: window.quorbitalViewer.loadMs,
      bytesAt: window.quorbitalViewer.bytesAt,
      loadEventMs: nav.loadEventEnd, firstFrameMs: performance.now() });
  })));
  const chartsMs = await tab.evaluate(() => new Promise((resolve) => {
    const wait = () => (window.quorbitalViewer.seriesMs ? resolve(performance.now()) : setTimeout(wait, 10));
    wait();
  }));
  const cpuShown = browserCpuSeconds();
  console.log(`load ${run}: charts complete ${chartsMs.toFixed(0)} ms after navigation; ` +
    `the browser's CPU time to the page shown and its charts: ${((cpuShown - cpuBefore) * 1000).toFixed(0)} ms`);
  console.log(`load ${run}: page shown ${load.firstFrameMs.toFixed(0)} ms after navigation ` +
    `(load event ${load.loadEventMs.toFixed(0)} ms, data unpacked ${load.bytesAt === undefined ? '?' : load.bytesAt.toFixed(0)} ms, reading the trace ${load.parseAndBuildMs.toFixed(0)} ms), state ${load.state}`);
  if (run < 3) { await tab.close(); continue; }
  // The browser's own frame rate on this machine with the replay paused: the
  // ceiling that playback can reach at the moment.
  const idleFps = await tab.evaluate(() => new Promise((resolve) => {
    window.quorbitalViewer.viewer.setPlaying(false);
    const stamps = [];
    const step = (t) => {
      stamps.push(t);
      if (t - stamps[0] < 5000) requestAnimationFrame(step);
      else resolve((stamps.length - 1) / ((stamps[stamps.length - 1] - stamps[0]) / 1000));
    };
    requestAnimationFrame(step);
  }));
  console.log(`paused: ${idleFps.toFixed(1)} frames per second`);
  for (const speed of ['1', '8', '64']) {
    await tab.select('#speed', speed);
    const cpuPlay = browserCpuSeconds();
    const figures = await tab.evaluate(() => new Promise((resolve) => {
      const v = window.quorbitalViewer.viewer;
      v.seekIndex(Math.floor(v.trace.length / 2));
      const render = v.render.bind(v);
      const renders = [];
      v.render = () => { const t = performance.now(); render(); renders.push(performance.now() - t); };
      const stamps = [];
      v.setPlaying(true);
      const step = (t) => {
        stamps.push(t);
        if (t - stamps[0] < 5000) requestAnimationFrame(step);
        else {
          v.setPlaying(false);
          v.render = render;
          const gaps = stamps.slice(1).map((s, i) => s - stamps[i]).sort((a, b) => a - b);
          const sorted = renders.slice().sort((a, b) => a - b);
          resolve({ fps: (stamps.length - 1) / ((stamps[stamps.length - 1] - stamps[0]) / 1000),
            gapP95: gaps[Math.floor(gaps.length * 0.95)], gapMax: gaps[gaps.length - 1],
            renderMean: renders.reduce((a, b) => a + b, 0) / renders.length,
            renderP95: sorted[Math.floor(sorted.length * 0.95)], renders: renders.length });
        }
      };
      requestAnimationFrame(step);
    }));
    const cpuShare = (browserCpuSeconds() - cpuPlay) / 5;
    console.log(`play ${speed}x: the browser used ${(cpuShare * 100).toFixed(0)} % of one core; ${figures.fps.toFixed(1)} frames per second, frame gap p95 ${figures.gapP95.toFixed(1)} ms, ` +
      `max ${figures.gapMax.toFixed(1)} ms; render mean ${figures.renderMean.toFixed(2)} ms, p95 ${figures.renderP95.toFixed(2)} ms ` +
      `(${figures.renders} renders)`);
  }
}
await browser.close();
fs.rmSync(folder, { recursive: true, force: true });
