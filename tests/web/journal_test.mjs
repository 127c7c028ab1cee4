// 我的卦, the journal on the page, in one engine (engines.mjs), served over
// HTTP by a static server on 127.0.0.1 as an app: readings kept and found
// again, what came of them recorded, the tally; every entry whole after a
// reload, offline and after a new build; two tabs; export as JSON and CSV
// (read back with Python's csv module), clearing and importing again; bad
// files refused with nothing lost; storage refused or full; a database of the
// journal's older schemas brought up to date. Screenshots of a dozen entries
// and the tally at 390 px, light and dark. What an engine cannot do is said.
//
// node journal_test.mjs ENGINE BROWSER SITE_DIR SCREENSHOT_DIR CMAKE WEB_SOURCE_DIR VERSION PYTHON3

import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { check, finishChecks, skipped } from './checks.mjs';
import { Deploys, kBuildMark, kControlled, kUpdateSettled } from './deploys.mjs';
import { importedFile } from './driving.mjs';
import { Browsers } from './engines.mjs';
import { StaticServer } from './static_server.mjs';

const [engine, executable, siteDir, screenshotDir, cmake, webSourceDir, version, python] = process.argv.slice(2);
const kPhone = { width: 390, height: 844, mobile: true, locale: 'zh-CN', timeZone: 'Asia/Shanghai' };
const shot = (name) => path.join(screenshotDir, `${engine}-${name}.png`);
const deploys = new Deploys({ siteDir, cmake, webSourceDir, version });

// A question that a CSV must quote: a comma, quotes and a line break.
const kAwkward = '生意, "大"不大？\n第二行';
// The readings kept: a moment, numbers, a question.
const kReadings = [
  ['2019-01-06T09:29:55', '', ''],
  ['2020-05-23T13:05:00', '', '开店能赚钱吗？'],
  ['2025-06-01T12:10:00', '3,8', '这笔生意能否赚钱？'],
  ['2034-01-01T23:10:00', '', '年底奖金'],
  ['2019-02-05T00:30:00', '16', '股票能涨吗'],
  ['2023-04-19T16:45:30', '', kAwkward],
  ['2033-12-22T06:30:00', '5', '借钱给朋友'],
  ['2024-03-10T02:30:00', '', '买房'],
  ['2001-01-01T08:00:00', '7,7', '卖车能否赚钱'],
  ['1950-06-01T12:00:00', '', ''],
  ['2050-12-31T23:59:59', '99', '生意伙伴'],
  ['2010-10-10T10:10:10', '', '开店第二家'],
];

const journalReady = `new Promise((resolve) => {
  const look = () => (document.documentElement.dataset.journal ? resolve(document.documentElement.dataset.journal)
                                                                : setTimeout(look, 20));
  look();
})`;
const entriesShown = `[...document.querySelectorAll('#journal-entries .entry')].map((entry) => ({
  id: entry.dataset.id,
  question: entry.querySelector('.entry-question').textContent,
  meta: entry.querySelector('.entry-meta').textContent,
  outcome: entry.querySelector('.outcome summary').textContent,
}))`;
// The journal's status, once it says something new.
const statusAfter = (before) => `new Promise((resolve) => {
  const status = document.getElementById('journal-status');
  const look = () => (!status.hidden && status.textContent !== ${JSON.stringify(before)} ? resolve(status.textContent)
                                                                                           : setTimeout(look, 20));
  look();
})`;

async function openJournalPage(tab, address) {
  const state = await tab.open(address);
  return { state, journal: await tab.evaluate(journalReady) };
}

// Clicks `selector` and returns what the journal's status then says.
async function clickAndHear(tab, selector) {
  await tab.evaluate(`(document.getElementById('journal-status').textContent = '', 0)`);
  await tab.click(selector);
  return tab.evaluate(statusAfter(''));
}

const linkOf = (origin, [at, numbers, question]) =>
  `${origin}/index.html?at=${at}` +
  (numbers ? `&n=${numbers}` : '') +
  (question ? `&q=${encodeURIComponent(question)}` : '');

// Keeps each reading: opens its link and taps 记下这一卦.
async function keepAll(tab, origin, readings) {
  for (const reading of readings) {
    const { state } = await openJournalPage(tab, linkOf(origin, reading));
    const said = await clickAndHear(tab, '#keep');
    if (state !== 'cast' || !said.startsWith('已记下这一卦')) throw new Error(`${reading[0]}: ${state} ${said}`);
  }
}

// Opens an entry's outcome editor as a tap on its summary does; resolves
// once the editor has heard it open (and made its controls).
const kOpenEditor = `(entry) => new Promise((resolve) => {
  const editor = entry.querySelector('details');
  editor.addEventListener('toggle', resolve, { once: true });
  editor.querySelector('summary').click();
})`;

// Resolves once a search typed has been drawn: the list follows the key's
// frame (the page's own wait for it was asked first, so it ends first).
const kSearchDrawn = 'new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)))';

// Records an outcome for the entry at `index` of the list.
async function recordOutcome(tab, index, result, note) {
  await tab.evaluate(`(async () => {
    const entry = document.querySelectorAll('#journal-entries .entry')[${index}];
    await (${kOpenEditor})(entry);
    entry.querySelector('input[value=${result}]').checked = true;
    entry.querySelector('.outcome-note').value = ${JSON.stringify(note)};
  })()`);
  return clickAndHear(tab, `#journal-entries .entry:nth-child(${index + 1}) .outcome-save`);
}

