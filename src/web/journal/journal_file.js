// The journal as files: JSON, which an import reads back (the way to move a
// journal to another device), and CSV for spreadsheet programs (UTF-8 with a
// byte order mark, CR LF line ends, a field with a comma, a quote or a line
// break in quotes).
//
// The JSON: { "format": "tovrel-journal", "schema": 3, "version": the page's,
// "exported": ISO 8601 time, "entries": [entry, …] }, each entry as the
// journal keeps it (journal_entry.js). An import refuses, whole, a file that
// is too large, no JSON, not a journal, of a newer schema than this page's,
// or holding an entry that is not as the page writes one.

import { FieldFault, isObject, normalisedEntry } from './journal_entry.js';
import { kJournalSchema } from './journal_store.js';

export const kJournalFormat = 'tovrel-journal';
export const kMostImportBytes = 5 * 1024 * 1024;

export class JournalFileFault extends Error {
  // `kind`: 'too_large', 'not_json' (not JSON, or cut short), 'foreign' (not a
  // journal), 'newer' (of a newer schema) or 'broken' (an entry not as the
  // page writes one: `where` names it, { entry (from 1; 0 for the list), field }).
  constructor(kind, where = null) {
    super(kind);
    this.kind = kind;
    this.where = where;
  }
}

export function journalJson(entries, version, now = new Date()) {
  return `${JSON.stringify(
    { format: kJournalFormat, schema: kJournalSchema, version, exported: now.toISOString(), entries },
    null,
    2,
  )}\n`;
}

// A field of a CSV line: in quotes, its quotes doubled, where it holds a
// comma, a quote or a line break. A field a spreadsheet would run as a
// formula (one that begins with = + - @, a tab or a carriage return) begins
// with a ' in its quotes, as OWASP's advice on CSV injection has it, and so
// does one that begins with ' itself: a reader drops one leading ' from a
// field that has it and reads what the asker wrote.
function csvField(value) {
  const text = value === null || value === undefined ? '' : String(value);
  if (/^[=+\-@\t\r']/.test(text)) return `"'${text.replace(/"/g, '""')}"`;
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

// A time kept as ms since 1970 in ISO 8601; '' for one no date can hold.
function isoTime(ms) {
  const date = new Date(ms);
  return Number.isNaN(date.getTime()) ? '' : date.toISOString();
}

// `text(key)` names the columns and the outcomes in the page's language.
export function journalCsv(entries, text) {
  const outcomes = { held: text('outcome_held'), failed: text('outcome_failed'), unsure: text('outcome_unsure') };
  const header = [
    'csv_id',
    'csv_kept',
    'csv_question',
    'csv_method',
    'csv_moment',
    'csv_numbers',
    'csv_primary',
    'csv_moving_line',
    'csv_beginning',
    'csv_course',
    'csv_outcome_verdict',
    'csv_outcome',
    'csv_outcome_note',
    'csv_outcome_date',
    'csv_version',
    'csv_matter',
  ].map((key) => text(key));
  const rows = entries.map((entry) => [
    entry.id,
    isoTime(entry.kept),
    entry.request.question,
    entry.request.method,
    entry.request.at,
    entry.request.numbers.join(' '),
    entry.shown.hexagrams[0].name,
    entry.shown.moving_line,
    ...(entry.shown.verdicts ?? [null, null, null]).map((verdict) => (verdict ? verdict.name : '')),
    entry.outcome ? outcomes[entry.outcome.result] : '',
    entry.outcome ? entry.outcome.note : '',
    entry.outcome ? entry.outcome.date : '',
    entry.version,
    text.matter(entry.request.matter),
  ]);
  return `\uFEFF${[header, ...rows].map((row) => row.map(csvField).join(',')).join('\r\n')}\r\n`;
}

// The entries a journal file `text` (`bytes` long) lists, as they are written;
// throws a JournalFileFault for a file that is no journal this page can read.
export function listedEntries(text, bytes) {
  if (bytes > kMostImportBytes) throw new JournalFileFault('too_large');
  let journal;
  try {
    journal = JSON.parse(text.replace(/^\uFEFF/, ''));
  } catch (error) {
    throw new JournalFileFault('not_json');
  }
  if (
    !isObject(journal) ||
    journal.format !== kJournalFormat ||
    !Number.isInteger(journal.schema) ||
    journal.schema < 1
  ) {
    throw new JournalFileFault('foreign');
  }
  if (journal.schema > kJournalSchema) throw new JournalFileFault('newer');
  if (!Array.isArray(journal.entries)) throw new JournalFileFault('broken', { entry: 0, field: 'entries' });
  return journal.entries;
}

// Entry `index` (from 0) of a file, as normalisedEntry makes it; a
// JournalFileFault naming it (from 1) and its first field not as the page writes it.
function checkedEntry(entry, index, rules) {
  try {
    return normalisedEntry(entry, rules);
  } catch (error) {
    if (!(error instanceof FieldFault)) throw error;
    throw new JournalFileFault('broken', { entry: index + 1, field: error.field });
  }
}

// The entries of a journal file `text` (`bytes` long), each a fresh entry
// (normalisedEntry, with `rules`); throws a JournalFileFault for a file that
// cannot be imported whole: for an entry not as the page writes one, with the
// first such entry (from 1) and its field.
export function entriesOfFile(text, bytes, rules) {
  return listedEntries(text, bytes).map((entry, i) => checkedEntry(entry, i, rules));
}

// How many entries are checked between two pauses of a long import.
export const kEntriesAtATime = 500;

// The entries a journal file `text` (`bytes` long) lists, kEntriesAtATime
// at a time: [lot, total] for each lot.
export function* lotsOfText(text, bytes) {
  const listed = listedEntries(text, bytes);
  for (let from = 0; from < listed.length; from += kEntriesAtATime) {
    yield [listed.slice(from, from + kEntriesAtATime), listed.length];
  }
}

// The questions of a lot's entries as the core cleans them, asked all at once
// of `readQuestions(texts)` (a promise of { question, too_long } for each):
// a readQuestion for normalisedEntry that knows them.
async function questionsRead(lot, readQuestions) {
  const questions = [
    ...new Set(
      lot
        .filter((entry) => isObject(entry) && isObject(entry.request) && typeof entry.request.question === 'string')
        .map((entry) => entry.request.question),
    ),
  ];
  const read = await readQuestions(questions);
  const byQuestion = new Map(questions.map((question, i) => [question, read[i]]));
  return (question) => byQuestion.get(question);
}

// entriesOfFile in steps, from `lots` ([lot, total] for each, as lotsOfText
// gives them, or as they come from a reader elsewhere), with `rules` but for
// the questions, each lot's read at once by `rules.readQuestions`
// (questionsRead): after each lot but the last it awaits `pause(checked,
// total)`, so that the page can draw and answer meanwhile.
export async function entriesOfLots(lots, rules, pause) {
  const entries = [];
  for await (const [lot, total] of lots) {
    if (entries.length > 0) await pause(entries.length, total);
    const readQuestion = await questionsRead(lot, rules.readQuestions);
    for (const entry of lot) entries.push(checkedEntry(entry, entries.length, { ...rules, readQuestion }));
  }
  return entries;
}
