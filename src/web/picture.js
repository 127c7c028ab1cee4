// The picture of a reading, for chats and photo albums, where a link shows as
// a bare address: a PNG drawn on the device at a phone's width (375 CSS
// pixels at 2×, so 750 pixels wide; as tall as its content), always in the
// page's light colours. From the top: the title, the notice, the report as
// the page shows it, the three hexagrams with the same drawings and the
// classic's words, the steps of the cast, and where others can open the
// page's address, the reading's link as text and as a QR code (qrcode.js,
// Debian's qrcode-generator, loaded on first use). It reaches the user
// through the system's sharing sheet where the browser can share files, else
// as a download named for the moment, else shown alone over the page (as
// in-app browsers need), to be saved with a long press; Back closes it.

import { drawingShapes, marksOf } from './drawings.js';

const kPictureWidth = 375;  // CSS pixels, a phone's width
const kPictureScale = 2;  // device pixels per CSS pixel
const kPictureMargin = 16;
const kQrCell = 3;  // CSS pixels per module of the QR code
const kQrQuiet = 4;  // modules of light border the code needs around it
const kDrawingFontPixels = 15;  // the drawings' labels

// Browsers inside chat apps, which neither share files nor keep downloads.
const kInAppBrowser = /MicroMessenger|WeChat|QQ\/|Weibo|DingTalk|AlipayClient|Lark|Feishu/i;

// Punctuation that never starts a line, and that never ends one.
const kNoLineStart = /^[，。、；：？！）」』”’…—%]/u;
const kNoLineEnd = /[（「『“‘]$/u;

const byId = (id) => document.getElementById(id);

// The page's light colours: the container takes the light palette whatever
// the device's theme (style.css, .picture-colours).
function lightColours(container) {
  const style = getComputedStyle(container);
  const colour = (name) => style.getPropertyValue(name).trim();
  return {
    paper: colour('--paper'), card: colour('--card'), ink: colour('--ink'), muted: colour('--muted'),
    notice: colour('--notice'), rule: colour('--rule'), use: colour('--use'), body: colour('--body'),
    mark: colour('--mark'),
  };
}

// `text` broken into lines no wider than `width` (`firstWidth` for the first):
// between CJK characters, at spaces, and inside a run of Latin letters and
// digits only where it is wider than a line; no line starts with closing
// punctuation or ends with opening. `measure` gives a text's width.
function wrappedLines(text, width, measure, firstWidth = width) {
  if (measure(text) <= firstWidth) return [text];  // most lines: measured once
  const tokens = text.match(/[!-~]+|\s+|./gsu) || [];
  const lines = [];
  let line = '';
  let lineWidth = 0;  // the widths of its tokens: CJK text has no kerning to speak of
  const room = () => (lines.length === 0 ? firstWidth : width);
  const start = (content) => {
    line = content;
    lineWidth = content === '' ? 0 : measure(content);
  };
  const push = () => {
    lines.push(line.trimEnd());
    start('');
  };
  for (const token of tokens) {
    const spaces = /^\s+$/.test(token);
    if (line === '' && spaces) continue;  // no line starts with a space
    const tokenWidth = measure(token);
    if (lineWidth + tokenWidth <= room()) {
      line += token;
      lineWidth += tokenWidth;
    } else if (spaces) {
      push();
    } else if (line.trim() === '' || tokenWidth > width) {
      for (const character of token) {  // too wide for any line: parted anywhere
        const characterWidth = measure(character);
        if (lineWidth + characterWidth > room() && line !== '') push();
        line += character;
        lineWidth += characterWidth;
      }
    } else {
      // A break before `token`; characters go down with it so that no closing
      // mark starts the next line and no opening one ends this.
      const characters = [...line.trimEnd()];
      let moved = token;
      while (characters.length > 1 && (kNoLineStart.test(moved) || kNoLineEnd.test(characters.at(-1)))) {
        moved = characters.pop() + moved;
      }
      lines.push(characters.join('').trimEnd());
      start(moved);
    }
  }
  if (line.trim() !== '' || lines.length === 0) lines.push(line.trimEnd());
  return lines;
}

// Builds the picture's layout, top to bottom, in CSS pixels: texts (placed by
// their left end and vertical middle), the hexagram drawings, the QR code and
// rules. `measure(text, font)` gives a text's width.
class PictureLayout {
  constructor(measure, family, colours) {
    Object.assign(this, { measure, family, colours });
    this.items = [];
    this.y = kPictureMargin;
    this.width = kPictureWidth - 2 * kPictureMargin;
  }

  font(size, weight) {
    return `${weight} ${size}px ${this.family}`;
  }