// The file the page exports (its name and content) when `selector` is tapped:
// the file it hands to the browser as a download.
async function exported(tab, selector) {
  await tab.evaluate(`(window.tovrelExport = new Promise((resolve) => {
    const create = URL.createObjectURL;
    URL.createObjectURL = (file) => {
      URL.createObjectURL = create;
      file.arrayBuffer().then((bytes) => resolve({
        name: file.name, type: file.type, content: new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes),
      }));
      return create(file);
    };
  }), 0)`);
  await tab.click(selector);
  return tab.evaluate('window.tovrelExport');
}

// Imports `content` as the file `name`, as the file field hands it over;
// returns what the page says once the journal is no longer busy with it.
// With no name, the file is the page's window.tovrelFile.
async function imported(tab, name, content) {
  const file =
    name === null
      ? 'window.tovrelFile'
      : `new File([${JSON.stringify(content)}], ${JSON.stringify(name)}, { type: 'application/json' })`;
  return tab.evaluate(importedFile(file));
}

// The JSON export's entries.
async function exportedEntries(tab) {
  return JSON.parse((await exported(tab, '#export-json')).content).entries;
}

async function keepingAndFindingAgain(browsers) {
  const first = deploys.copyOfSite('first');
  const server = await StaticServer.start(first, { cacheControl: 'public, max-age=3600' });
  const origin = server.origin;
  const tab = await browsers.newPage(kPhone);
  try {
    const opened = await openJournalPage(tab, `${origin}/index.html?at=2019-01-06T09:29:55`);
    check(opened.state === 'cast' && opened.journal === 'ready', 'the journal opens', JSON.stringify(opened));
    check(
      (await tab.evaluate(entriesShown)).length === 0 &&
        !(await tab.evaluate(`document.getElementById('journal-empty').hidden`)),
      'and says it is empty',
    );
    await tab.evaluate(kControlled);
    // Two taps on 记下这一卦 in a row: the button shows at once that it is
    // at work, and the second tap keeps nothing more (the twelve below count).
    const twice = await openJournalPage(tab, linkOf(origin, kReadings[0]));
    const atWork = await tab.evaluate(`(() => {
      const keep = document.getElementById('keep');
      keep.click();
      const atWork = keep.getAttribute('aria-disabled');
      keep.click();
      return atWork;
    })()`);
    const said = await tab.evaluate(statusAfter(''));
    const stillAtWork = await tab.evaluate(`document.getElementById('keep').hasAttribute('aria-disabled')`);
    check(
      twice.state === 'cast' && atWork === 'true' && said.startsWith('已记下这一卦') && !stillAtWork,
      'a tap on 记下这一卦 shows the button at work until the reading is kept',
      `${twice.state} ${atWork} ${said} ${stillAtWork}`,
    );
    const persisted = await tab.evaluate(`new Promise((resolve) => {
      const status = document.getElementById('journal-status');
      const look = () => (/长期保存/.test(status.textContent) ? resolve(status.textContent) : setTimeout(look, 20));
      look();
    })`);
    check(
      /浏览器(已|没有)答应长期保存/.test(persisted),
      'the first entry asks the browser to keep the journal, and says what it granted',
      persisted,
    );
    await keepAll(tab, origin, kReadings.slice(1));
    let shown = await tab.evaluate(entriesShown);
    check(shown.length === 12, 'twelve readings are kept', String(shown.length));
    check(
      shown[0].question === '开店第二家' && shown[11].question === '（没有写所问）',
      'newest first, each with its question',
      shown.map((entry) => entry.question).join('|'),
    );
    check(
      shown[9].meta === '乙巳蛇五月初六 午时 · ䷢ 火地晋 · 结果：用克体',
      "with its date, its primary hexagram and its outcome stage's verdict",
      shown[9].meta,
    );
    await tab.evaluate(`(() => { const search = document.getElementById('journal-search');
      search.value = '赚钱 能'; search.dispatchEvent(new Event('input')); })()`);
    await tab.evaluate(kSearchDrawn);
    const found = await tab.evaluate(entriesShown);
    check(
      found
        .map((entry) => entry.question)
        .sort()
        .join('|') === '卖车能否赚钱|开店能赚钱吗？|这笔生意能否赚钱？',
      'search finds the questions with every word',
      found.map((entry) => entry.question).join('|'),
    );
    await tab.evaluate(`(() => { const search = document.getElementById('journal-search');
      search.value = ''; search.dispatchEvent(new Event('input')); })()`);
    await tab.evaluate(kSearchDrawn);

    // What came of them: 7 held, 3 did not, 2 unsure.
    const results = [
      'held',
      'held',
      'failed',
      'held',
      'unsure',
      'held',
      'failed',
      'held',
      'held',
      'failed',
      'unsure',
      'held',
    ];
    for (const [index, result] of results.entries()) {
      const said = await recordOutcome(tab, index, result, `备注 ${index}`);
      if (!said.startsWith('已记下结果')) throw new Error(`outcome ${index}: ${said}`);
    }
    shown = await tab.evaluate(entriesShown);
    check(
      shown[0].outcome.startsWith('后来：应验（') && shown[2].outcome.startsWith('后来：未应验（'),
      'each entry shows what came of it',
      shown
        .slice(0, 3)
        .map((entry) => entry.outcome)
        .join('|'),
    );
    const changed = await recordOutcome(tab, 2, 'unsure', '再看看');
    check(
      changed.startsWith('已记下结果：说不准') &&
        (await tab.evaluate(entriesShown))[2].outcome.startsWith('后来：说不准'),
      'an outcome can be changed',
    );
    await recordOutcome(tab, 2, 'failed', '没赚到');
    const words = await tab.evaluate(`document.getElementById('tally-words').textContent`);
    check(
      words.startsWith('10 个有结果的断语中（另有 2 个说不准，不算在内），7 个应验（70%）'),
      'the tally counts the outcomes that tell, and says how many could not be told',
      words,
    );
    const chart = await tab.evaluate(`({
      label: document.querySelector('#tally [role=img]').getAttribute('aria-label'),
      bars: [...document.querySelectorAll('#tally .tally-bar')].map((bar) => bar.children.length),
    })`);
    check(
      chart.label ===
        '各种断语后来的结果：体克用：应验 1，未应验 1，说不准 1；用生体：应验 2，未应验 0，说不准 0；' +
          '体用比和：应验 0，未应验 0，说不准 0；体生用：应验 2，未应验 0，说不准 0；用克体：应验 2，未应验 2，说不准 1' &&
        chart.bars.join() === '3,1,0,1,3', // a part for each kind of outcome a verdict has
      'a chart of them, with words for a screen reader',
      JSON.stringify(chart),
    );
    const before = await exportedEntries(tab);

    await tab.evaluate(`document.getElementById('journal').scrollIntoView()`);
    await tab.screenshot(shot('journal-light-390x844'));
    await tab.evaluate(`document.getElementById('tally').scrollIntoView()`);
    await tab.screenshot(shot('journal-tally-light-390x844'));

    const whole = async (what) => {
      const now = await exportedEntries(tab);
      check(JSON.stringify(now) === JSON.stringify(before), `${what}: every entry whole`, `${now.length} entries`);
    };
    check((await openJournalPage(tab, `${origin}/index.html`)).journal === 'ready', 'a reload opens the journal');
    await whole('after a reload');

    // A new build deployed: the worker takes it over, and the journal stays.
    const next = deploys.copyOfSite('next');
    deploys.rebuild(next, '第二版');
    server.serve(next);
    await tab.reload();
    const taken = await tab.evaluate(kUpdateSettled);
    check(taken === 'activated', 'a new build is taken', taken);
    await tab.reload();
    check(
      (await tab.evaluate(kBuildMark)) === '第二版' && (await tab.evaluate(journalReady)) === 'ready',
      'the new build opens the journal',
    );
    await whole('after a new build');

    await server.stop();
    if (browsers.can('offline')) await tab.goOffline();
    check((await tab.reload()) === 'cast' && (await tab.evaluate(journalReady)) === 'ready', 'offline, the page opens');
    await whole('offline');
    return { tab, entries: before };
  } finally {
    await server.stop().catch(() => {});
  }
}

