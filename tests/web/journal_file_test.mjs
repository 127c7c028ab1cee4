// The journal's files in node alone: the CSV that spreadsheets open (no cell
// runs as a formula, and what was written reads back), and an import that
// takes only entries as the page writes them, naming the first that is not.
//
// node journal_file_test.mjs WEB_SOURCE_DIR PYTHON3

import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { check, finishChecks } from './checks.mjs';

const [webSourceDir, python] = process.argv.slice(2);
const { entriesOfFile, entriesOfLots, journalCsv, journalJson, JournalFileFault, kEntriesAtATime, lotsOfText } =
  await import(pathToFileURL(path.join(webSourceDir, 'journal_file.js')));

const kVerdictIds = [
  'body_overcomes_use',
  'use_generates_body',
  'body_same_as_use',
  'body_generates_use',
  'use_overcomes_body',
];
// The core's cleaning, as far as these cases need it: bidirectional controls
// removed, at most 100 characters.
const readQuestion = (text) => {
  const question = text.replace(/[\u202A-\u202E\u2066-\u2069]/g, '');
  return [...question].length > 100 ? { question: '', too_long: true } : { question, too_long: false };
};
const kMatterIds = ['weather', 'affairs', 'fame', 'money', 'lost', 'illness']; // enough of the eighteen
// As the page's core reads them: all of a lot's at once, in another thread.
const readQuestions = (texts) => new Promise((resolve) => setTimeout(() => resolve(texts.map(readQuestion)), 0));
const rules = { readQuestion, readQuestions, verdictIds: kVerdictIds, matterIds: kMatterIds };

// An entry as the page keeps it.
const kEntry = Object.freeze({
  id: '7d3c1f9e-4b7a-4f0e-9d55-0c2f7a1e9b10',
  kept: 1765972800000,
  version: '1.2.0',
  request: {
    at: '2025-06-01T12:10:00',
    method: 'numbers',
    numbers: ['3', '8'],
    question: '这笔生意能否赚钱？',
    matter: 'money',
  },
  shown: {
    lang: 'zh-CN',
    date: '乙巳蛇五月初六 午时',
    hexagrams: [
      { number: 35, name: '火地晋', symbol: '䷢' },
      { number: 39, name: '水山蹇', symbol: '䷦' },
      { number: 16, name: '雷地豫', symbol: '䷏' },
    ],
    moving_line: 6,
    verdicts: [
      { id: 'use_generates_body', name: '用生体' },
      { id: 'body_same_as_use', name: '比和' },
      { id: 'use_overcomes_body', name: '用克体' },
    ],
  },
  outcome: { result: 'held', note: '赚了', date: '2025-07-01', recorded: 1766000000000 },
});
const copy = (value) => JSON.parse(JSON.stringify(value));
const fileOf = (entries, extra = {}) =>
  JSON.stringify({ format: 'tovrel-journal', schema: 3, version: '1.3.0', entries, ...extra });
// The entry as 1.2 kept it (schema 2), which asked about no matter.
const kEntryOf12 = (() => {
  const entry = copy(kEntry);
  delete entry.request.matter;
  return Object.freeze(entry);
})();
// An entry of the weather, which has no verdicts.
const kWeather = Object.freeze({
  ...copy(kEntry),
  id: 'b0e5a7c2-1d2e-4c41-8f3a-5a6b7c8d9e0f',
  request: { ...kEntry.request, matter: 'weather' },
  shown: { ...kEntry.shown, verdicts: null },
});
const imported = (text) => entriesOfFile(text, text.length, rules);

// The fault an import of `text` gives: "kind entry field", or "none".
function faultOf(text) {
  try {
    imported(text);
    return 'none';
  } catch (error) {
    if (!(error instanceof JournalFileFault)) throw error;
    return [error.kind, error.where && error.where.entry, error.where && error.where.field]
      .filter((part) => part !== null && part !== undefined)
      .join(' ');
  }
}

