// The page shows what the core returns: the report lines, the three hexagrams
// of the cast and the notice. It reads the moment from `?at=` when the address
// has one, else casts for the present moment of the browser's clock.
'use strict';

// What the page says when `?at=` names no moment that can be cast, by the
// fault the core names. `text` is the value as written, `year` the year in it.
const kFaultMessages = {
  no_time_of_day: (text) => `“${text}”只有日期：起卦要看时辰，请连时间一起写，如 2019-01-06T09:29:55。`,
  malformed: (text) => `无法识别地址中的时刻“${text}”。请写成 YYYY-MM-DDTHH:MM 或 YYYY-MM-DDTHH:MM:SS，如 2019-01-06T09:29:55。`,
  no_such_date: (text) => `日历上没有“${text}”这一天。`,
  no_such_time_of_day: (text) => `“${text}”不是一天之中的时间（时 00–23，分、秒 00–59）。`,
  outside_table: (text, year) => `${year} 年不在历表所收的 1901–2050 年之内，无法为“${text}”起卦。`,
  skipped_by_clocks: (text) => `本地时区的时钟跳过了“${text}”（夏令时拨快），这一时刻并不存在。`,
};
const kLoadFailed = '本页无法运行：此浏览器不支持 WebAssembly，或页面文件不全。';
const kMostShownCharacters = 40;

// The line names from the bottom, and how a trigram's role and element read.
const kLineNames = ['初爻', '二爻', '三爻', '四爻', '五爻', '上爻'];
const kYinYang = { yang: '阳', yin: '阴' };

const kSvg = 'http://www.w3.org/2000/svg';

// `text` cut to what a one-line message can show.
function shown(text) {
  const characters = Array.from(text);
  return characters.length > kMostShownCharacters ? characters.slice(0, kMostShownCharacters).join('') + '…' : text;
}

// The core's answer for the present moment, or for `at` when it is not null.
function castFrom(core, at) {
  let answer;
  if (at === null) {
    answer = core._tovrel_cast_now();
  } else {
    const size = core.lengthBytesUTF8(at) + 1;
    const text = core._malloc(size);
    core.stringToUTF8(at, text, size);
    answer = core._tovrel_cast_at(text);
    core._free(text);
  }
  const json = JSON.parse(core.UTF8ToString(answer));
  core._free(answer);
  return json;
}