// How many entries the list draws.
const count = (tab) => tab.evaluate(`document.querySelectorAll('#journal-entries .entry').length`);

// Two tabs of the page at `origin`, each with its journal ready.
async function twoJournalPages(browsers, origin) {
  const tabs = [await browsers.newPage(kPhone), await browsers.newPage(kPhone)];
  for (const tab of tabs) await openJournalPage(tab, `${origin}/index.html?at=2019-01-06T09:29:55`);
  return tabs;
}

// Two tabs of the page: a change in one shows in the other.
async function twoTabs(browsers, origin) {
  const [one, two] = await twoJournalPages(browsers, origin);
  const before = await count(two);
  await one.click('#keep');
  const seen = await two.evaluate(`new Promise((resolve) => {
    const look = () => { const n = document.querySelectorAll('#journal-entries .entry').length;
      return n !== ${before} ? resolve(n) : setTimeout(look, 20); };
    look();
  })`);
  check(seen === before + 1, 'an entry kept in one tab shows in the other', `${before} → ${seen}`);
  await one.close();
  await two.close();
  return [one, two];
}

// Work not yet saved survives what another tab does, and one undo brings
// back every entry deleted in a row; an outcome whose date was cleared shows none.
async function unsavedWork(browsers, origin) {
  const [one, two] = await twoJournalPages(browsers, origin);
  const before = await count(two);
  await two.evaluate(`(async () => {
    const entry = document.querySelector('#journal-entries .entry');
    await (${kOpenEditor})(entry);
    entry.querySelector('input[value=failed]').click();
    const note = entry.querySelector('.outcome-note');
    note.focus();
    note.value = '写到一半';
    note.dispatchEvent(new Event('input', { bubbles: true }));
  })()`);
  await one.click('#keep');
  await two.evaluate(`new Promise((resolve) => { const look = () => (document.querySelectorAll('#journal-entries .entry')
    .length !== ${before} ? resolve() : setTimeout(look, 20)); look(); })`);
  const draft = await two.evaluate(`(() => {
    const entry = document.querySelectorAll('#journal-entries .entry')[1];
    return { open: entry.querySelector('details').open, note: entry.querySelector('.outcome-note').value,
             chosen: (entry.querySelector('input:checked') || {}).value,
             focused: document.activeElement === entry.querySelector('.outcome-note') };
  })()`);
  check(
    draft.open && draft.note === '写到一半' && draft.chosen === 'failed' && draft.focused,
    'a note being typed stays, with its choice and the focus, when another tab keeps a reading',
    JSON.stringify(draft),
  );
  await two.evaluate(`(() => {
    const entry = document.querySelectorAll('#journal-entries .entry')[1];
    entry.querySelector('.outcome-date').value = '';
  })()`);
  await clickAndHear(two, '#journal-entries .entry:nth-child(2) .outcome-save');
  const summary = await two.evaluate(
    `document.querySelectorAll('#journal-entries .entry')[1].querySelector('summary').textContent`,
  );
  check(summary === '后来：未应验', 'an outcome saved with its date cleared shows no empty date', summary);

  const ids = await two.evaluate(
    `[...document.querySelectorAll('#journal-entries .entry')].map((entry) => entry.dataset.id)`,
  );
  await clickAndHear(two, '#journal-entries .entry:nth-child(1) .entry-delete');
  const said = await clickAndHear(two, '#journal-entries .entry:nth-child(1) .entry-delete');
  check(
    said.startsWith('已删除 2 卦。') && (await count(two)) === ids.length - 2,
    'two entries deleted in a row',
    said,
  );
  await two.click('#journal-status .undo');
  await two.evaluate(`new Promise((resolve) => { const look = () => (document.querySelectorAll('#journal-entries .entry')
    .length === ${ids.length} ? resolve() : setTimeout(look, 20)); look(); })`);
  const back = await two.evaluate(
    `[...document.querySelectorAll('#journal-entries .entry')].map((entry) => entry.dataset.id)`,
  );
  check(JSON.stringify(back) === JSON.stringify(ids), 'one undo brings both back', `${ids.length} → ${back.length}`);
  await one.close();
  await two.close();
  return [one, two];
}