  // A paragraph: `label` (muted) first where given, then `content` wrapped
  // under the paragraph's start, or under `hanging` pixels for a hanging
  // indent; in a column `width` pixels wide from `left` where given.
  paragraph(content, { size = 15, weight = 'normal', colour = this.colours.ink, label = '', indent = 0, hanging = 0,
                       left = kPictureMargin, width = this.width, leading = 1.5 } = {}) {
    const font = this.font(size, weight);
    const measure = (text) => this.measure(text, font);
    const labelWidth = label ? this.measure(label, this.font(size, 'normal')) + size / 2 : 0;
    const start = left + indent;
    const lines = wrappedLines(content, width - indent - hanging, measure, width - indent - labelWidth);
    const height = size * leading;
    lines.forEach((line, index) => {
      const middle = this.y + height / 2;
      if (index === 0 && label) {
        this.items.push({ text: label, x: start, y: middle, font: this.font(size, 'normal'), colour: this.colours.muted });
      }
      const x = start + (index === 0 ? labelWidth : hanging);
      if (line) this.items.push({ text: line, x, y: middle, font, colour });
      this.y += height;
    });
  }

  // Texts side by side on one line, each with its own size, weight and colour.
  row(parts, height) {
    let x = kPictureMargin;
    const middle = this.y + height / 2;
    for (const { text, size, weight = 'normal', colour } of parts) {
      const font = this.font(size, weight);
      this.items.push({ text, x, y: middle, font, colour });
      x += this.measure(text, font) + size / 2;
    }
    this.y += height;
  }

  space(height) {
    this.y += height;
  }

  rule() {
    this.items.push({ rule: true, x: kPictureMargin, y: this.y, width: this.width, colour: this.colours.rule });
    this.space(12);
  }

  // A drawing's shapes (drawingShapes) at `scale` of their grid, and beside it
  // the paragraphs `besides` lays out; the layout goes on below both.
  drawing(drawn, scale, besides) {
    const top = this.y;
    this.items.push({ drawing: drawn, x: kPictureMargin, y: top, scale });
    const gap = 8;
    besides({ left: kPictureMargin + drawn.width * scale + gap, width: this.width - drawn.width * scale - gap });
    this.y = Math.max(this.y, top + drawn.height * scale);
  }

  // A QR code, its modules on whole pixels: a seam between two would break it.
  qr(code) {
    const size = (code.getModuleCount() + 2 * kQrQuiet) * kQrCell;
    this.y = Math.ceil(this.y);
    this.items.push({ qr: code, x: kPictureMargin, y: this.y, size, colour: this.colours.ink, paper: this.colours.card });
    this.y += size;
  }
}

// The report's lines as the page shows them, but its question, which the
// picture shows at its top: a verdict keeps its indent as a hanging indent;
// the date line's date and time go to a line of their own where the line is
// too narrow for all of it.
function layReport(layout, lines) {
  const font = layout.font(15, 'normal');
  const asked = lines[0] && lines[0].kind === 'question';
  for (const line of asked ? lines.slice(2) : lines) {
    if (line.kind === 'verdict') {
      layout.paragraph(line.verdict, { indent: layout.measure(line.indent, font) });
    } else if (line.kind === 'date' && layout.measure(line.text, font) > layout.width) {
      layout.paragraph(line.head);
      layout.paragraph(line.time ? `${line.date} ${line.time}` : line.date);
    } else if (line.kind === 'empty') {
      layout.space(15 * 0.8);
    } else {
      layout.paragraph(line.text);
    }
  }
}

// The three stages as the page's figures show them: caption, drawing, verdict,
// the judgement, and for the primary its moving line's words.
function layHexagrams(layout, reading, text, colours) {
  const cast = reading.cast;
  const marks = marksOf(cast, text);
  const upperIsUse = cast.moving_line > 3;
  cast.stages.forEach((stage, index) => {
    layout.rule();
    layout.row([
      { text: stage.label, size: 15, colour: colours.muted },
      { text: stage.hexagram.name, size: 20, weight: 'bold', colour: colours.ink },
      { text: stage.hexagram.symbol, size: 22, colour: colours.ink },
      { text: text('hexagram_number', { number: stage.hexagram.number }), size: 15, colour: colours.muted },
    ], 34);
    // As the page shows it on a wide screen: the verdict beside the drawing,
    // the classic's words below.
    layout.space(4);
    layout.drawing(drawingShapes(stage, marks[index], upperIsUse), 0.75,
                   (column) => layout.paragraph(stage.verdict_text, column));
    layout.space(4);
    layout.paragraph(stage.hexagram.judgement, { label: text('judgement') });
    if (index === 0) {
      const { label, text: words } = reading.primary_lines[cast.moving_line - 1];
      layout.paragraph(words, { label: text('moving_line', { label }) });
    }
    layout.space(6);
  });
}

