// The replay page in headless chromium, on a real trace of a short match.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { workFolder, tracedMatch, launch, open, decodePng } from './browser.mjs';

const chat = '</script><b id="injected">bold</b>';
let folder, match, browser;

before(async () => {
  folder = workFolder();
  match = tracedMatch(folder, ['--opponent', 'rush', '--max-frames', '3000', '--chat', '100:' + chat]);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

const clock = (frame) => {
  const s = Math.floor(frame / 24);
  return String(Math.floor(s / 60)).padStart(2, '0') + ':' + String(s % 60).padStart(2, '0');
};

async function seek(page, index) {
  await page.evaluate((i) => {
    const s = document.getElementById('scrubber');
    s.value = String(i);
    s.dispatchEvent(new Event('input'));
  }, index);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

const drawnIds = (page) => page.evaluate(() => [...window.quorbitalViewer.viewer.drawn.keys()].sort((a, b) => a - b));

test('the page opens a real trace without errors and shows its map, seats and result', async () => {
  const { page, errors } = await open(browser, match.page);
  assert.equal(await page.evaluate(() => window.quorbitalViewer.state), 'ready');
  assert.deepEqual(errors, []);
  const title = await page.$eval('#title', (e) => e.textContent);
  assert.ok(title.includes(match.header.map.name), title);
  const seats = await page.$eval('#players', (e) => e.textContent);
  for (const p of match.header.players) assert.ok(seats.includes(p.name), seats);
  assert.ok((await page.$eval('#result', (e) => e.textContent)).includes(match.result.reason));
  assert.equal(await page.$eval('#message', (e) => e.hidden), true);
  // The background pass reads every line for the charts.
  await page.waitForFunction(() => window.quorbitalViewer.viewer.seriesReady);
  assert.equal(await page.evaluate(() => window.quorbitalViewer.state), 'ready');
  await page.close();
});

test('the timeline moves units and the clock', async () => {
  const { page, errors } = await open(browser, match.page);
  const before = await page.evaluate(() => {
    const v = window.quorbitalViewer.viewer;
    return [...v.drawn.keys()].map((id) => [id, v.screenPoint(id)]);
  });
  await page.select('#speed', '64');
  await page.click('#play');
  await page.waitForFunction(() => window.quorbitalViewer.viewer.index >= 40);
  await page.click('#play');
  const after = await page.evaluate(() => {
    const v = window.quorbitalViewer.viewer;
    return { index: v.index, playing: v.playing, clock: document.getElementById('clock').textContent,
      scrubber: Number(document.getElementById('scrubber').value),
      points: Object.fromEntries([...v.drawn.keys()].map((id) => [id, v.screenPoint(id)])) };
  });
  assert.equal(after.playing, false);
  assert.equal(after.scrubber, after.index);
  assert.notEqual(after.clock.slice(0, 5), '00:00');
  const moved = before.filter(([id, p]) => after.points[id] && (after.points[id].x !== p.x || after.points[id].y !== p.y));
  assert.ok(moved.length > 0, 'no unit moved');
  // Stepping goes one traced frame at a time.
  await page.click('#step-forward');
  assert.equal(await page.evaluate(() => window.quorbitalViewer.viewer.index), after.index + 1);
  await page.click('#step-back');
  await page.click('#step-back');
  assert.equal(await page.evaluate(() => window.quorbitalViewer.viewer.index), after.index - 1);
  assert.deepEqual(errors, []);
  await page.close();
});

test("scrubbing to a frame shows that frame's units, tasks and clock", async () => {
  const { page, errors } = await open(browser, match.page);
  const cols = match.header.unitColumns;
  const tcols = match.header.taskColumns;
  for (const index of [0, Math.floor(match.frames.length / 2), match.frames.length - 1]) {
    const frame = match.frames[index];
    await seek(page, index);
    const expected = frame.units.map((u) => u[cols.indexOf('id')]).sort((a, b) => a - b);
    assert.deepEqual(await drawnIds(page), expected, 'units at frame ' + frame.frame);
    const rows = await page.$$eval('#tasks tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    const tasks = frame.tasks[0] || [];
    assert.deepEqual(rows.map((r) => r[1]), tasks.map((t) => t[tcols.indexOf('name')]), 'tasks at frame ' + frame.frame);
    assert.deepEqual(rows.map((r) => r[3]), tasks.map((t) => t[tcols.indexOf('message')]));
    const shownClock = await page.$eval('#clock', (e) => e.textContent);
    assert.ok(shownClock.startsWith(clock(frame.frame)) && shownClock.includes('frame ' + frame.frame), shownClock);
  }
  // Another seat's sight shows only the units it sees.
  const index = Math.floor(match.frames.length / 2);
  await page.select('#fog', '1');
  await seek(page, index);
  const seenByOne = match.frames[index].units.filter((u) => u[cols.indexOf('seen')] & 2).map((u) => u[cols.indexOf('id')]);
  assert.deepEqual(await drawnIds(page), seenByOne.sort((a, b) => a - b));
  assert.deepEqual(errors, []);
  await page.close();
});

test('frames decoded in any order equal the trace, whether reached by playing or by jumping', async () => {
  const { page, errors } = await open(browser, match.page);
  const n = match.frames.length;
  const shown = (indices) => page.evaluate((list) => {
    const t = window.quorbitalViewer.viewer.trace;
    return list.map((i) => ({ units: t.unitsAt(i), tasks: t.tasksAt(i), text: t.listAt('text', i),
      chat: t.listAt('chat', i), draw: t.listAt('draw', i) }));
  }, indices);
  const expected = (i) => {
    const f = match.frames[i];
    return { units: f.units, tasks: f.tasks, text: f.text, chat: f.chat, draw: f.draw };
  };
  // Straight through, then far back and forth across whole frames and the changes between them.
  const straight = await shown([...Array(n).keys()]);
  straight.forEach((got, i) => assert.deepEqual(got, expected(i), 'frame index ' + i));
  const jumps = [n - 1, 0, 33, 31, 32, n - 2, 1, Math.floor(n / 2) + 5, Math.floor(n / 2), 63, 64, 65, n - 1, 2];
  (await shown(jumps)).forEach((got, k) => assert.deepEqual(got, expected(jumps[k]), 'jump to index ' + jumps[k]));
  // The decision panel at a frame between whole ones, reached from the end.
  const tcols = match.header.taskColumns;
  await seek(page, n - 1);
  await seek(page, 37);
  const rows = await page.$$eval('#tasks tbody tr', (trs) => trs.map((tr) => tr.cells[1].textContent + '|' + tr.cells[3].textContent));
  const tasks = match.frames[37].tasks[0] || [];
  assert.deepEqual(rows, tasks.map((t) => t[tcols.indexOf('name')] + '|' + t[tcols.indexOf('message')]));
  const id = match.header.unitColumns.indexOf('id');
  assert.deepEqual(await drawnIds(page), match.frames[37].units.map((u) => u[id]).sort((a, b) => a - b));
  assert.deepEqual(errors, []);
  await page.close();
});

test("the charts the program counted equal those the page counts from the trace file", async () => {
  const { page, errors } = await open(browser, match.page);
  const series = () => page.evaluate(() => window.quorbitalViewer.viewer.series.map((s) =>
    Object.fromEntries(Object.entries(s).map(([name, values]) => [name, Array.from(values)]))));
  const counted = await series();
  assert.equal(counted.length, match.header.players.length);
  await (await page.$('#open-file')).uploadFile(match.trace);
  await page.waitForFunction(() => window.quorbitalViewer.viewer.seriesReady && !window.quorbitalViewer.viewer.trace.series);
  assert.deepEqual(await series(), counted);
  assert.deepEqual(errors, []);
  await page.close();
});

test("selecting a task highlights its agents", async () => {
  const { page, errors } = await open(browser, match.page);
  const tcols = match.header.taskColumns;
  const index = match.frames.findIndex((f) => f.tasks[0] && f.tasks[0].some((t) => t[tcols.indexOf('agents')].length > 0));
  assert.ok(index >= 0);
  await seek(page, index);
  const task = match.frames[index].tasks[0].find((t) => t[tcols.indexOf('agents')].length > 0);
  await page.click(`#tasks tbody tr[data-task="${task[tcols.indexOf('id')]}"]`);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const agent = task[tcols.indexOf('agents')][0];
  const point = await page.evaluate((id) => window.quorbitalViewer.viewer.screenPoint(id), agent);
  const shot = decodePng(await page.screenshot());
  // A ring of the highlight's yellow goes round the agent.
  let yellow = 0;
  for (let dy = -20; dy <= 20; ++dy) {
    for (let dx = -20; dx <= 20; ++dx) {
      const [r, g, b] = shot.pixel(Math.round(point.x) + dx, Math.round(point.y) + dy);
      if (r > 220 && g > 200 && b < 120) yellow += 1;
    }
  }
  assert.ok(yellow > 5, 'no highlight round agent ' + agent);
  assert.equal(await page.$eval('#tasks tbody tr.selected', (tr) => tr.dataset.task), String(task[tcols.indexOf('id')]));
  assert.deepEqual(errors, []);
  await page.close();
});

test("hovering a unit shows its type and order", async () => {
  const { page, errors } = await open(browser, match.page);
  const cols = match.header.unitColumns;
  const col = (name) => cols.indexOf(name);
  // A unit of the first seat that stands apart, so the pointer finds it alone.
  const apartIn = (units) => units.find((u) => u[col('owner')] === 0 &&
    units.every((o) => o === u || Math.hypot(o[col('x')] - u[col('x')], o[col('y')] - u[col('y')]) > 64));
  const index = match.frames.findIndex((f) => apartIn(f.units));
  assert.ok(index >= 0, 'no unit stands apart');
  const apart = apartIn(match.frames[index].units);
  await seek(page, index);
  const point = await page.evaluate((id) => window.quorbitalViewer.viewer.screenPoint(id), apart[col('id')]);
  await page.mouse.move(point.x, point.y);
  await page.waitForFunction(() => !document.getElementById('tooltip').hidden);
  const tip = await page.$eval('#tooltip', (e) => e.textContent);
  assert.ok(tip.includes(match.header.types[apart[col('type')]] + ' #' + apart[col('id')]), tip);
  assert.ok(tip.includes('order: ' + match.header.orders[apart[col('order')]]), tip);
  await page.mouse.move(2, 2);
  assert.equal(await page.$eval('#tooltip', (e) => e.hidden), true);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a screenshot of a known frame has each owner's colour where its units are", async () => {
  const { page, errors } = await open(browser, match.page);
  const cols = match.header.unitColumns;
  const col = (name) => cols.indexOf(name);
  await seek(page, 0);
  const shot = decodePng(await page.screenshot());
  const colours = { 0: [0xf4, 0x04, 0x04], 1: [0x0c, 0x48, 0xcc] };
  // Each seat's Command Center: its middle is the owner's colour.
  const centers = match.frames[0].units.filter((u) => match.header.types[u[col('type')]] === 'Terran Command Center');
  assert.equal(centers.length, 2);
  for (const u of centers) {
    const point = await page.evaluate((id) => window.quorbitalViewer.viewer.screenPoint(id), u[col('id')]);
    const got = shot.pixel(Math.round(point.x), Math.round(point.y));
    const want = colours[u[col('owner')]];
    assert.ok(got.every((v, k) => Math.abs(v - want[k]) <= 8), `seat ${u[col('owner')]}: ${got} is not ${want}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('text from the match is shown as text, never as markup', async () => {
  const { page, errors } = await open(browser, match.page);
  const index = match.frames.findIndex((f) => f.frame >= 100);
  await seek(page, index);
  const screen = await page.$eval('#screen-text', (e) => e.textContent);
  assert.ok(screen.includes(chat), screen);
  assert.equal(await page.$('#injected'), null);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a trace the page cannot read gives a readable message', async () => {
  const html = fs.readFileSync(match.page, 'utf8');
  const open_ = '<script type="application/octet-stream" id="trace-data">';
  const start = html.indexOf(open_) + open_.length;
  const end = html.indexOf('</script>', start);
  const data = html.slice(start, end);
  const packed = (text) => zlib.gzipSync(text).toString('base64');
  const lines = match.text.trim().split('\n');
  const variants = {
    'cut short': [data.slice(0, data.length / 2), /damaged, perhaps cut short/],
    'of another version': [packed(JSON.stringify({ ...match.header, version: 2 }) + '\n'), /version 2; this page reads version 1/],
    'without its result': [packed(lines.slice(0, 4).join('\n') + '\n'), /truncated: it ends without its result line/],
    'not a trace': [packed('{"hello":"world"}\n'), /not a Quorbital trace/],
    'a bad line inside': [packed([...lines.slice(0, 5), '[1,2', ...lines.slice(5)].join('\n') + '\n'), /Line 6 of the trace is not JSON/],
  };
  for (const [name, [text, message]] of Object.entries(variants)) {
    const file = path.join(folder, name.replace(/ /g, '-') + '.html');
    fs.writeFileSync(file, html.slice(0, start) + text + html.slice(end));
    const { page, errors } = await open(browser, file);
    await page.waitForFunction(() => window.quorbitalViewer.state === 'error', { timeout: 10000 });
    assert.equal(await page.$eval('#message', (e) => e.hidden), false, name);
    assert.match(await page.$eval('#message', (e) => e.textContent), message, name);
    assert.deepEqual(errors, [], name);
    await page.close();
  }
  // A trace file opened from disk is read the same way; a bad one leaves the shown trace in place.
  const { page, errors } = await open(browser, match.page);
  const input = await page.$('#open-file');
  for (const [name, text, message] of [
    ['cut.jsonl', match.text.slice(0, Math.floor(match.text.length / 2)), /truncated: its last line \(\d+\) is cut short/],
    ['words.txt', 'hello\n', /Line 1 of the trace is not JSON/],
  ]) {
    fs.writeFileSync(path.join(folder, name), text);
    await input.uploadFile(path.join(folder, name));
    await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('message').textContent),
      { timeout: 5000 }, message.source);
    assert.equal(await page.evaluate(() => window.quorbitalViewer.viewer !== null), true);
  }
  // A whole trace opened from disk replaces the embedded one.
  await input.uploadFile(match.trace);
  await page.waitForFunction(() => window.quorbitalViewer.state === 'ready' && document.getElementById('message').hidden);
  assert.deepEqual(errors, []);
  await page.close();
});