// Read back with Python's csv module: a header and a row an entry, the
// awkward question whole.
function csvRows(content) {
  const file = path.join(deploys.scratch, 'journal.csv');
  writeFileSync(file, content);
  const run = spawnSync(
    python,
    [
      '-c',
      `import csv, json, sys
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    print(json.dumps(list(csv.reader(f)), ensure_ascii=False))`,
      file,
    ],
    { encoding: 'utf8' },
  );
  if (run.status !== 0) throw new Error(`python3: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

async function exportClearImport(tab, entries) {
  const csv = await exported(tab, '#export-csv');
  check(
    csv.name.endsWith('.csv') && csv.content.startsWith('\uFEFF') && csv.content.includes('\r\n'),
    'the CSV export is UTF-8 with a byte order mark and CR LF',
    csv.name,
  );
  const rows = csvRows(csv.content);
  check(
    rows.length === entries.length + 1 && rows[0][2] === '所问',
    'Python reads a header and a row for each entry',
    String(rows.length),
  );
  check(
    rows.some((row) => row[2] === kAwkward),
    'a question with a comma, quotes and a line break stays whole',
    JSON.stringify(rows.map((row) => row[2])),
  );
  // A browser that refuses the download: the page says so, and nothing is lost.
  await tab.evaluate(`(window.tovrelCreate = URL.createObjectURL,
    URL.createObjectURL = () => { throw new Error('downloads are blocked'); }, 0)`);
  const refused = await clickAndHear(tab, '#export-csv');
  await tab.evaluate(`(URL.createObjectURL = window.tovrelCreate, 0)`);
  check(
    refused === '无法导出：downloads are blocked。卦都还在。' &&
      (await tab.evaluate(`document.querySelectorAll('#journal-entries .entry').length`)) === entries.length,
    'an export the browser refuses is said, and every entry stays',
    refused,
  );
  const json = await exported(tab, '#export-json');
  // Kept beside the screenshots, as an asker's files would look.
  writeFileSync(path.join(screenshotDir, `${engine}-journal-export.csv`), csv.content);
  writeFileSync(path.join(screenshotDir, `${engine}-journal-export.json`), json.content);
  check(
    json.name.endsWith('.json') &&
      JSON.parse(json.content).format === 'tovrel-journal' &&
      JSON.parse(json.content).schema === 3,
    'the JSON export names its format and schema',
    json.name,
  );

  await tab.click('#journal-clear');
  const asking = await tab.evaluate(`document.getElementById('journal-clear').textContent`);
  check(
    (await tab.evaluate(`document.querySelectorAll('#journal-entries .entry').length`)) === entries.length &&
      asking === `再按一次，删除全部 ${entries.length} 卦`,
    'deleting all asks again first',
    asking,
  );
  const cleared = await clickAndHear(tab, '#journal-clear');
  check(cleared === '已删除全部的卦。' && (await tab.evaluate(entriesShown)).length === 0, 'and then deletes them all');
  const said = await imported(tab, json.name, json.content);
  check(said === `导入了 ${entries.length} 卦，其中 ${entries.length} 卦是新的。`, 'the JSON imports them again', said);
  check(JSON.stringify(await exportedEntries(tab)) === JSON.stringify(entries), 'the same entries, whole');

  // Imported twice, an entry stays once; the later outcome wins.
  const journal = JSON.parse(json.content);
  journal.entries[0].outcome = {
    result: 'failed',
    note: '后来才知道',
    date: '2026-01-01',
    recorded: Date.now() + 60_000,
  };
  journal.entries[1].outcome = { result: 'failed', note: '早先的', date: '2000-01-01', recorded: 1 };
  const again = await imported(tab, 'again.json', JSON.stringify(journal));
  const merged = await exportedEntries(tab);
  check(
    again === `导入了 ${entries.length} 卦，其中 0 卦是新的。` &&
      merged.length === entries.length &&
      merged[0].outcome.note === '后来才知道' &&
      merged[1].outcome.note === entries[1].outcome.note,
    'imported again, each entry is kept once, with the later outcome',
    again,
  );
  return merged;
}

// Bad files are refused, each with why, and nothing changes.
async function badFiles(tab) {
  const before = await exportedEntries(tab);
  const good = (await exported(tab, '#export-json')).content;
  const newer = { ...JSON.parse(good), schema: 99 };
  const broken = JSON.parse(good);
  delete broken.entries[3].shown;
  const cases = [
    ['foreign', JSON.stringify({ hello: 'world' }), '这不是梅花问财导出的卦册'],
    ['truncated', good.slice(0, good.length / 2), '这不是完整的 JSON 文件'],
    ['oversized', `{"format":"tovrel-journal","schema":2,"entries":[],"pad":"${'x'.repeat(5_300_000)}"}`, '文件太大'],
    ['newer', JSON.stringify(newer), '更新的版本导出的'],
    ['broken', JSON.stringify(broken), '文件里第 4 卦的 shown 不是本页记下的样子'],
  ];
  // Entries that imported in 1.2 and then broke the export or could not be opened.
  const kBadEntries = [
    [
      'kept',
      (entry) => {
        entry.kept = 1e16;
      },
    ],
    [
      'shown.hexagrams[0].number',
      (entry) => {
        entry.shown.hexagrams[0].number = 999;
      },
    ],
    [
      'request.numbers[0]',
      (entry) => {
        entry.request = { ...entry.request, method: 'numbers', numbers: [3] };
      },
    ],
    [
      'request.at',
      (entry) => {
        entry.request.at = 'garbage';
      },
    ],
    [
      'request.question',
      (entry) => {
        entry.request.question = '问'.repeat(400);
      },
    ],
  ];
  for (const [field, change] of kBadEntries) {
    const file = JSON.parse(good);
    change(file.entries[2]);
    cases.push([field, JSON.stringify(file), `文件里第 3 卦的 ${field} 不是本页记下的样子`]);
  }
  for (const [what, content, why] of cases) {
    const said = await imported(tab, `${what}.json`, content);
    check(said.includes(why) && said.endsWith('什么都没有改动。'), `a ${what} file is refused: ${why}`, said);
  }
  check(JSON.stringify(await exportedEntries(tab)) === JSON.stringify(before), 'and nothing changed');
  // A question that turns text around is cleaned as the core cleans one, and
  // counted as a reader counts: 99 characters, 194 code points.
  const thumbs = '👍🏽'.repeat(95);
  const turned = JSON.parse(good);
  turned.entries[0] = {
    ...turned.entries[0],
    id: 'turned-around',
    request: { ...turned.entries[0].request, question: `\u202E能否赚钱${thumbs}` },
  };
  await imported(tab, 'turned.json', JSON.stringify(turned));
  const questions = (await tab.evaluate(entriesShown)).map((entry) => entry.question);
  check(
    questions.includes(`能否赚钱${thumbs}`) && !questions.some((question) => question.includes('\u202E')),
    'an imported question loses its bidirectional override, and 95 thumbs with their skin tone count as 95',
    JSON.stringify(questions),
  );
  // An entry today's page cannot cast says so, and is compared with nothing.
  const beyond = JSON.parse(good);
  beyond.entries[0] = {
    ...beyond.entries[0],
    id: 'beyond-the-table',
    request: { ...beyond.entries[0].request, at: '2101-03-01T12:00:00' },
  };
  await imported(tab, 'beyond.json', JSON.stringify(beyond));
  await tab.evaluate(`document.getElementById('entry-note').hidden = true`);
  await tab.evaluate(`document.querySelector('.entry[data-id="beyond-the-table"] .entry-open').click()`);
  const note = await tab.evaluate(`new Promise((resolve) => { const look = () => {
    const note = document.getElementById('entry-note');
    return note.hidden ? setTimeout(look, 20) : resolve(note.textContent); }; look(); })`);
  check(
    note.startsWith('这一卦今天无法打开：2101 年不在历表所收的') && !note.includes('今天的程序读来不同'),
    'an entry that cannot be cast today says why, and compares nothing',
    note,
  );
  await tab.evaluate(`document.querySelector('.entry[data-id="beyond-the-table"] .entry-delete').click()`);
  await tab.evaluate(`document.querySelector('.entry[data-id="turned-around"] .entry-delete').click()`);
}

// A database an older schema wrote is brought up to date, every entry whole:
// the first's (1.1: its entries' outcomes without the time they were
// recorded) and the second's (1.2: entries listed by when they were kept,
// asking about no matter, which is money).
async function olderSchema(browsers, entries, schema) {
  const site = deploys.copyOfSite(`schema-${schema}`);
  const old = entries.slice(0, 2).map((entry, i) => {
    const request = { ...entry.request };
    delete request.matter;
    const outcome = i === 0 ? { result: 'held', note: '旧的', date: '2020-01-01' } : null;
    if (outcome && schema > 1) outcome.recorded = entry.kept + 1;
    return { ...entry, request, outcome };
  });
  const index = schema > 1 ? "store.createIndex('kept', 'kept');" : '';
  writeFileSync(
    path.join(site, 'older-schema.html'),
    `<!doctype html><meta charset="utf-8"><title>older</title>
<script>
const opening = indexedDB.open('tovrel-journal', ${schema});
opening.onupgradeneeded = () => {
  const store = opening.result.createObjectStore('entries', { keyPath: 'id' });
  ${index}
};
opening.onsuccess = () => {
  const transaction = opening.result.transaction('entries', 'readwrite');
  for (const entry of ${JSON.stringify(old)}) transaction.objectStore('entries').put(entry);
  transaction.oncomplete = () => { opening.result.close(); document.title = 'written'; };
};
</script>`,
  );
  const server = await StaticServer.start(site);
  const tab = await browsers.newPage(kPhone);
  try {
    await tab.open(`${server.origin}/older-schema.html`).catch(() => {});
    await tab.evaluate(
      `new Promise((resolve) => { const look = () => document.title === 'written' ? resolve() : setTimeout(look, 20); look(); })`,
    );
    const { journal } = await openJournalPage(tab, `${server.origin}/index.html?at=2019-01-06T09:29:55`);
    const now = await exportedEntries(tab);
    check(
      journal === 'ready' && now.length === 2,
      `schema ${schema}'s database opens with its two entries`,
      `${journal} ${now.length}`,
    );
    const upgraded = now.find((entry) => entry.id === old[0].id);
    check(
      upgraded &&
        upgraded.outcome.result === 'held' &&
        upgraded.outcome.recorded === (schema > 1 ? old[0].kept + 1 : old[0].kept) &&
        now.find((entry) => entry.id === old[1].id).outcome === null,
      `schema ${schema}: its outcome is whole, recorded when it was (or for the first schema, when its entry was kept)`,
      JSON.stringify(upgraded && upgraded.outcome),
    );
    check(
      now.every((entry) => entry.request.matter === 'money'),
      `schema ${schema}: its entries ask about money`,
      JSON.stringify(now.map((entry) => entry.request)),
    );
  } finally {
    await tab.close();
    await server.stop();
  }
  return tab;
}