// --- The CSV: a cell a spreadsheet would run as a formula begins with a '.
const texts = Object.assign((key) => key, { matter: (id) => `matter:${id}` });
const kFormulas = [
  '=HYPERLINK("http://example.com","点")',
  "+cmd|' /C calc'!A0",
  '-2+3',
  '@SUM(1,2)',
  '\t=1+1',
  '\r=1+1',
  "'=1+1",
  '开店=赚钱',
  '  =1',
];
const csvEntries = kFormulas.map((question, i) => ({
  ...copy(kEntry),
  id: `id-${i}`,
  request: { ...kEntry.request, question },
  outcome: { ...kEntry.outcome, note: question },
}));
const csv = journalCsv(csvEntries, texts);
const run = spawnSync(
  python,
  [
    '-c',
    `import csv, io, json, sys
print(json.dumps(list(csv.reader(io.StringIO(sys.stdin.read().lstrip('\\ufeff'), newline=''))), ensure_ascii=False))`,
  ],
  { input: csv, encoding: 'utf8' },
);
check(run.status === 0, 'Python reads the CSV', run.stderr);
const rows = JSON.parse(run.stdout).slice(1);
const formulaLike = /^[=+\-@\t\r]/;
check(
  rows.every((row) => row.every((cell) => !formulaLike.test(cell))),
  'no cell begins as a formula would',
  JSON.stringify(rows.map((row) => row[2])),
);
const readBack = (cell) => (cell.startsWith("'") ? cell.slice(1) : cell);
for (const [i, question] of kFormulas.entries()) {
  check(
    readBack(rows[i][2]) === question && readBack(rows[i][12]) === question,
    `a question and a note read back as written: ${JSON.stringify(question)}`,
    JSON.stringify(rows[i]),
  );
}
check(rows[7][2] === '开店=赚钱' && rows[8][2] === '  =1', 'a cell that does not begin with one is as it was');
check(
  rows.every((row) => row[15] === 'matter:money'),
  'each entry names its matter, in the last column',
);
const weatherRow = journalCsv([kWeather], texts).split('\r\n')[1].split(',');
check(
  weatherRow.slice(8, 11).join() === ',,' && weatherRow[15] === 'matter:weather',
  "the weather's entry has no verdicts",
  weatherRow.join(),
);
check(
  journalCsv([{ ...copy(kEntry), kept: 1e16 }], texts)
    .split('\r\n')[1]
    .split(',')[1] === '',
  'a time no date can hold is written empty, and the rest of the file still',
);

// --- An import: what the page writes, and nothing else.
check(
  JSON.stringify(imported(fileOf([kEntry]))) === JSON.stringify([kEntry]),
  'an entry as the page writes it imports whole',
);
check(
  JSON.stringify(imported(journalJson([kEntry], '1.2.0'))) === JSON.stringify([kEntry]),
  "the page's own export imports whole",
);
const extra = { ...copy(kEntry), script: '<img onerror=alert(1)>', request: { ...kEntry.request, extra: 1 } };
check(
  JSON.stringify(imported(fileOf([extra]))) === JSON.stringify([kEntry]),
  'fields the page does not write are left out',
);
const bidi = { ...copy(kEntry), request: { ...kEntry.request, question: '\u202E能否赚钱' } };
check(imported(fileOf([bidi]))[0].request.question === '能否赚钱', 'a question is cleaned as the core cleans one');
check(
  JSON.stringify(imported(fileOf([kEntryOf12], { schema: 2 }))) === JSON.stringify([kEntry]),
  'an entry 1.2 kept (schema 2) imports, asking about money',
);
check(JSON.stringify(imported(fileOf([kWeather]))) === JSON.stringify([kWeather]), "the weather's entry imports");
check(
  faultOf(fileOf([kEntry, { ...copy(kWeather), shown: kEntry.shown }])) === 'broken 2 shown.verdicts',
  'an entry of the weather with verdicts is not one the page writes',
);
check(
  faultOf(fileOf([kEntry, { ...copy(kEntry), shown: { ...kEntry.shown, verdicts: null } }])) ===
    'broken 2 shown.verdicts',
  'nor one of another matter without them',
);
const firstSchema = { ...copy(kEntryOf12), outcome: { result: 'unsure', note: '', date: '' } };
check(
  JSON.stringify(imported(fileOf([firstSchema], { schema: 1 }))[0].outcome) ===
    JSON.stringify({ result: 'unsure', note: '', date: '', recorded: kEntry.kept }),
  'an outcome of the first schema counts as recorded when its entry was kept; a date left out is empty',
);
check(
  imported(fileOf([{ ...copy(kEntry), request: { ...kEntry.request, numbers: ['007'] } }]))[0].request.numbers[0] ===
    '007',
  'numbers with leading zeros, which 1.2 kept as written, import',
);
const timed = { ...copy(kEntry), request: { ...kEntry.request, method: 'time', numbers: [] }, outcome: null };
check(faultOf(fileOf([timed])) === 'none', 'a reading cast by the moment imports');

