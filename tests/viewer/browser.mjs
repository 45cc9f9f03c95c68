// What the browser tests and the measurement share: the program, a trace,
// the system's chromium, and reading a screenshot.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

export const program = path.resolve(process.env.QUORBITAL_PROGRAM || 'quorbital');
export const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const modules = path.resolve(process.env.VIEWER_MODULES || '.');

export function workFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'quorbital-viewer-'));
}

// Runs the program; its output, or a thrown error naming what it said.
export function quorbital(args) {
  return execFileSync(program, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 26 });
}

// A traced match and its page; the trace's lines parsed for comparison.
export function tracedMatch(folder, playArgs) {
  const trace = path.join(folder, 't.jsonl');
  const page = path.join(folder, 'm.html');
  quorbital(['play', '--quiet', '--trace', trace, ...playArgs]);
  quorbital(['view', trace, '--out', page]);
  const text = fs.readFileSync(trace, 'utf8');
  const lines = text.trim().split('\n').map((l) => JSON.parse(l));
  return { trace, page, text, header: lines[0], frames: lines.slice(1, -1), result: lines[lines.length - 1] };
}

export async function launch() {
  const require = createRequire(path.join(modules, 'package.json'));
  const puppeteer = require('puppeteer-core');
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Root in a container has no sandbox to offer; the page is our own file.
    args: ['--no-sandbox', '--allow-file-access-from-files'],
    defaultViewport: { width: 1280, height: 800, deviceScaleFactor: 1 },
  });
}

// Opens a page file and gathers what it reports as errors.
export async function open(browser, file) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  await page.goto('file://' + file, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quorbitalViewer && window.quorbitalViewer.state !== 'loading',
    { timeout: 60000 });
  return { page, errors };
}

// The pixels of a PNG screenshot (8-bit RGB or RGBA, as chromium writes them).
export function decodePng(buffer) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buffer.length) {
    const size = buffer.readUInt32BE(at);
    const kind = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + size);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG layout');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('unexpected PNG colour type ' + body[9]);
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + size;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = (value + predictor) & 255;
    }
  }
  return { width, height, pixel: (x, y) => Array.from(pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3)) };
}