// Where the browser keeps nothing for the page, or its storage is full, the
// page says so, keeps casting, and half-writes nothing.
async function storageTrouble(browsers, origin) {
  const tabs = [];
  if (browsers.can('scripts')) {
    const refused = await browsers.newPage({
      ...kPhone,
      scripts: ["Object.defineProperty(globalThis, 'indexedDB', { value: undefined, configurable: true });"],
    });
    tabs.push(refused);
    const { state, journal } = await openJournalPage(refused, `${origin}/index.html?at=2019-01-06T09:29:55`);
    const said = await clickAndHear(refused, '#keep');
    check(
      state === 'cast' && journal === 'unavailable' && said.startsWith('这个浏览器不让本页在设备上存储'),
      'storage refused: the page casts, and says it cannot keep the reading',
      `${state} ${journal} ${said}`,
    );
    await refused.close();
  } else {
    skipped("storage refused: no script can run before the page's own");
  }
  if (!browsers.can('devtools')) return [...tabs, ...skipped("storage full (Chromium's DevTools override the quota)")];
  // A quota smaller than anything the page could keep, from before the page's
  // first visit (Chromium checks it as a database grows).
  const fresh = await StaticServer.start(siteDir);
  const tab = await browsers.newPage(kPhone);
  tabs.push(tab);
  try {
    await tab.send('Storage.overrideQuotaForOrigin', { origin: fresh.origin, quotaSize: 1 });
    const { state } = await openJournalPage(tab, `${fresh.origin}/index.html?at=2019-01-06T09:29:55`);
    const said = await clickAndHear(tab, '#keep');
    check(
      state === 'cast' && said.startsWith('设备上留给本页的存储已满'),
      'storage full: the page casts, and says so',
      said,
    );
    check((await tab.evaluate(entriesShown)).length === 0, 'and keeps nothing half-written');
    await tab.send('Storage.overrideQuotaForOrigin', { origin: fresh.origin });
    check((await clickAndHear(tab, '#keep')).startsWith('已记下这一卦'), 'with room again, the reading is kept');
  } finally {
    await fresh.stop();
  }
  await tab.close();
  return tabs;
}

