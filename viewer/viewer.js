'use strict';
// The replay page: reads a trace of `quorbital play --trace` (embedded in the
// page or opened from disk) and draws it frame by frame. Every text from the
// trace reaches the page through textContent or the canvas, never as markup.
(function () {
  const TRACE_VERSION = 1;
  const FRAMES_PER_SECOND = 24;
  // Screen and chat lines stay on screen this long, as the game shows them.
  const TEXT_SHOWN_FRAMES = 10 * FRAMES_PER_SECOND;
  // The seats' colours in seat order, as the host hands them out.
  const SEAT_COLORS = ['#f40404', '#0c48cc', '#2cb494', '#88409c', '#f88c14', '#703014', '#cce0d0', '#fcfc38'];
  const NEUTRAL_COLOR = '#8a8f98';
  const MINERAL_COLOR = '#5fb8f0';
  const GEYSER_COLOR = '#3d9e6a';
  const PALETTE = {
    red: '#f40404', blue: '#0c48cc', teal: '#2cb494', purple: '#88409c', orange: '#f88c14', brown: '#703014',
    white: '#ffffff', yellow: '#fcfc38', green: '#20c020', cyan: '#00e4fc', black: '#000000', grey: '#848484',
  };
  const GROUND = { '.': [54, 70, 40], ':': [92, 80, 60], '#': [20, 20, 22], s: [54, 70, 40], m: [54, 70, 40], g: [54, 70, 40] };
  const CHARTS = [
    { name: 'minerals', of: (f) => f.minerals },
    { name: 'gas', of: (f) => f.gas },
    { name: 'supply', of: (f) => f.supply },
    { name: 'workers', of: (f) => f.workers },
    { name: 'army value', of: (f) => f.army },
  ];

  class TraceError extends Error {}

  // ---- reading a trace -------------------------------------------------------
  //
  // A long match is tens of megabytes of JSON: the page keeps each frame's
  // line as text and parses the frames it shows (a few at a time, cached),
  // while one pass in the background checks every line and gathers the
  // charts' series.

  const FRAME_CACHE = 96;
  const PANEL_INTERVAL_MS = 100;

  function isObject(v) {
    return v !== null && typeof v === 'object' && !Array.isArray(v);
  }

  function columnsOf(header, key, wanted) {
    const names = header[key];
    if (!Array.isArray(names)) throw new TraceError('The trace header lacks "' + key + '".');
    const index = {};
    for (const name of wanted) {
      index[name] = names.indexOf(name);
      if (index[name] < 0) throw new TraceError('The trace header\'s "' + key + '" lacks "' + name + '".');
    }
    return index;
  }

  function parseLine(text, number, isLast) {
    try {
      return JSON.parse(text);
    } catch (e) {
      if (isLast) throw new TraceError('The trace is truncated: its last line (' + number + ') is cut short.');
      throw new TraceError('Line ' + number + ' of the trace is not JSON, so this is not a trace.');
    }
  }

  // The header's checks and the columns the page reads, for both forms.
  function takeHeader(target, header) {
    if (!isObject(header) || header.format !== 'quorbital-trace') {
      throw new TraceError('This is not a Quorbital trace: its first line is not a trace header.');
    }
    if (header.version !== TRACE_VERSION) {
      throw new TraceError('This trace is of version ' + String(header.version) + '; this page reads version ' +
        TRACE_VERSION + '. Write the page again with the quorbital program that made the trace.');
    }
    const map = header.map;
    if (!isObject(map) || !Number.isInteger(map.width) || !Number.isInteger(map.height) ||
        !Array.isArray(map.tiles) || map.tiles.length !== map.height) {
      throw new TraceError('The trace header\'s map is incomplete.');
    }
    if (!Array.isArray(header.players) || header.players.length === 0) {
      throw new TraceError('The trace header names no players.');
    }
    if (!isObject(header.types) || !isObject(header.orders)) throw new TraceError('The trace header lacks its names.');
    target.header = header;
    target.map = map;
    target.players = header.players;
    target.unitCol = columnsOf(header, 'unitColumns', ['id', 'type', 'owner', 'x', 'y', 'hp', 'sh', 'en', 'order', 'target', 'seen']);
    target.taskCol = columnsOf(header, 'taskColumns', ['id', 'name', 'priority', 'status', 'message', 'agents']);
    target.textCol = columnsOf(header, 'textColumns', ['frame', 'player', 'text']);
    target.drawCol = columnsOf(header, 'drawColumns', ['player', 'shape', 'coords', 'x1', 'y1', 'x2', 'y2', 'x3', 'y3', 'color', 'solid', 'size', 'text']);
  }

  const FRAME_PREFIX = Array.from('{"frame":', (c) => c.charCodeAt(0));
  const NEWLINE = 10;
  const decoder = new TextDecoder();

  // The frame number at the start of a frame line, as the program writes it;
  // -1 for a line of another shape.
  function framePrefix(bytes, start, end) {
    if (end - start <= FRAME_PREFIX.length) return -1;
    for (let k = 0; k < FRAME_PREFIX.length; ++k) if (bytes[start + k] !== FRAME_PREFIX[k]) return -1;
    let value = 0;
    let at = start + FRAME_PREFIX.length;
    for (; at < end && bytes[at] >= 48 && bytes[at] <= 57 && at < start + FRAME_PREFIX.length + 12; ++at) {
      value = value * 10 + bytes[at] - 48;
    }
    return at > start + FRAME_PREFIX.length && (bytes[at] === 44 || bytes[at] === 125) ? value : -1;
  }

  // The trace file's bytes stay as they are: a line becomes text only when
  // it is read, so a long match never exists as one huge string.
  class Trace {
    constructor(bytes) {
      this.bytes = bytes;
      const starts = [];
      for (let at = 0; at < bytes.length;) {
        starts.push(at);
        const newline = bytes.indexOf(NEWLINE, at);
        at = newline < 0 ? bytes.length : newline + 1;
      }
      const endsWithNewline = bytes.length > 0 && bytes[bytes.length - 1] === NEWLINE;
      const count = starts.length;
      if (count === 0) throw new TraceError('The file is empty: it holds no trace.');
      const lineText = (k) => decoder.decode(bytes.subarray(starts[k], k + 1 < count ? starts[k + 1] - 1 : endsWithNewline ? bytes.length - 1 : bytes.length));
      const header = parseLine(lineText(0), 1, count === 1 && !endsWithNewline);
      takeHeader(this, header);
      const last = count > 1 ? parseLine(lineText(count - 1), count, !endsWithNewline) : null;
      if (!isObject(last) || !('result' in last)) {
        throw new TraceError('The trace is truncated: it ends without its result line.');
      }
      this.result = last;
      // Frame i is line i + 2 of the file: [lineStart[i], lineEnd[i]) of its bytes.
      this.length = count - 2;
      if (this.length <= 0) throw new TraceError('The trace holds no frames.');
      this.lineStart = new Float64Array(this.length);
      this.lineEnd = new Float64Array(this.length);
      for (let i = 0; i < this.length; ++i) {
        this.lineStart[i] = starts[i + 1];
        this.lineEnd[i] = starts[i + 2] - 1;
      }
      this.frameNumbers = new Float64Array(this.length);
      for (let i = 0; i < this.length; ++i) {
        const prefix = framePrefix(bytes, this.lineStart[i], this.lineEnd[i]);
        const frame = prefix >= 0 ? prefix : this.frame(i).frame;
        if (i > 0 && !(frame > this.frameNumbers[i - 1])) {
          throw new TraceError('Line ' + (i + 2) + ' does not come after the frame before it.');
        }
        this.frameNumbers[i] = frame;
      }
      this.cache = new Map();
    }

    lineOf(i) {
      return decoder.decode(this.bytes.subarray(this.lineStart[i], this.lineEnd[i]));
    }

    // The parsed line of traced frame `i`; a line that is no frame is an error.
    frame(i) {
      const cached = this.cache && this.cache.get(i);
      if (cached) return cached;
      const line = parseLine(this.lineOf(i), i + 2, false);
      if (!isObject(line) || !Number.isInteger(line.frame) || !Array.isArray(line.units) || !Array.isArray(line.res)) {
        throw new TraceError('Line ' + (i + 2) + ' is neither a frame nor the result of a trace.');
      }
      if (this.cache) {
        if (this.cache.size >= FRAME_CACHE) this.cache.delete(this.cache.keys().next().value);
        this.cache.set(i, line);
      }
      return line;
    }

    unitsAt(i) { return this.frame(i).units; }
    tasksAt(i) { return this.frame(i).tasks; }
    // The frame's text, chat or drawing rows.
    listAt(kind, i) { return this.frame(i)[kind]; }
  }

  // ---- the page's own form of a trace (written by quorbital view) -----------
  //
  // An index (header, frame numbers, the charts' series, the distinct task
  // rows and text lists) and two streams of numbers: each frame's units as
  // the changes since the frame before, whole every keyEvery-th frame, and
  // each frame's tasks as numbers of task rows. A frame is decoded when it
  // is shown, from the nearest whole frame or from the one decoded last.

  const REPLAY_MAGIC = Array.from('quorbital-replay-1\n', (c) => c.charCodeAt(0));

  function isReplay(bytes) {
    return bytes.length > REPLAY_MAGIC.length && REPLAY_MAGIC.every((b, k) => bytes[k] === b);
  }

  function damaged() {
    return new TraceError('The replay in this page is damaged: write the page again with quorbital view.');
  }

  // LEB128 numbers from a place in a stream; signed ones zigzagged.
  class NumberReader {
    constructor(bytes, at) {
      this.bytes = bytes;
      this.at = at;
    }

    number() {
      let value = 0;
      let scale = 1;
      let b;
      do {
        if (this.at >= this.bytes.length || scale > 2 ** 49) throw damaged();
        b = this.bytes[this.at++];
        value += (b & 127) * scale;
        scale *= 128;
      } while (b & 128);
      return value;
    }

    signed() {
      const v = this.number();
      return v % 2 === 0 ? v / 2 : -(v + 1) / 2;
    }
  }

  class Replay {
    constructor(bytes) {
      const at = REPLAY_MAGIC.length;
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      if (bytes.length < at + 4) throw damaged();
      const indexEnd = at + 4 + view.getUint32(at, true);
      if (indexEnd > bytes.length) throw damaged();
      let index;
      try {
        index = JSON.parse(decoder.decode(bytes.subarray(at + 4, indexEnd)));
      } catch (e) {
        throw damaged();
      }
      takeHeader(this, index.header);
      this.result = index.result;
      this.length = index.frames.length;
      if (this.length <= 0) throw new TraceError('The trace holds no frames.');
      this.frameNumbers = Float64Array.from(index.frames);
      this.keyEvery = index.keyEvery;
      this.units = bytes.subarray(indexEnd, indexEnd + index.unitBytes);
      this.tasks = bytes.subarray(indexEnd + index.unitBytes);
      this.index = index;
      this.series = index.series;
      this.columns = index.header.unitColumns.length;
      this.listCache = new Map();
      // The units of the frame decoded last, from which the next ones follow.
      this.cursor = null;
      this.cache = new Map();
    }

    unitsAt(i) {
      const cached = this.cache.get(i);
      if (cached) return cached;
      const whole = i - i % this.keyEvery;
      let rows = null;
      let from = whole;
      if (this.cursor && this.cursor.index < i && this.cursor.index >= whole) {
        rows = this.cursor.rows;
        from = this.cursor.index + 1;
      }
      for (let k = from; k <= i; ++k) rows = this.decodeUnits(k, rows);
      this.cursor = { index: i, rows: rows };
      if (this.cache.size >= FRAME_CACHE) this.cache.delete(this.cache.keys().next().value);
      this.cache.set(i, rows);
      return rows;
    }

    readRow(r) {
      const row = new Array(this.columns);
      for (let c = 0; c < this.columns; ++c) row[c] = r.signed();
      return row;
    }

    // Frame k's rows from frame k - 1's (`before`, left as it is).
    decodeUnits(k, before) {
      const r = new NumberReader(this.units, this.index.unitOffsets[k]);
      const kind = r.number();
      const rows = [];
      if (kind === 1) {
        for (let n = r.number(); n > 0; --n) rows.push(this.readRow(r));
        return rows;
      }
      if (kind !== 0 || !before) throw damaged();
      const id = this.unitCol.id;
      const goneCount = r.number();
      const gone = new Set();
      for (let n = goneCount; n > 0; --n) gone.add(r.signed());
      const place = new Map();
      for (const row of before) {
        if (goneCount && gone.has(row[id])) continue;
        place.set(row[id], rows.length);
        rows.push(row);
      }
      for (let n = r.number(); n > 0; --n) {
        const slot = place.get(r.signed());
        if (slot === undefined) throw damaged();
        const row = rows[slot].slice();
        for (let c = 0, mask = r.number(); mask > 0; ++c, mask = Math.floor(mask / 2)) {
          if (mask % 2) row[c] += r.signed();
        }
        rows[slot] = row;
      }
      for (let n = r.number(); n > 0; --n) rows.push(this.readRow(r));
      return rows;
    }

    tasksAt(i) {
      const r = new NumberReader(this.tasks, this.index.taskOffsets[i]);
      const seats = r.number();
      if (seats === 0) return null;
      const all = this.index.taskRows;
      const tasks = [];
      for (let p = 1; p < seats; ++p) {
        const count = r.number();
        if (count === 0) { tasks.push(null); continue; }
        const rows = [];
        for (let n = 1; n < count; ++n) {
          const row = all[r.number()];
          if (row === undefined) throw damaged();
          rows.push(row);
        }
        tasks.push(rows);
      }
      return tasks;
    }

    listAt(kind, i) {
      const number = this.index[kind][i];
      let list = this.listCache.get(number);
      if (list === undefined) {
        const text = this.index.lists[number];
        if (typeof text !== 'string') throw damaged();
        list = JSON.parse(text);
        this.listCache.set(number, list);
      }
      return list;
    }
  }

  // ---- type facts and the charts' series -------------------------------------

  function typeFacts(types, id) {
    return types[id] || { w: 16, h: 16, l: 8, u: 8, sight: 224, hp: 1, sh: 0, building: 0, flyer: 0, worker: 0, resource: 0, price: 0 };
  }

  // Per seat and per traced frame: resources, supply, workers and army value
  // (the price of the seat's units that are neither workers nor buildings).
  // Reads every line, in slices between the page's frames; `done` gets the
  // series, `failed` the first line that cannot be read.
  function buildSeries(trace, types, done, failed) {
    const seats = trace.players.length;
    const n = trace.length;
    const c = trace.unitCol;
    const series = [];
    for (let p = 0; p < seats; ++p) {
      series.push({ minerals: new Float64Array(n), gas: new Float64Array(n), supply: new Float64Array(n),
        workers: new Float64Array(n), army: new Float64Array(n) });
    }
    let i = 0;
    const slice = () => {
      const until = performance.now() + 12;
      try {
        for (; i < n && performance.now() < until; ++i) {
          const frame = trace.cache.get(i) || JSON.parse(trace.lineOf(i));
          if (!isObject(frame) || !Array.isArray(frame.units) || !Array.isArray(frame.res)) trace.frame(i);
          for (let p = 0; p < seats; ++p) {
            const res = frame.res[p] || [0, 0, 0, 0];
            series[p].minerals[i] = res[0];
            series[p].gas[i] = res[1];
            series[p].supply[i] = res[2] / 2;
          }
          for (const u of frame.units) {
            const owner = u[c.owner];
            if (owner < 0 || owner >= seats) continue;
            const t = typeFacts(types, u[c.type]);
            if (t.worker) series[owner].workers[i] += 1;
            else if (!t.building) series[owner].army[i] += t.price;
          }
        }
      } catch (e) {
        failed(e instanceof TraceError ? e : new TraceError('Line ' + (i + 2) + ' of the trace is not JSON, so this is not a trace.'));
        return;
      }
      if (i < n) setTimeout(slice, 0);
      else done(series);
    };
    slice();
    return series;
  }

  // ---- the page --------------------------------------------------------------

  const $ = (id) => document.getElementById(id);

  function gameClock(frame) {
    const seconds = Math.floor(frame / FRAMES_PER_SECOND);
    const mm = String(Math.floor(seconds / 60)).padStart(2, '0');
    const ss = String(seconds % 60).padStart(2, '0');
    return mm + ':' + ss;
  }

  // Control bytes colour text in the game; on the page they are dropped.
  function plainText(text) {
    return String(text).replace(/[\u0000-\u001f\u007f]/g, '');
  }

  function showMessage(text) {
    const box = $('message');
    box.textContent = text;
    box.hidden = false;
  }

  class Viewer {
    constructor(trace, types) {
      this.trace = trace;
      this.types = types;
      // The charts stay empty until the background pass has read every line.
      this.series = [];
      this.seriesReady = false;
      this.canvas = $('map');
      this.ctx = this.canvas.getContext('2d');
      this.fog = document.createElement('canvas');
      this.chartCanvas = $('charts');
      this.index = 0;
      this.clock = trace.frameNumbers[0];
      this.playing = false;
      this.speed = Number($('speed').value);
      this.fogSeat = -1;
      this.showDrawings = true;
      this.hoverId = -1;
      this.selectedTask = null;
      this.taskSeat = this.firstSeatWithTasks();
      this.drawn = new Map();
      this.shown = [];
      this.shownFor = -1;
      this.shownFog = -1;
      this.shownLinked = false;
      this.panelsAt = 0;
      this.shownIndex = -1;
      this.dirty = true;
      this.lastTick = 0;
      this.view = { scale: 1, x: 0, y: 0 };
      this.fitted = false;
      this.groundLayer = this.makeGround();
      this.retired = false;
      this.setUpControls();
      this.resize();
      requestAnimationFrame((t) => this.tick(t));
    }

    firstSeatWithTasks() {
      const tasks = this.trace.tasksAt(0);
      if (Array.isArray(tasks)) for (let p = 0; p < tasks.length; ++p) if (Array.isArray(tasks[p])) return p;
      return 0;
    }

    // Called by the background pass over the trace.
    seriesDone(series) {
      this.series = series;
      this.seriesReady = true;
      this.chartLayer = this.makeChartLayer();
      this.dirty = true;
    }

    seatColor(owner) {
      if (owner >= 0 && owner < this.trace.players.length) return SEAT_COLORS[owner % SEAT_COLORS.length];
      return NEUTRAL_COLOR;
    }

    unitColor(owner, facts) {
      if (owner >= 0 && owner < this.trace.players.length) return SEAT_COLORS[owner % SEAT_COLORS.length];
      if (facts.resource === 1) return MINERAL_COLOR;
      if (facts.resource === 2) return GEYSER_COLOR;
      return NEUTRAL_COLOR;
    }

    // One pixel per tile, start locations and resources marked; scaled up when drawn.
    makeGround() {
      const { width, height, tiles } = this.trace.map;
      const layer = document.createElement('canvas');
      layer.width = width;
      layer.height = height;
      const g = layer.getContext('2d');
      const image = g.createImageData(width, height);
      for (let y = 0; y < height; ++y) {
        const row = String(tiles[y]);
        for (let x = 0; x < width; ++x) {
          const rgb = GROUND[row[x]] || GROUND['#'];
          const k = (y * width + x) * 4;
          image.data[k] = rgb[0];
          image.data[k + 1] = rgb[1];
          image.data[k + 2] = rgb[2];
          image.data[k + 3] = 255;
        }
      }
      g.putImageData(image, 0, 0);
      for (let y = 0; y < height; ++y) {
        const row = String(tiles[y]);
        for (let x = 0; x < width; ++x) {
          if (row[x] === 'm') { g.fillStyle = 'rgba(95,184,240,0.45)'; g.fillRect(x, y, 2, 1); }
          if (row[x] === 'g') { g.fillStyle = 'rgba(61,158,106,0.45)'; g.fillRect(x, y, 4, 2); }
        }
      }
      return layer;
    }

    // ---- controls

    setUpControls() {
      const trace = this.trace;
      $('title').textContent = 'Quorbital replay — ' + String(trace.map.name);
      const players = $('players');
      players.textContent = '';
      trace.players.forEach((p, i) => {
        const s = document.createElement('span');
        s.className = 'seat';
        s.style.color = this.seatColor(i);
        s.textContent = String(p.name) + ' (' + String(p.ai) + ', ' + String(p.race) + ')';
        players.appendChild(s);
      });
      const r = trace.result;
      $('result').textContent = String(r.result) + ' for the first seat: ' + String(r.reason) + ' after ' +
        gameClock(Number(r.frames) || 0);

      $('scrubber').max = String(trace.length - 1);
      $('scrubber').value = '0';
      this.speed = Number($('speed').value);
      this.showDrawings = $('show-drawings').checked;

      const fog = $('fog');
      fog.textContent = '';
      const all = document.createElement('option');
      all.value = '-1';
      all.textContent = 'all';
      fog.appendChild(all);
      trace.players.forEach((p, i) => {
        const o = document.createElement('option');
        o.value = String(i);
        o.textContent = String(p.name) + "'s sight";
        fog.appendChild(o);
      });

      const seat = $('seat');
      seat.textContent = '';
      trace.players.forEach((p, i) => {
        const o = document.createElement('option');
        o.value = String(i);
        o.textContent = String(p.name);
        seat.appendChild(o);
      });
      seat.value = String(this.taskSeat);
    }

    setPlaying(on) {
      if (on && this.index >= this.trace.length - 1) this.seekIndex(0);
      this.playing = on;
      $('play').textContent = on ? '\u275A\u275A' : '\u25B6';
      this.lastTick = 0;
      if (!on && !this.retired) this.updatePanels(true);
    }

    seekIndex(i) {
      const frames = this.trace.frameNumbers;
      this.index = Math.max(0, Math.min(frames.length - 1, i));
      this.clock = frames[this.index];
      this.dirty = true;
    }

    // How far the clock is between the current traced frame and the next.
    fraction() {
      const frames = this.trace.frameNumbers;
      if (this.index + 1 >= frames.length) return 0;
      const a = frames[this.index];
      const b = frames[this.index + 1];
      return Math.max(0, Math.min(1, (this.clock - a) / (b - a)));
    }

    advance(seconds) {
      const frames = this.trace.frameNumbers;
      this.clock += seconds * FRAMES_PER_SECOND * this.speed;
      while (this.index + 1 < frames.length && frames[this.index + 1] <= this.clock) this.index += 1;
      if (this.index + 1 >= frames.length) {
        this.clock = frames[this.index];
        this.setPlaying(false);
      }
      this.dirty = true;
    }

    tick(now) {
      if (this.retired) return;
      if (this.playing) {
        // A long gap (a hidden tab) is not played back in one jump.
        const seconds = this.lastTick ? Math.min(0.25, (now - this.lastTick) / 1000) : 0;
        this.advance(seconds);
      }
      this.lastTick = now;
      if (this.dirty) {
        this.dirty = false;
        try {
          this.render();
        } catch (e) {
          // A line found unreadable only now stops the page with its message.
          this.retired = true;
          fail(e);
          return;
        }
      }
      requestAnimationFrame((t) => this.tick(t));
    }

    // ---- view: fit, zoom and pan

    resize() {
      const rect = this.canvas.getBoundingClientRect();
      const ratio = window.devicePixelRatio || 1;
      this.canvas.width = Math.max(1, Math.round(rect.width * ratio));
      this.canvas.height = Math.max(1, Math.round(rect.height * ratio));
      this.ratio = ratio;
      this.fog.width = this.canvas.width;
      this.fog.height = this.canvas.height;
      const chartRect = this.chartCanvas.getBoundingClientRect();
      this.chartCanvas.width = Math.max(1, Math.round(chartRect.width * ratio));
      this.chartCanvas.height = Math.max(1, Math.round(chartRect.height * ratio));
      this.chartLayer = this.makeChartLayer();
      if (!this.fitted) {
        const mapW = this.trace.map.width * 32;
        const mapH = this.trace.map.height * 32;
        const scale = Math.min(this.canvas.width / mapW, this.canvas.height / mapH);
        this.view = { scale: scale, x: (this.canvas.width - mapW * scale) / 2, y: (this.canvas.height - mapH * scale) / 2 };
        this.fitted = true;
      }
      this.dirty = true;
    }

    zoom(e) {
      e.preventDefault();
      const rect = this.canvas.getBoundingClientRect();
      const cx = (e.clientX - rect.left) * this.ratio;
      const cy = (e.clientY - rect.top) * this.ratio;
      const factor = e.deltaY < 0 ? 1.2 : 1 / 1.2;
      const v = this.view;
      v.x = cx - (cx - v.x) * factor;
      v.y = cy - (cy - v.y) * factor;
      v.scale *= factor;
      this.dirty = true;
    }

    startPan(e) {
      const startX = e.clientX;
      const startY = e.clientY;
      const fromX = this.view.x;
      const fromY = this.view.y;
      const move = (m) => {
        this.view.x = fromX + (m.clientX - startX) * this.ratio;
        this.view.y = fromY + (m.clientY - startY) * this.ratio;
        this.dirty = true;
      };
      const up = () => {
        window.removeEventListener('mousemove', move);
        window.removeEventListener('mouseup', up);
      };
      window.addEventListener('mousemove', move);
      window.addEventListener('mouseup', up);
    }

    // ---- drawing

    // The units of the shown frame, in drawing order, each with where it is
    // drawn now: gathered once per traced frame and sight, then only moved.
    unitsShown() {
      if (this.shownFor !== this.index || this.shownFog !== this.fogSeat) this.gatherShown();
      const c = this.trace.unitCol;
      const t = this.fraction();
      // Positions glide towards the next traced frame while playing.
      if (t > 0 && !this.shownLinked) this.linkNext();
      for (const s of this.shown) {
        const u = s.row;
        const later = t > 0 ? s.later : null;
        s.x = later ? u[c.x] + (later[c.x] - u[c.x]) * t : u[c.x];
        s.y = later ? u[c.y] + (later[c.y] - u[c.y]) * t : u[c.y];
      }
      return this.shown;
    }

    gatherShown() {
      const c = this.trace.unitCol;
      const seatBit = this.fogSeat >= 0 ? 1 << this.fogSeat : 0;
      const shown = [];
      for (const u of this.trace.unitsAt(this.index)) {
        if (seatBit && !(u[c.seen] & seatBit)) continue;
        shown.push({ row: u, later: null, x: u[c.x], y: u[c.y], facts: typeFacts(this.types, u[c.type]) });
      }
      // Buildings first, flyers last, as they stack in the game.
      shown.sort((a, b) => (b.facts.building - a.facts.building) || (a.facts.flyer - b.facts.flyer));
      this.drawn = new Map();
      for (const s of shown) this.drawn.set(s.row[c.id], s);
      this.shown = shown;
      this.shownFor = this.index;
      this.shownFog = this.fogSeat;
      this.shownLinked = false;
    }

    // Each shown unit's row in the next traced frame, where it has one.
    linkNext() {
      const c = this.trace.unitCol;
      const later = new Map();
      if (this.index + 1 < this.trace.length) for (const u of this.trace.unitsAt(this.index + 1)) later.set(u[c.id], u);
      for (const s of this.shown) s.later = later.get(s.row[c.id]) || null;
      this.shownLinked = true;
    }

    // The ground as the view shows it, drawn again only when the view moves.
    groundInView() {
      const v = this.view;
      const key = v.scale + ' ' + v.x + ' ' + v.y + ' ' + this.canvas.width + ' ' + this.canvas.height;
      if (this.groundKey === key) return this.groundView;
      if (!this.groundView) this.groundView = document.createElement('canvas');
      const layer = this.groundView;
      layer.width = this.canvas.width;
      layer.height = this.canvas.height;
      const g = layer.getContext('2d');
      g.fillStyle = '#000';
      g.fillRect(0, 0, layer.width, layer.height);
      g.imageSmoothingEnabled = false;
      const map = this.trace.map;
      g.drawImage(this.groundLayer, v.x, v.y, map.width * 32 * v.scale, map.height * 32 * v.scale);
      this.groundKey = key;
      return layer;
    }

    render() {
      const ctx = this.ctx;
      const v = this.view;
      const trace = this.trace;
      const c = trace.unitCol;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(this.groundInView(), 0, 0);

      const shown = this.unitsShown();
      if (this.fogSeat >= 0) this.drawFog(shown);

      ctx.setTransform(v.scale, 0, 0, v.scale, v.x, v.y);
      const px = 1 / v.scale;
      for (const s of shown) {
        const f = s.facts;
        const left = s.x - f.l;
        const top = s.y - f.u;
        ctx.fillStyle = this.unitColor(s.row[c.owner], f);
        if (f.flyer) {
          ctx.beginPath();
          ctx.ellipse(s.x, s.y, f.w / 2, f.h / 2, 0, 0, Math.PI * 2);
          ctx.fill();
        } else {
          ctx.fillRect(left, top, f.w, f.h);
        }
        if (f.building) {
          ctx.strokeStyle = 'rgba(0,0,0,0.6)';
          ctx.lineWidth = px;
          ctx.strokeRect(left, top, f.w, f.h);
        }
      }
      // Hit-point bars above the boxes, at least two screen pixels high.
      const barH = Math.max(2 * px, 3);
      for (const s of shown) {
        const f = s.facts;
        if (f.resource || f.hp <= 0) continue;
        const share = Math.max(0, Math.min(1, s.row[c.hp] / f.hp));
        const top = s.y - f.u - barH - px;
        ctx.fillStyle = '#222';
        ctx.fillRect(s.x - f.l, top, f.w, barH);
        ctx.fillStyle = share > 0.66 ? '#3c3' : share > 0.33 ? '#dc3' : '#e33';
        ctx.fillRect(s.x - f.l, top, f.w * share, barH);
      }
      this.drawHighlights(px);
      if (this.showDrawings) this.drawDrawings();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      this.drawCharts();
      this.updatePanels(false);
      this.updateTooltip();
    }

    // The clock, the scrubber, the decision panel and the screen text. While
    // playing fast they would change every drawn frame, faster than anyone
    // reads them: they follow at most PANEL_INTERVAL_MS apart, and at once
    // when the page stands still.
    updatePanels(now) {
      const at = performance.now();
      if (!now && this.playing && at - this.panelsAt < PANEL_INTERVAL_MS) return;
      this.panelsAt = at;
      this.updateClock();
      if (this.shownIndex !== this.index) {
        this.shownIndex = this.index;
        this.updateTasks();
        this.updateScreenText();
      }
    }

    // Darkens what the chosen seat does not see: its units' sight circles are cut out.
    drawFog(shown) {
      const g = this.fog.getContext('2d');
      const v = this.view;
      const c = this.trace.unitCol;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalCompositeOperation = 'source-over';
      g.clearRect(0, 0, this.fog.width, this.fog.height);
      g.fillStyle = 'rgba(0,0,0,0.62)';
      g.fillRect(0, 0, this.fog.width, this.fog.height);
      g.globalCompositeOperation = 'destination-out';
      g.setTransform(v.scale, 0, 0, v.scale, v.x, v.y);
      g.beginPath();
      for (const s of shown) {
        if (s.row[c.owner] !== this.fogSeat) continue;
        g.moveTo(s.x + s.facts.sight, s.y);
        g.arc(s.x, s.y, s.facts.sight, 0, Math.PI * 2);
      }
      g.fillStyle = '#000';
      g.fill();
      this.ctx.setTransform(1, 0, 0, 1, 0, 0);
      this.ctx.drawImage(this.fog, 0, 0);
    }

    selectedTaskRow() {
      if (this.selectedTask === null) return null;
      const tasks = this.tasksOf(this.index);
      if (!tasks) return null;
      const tc = this.trace.taskCol;
      return tasks.find((t) => t[tc.id] === this.selectedTask) || null;
    }

    // The selected task's agents in yellow, and what their orders aim at in white.
    drawHighlights(px) {
      const ctx = this.ctx;
      const c = this.trace.unitCol;
      const task = this.selectedTaskRow();
      if (task) {
        const agents = task[this.trace.taskCol.agents] || [];
        ctx.lineWidth = 2 * px;
        for (const id of agents) {
          const a = this.drawn.get(id);
          if (!a) continue;
          const r = Math.max(a.facts.w, a.facts.h) / 2 + 4 * px;
          ctx.strokeStyle = '#ffe14a';
          ctx.beginPath();
          ctx.arc(a.x, a.y, r, 0, Math.PI * 2);
          ctx.stroke();
          const target = this.drawn.get(a.row[c.target]);
          if (target) {
            ctx.strokeStyle = 'rgba(255,255,255,0.85)';
            ctx.beginPath();
            ctx.moveTo(a.x, a.y);
            ctx.lineTo(target.x, target.y);
            ctx.stroke();
            ctx.beginPath();
            ctx.arc(target.x, target.y, Math.max(target.facts.w, target.facts.h) / 2 + 4 * px, 0, Math.PI * 2);
            ctx.stroke();
          }
        }
      }
      const hovered = this.drawn.get(this.hoverId);
      if (hovered) {
        const f = hovered.facts;
        ctx.strokeStyle = '#fff';
        ctx.lineWidth = 1.5 * px;
        ctx.strokeRect(hovered.x - f.l - 2 * px, hovered.y - f.u - 2 * px, f.w + 4 * px, f.h + 4 * px);
      }
    }

    colorOf(id) {
      const name = this.trace.header.colors && this.trace.header.colors[String(id)];
      return PALETTE[name] || '#d0d0d0';
    }

    // The bots' drawings of this frame: map ones on the map, screen ones over
    // its top-left corner, where the game's screen would be.
    drawDrawings() {
      const draw = this.trace.listAt('draw', this.index);
      if (!Array.isArray(draw) || draw.length === 0) return;
      const ctx = this.ctx;
      const d = this.trace.drawCol;
      const shapes = this.trace.header.shapes || [];
      const v = this.view;
      for (const row of draw) {
        const onMap = row[d.coords] === 2;
        if (onMap) ctx.setTransform(v.scale, 0, 0, v.scale, v.x, v.y);
        else ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        const px = onMap ? 1 / v.scale : 1;
        const color = this.colorOf(row[d.color]);
        const solid = row[d.solid] === 1;
        ctx.strokeStyle = color;
        ctx.fillStyle = color;
        ctx.lineWidth = px;
        const x1 = row[d.x1], y1 = row[d.y1], x2 = row[d.x2], y2 = row[d.y2];
        switch (shapes[row[d.shape]]) {
          case 'text':
            ctx.font = (11 * px) + 'px monospace';
            ctx.fillText(plainText(row[d.text]), x1, y1 + 10 * px);
            break;
          case 'dot':
            ctx.fillRect(x1 - px, y1 - px, 2 * px, 2 * px);
            break;
          case 'line':
            ctx.beginPath(); ctx.moveTo(x1, y1); ctx.lineTo(x2, y2); ctx.stroke();
            break;
          case 'circle':
            ctx.beginPath(); ctx.arc(x1, y1, Math.abs(x2), 0, Math.PI * 2);
            if (solid) ctx.fill(); else ctx.stroke();
            break;
          case 'ellipse':
            ctx.beginPath(); ctx.ellipse(x1, y1, Math.abs(x2), Math.abs(y2), 0, 0, Math.PI * 2);
            if (solid) ctx.fill(); else ctx.stroke();
            break;
          case 'box':
            if (solid) ctx.fillRect(x1, y1, x2 - x1, y2 - y1); else ctx.strokeRect(x1, y1, x2 - x1, y2 - y1);
            break;
          case 'triangle':
            ctx.beginPath(); ctx.moveTo(x1, y1); ctx.lineTo(x2, y2); ctx.lineTo(row[d.x3], row[d.y3]); ctx.closePath();
            if (solid) ctx.fill(); else ctx.stroke();
            break;
          default:
            break;
        }
      }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
    }

    // ---- charts

    makeChartLayer() {
      const layer = document.createElement('canvas');
      layer.width = this.chartCanvas.width;
      layer.height = this.chartCanvas.height;
      const g = layer.getContext('2d');
      const n = this.trace.length;
      const bandW = layer.width / CHARTS.length;
      const pad = 4 * this.ratio;
      g.font = (11 * this.ratio) + 'px sans-serif';
      CHARTS.forEach((chart, k) => {
        const left = k * bandW + pad;
        const width = bandW - 2 * pad;
        const top = 14 * this.ratio;
        const height = layer.height - top - pad;
        let max = 1;
        for (const s of this.series) for (const value of chart.of(s)) if (value > max) max = value;
        g.fillStyle = '#12151a';
        g.fillRect(left, top, width, height);
        g.fillStyle = '#aab';
        g.fillText(chart.name + ' (max ' + Math.round(max) + ')', left, top - 3 * this.ratio);
        this.series.forEach((s, p) => {
          const values = chart.of(s);
          g.strokeStyle = this.seatColor(p);
          g.lineWidth = this.ratio;
          g.beginPath();
          // One point per column of pixels: the largest value that falls in it.
          const columns = Math.max(1, Math.floor(width));
          for (let col = 0; col < columns; ++col) {
            const from = Math.floor(col * n / columns);
            const to = Math.max(from + 1, Math.floor((col + 1) * n / columns));
            let best = 0;
            for (let i = from; i < to && i < n; ++i) if (values[i] > best) best = values[i];
            const x = left + col;
            const y = top + height - (best / max) * height;
            if (col === 0) g.moveTo(x, y); else g.lineTo(x, y);
          }
          g.stroke();
        });
        this.chartBands = { bandW: bandW, pad: pad };
      });
      return layer;
    }

    // The charts with the playhead's line; drawn again only when either changes.
    drawCharts() {
      if (this.chartsDrawnFor === this.index && this.chartsDrawnFrom === this.chartLayer) return;
      this.chartsDrawnFor = this.index;
      this.chartsDrawnFrom = this.chartLayer;
      const g = this.chartCanvas.getContext('2d');
      g.clearRect(0, 0, this.chartCanvas.width, this.chartCanvas.height);
      g.drawImage(this.chartLayer, 0, 0);
      const n = this.trace.length;
      const share = n > 1 ? this.index / (n - 1) : 0;
      const { bandW, pad } = this.chartBands;
      g.strokeStyle = 'rgba(255,255,255,0.7)';
      g.lineWidth = this.ratio;
      g.beginPath();
      for (let k = 0; k < CHARTS.length; ++k) {
        const x = k * bandW + pad + share * (bandW - 2 * pad);
        g.moveTo(x, 14 * this.ratio);
        g.lineTo(x, this.chartCanvas.height - pad);
      }
      g.stroke();
    }

    // ---- panels

    updateClock() {
      const frame = Math.floor(this.clock);
      const text = gameClock(frame) + '  frame ' + frame;
      if (this.clockText !== text) {
        this.clockText = text;
        // One text node, its data replaced: the cheapest change the page can make.
        const clock = $('clock');
        if (!clock.firstChild || clock.firstChild.nodeType !== Node.TEXT_NODE || clock.childNodes.length !== 1) {
          clock.textContent = text;
        } else {
          clock.firstChild.data = text;
        }
      }
      const scrubber = $('scrubber');
      if (Number(scrubber.value) !== this.index) scrubber.value = String(this.index);
    }

    tasksOf(index) {
      const tasks = this.trace.tasksAt(index);
      return Array.isArray(tasks) && Array.isArray(tasks[this.taskSeat]) ? tasks[this.taskSeat] : null;
    }

    // The panel's rows are patched in place: a row whose task row and
    // selection are those it shows already is left alone (unchanged rows of
    // a replay are the very same arrays), so playing touches few cells.
    updateTasks() {
      const body = $('tasks').tBodies[0];
      const list = this.tasksOf(this.index);
      const tasks = list || [];
      const noTasks = $('no-tasks');
      if (noTasks.hidden !== (list !== null)) noTasks.hidden = list !== null;
      const tc = this.trace.taskCol;
      if (!this.panelRows || this.panelBody !== body) {
        this.panelRows = [];
        this.panelBody = body;
        body.replaceChildren();
      }
      const shown = this.panelRows;
      tasks.forEach((t, k) => {
        const selected = t[tc.id] === this.selectedTask;
        if (shown[k] && shown[k].task === t && shown[k].selected === selected) return;
        let tr = body.rows[k];
        if (!tr) {
          tr = document.createElement('tr');
          for (let c = 0; c < 5; ++c) tr.appendChild(document.createElement('td'));
          body.appendChild(tr);
        }
        this.fillTaskRow(tr, t, selected);
        shown[k] = { task: t, selected: selected };
      });
      while (body.rows.length > tasks.length) body.deleteRow(-1);
      shown.length = tasks.length;
    }

    fillTaskRow(tr, t, selected) {
      const tc = this.trace.taskCol;
      const statuses = this.trace.header.statuses || [];
      tr.dataset.task = String(t[tc.id]);
      tr.className = selected ? 'selected' : '';
      const agents = Array.isArray(t[tc.agents]) ? t[tc.agents] : [];
      const cells = [String(t[tc.priority]), String(t[tc.name]), String(statuses[t[tc.status]] || t[tc.status]),
        String(t[tc.message]), agents.length ? agents.length + ': ' + agents.join(' ') : ''];
      cells.forEach((text, k) => {
        const td = tr.cells[k];
        if (td.textContent !== text) td.textContent = text;
      });
      tr.cells[2].className = 'status-' + String(t[tc.status]);
    }

    // Screen and chat lines of the last few game seconds, oldest first.
    updateScreenText() {
      const frames = this.trace.frameNumbers;
      const now = frames[this.index];
      const tc = this.trace.textCol;
      const lines = [];
      for (let i = this.index; i >= 0 && frames[i] > now - TEXT_SHOWN_FRAMES; --i) {
        for (const kind of ['chat', 'text']) {
          const rows = this.trace.listAt(kind, i);
          if (!Array.isArray(rows)) continue;
          for (let k = rows.length - 1; k >= 0; --k) lines.push({ kind: kind, row: rows[k] });
        }
      }
      lines.reverse();
      const box = $('screen-text');
      const fragment = document.createDocumentFragment();
      const shown = lines.slice(-12).map((line) => {
        const player = this.trace.players[line.row[tc.player]];
        const who = line.kind === 'chat' && player ? String(player.name) + ': ' : '';
        return { kind: line.kind, text: '[' + gameClock(line.row[tc.frame]) + '] ' + who + plainText(line.row[tc.text]) };
      });
      const key = JSON.stringify(shown);
      if (key === this.screenTextKey) return;
      this.screenTextKey = key;
      for (const line of shown) {
        const div = document.createElement('div');
        div.className = line.kind;
        div.textContent = line.text;
        fragment.appendChild(div);
      }
      box.replaceChildren(fragment);
    }

    // ---- hover

    unitUnder(clientX, clientY) {
      const rect = this.canvas.getBoundingClientRect();
      const v = this.view;
      const wx = ((clientX - rect.left) * this.ratio - v.x) / v.scale;
      const wy = ((clientY - rect.top) * this.ratio - v.y) / v.scale;
      // Small units stay easy to point at: a few screen pixels of slack.
      const slack = 3 * this.ratio / v.scale;
      let best = null;
      let bestArea = Infinity;
      for (const s of this.drawn.values()) {
        const f = s.facts;
        if (wx < s.x - f.l - slack || wx > s.x - f.l + f.w + slack || wy < s.y - f.u - slack || wy > s.y - f.u + f.h + slack) continue;
        const area = f.w * f.h;
        if (area < bestArea) { best = s; bestArea = area; }
      }
      return best;
    }

    hover(e) {
      const s = this.unitUnder(e.clientX, e.clientY);
      const id = s ? s.row[this.trace.unitCol.id] : -1;
      this.mouse = { x: e.clientX, y: e.clientY };
      if (id !== this.hoverId) {
        this.hoverId = id;
        this.dirty = true;
      }
      this.updateTooltip();
    }

    describe(s) {
      const c = this.trace.unitCol;
      const h = this.trace.header;
      const row = s.row;
      const owner = row[c.owner];
      const ownerName = owner >= 0 && owner < this.trace.players.length ? String(this.trace.players[owner].name) : 'neutral';
      const lines = [
        String(h.types[String(row[c.type])] || 'unit type ' + row[c.type]) + ' #' + row[c.id] + ' — ' + ownerName,
        'hit points ' + row[c.hp] + ' / ' + s.facts.hp + (s.facts.sh ? ', shields ' + row[c.sh] : '') +
          (row[c.en] ? ', energy ' + row[c.en] : ''),
        'order: ' + String(h.orders[String(row[c.order])] || row[c.order]),
      ];
      const targetId = row[c.target];
      if (targetId >= 0) {
        const target = this.drawn.get(targetId);
        const name = target ? String(h.types[String(target.row[c.type])]) + ' ' : '';
        lines.push('target: ' + name + '#' + targetId);
      }
      return lines.join('\n');
    }

    updateTooltip() {
      const tip = $('tooltip');
      const s = this.drawn.get(this.hoverId);
      if (!s || !this.mouse) {
        tip.hidden = true;
        return;
      }
      tip.textContent = this.describe(s);
      const stage = $('stage').getBoundingClientRect();
      tip.style.left = Math.min(this.mouse.x - stage.left + 14, stage.width - 260) + 'px';
      tip.style.top = (this.mouse.y - stage.top + 14) + 'px';
      tip.hidden = false;
    }

    // Where a unit was last drawn, in the page's coordinates (for tests and tools).
    screenPoint(id) {
      const s = this.drawn.get(id);
      if (!s) return null;
      const rect = this.canvas.getBoundingClientRect();
      const v = this.view;
      return { x: rect.left + (s.x * v.scale + v.x) / this.ratio, y: rect.top + (s.y * v.scale + v.y) / this.ratio };
    }
  }

  // ---- start -----------------------------------------------------------------

  const api = { state: 'loading', error: null, viewer: null, loadMs: 0 };
  window.quorbitalViewer = api;

  // The controls are bound once and act on whichever trace is shown.
  function bindControls() {
    const on = (id, event, act) => $(id).addEventListener(event, (e) => { if (api.viewer) act(api.viewer, e); });
    on('scrubber', 'input', (v) => v.seekIndex(Number($('scrubber').value)));
    on('play', 'click', (v) => v.setPlaying(!v.playing));
    on('step-back', 'click', (v) => v.seekIndex(v.index - 1));
    on('step-forward', 'click', (v) => v.seekIndex(v.index + 1));
    on('speed', 'change', (v) => { v.speed = Number($('speed').value); });
    on('show-drawings', 'change', (v) => { v.showDrawings = $('show-drawings').checked; v.dirty = true; });
    on('fog', 'change', (v) => { v.fogSeat = Number($('fog').value); v.dirty = true; });
    on('seat', 'change', (v) => {
      v.taskSeat = Number($('seat').value);
      v.selectedTask = null;
      v.shownIndex = -1;
      v.dirty = true;
    });
    on('tasks', 'click', (v, e) => {
      const row = e.target.closest('tbody tr');
      if (!row) return;
      const id = Number(row.dataset.task);
      v.selectedTask = v.selectedTask === id ? null : id;
      v.shownIndex = -1;
      v.dirty = true;
    });
    on('map', 'mousemove', (v, e) => v.hover(e));
    on('map', 'mouseleave', (v) => { v.hoverId = -1; $('tooltip').hidden = true; v.dirty = true; });
    $('map').addEventListener('wheel', (e) => { if (api.viewer) api.viewer.zoom(e); }, { passive: false });
    on('map', 'mousedown', (v, e) => v.startPan(e));
    on('map', 'dblclick', (v) => { v.fitted = false; v.resize(); });
    on('charts', 'click', (v, e) => {
      const rect = v.chartCanvas.getBoundingClientRect();
      const share = (e.clientX - rect.left) / rect.width;
      v.seekIndex(Math.round(share * (v.trace.length - 1)));
    });
    window.addEventListener('resize', () => { if (api.viewer) api.viewer.resize(); });
    document.addEventListener('keydown', (e) => {
      const v = api.viewer;
      if (!v || (e.target && (e.target.tagName === 'INPUT' || e.target.tagName === 'SELECT'))) return;
      if (e.key === ' ') { e.preventDefault(); v.setPlaying(!v.playing); }
      if (e.key === 'ArrowRight') v.seekIndex(v.index + 1);
      if (e.key === 'ArrowLeft') v.seekIndex(v.index - 1);
    });
  }
  bindControls();

  // Shows the trace of a file's text; a trace that cannot be read leaves the
  // one shown before it in place.
  function start(bytes) {
    const began = performance.now();
    api.bytesAt = began;
    let types = {};
    try {
      types = JSON.parse($('unit-types').textContent || '{}');
    } catch (e) {
      types = {};
    }
    let trace;
    try {
      trace = isReplay(bytes) ? new Replay(bytes) : new Trace(bytes);
    } catch (e) {
      fail(e);
      return;
    }
    if (api.viewer) api.viewer.retired = true;
    $('message').hidden = true;
    const viewer = new Viewer(trace, types);
    api.viewer = viewer;
    api.state = 'ready';
    api.error = null;
    api.loadMs = performance.now() - began;
    if (trace.series) {
      viewer.seriesDone(trace.series);
      api.seriesMs = performance.now() - began;
      return;
    }
    buildSeries(trace, types, (series) => {
      if (!viewer.retired) viewer.seriesDone(series);
      api.seriesMs = performance.now() - began;
    }, (e) => { if (!viewer.retired) fail(e); });
  }

  function fail(e) {
    if (!(e instanceof TraceError) && typeof e !== 'string') console.error(e);
    const text = typeof e === 'string' ? e : e instanceof TraceError ? e.message : 'The trace could not be read: ' + String(e && e.message);
    if (api.viewer) api.viewer.setPlaying(false);
    api.state = 'error';
    api.error = text;
    showMessage(text);
  }

  // The page carries its replay (or a trace file) gzip-compressed in base64:
  // a whole game hour stays a few megabytes, and base64 can never end the
  // script element.
  async function embeddedBytes(element) {
    let bytes;
    if (typeof Uint8Array.fromBase64 === 'function') {
      // It passes over white space itself.
      bytes = Uint8Array.fromBase64(element.textContent);
    } else {
      const binary = atob(element.textContent.replace(/\s+/g, ''));
      bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    }
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function startEmbedded() {
    const element = $('trace-data');
    if (element.textContent.trim() === '') {
      api.state = 'empty';
      showMessage('No trace in this page: open one with "Open trace…".');
      return;
    }
    embeddedBytes(element).then(start, () => {
      fail('The trace in this page is damaged, perhaps cut short: write the page again with quorbital view.');
    });
  }

  $('open-file').addEventListener('change', (e) => {
    const file = e.target.files[0];
    if (!file) return;
    file.arrayBuffer().then((buffer) => start(new Uint8Array(buffer)), () => fail('The file could not be read.'));
  });

  startEmbedded();
})();
