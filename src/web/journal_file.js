// The journal as files: JSON, which an import reads back (the way to move a
// journal to another device), and CSV for spreadsheet programs (UTF-8 with a
// byte order mark, CR LF line ends, a field with a comma, a quote or a line
// break in quotes).
//
// The JSON: { "format": "tovrel-journal", "schema": 2, "version": the page's,
// "exported": ISO 8601 time, "entries": [entry, …] }, each entry as the
// journal keeps it (journal_store.js). An import refuses, whole, a file that
// is too large, no JSON, not a journal, of a newer schema than this page's,
// or holding an entry that is not whole.

import { kJournalSchema } from './journal_store.js';

export const kJournalFormat = 'tovrel-journal';
export const kMostImportBytes = 5 * 1024 * 1024;

export class JournalFileFault extends Error {
  // `kind`: 'too_large', 'not_json' (not JSON, or cut short), 'foreign' (not a
  // journal), 'newer' (of a newer schema) or 'broken' (an entry not whole).
  constructor(kind) {
    super(kind);
    this.kind = kind;
  }
}

export function journalJson(entries, version, now = new Date()) {
  return `${JSON.stringify({ format: kJournalFormat, schema: kJournalSchema, version, exported: now.toISOString(),
                             entries }, null, 2)}\n`;
}

// A field of a CSV line: in quotes, its quotes doubled, where it holds a
// comma, a quote or a line break.
function csvField(value) {
  const text = value === null || value === undefined ? '' : String(value);
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

// `text(key)` names the columns and the outcomes in the page's language.
export function journalCsv(entries, text) {
  const outcomes = { held: text('outcome_held'), failed: text('outcome_failed'), unsure: text('outcome_unsure') };
  const header = ['csv_id', 'csv_kept', 'csv_question', 'csv_method', 'csv_moment', 'csv_numbers', 'csv_primary',
                  'csv_moving_line', 'csv_beginning', 'csv_course', 'csv_outcome_verdict', 'csv_outcome',
                  'csv_outcome_note', 'csv_outcome_date', 'csv_version'].map((key) => text(key));
  const rows = entries.map((entry) => [
    entry.id, new Date(entry.kept).toISOString(), entry.request.question, entry.request.method, entry.request.at,
    entry.request.numbers.join(' '), entry.shown.hexagrams[0].name, entry.shown.moving_line,
    ...entry.shown.verdicts.map((verdict) => verdict.name),
    entry.outcome ? outcomes[entry.outcome.result] : '', entry.outcome ? entry.outcome.note : '',
    entry.outcome ? entry.outcome.date : '', entry.version,
  ]);
  return `\uFEFF${[header, ...rows].map((row) => row.map(csvField).join(',')).join('\r\n')}\r\n`;
}

const isText = (value, most = 1000) => typeof value === 'string' && value.length <= most;

function wholeOutcome(outcome) {
  return outcome === null || (typeof outcome === 'object' && ['held', 'failed', 'unsure'].includes(outcome.result) &&
                              isText(outcome.note) && isText(outcome.date, 10) &&
                              Number.isFinite(outcome.recorded));
}

// Whether `entry` is whole: every field of its kind.
function wholeEntry(entry) {
  if (!entry || typeof entry !== 'object' || !isText(entry.id, 100) || entry.id === '' ||
      !Number.isFinite(entry.kept) || !isText(entry.version, 40)) {
    return false;
  }
  const { request, shown } = entry;
  return request && typeof request === 'object' && isText(request.at, 40) && ['time', 'numbers'].includes(request.method) &&
         Array.isArray(request.numbers) && request.numbers.length <= 2 && request.numbers.every((n) => /^\d{1,30}$/.test(n)) &&
         isText(request.question, 400) &&
         shown && typeof shown === 'object' && isText(shown.lang, 10) && isText(shown.date, 100) &&
         Array.isArray(shown.hexagrams) && shown.hexagrams.length === 3 &&
         shown.hexagrams.every((h) => h && Number.isInteger(h.number) && isText(h.name, 20) && isText(h.symbol, 4)) &&
         Number.isInteger(shown.moving_line) && shown.moving_line >= 1 && shown.moving_line <= 6 &&
         Array.isArray(shown.verdicts) && shown.verdicts.length === 3 &&
         shown.verdicts.every((v) => v && isText(v.id, 40) && isText(v.name, 20)) &&
         wholeOutcome(entry.outcome ?? null);
}

// The entries of a journal file `text` (`bytes` long); throws a
// JournalFileFault for a file that cannot be imported whole. An outcome of the
// first schema counts as recorded when its entry was kept.
export function entriesOfFile(text, bytes) {
  if (bytes > kMostImportBytes) throw new JournalFileFault('too_large');
  let journal;
  try {
    journal = JSON.parse(text.replace(/^\uFEFF/, ''));
  } catch (error) {
    throw new JournalFileFault('not_json');
  }
  if (!journal || typeof journal !== 'object' || journal.format !== kJournalFormat || !Number.isInteger(journal.schema)) {
    throw new JournalFileFault('foreign');
  }
  if (journal.schema > kJournalSchema) throw new JournalFileFault('newer');
  if (!Array.isArray(journal.entries)) throw new JournalFileFault('broken');
  const entries = journal.entries.map((entry) => (entry && entry.outcome && entry.outcome.recorded === undefined
    ? { ...entry, outcome: { ...entry.outcome, recorded: entry.kept } } : entry));
  if (!entries.every(wholeEntry)) throw new JournalFileFault('broken');
  return entries.map((entry) => ({ ...entry, outcome: entry.outcome ?? null }));
}