// The journal in dark mode: the entries imported into a dark browser's page.
async function darkScreenshots(browsers, origin, content) {
  const tab = await browsers.newPage({ ...kPhone, dark: true });
  await openJournalPage(tab, `${origin}/index.html?at=2019-01-06T09:29:55`);
  await imported(tab, 'journal.json', content);
  await tab.evaluate(`document.getElementById('journal').scrollIntoView()`);
  await tab.screenshot(shot('journal-dark-390x844'));
  await tab.evaluate(`document.getElementById('tally').scrollIntoView()`);
  await tab.screenshot(shot('journal-tally-dark-390x844'));
  const background = await tab.evaluate(`getComputedStyle(document.documentElement).backgroundColor`);
  check(background === 'rgb(28, 26, 22)', 'the journal in dark mode', background);
  await tab.close();
  return tab;
}

// The journal at large text: at 320 px with 150 % and 200 % text, and at
// 375 and 414 px with 200 %, every part of each entry (删除, the verdict,
// the outcome's editor open) lies within the screen, and the tally's labels
// are as large as the page's text.
async function journalAtLargeText(browsers, content) {
  const server = await StaticServer.start(siteDir);
  const tabs = [];
  try {
    for (const [width, size] of [
      [320, 150],
      [320, 200],
      [375, 200],
      [414, 200],
    ]) {
      const tab = await browsers.newPage({ ...kPhone, width, height: 640 });
      tabs.push(tab);
      await openJournalPage(tab, `${server.origin}/index.html?at=2019-01-06T09:29:55`);
      if (width === 320 && size === 150) await imported(tab, 'journal.json', content);
      await tab.evaluate(`(async () => {
        document.documentElement.style.fontSize = '${size}%';
        for (const entry of document.querySelectorAll('#journal-entries .entry')) await (${kOpenEditor})(entry);
      })()`);
      await tab.evaluate(`new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))`);
      const seen = await tab.evaluate(`(() => {
        const outside = [...document.querySelectorAll('#journal-entries .entry, #journal-entries .entry *, #tally *')]
          .filter((part) => part.getBoundingClientRect().right > ${width} + 0.5 ||
                            part.getBoundingClientRect().left < -0.5)
          .map((part) => part.className || part.tagName);
        const text = parseFloat(getComputedStyle(document.querySelector('.entry-meta')).fontSize);
        const labels = [...document.querySelectorAll('#tally .tally-label, #tally .tally-key')]
          .map((label) => parseFloat(getComputedStyle(label).fontSize));
        return { entries: document.querySelectorAll('#journal-entries .entry').length, outside, text, labels,
                 page: document.documentElement.scrollWidth };
      })()`);
      const where = `${width} px, ${size} % text`;
      check(
        seen.entries > 0 && seen.outside.length === 0 && seen.page <= width,
        `${where}: each entry of the journal fits the screen`,
        JSON.stringify(seen),
      );
      check(
        seen.labels.length === 8 && seen.labels.every((label) => label >= seen.text),
        `${where}: the tally's labels grow with the text`,
        JSON.stringify(seen.labels),
      );
      if (width === 320 && size === 200) {
        await tab.evaluate(`document.getElementById('journal-entries').scrollIntoView()`);
        await tab.screenshot(shot('journal-large-text-320x640'));
      }
      await tab.close();
    }
  } finally {
    await server.stop();
  }
  return tabs;
}