function svgElement(name, attributes) {
  const element = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

// The drawing geometry: lines 1–6 from the bottom, a gap between the trigrams.
const kLineLeft = 30;
const kLineWidth = 120;
const kLineHeight = 12;
const kLinePitch = 22;
const kTrigramGap = 10;
const kTop = 8;

function lineTop(line) {
  const fromTop = 6 - line;
  return kTop + fromTop * kLinePitch + (line <= 3 ? kTrigramGap : 0);
}

// One hexagram drawn as six lines, the marked line (the moving line of the
// primary hexagram, the changed line of the last) labelled on its left, and
// each trigram's role, name and element on its right.
function hexagramDrawing(stage, mark) {
  const svg = svgElement('svg', { viewBox: '0 0 240 160', class: 'hexagram-drawing', role: 'img' });
  stage.hexagram.lines.forEach((kind, index) => {
    const line = index + 1;
    const upper = line > 3;
    const role = upper ? stage.upper.role : stage.lower.role;
    const group = svgElement('g', {
      class: `line ${kind} ${role === '用' ? 'use' : 'body'}`,
      'data-line': line,
      'data-kind': kind,
    });
    const y = lineTop(line);
    if (kind === 'yang') {
      group.append(svgElement('rect', { x: kLineLeft, y, width: kLineWidth, height: kLineHeight }));
    } else {
      const half = (kLineWidth - 20) / 2;
      group.append(svgElement('rect', { x: kLineLeft, y, width: half, height: kLineHeight }));
      group.append(svgElement('rect', { x: kLineLeft + kLineWidth - half, y, width: half, height: kLineHeight }));
    }
    if (mark && mark.line === line) {
      group.setAttribute('data-mark', mark.name);
      const label = svgElement('text', { x: 4, y: y + kLineHeight - 1, class: 'mark' });
      label.textContent = mark.name;
      group.append(label);
    }
    svg.append(group);
  });
  for (const [trigram, middleLine] of [[stage.upper, 5], [stage.lower, 2]]) {
    const label = svgElement('text', {
      x: kLineLeft + kLineWidth + 12,
      y: lineTop(middleLine) + kLineHeight - 1,
      class: `role ${trigram.role === '用' ? 'use' : 'body'}`,
    });
    label.textContent = `${trigram.role} ${trigram.name}${trigram.element}`;
    svg.append(label);
  }
  const lines = stage.hexagram.lines.map((kind) => kYinYang[kind]).join('');
  const marked = mark ? `${kLineNames[mark.line - 1]}${mark.name}。` : '';
  svg.setAttribute('aria-label',
    `${stage.hexagram.name}，第 ${stage.hexagram.number} 卦。` +
    `上卦${stage.upper.name}${stage.upper.element}为${stage.upper.role}，` +
    `下卦${stage.lower.name}${stage.lower.element}为${stage.lower.role}。` +
    `自下而上：${lines}。${marked}`);
  return svg;
}

function hexagramFigure(stage, mark) {
  const figure = document.createElement('figure');
  figure.className = 'hexagram';
  const caption = document.createElement('figcaption');
  const label = document.createElement('span');
  label.className = 'stage';
  label.textContent = stage.label;
  const name = document.createElement('span');
  name.className = 'name';
  name.textContent = stage.hexagram.name;
  const symbol = document.createElement('span');
  symbol.className = 'symbol';
  symbol.setAttribute('aria-hidden', 'true');
  symbol.textContent = stage.hexagram.symbol;
  const number = document.createElement('span');
  number.className = 'number';
  number.textContent = `第 ${stage.hexagram.number} 卦`;
  caption.append(label, name, symbol, number);
  figure.append(caption, hexagramDrawing(stage, mark));
  const verdict = document.createElement('p');
  verdict.className = 'verdict';
  verdict.textContent = stage.verdict_text;
  figure.append(verdict);
  return figure;
}

function showCast(answer) {
  const report = document.getElementById('report');
  report.textContent = answer.report.join('\n');
  document.getElementById('report-section').hidden = false;

  const cast = answer.cast;
  if (cast.in_table) {
    const marks = [{ line: cast.moving_line, name: '动' }, null, { line: cast.moving_line, name: '变' }];
    document.getElementById('hexagrams').replaceChildren(
      ...cast.stages.map((stage, i) => hexagramFigure(stage, marks[i])));
    document.getElementById('hexagram-section').hidden = false;
    document.getElementById('at').value = cast.moment.local;
  }
}

function showFault(answer, at) {
  const message = document.getElementById('message');
  const fault = kFaultMessages[answer.fault] || kFaultMessages.malformed;
  message.textContent = fault(shown(at), answer.year);
  message.hidden = false;
}

// Marks the page as shown, for people and for the page's tests: the
// `data-state` attribute, a performance mark and a `tovrel:shown` event.
function finish(state) {
  document.documentElement.dataset.state = state;
  performance.mark('tovrel-shown');
  document.dispatchEvent(new Event('tovrel:shown'));
}

function start() {
  const at = new URLSearchParams(window.location.search).get('at');
  if (typeof createTovrelCore !== 'function') {
    showLoadFailure();
    return;
  }
  createTovrelCore().then((core) => {
    const answer = castFrom(core, at);
    document.getElementById('notice').textContent = answer.notice;
    if (answer.fault) {
      showFault(answer, at);
      finish('fault');
    } else {
      showCast(answer);
      finish(answer.cast.in_table ? 'cast' : 'outside-table');
    }
  }, showLoadFailure);
}

function showLoadFailure() {
  const message = document.getElementById('message');
  message.textContent = kLoadFailed;
  message.hidden = false;
  finish('error');
}

start();