function laySteps(layout, steps, text) {
  layout.rule();
  layout.paragraph(text('steps_title'), { size: 16, weight: 'bold' });
  steps.forEach((step, index) => {
    const number = `${index + 1}. `;
    layout.paragraph(`${number}${step}`, { hanging: layout.measure(number, layout.font(15, 'normal')) });
  });
}

// Where the reading is to be found again: its link in words and as a QR code.
function layLink(layout, link, text, colours) {
  layout.rule();
  layout.paragraph(text('picture_scan'), { colour: colours.muted });
  layout.paragraph(link, { size: 13, colour: colours.notice });
  layout.space(8);
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  layout.qr(code);
}

// The whole picture's layout for the reading in `text`'s language; `link` is
// null where others cannot open the page's address; the question shows where
// `withQuestion`.
function pictureLayout(reading, link, withQuestion, text, measure, family, colours) {
  const layout = new PictureLayout(measure, family, colours);
  layout.paragraph(text('title'), { size: 22, weight: 'bold', leading: 1.3 });
  const question = reading.lines.find((line) => line.kind === 'question');
  if (question && withQuestion) {
    for (const part of question.text.split('\n')) layout.paragraph(part, { size: 17, weight: 'bold' });
  }
  layout.paragraph(reading.notice, { size: 17, weight: 'bold', colour: colours.notice });
  layout.space(6);
  layout.paragraph(text('report_title'), { size: 16, weight: 'bold' });
  layReport(layout, reading.lines);
  layHexagrams(layout, reading, text, colours);
  laySteps(layout, reading.steps, text);
  if (link !== null) layLink(layout, link, text, colours);
  layout.space(kPictureMargin);
  return layout;
}

// Paints a drawing's bars and labels in the colours of their roles.
function paintDrawing(context, { drawing, x, y, scale }, family, colours) {
  context.save();
  context.translate(x, y);
  context.scale(scale, scale);
  for (const shape of drawing.shapes) {
    context.fillStyle = colours[shape.role];
    if (shape.rect) {
      context.fillRect(...shape.rect);
    } else {
      context.font = `${shape.role === 'mark' ? 700 : 400} ${kDrawingFontPixels}px ${family}`;
      context.textBaseline = 'alphabetic';
      context.fillText(shape.text, shape.x, shape.y);
    }
  }
  context.restore();
}

function paintQr(context, { qr, x, y, size, colour, paper }) {
  context.fillStyle = paper;
  context.fillRect(x, y, size, size);
  context.fillStyle = colour;
  const count = qr.getModuleCount();
  for (let row = 0; row < count; ++row) {
    for (let column = 0; column < count; ++column) {
      if (qr.isDark(row, column)) {
        context.fillRect(x + (column + kQrQuiet) * kQrCell, y + (row + kQrQuiet) * kQrCell, kQrCell, kQrCell);
      }
    }
  }
}

function paintItem(context, item, family, colours) {
  if (item.drawing) {
    paintDrawing(context, item, family, colours);
  } else if (item.qr) {
    paintQr(context, item);
  } else if (item.rule) {
    context.fillStyle = item.colour;
    context.fillRect(item.x, item.y, item.width, 1);
  } else {
    context.font = item.font;
    context.fillStyle = item.colour;
    context.textBaseline = 'middle';
    context.fillText(item.text, item.x, item.y);
  }
}

// A function that gives a text's width in a font, for one picture: each text
// measured once, on a canvas of its own.
function textWidths() {
  const context = document.createElement('canvas').getContext('2d');
  const widths = new Map();
  let current = '';
  return (content, font) => {
    const key = `${font}\n${content}`;
    if (!widths.has(key)) {
      if (current !== font) context.font = current = font;
      widths.set(key, context.measureText(content).width);
    }
    return widths.get(key);
  };
}

// Resolves once qrcode.js has run (it defines `qrcode`).
function qrcodeReady() {
  if (typeof qrcode === 'function') return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'qrcode.js';
    script.onload = resolve;
    script.onerror = () => reject(new Error('qrcode.js did not load'));
    document.head.append(script);
  });
}

// Loads qrcode.js once the page has nothing else to do, so that a tap on
// 保存图片 need not wait for it; where it fails, the tap tries again.
export function readyForPictures() {
  const whenIdle = window.requestIdleCallback || ((task) => setTimeout(task, 0));
  whenIdle(() => qrcodeReady().catch(() => {}));
}