// A journal of thousands of entries, as large as a file the page takes: the
// import checks and writes them a lot at a time, saying how far it has come;
// the list draws a page of them, 再显示 the next, and a search draws only what
// it finds. Where the engine reports long tasks, the longest is printed.
async function largeJournal(browsers, entry) {
  const server = await StaticServer.start(siteDir);
  const tab = await browsers.newPage(kPhone);
  try {
    await openJournalPage(tab, `${server.origin}/index.html?at=2019-01-06T09:29:55`);
    const many = Array.from({ length: 10_000 }, (_, i) => ({
      ...entry,
      id: `e${i}`,
      kept: entry.kept - i * 60_000,
      request: { ...entry.request, question: `第${i + 1}卦 生意` },
    }));
    let content = JSON.stringify({ format: 'tovrel-journal', schema: 3, version, entries: many });
    while (Buffer.byteLength(content) > 5 * 1024 * 1024) {
      many.splice(-100);
      content = JSON.stringify({ format: 'tovrel-journal', schema: 3, version, entries: many });
    }
    const n = many.length;
    // The file is made before the long tasks are watched: making it is the test's work.
    await tab.evaluate(`(window.tovrelFile = new File([${JSON.stringify(content)}], 'many.json'), 0)`);
    await tab.evaluate(`(() => {
      window.tovrelSaid = [];
      const status = document.getElementById('journal-status');
      new MutationObserver(() => window.tovrelSaid.push(status.textContent))
        .observe(status, { childList: true, characterData: true, subtree: true });
      window.tovrelLongest = 0;
      if (PerformanceObserver.supportedEntryTypes.includes('longtask')) {
        new PerformanceObserver((list) => {
          for (const task of list.getEntries()) window.tovrelLongest = Math.max(window.tovrelLongest, task.duration);
        }).observe({ type: 'longtask' });
      } else {
        window.tovrelLongest = null;
      }
      return 0;
    })()`);
    const said = await imported(tab, null);
    const steps = await tab.evaluate('window.tovrelSaid');
    check(
      said === `导入了 ${n} 卦，其中 ${n} 卦是新的。` &&
        steps.some((step) => step.startsWith('正在导入：已查看')) &&
        steps.some((step) => step.startsWith('正在导入：已写入')),
      `${n} entries (${Buffer.byteLength(content)} bytes) import, the page saying how far it has come`,
      `${said}\n${steps.slice(0, 3).join('\n')}`,
    );
    const more = () =>
      tab.evaluate(`document.getElementById('journal-more').hidden ? null
      : document.getElementById('journal-more').textContent`);
    const first = { drawn: await count(tab), more: await more() };
    check(
      first.drawn === 25 && first.more === `再显示 25 卦（还有 ${n - 25} 卦）`,
      'the list draws the first 25, and offers the next',
      JSON.stringify(first),
    );
    await tab.click('#journal-more');
    const second = {
      drawn: await count(tab),
      more: await more(),
      last: await tab.evaluate(
        `document.querySelector('#journal-entries .entry:last-child .entry-question').textContent`,
      ),
    };
    check(
      second.drawn === 50 && second.last === '第50卦 生意',
      '再显示 draws the next 25 below them',
      JSON.stringify(second),
    );
    await tab.evaluate(`(() => {
      const search = document.getElementById('journal-search');
      search.value = '第9999卦';
      search.dispatchEvent(new Event('input'));
    })()`);
    await tab.evaluate(kSearchDrawn);
    const found = {
      drawn: await count(tab),
      more: await more(),
      count: await tab.evaluate(`document.getElementById('journal-count').textContent`),
    };
    check(
      found.drawn === (n >= 9999 ? 1 : 0) &&
        found.more === null &&
        found.count === `共 ${n} 卦，显示 ${found.drawn} 卦`,
      'a search draws what it finds',
      JSON.stringify(found),
    );
    const longest = await tab.evaluate('window.tovrelLongest');
    console.log(
      longest === null
        ? 'this engine reports no long tasks'
        : `the longest task while importing ${n} entries, drawing and searching them: ${Math.round(longest)} ms`,
    );
  } finally {
    await tab.close();
    await server.stop();
  }
  return tab;
}