// Each case: what is changed in the second entry, and the field the refusal names.
const kBad = [
  [
    'kept',
    (e) => {
      e.kept = 1e16;
    },
  ],
  [
    'kept',
    (e) => {
      e.kept = -1;
    },
  ],
  [
    'kept',
    (e) => {
      e.kept = '1765972800000';
    },
  ],
  [
    'id',
    (e) => {
      e.id = '';
    },
  ],
  [
    'request.matter',
    (e) => {
      e.request.matter = 'luck';
    },
  ],
  [
    'version',
    (e) => {
      e.version = 7;
    },
  ],
  [
    'request.at',
    (e) => {
      e.request.at = 'garbage';
    },
  ],
  [
    'request.at',
    (e) => {
      e.request.at = '2025-02-30T12:00:00';
    },
  ],
  [
    'request.at',
    (e) => {
      e.request.at = '2025-06-01T24:00:00';
    },
  ],
  [
    'request.numbers[0]',
    (e) => {
      e.request.numbers = ['0'];
    },
  ],
  [
    'request.numbers[1]',
    (e) => {
      e.request.numbers = ['3', 8];
    },
  ],
  [
    'request.numbers[0]',
    (e) => {
      e.request.numbers = [3];
    },
  ],
  [
    'request.numbers[0]',
    (e) => {
      e.request.numbers = ['1'.repeat(31)];
    },
  ],
  [
    'request.numbers[0]',
    (e) => {
      e.request.numbers = ['3\u00008'];
    },
  ],
  [
    'request.numbers',
    (e) => {
      e.request.numbers = ['1', '2', '3'];
    },
  ],
  [
    'request.numbers',
    (e) => {
      e.request.numbers = '3,8';
    },
  ],
  [
    'request.method',
    (e) => {
      e.request.method = 'time';
    },
  ],
  [
    'request.method',
    (e) => {
      e.request.numbers = [];
    },
  ],
  [
    'request.question',
    (e) => {
      e.request.question = '问'.repeat(400);
    },
  ],
  [
    'request.question',
    (e) => {
      e.request.question = null;
    },
  ],
  [
    'shown.hexagrams[0].number',
    (e) => {
      e.shown.hexagrams[0].number = 999;
    },
  ],
  [
    'shown.hexagrams[1].number',
    (e) => {
      e.shown.hexagrams[1].number = 0;
    },
  ],
  [
    'shown.hexagrams[2].number',
    (e) => {
      e.shown.hexagrams[2].number = -5;
    },
  ],
  [
    'shown.hexagrams[0].number',
    (e) => {
      e.shown.hexagrams[0].number = 1.5;
    },
  ],
  [
    'shown.hexagrams',
    (e) => {
      e.shown.hexagrams.pop();
    },
  ],
  [
    'shown.moving_line',
    (e) => {
      e.shown.moving_line = 7;
    },
  ],
  [
    'shown.verdicts[2].id',
    (e) => {
      e.shown.verdicts[2].id = 'rich';
    },
  ],
  [
    'shown',
    (e) => {
      delete e.shown;
    },
  ],
  [
    'outcome.result',
    (e) => {
      e.outcome.result = 'maybe';
    },
  ],
  [
    'outcome.note',
    (e) => {
      e.outcome.note = '注'.repeat(201);
    },
  ],
  [
    'outcome.date',
    (e) => {
      e.outcome.date = 'soon';
    },
  ],
  [
    'outcome.recorded',
    (e) => {
      e.outcome.recorded = 1e16;
    },
  ],
  [
    'entry',
    (e) => {
      e.length = 0;
    },
    () => [],
  ],
];
for (const [field, change, make] of kBad) {
  const bad = make ? make() : copy(kEntry);
  change(bad);
  const fault = faultOf(fileOf([kEntry, bad]));
  check(
    fault === `broken 2 ${field}`,
    `refused, naming entry 2's ${field}: ${change.toString().replace(/^\(e\) => /, '')}`,
    fault,
  );
}
const kBadFiles = [
  ['foreign', fileOf([kEntry], { schema: -1 })],
  ['foreign', fileOf([kEntry], { schema: '2' })],
  ['foreign', JSON.stringify([kEntry])],
  ['newer', fileOf([kEntry], { schema: 99 })],
  ['not_json', fileOf([kEntry]).slice(0, 100)],
  ['broken 0 entries', fileOf({})],
];
for (const [want, text] of kBadFiles) check(faultOf(text) === want, `a file refused as ${want}`, faultOf(text));
check(faultOf(`{"pad":"${'x'.repeat(5 * 1024 * 1024)}"}`) === 'too_large', 'a file over 5 MB is refused unread');

// In steps: the same entries, each question read as at once, a pause after
// each lot, and a bad entry past a pause named as at once.
const many = Array.from({ length: 2 * kEntriesAtATime + 1 }, (_, i) => {
  const entry = { ...copy(kEntry), id: `e${i}` };
  entry.request.question = i % 3 === 0 ? kEntry.request.question : `第 ${i} 问\u202E`;
  return entry;
});
const pauses = [];
const stepped = await entriesOfLots(lotsOfText(fileOf(many), 0), rules, (done, n) => pauses.push(`${done}/${n}`));
check(
  JSON.stringify(stepped) === JSON.stringify(entriesOfFile(fileOf(many), 0, rules)) &&
    pauses.join() === `${kEntriesAtATime}/${many.length},${2 * kEntriesAtATime}/${many.length}`,
  'read in steps: the same entries, with a pause after each lot',
  pauses.join(),
);
check(
  stepped[1].request.question === '第 1 问' &&
    stepped[kEntriesAtATime + 2].request.question === `第 ${kEntriesAtATime + 2} 问`,
  'read in steps: each question as the core cleans it',
  stepped[1].request.question,
);
for (const [field, bad] of [
  ['kept', { kept: -1 }],
  ['request.question', { request: { ...kEntry.request, question: '问'.repeat(101) } }],
]) {
  many[2 * kEntriesAtATime] = { ...copy(kEntry), ...bad };
  const late = await entriesOfLots(lotsOfText(fileOf(many), 0), rules, () => {}).catch((error) => error);
  check(
    late instanceof JournalFileFault && late.where.entry === many.length && late.where.field === field,
    `read in steps, a bad ${field} past a pause is named`,
    JSON.stringify(late && late.where),
  );
}

finishChecks();