// The picture of `reading` (the core's answer's) as a PNG file named for its
// moment, and what it writes where (each text's start and middle in the
// picture's pixels, its font in CSS pixels, its colour). `link` is the
// reading's link, or null where it can be opened by no one else.
async function readingPicture(reading, link, withQuestion, text) {
  if (link !== null) await qrcodeReady();
  const container = document.createElement('div');
  container.className = 'picture-colours';
  container.setAttribute('aria-hidden', 'true');
  document.body.append(container);
  try {
    const colours = lightColours(container);
    const family = getComputedStyle(document.documentElement).fontFamily;
    const layout = pictureLayout(reading, link, withQuestion, text, textWidths(), family, colours);
    const canvas = document.createElement('canvas');
    canvas.width = kPictureWidth * kPictureScale;
    canvas.height = Math.ceil(layout.y * kPictureScale);
    const context = canvas.getContext('2d', { alpha: false });
    context.scale(kPictureScale, kPictureScale);
    context.fillStyle = colours.paper;
    context.fillRect(0, 0, kPictureWidth, layout.y);
    for (const item of layout.items) paintItem(context, item, family, colours);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (!blob) throw new Error('the canvas made no PNG');
    const moment = reading.cast.moment.local;  // 2019-01-06T09:29:55
    const name = `${text('app_title')}-${moment.slice(0, 10)}-${moment.slice(11, 13)}${moment.slice(14, 16)}.png`;
    const written = layout.items.filter((item) => item.text !== undefined).map(({ text: words, x, y, font, colour }) => (
      { text: words, x: x * kPictureScale, y: y * kPictureScale, font, colour }));
    return { file: new File([blob], name, { type: 'image/png' }), written };
  } finally {
    container.remove();
  }
}

// How the browser lets the picture reach the user: 'share' through the
// system's sharing sheet, 'download' as a file, or 'show' it alone.
function pictureWay(file) {
  if (typeof navigator.canShare === 'function' && typeof navigator.share === 'function') {
    try {
      if (navigator.canShare({ files: [file] })) return 'share';
    } catch (error) {
      // a browser that cannot even ask: the next way
    }
  }
  if ('download' in HTMLAnchorElement.prototype && !kInAppBrowser.test(navigator.userAgent)) return 'download';
  return 'show';
}

function downloadPicture(file, text) {
  const address = URL.createObjectURL(file);
  const link = document.createElement('a');
  link.href = address;
  link.download = file.name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 60_000);  // the download has its own copy long before
  byId('share-status').textContent = text('picture_saved', { name: file.name });
}

// The picture on its own over the page, for a long press to save or send it;
// an entry of the history of its own, so that Back closes it.
function showPicture(file, text) {
  const view = byId('picture-view');
  const image = byId('picture-image');
  image.src = URL.createObjectURL(file);
  image.alt = text('picture_alt');
  view.hidden = false;
  window.history.pushState({ ...window.history.state, picture: true }, '');
  byId('picture-close').focus();
}

function hidePicture() {
  const view = byId('picture-view');
  view.hidden = true;
  URL.revokeObjectURL(byId('picture-image').src);
  byId('picture-image').removeAttribute('src');
  byId('save-picture').focus();
}

// Closes the picture shown alone: back through its entry of the history.
function closePicture() {
  if (byId('picture-view').hidden) return;
  if (window.history.state && window.history.state.picture) window.history.back();
  else hidePicture();
}

// Back while the picture shows alone closes it; returns whether it did, so
// that the page shows nothing else for that step of the history.
export function closedByBack() {
  if (byId('picture-view').hidden) return false;
  hidePicture();
  return true;
}

// Hands the picture to the user the way the browser allows; returns the way
// it went: 'shared', 'cancelled' (the user closed the sharing sheet),
// 'downloaded' or 'shown'.
async function handOver(file, text) {
  let way = pictureWay(file);
  if (way === 'share') {
    try {
      await navigator.share({ files: [file], title: text('share_title') });
      return 'shared';
    } catch (error) {
      if (error.name === 'AbortError') return 'cancelled';
      way = 'show';  // refused after all (e.g. the tap's permission ran out): shown instead
    }
  }
  if (way === 'download') {
    downloadPicture(file, text);
    return 'downloaded';
  }
  showPicture(file, text);
  return 'shown';
}

// 保存图片: the picture of `reading` handed to the user, its question where
// `withQuestion`; the page then says `tovrel:picture` with the file, the way
// it went and what it wrote.
export async function savePicture(reading, link, withQuestion, text) {
  const status = byId('share-status');
  status.textContent = '';
  let picture;
  try {
    picture = await readingPicture(reading, link, withQuestion, text);
  } catch (error) {
    status.textContent = text('picture_failed');
    return;
  }
  performance.mark('tovrel-picture');
  const way = await handOver(picture.file, text);
  document.dispatchEvent(new CustomEvent('tovrel:picture', { detail: { ...picture, way } }));
}

export function listenForPictureView() {
  byId('picture-close').addEventListener('click', closePicture);
  byId('picture-view').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closePicture();
  });
}