// Readings of other matters kept, on an origin of their own: each card names
// its matter (the weather's with no verdict), the journal shows one matter's
// entries when asked, the tally counts the chosen matter's verdicts (the
// weather has none), and the CSV names each entry's matter.
async function mattersKept(browsers) {
  const server = await StaticServer.start(siteDir);
  const tab = await browsers.newPage(kPhone);
  try {
    for (const matter of ['illness', 'weather', 'money']) {
      const { state } = await openJournalPage(tab, `${server.origin}/index.html?at=2019-01-06T09:29:55&m=${matter}`);
      const said = await clickAndHear(tab, '#keep');
      if (state !== 'cast' || !said.startsWith('已记下这一卦')) throw new Error(`${matter}: ${state} ${said}`);
    }
    const metas = (await tab.evaluate(entriesShown)).map((entry) => entry.meta);
    check(
      metas.join('|') ===
        '戊戌狗腊月初一 巳时 · ䷆ 地水师 · 结果：用克体|戊戌狗腊月初一 巳时 · 天时占 · ䷆ 地水师|' +
          '戊戌狗腊月初一 巳时 · 疾病占 · ䷆ 地水师 · 结果：用克体',
      'each card names its matter but money, and the weather has no verdict',
      metas.join('|'),
    );
    await recordOutcome(tab, 2, 'held', '');
    const chosen = (matter) =>
      tab.evaluate(`(() => {
        const choice = document.getElementById('journal-matter');
        choice.value = ${JSON.stringify(matter)};
        choice.dispatchEvent(new Event('change'));
        const chart = document.querySelector('#tally [role=img]');
        return {
          metas: [...document.querySelectorAll('#journal-entries .entry .entry-meta')].map((m) => m.textContent),
          chart: chart ? chart.getAttribute('aria-label') : null,
          words: document.getElementById('tally-words').textContent,
        };
      })()`);
    const none = '应验 0，未应验 0，说不准 0';
    const illness = await chosen('illness');
    check(
      illness.metas.length === 1 &&
        illness.metas[0].includes('疾病占') &&
        illness.chart ===
          `各种断语后来的结果：体克用：${none}；用生体：${none}；体用比和：${none}；体生用：${none}；` +
            '用克体：应验 1，未应验 0，说不准 0',
      "疾病 chosen, its entry alone and its outcome's verdict tallied",
      JSON.stringify(illness),
    );
    const money = await chosen('money');
    check(
      money.metas.length === 1 && money.words === '有结果的断语只有 0 个，少于 10 个，还看不出什么。',
      "求财 chosen, its entry, whose outcome is not yet known, and none of the other's",
      JSON.stringify(money),
    );
    const weather = await chosen('weather');
    check(
      weather.metas.length === 1 && weather.chart === null && weather.words === '天时占不分体用，没有断语可数。',
      '天时 chosen, its entry, and no verdicts to count',
      JSON.stringify(weather),
    );
    const all = await chosen('');
    check(all.metas.length === 3, 'all of them again', JSON.stringify(all));
    const csv = (await exported(tab, '#export-csv')).content.trim().split('\r\n');
    const lastCells = csv.map((row) => row.slice(row.lastIndexOf(',') + 1));
    check(
      lastCells.join('|') === '所问之事|求财|天时|疾病',
      "the CSV's last column names each entry's matter",
      lastCells.join('|'),
    );
  } finally {
    await tab.close();
    await server.stop();
  }
  return tab;
}

const browsers = await Browsers.of(engine, executable);
const tabs = [];
try {
  const kept = await keepingAndFindingAgain(browsers);
  tabs.push(kept.tab);
  // The same browser and origin again: its storage holds the journal.
  const server = await StaticServer.start(siteDir);
  try {
    const tab = await browsers.newPage(kPhone);
    tabs.push(tab);
    await openJournalPage(tab, `${server.origin}/index.html?at=2019-01-06T09:29:55`);
    await imported(
      tab,
      'kept.json',
      JSON.stringify({ format: 'tovrel-journal', schema: 3, version, entries: kept.entries }),
    );
    tabs.push(...(await twoTabs(browsers, server.origin)));
    tabs.push(...(await unsavedWork(browsers, server.origin)));
    const entries = await exportClearImport(tab, await exportedEntries(tab));
    await badFiles(tab);
    tabs.push(...(await storageTrouble(browsers, server.origin)));
    tabs.push(
      await darkScreenshots(
        browsers,
        server.origin,
        JSON.stringify({ format: 'tovrel-journal', schema: 3, version, entries }),
      ),
    );
    for (const schema of [1, 2]) tabs.push(await olderSchema(browsers, entries, schema));
    const file = JSON.stringify({ format: 'tovrel-journal', schema: 3, version, entries });
    tabs.push(...(await journalAtLargeText(browsers, file)));
    tabs.push(await largeJournal(browsers, entries[0]));
    tabs.push(await mattersKept(browsers));
  } finally {
    await server.stop();
  }
} finally {
  await browsers.close();
}

const problems = tabs
  .flatMap((tab) => tab.problems)
  .filter((problem) => !/Failed to load resource|ERR_INTERNET_DISCONNECTED|QuotaExceeded/.test(problem));
check(problems.length === 0, 'nothing else was logged as an error or a warning', problems.join('\n'));
const foreign = tabs
  .flatMap((tab) => tab.requests)
  .filter((url) => !/^(http:\/\/127\.0\.0\.1:\d+\/|blob:|data:)/.test(url));
check(foreign.length === 0, 'nothing left the device', foreign.join('\n'));

finishChecks();
