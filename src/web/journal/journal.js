// 我的卦, the journal: the readings the asker kept (记下这一卦), newest first,
// each with its question, date, primary hexagram and outcome stage's verdict,
// what was shown then (so that it reads as it did, whatever a later version
// writes), and what came of it, which the asker records later: 应验, 未应验 or
// 说不准, with a note and a date. Entries are found by the words of their
// question, opened again as a full reading, deleted one at a time (with a few
// seconds to undo) or all at once (asked twice), and exported or imported as
// files. The tally says how often the verdicts held. Everything stays on the
// device; every tab of the page shows the same journal.

import { byId, element } from '../app/dom.js';
import { download } from '../app/download.js';
import { textFrom } from '../app/page_text.js';
import { entryOfAnswer } from './journal_entry.js';
import { entriesOfLots, journalCsv, journalJson, JournalFileFault } from './journal_file.js';
import { lotsOfFile } from './journal_import.js';
import { openJournal, StorageFailure } from './journal_store.js';
import { kJournalTexts } from './journal_texts.js';
import { tallyChart, tallyOf, tallyWords } from './tally.js';
import { afterNextPaint, nextTask } from '../app/schedule.js';

// The page's text function `text` with the journal's own texts (which come
// with it, not with the page's first script) in the same language.
const withJournalTexts = (text) => textFrom({ ...text.texts, ...kJournalTexts[text.language] }, text.language);

// The kind of a storage failure: 'unavailable', 'full' or 'failed'.
const failureKind = (error) => (error instanceof StorageFailure ? error.kind : 'failed');

const kUndoMs = 6000;
const kConfirmMs = 5000;
// How many entries the list draws at a time: a journal of thousands draws one
// page of them, and 再显示 the next, so that no redraw holds the page up (a
// page takes a phone some 20 ms).
const kEntriesAPage = 25;

// Where the focus is inside `list`, as the entry's id and the field's class,
// and how much of the field is selected: `restore` puts it back on the same
// field of a list drawn anew.
function focusIn(list) {
  const field = document.activeElement;
  const entry = field && list.contains(field) ? field.closest('.entry') : null;
  if (!entry || !field.className) return { restore() {} };
  const { selectionStart, selectionEnd } = field;
  return {
    restore(drawn) {
      const again = [...drawn.querySelectorAll('.entry')].find((item) => item.dataset.id === entry.dataset.id);
      const same = again && again.querySelector(`.${field.className.split(' ')[0]}`);
      if (!same) return;
      same.focus();
      if (typeof selectionStart === 'number' && typeof same.setSelectionRange === 'function') {
        try {
          same.setSelectionRange(selectionStart, selectionEnd);
        } catch (error) {
          // a field with no selection
        }
      }
    },
  };
}

// What an entry's card says under its question: its date, its matter but
// money's, its primary hexagram and its outcome stage's verdict (none for the
// weather).
function entryMeta(entry, text) {
  const { matter } = entry.request;
  const values = {
    date: entry.shown.date,
    matter: text.matter(matter),
    hexagram: `${entry.shown.hexagrams[0].symbol} ${entry.shown.hexagrams[0].name}`,
    verdict: entry.shown.verdicts === null ? '' : entry.shown.verdicts[2].name,
  };
  if (matter === 'weather') return text('journal_meta_weather', values);
  return text(matter === 'money' ? 'journal_meta' : 'journal_meta_matter', values);
}

const today = () => {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
};

export class JournalView {
  // `text()` gives the page's texts in its language now (this.text() those
  // with the journal's); `verdicts()` the five verdicts ({ id, name }) in it;
  // `version` is the page's; `onOpen(entry)` casts an entry's request;
  // `readQuestions(texts)` gives a promise of each question cleaned as the
  // core cleans it ({ question, too_long }).
  constructor({ text, verdicts, version, onOpen, readQuestions }) {
    Object.assign(this, { text: () => withJournalTexts(text()), verdicts, version, onOpen, readQuestions });
    this.journal = null;
    this.entries = [];
    this.failure = null;
    // What the asker has begun to write of an outcome and not saved, by entry
    // id ({ open, result, note, date }): a redraw keeps it.
    this.drafts = new Map();
    // The entries deleted since the last undo could bring them back: one undo restores them all.
    this.deleted = [];
    // How many pages of the entries found the list draws: 1 from each search on.
    this.pages = 1;
    this.searching = null; // a promise of the search's list drawn, while it waits for a frame
    this.channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('tovrel-journal') : null;
  }

  // Opens the journal and shows it; says so where the browser keeps nothing.
  async start() {
    this.listen();
    try {
      this.journal = await openJournal();
    } catch (error) {
      this.failure = failureKind(error);
    }
    await this.refresh();
    document.documentElement.dataset.journal = this.journal ? 'ready' : 'unavailable';
  }

  // The text's key for why the journal is not open.
  unavailableKey() {
    return `storage_${this.failure || 'unavailable'}`;
  }

  // Whether the journal is open; where it is not, says why.
  opened() {
    if (!this.journal) this.say(this.text()(this.unavailableKey()));
    return this.journal !== null;
  }

  // Runs `change(journal)` on the storage, then draws the journal anew; where
  // it fails, says why. Resolves to what `change` resolved to, or null.
  async stored(change) {
    let result;
    try {
      result = await change(this.journal);
    } catch (error) {
      this.sayFailure(error);
      return null;
    }
    await this.changed();
    return result ?? true;
  }

  // Says why a change to the journal did not happen: `error` from the storage.
  sayFailure(error) {
    this.say(this.text()(`storage_${failureKind(error)}`));
  }

  say(message, { undo = null } = {}) {
    const status = byId('journal-status');
    status.replaceChildren(message);
    if (undo) {
      const button = element('button', 'undo', this.text()('journal_undo'));
      button.type = 'button';
      button.addEventListener('click', undo, { once: true });
      status.append(' ', button);
    }
    status.hidden = false;
  }

  // Reads the entries again and shows them, after a change here or in another tab.
  async refresh() {
    if (this.journal) {
      try {
        this.entries = await this.journal.entries();
      } catch (error) {
        this.failure = failureKind(error);
      }
    }
    await this.render();
  }

  changed() {
    if (this.channel) this.channel.postMessage('changed');
    return this.refresh();
  }

  // Keeps the reading of `answer`, and says so; resolves once it is kept, or
  // its failure said. The first entry then asks the browser to keep the
  // journal for good, and says what it granted.
  async keep(answer) {
    if (!this.opened()) return;
    const first = this.entries.length === 0;
    if (!(await this.stored((journal) => journal.add(entryOfAnswer(answer, this.version))))) return;
    this.say(this.text()('kept'));
    if (first) this.askToPersist();
  }

  // Asks the browser to keep the journal for good, and says what it granted
  // (the browser may ask the user first, however long that takes).
  async askToPersist() {
    let granted = false;
    try {
      granted = await navigator.storage.persist();
    } catch (error) {
      // a browser that cannot promise it
    }
    const text = this.text();
    this.say(`${text('kept')} ${text(granted ? 'persist_granted' : 'persist_denied')}`);
  }

  // Deletes an entry; for a few seconds after the last deletion, one undo
  // brings back every entry deleted since.
  async remove(entry) {
    if (!(await this.stored((journal) => journal.remove(entry.id)))) return;
    this.deleted.push(entry);
    this.drafts.delete(entry.id);
    const undo = async () => {
      clearTimeout(this.undoTimer);
      const deleted = this.deleted;
      this.deleted = [];
      byId('journal-status').hidden = true;
      await this.stored((journal) => journal.restore(deleted));
    };
    const n = this.deleted.length;
    this.say(n === 1 ? this.text()('journal_deleted') : this.text()('journal_deleted_many', { n }), { undo });
    clearTimeout(this.undoTimer);
    this.undoTimer = setTimeout(() => {
      this.deleted = [];
      byId('journal-status').hidden = true;
    }, kUndoMs);
  }

  // 全部删除: the first press asks; a second within a few seconds deletes them all.
  async clearAll() {
    const button = byId('journal-clear');
    if (button.dataset.confirming !== 'yes') {
      button.dataset.confirming = 'yes';
      button.textContent = this.text()('journal_clear_confirm', { n: this.entries.length });
      this.confirmTimer = setTimeout(() => this.render(), kConfirmMs);
      return;
    }
    clearTimeout(this.confirmTimer);
    if (await this.stored((journal) => journal.clear())) this.say(this.text()('journal_cleared'));
  }

  // Records what came of `entry`; its draft goes once the outcome is kept.
  async setOutcome(entry, outcome) {
    const kept = await this.stored(async (journal) => {
      await journal.setOutcome(entry.id, outcome);
      this.drafts.delete(entry.id);
    });
    if (!kept) return;
    this.say(this.text()('outcome_saved', { result: this.text()(`outcome_${outcome.result}`) }));
  }

  // Exports the journal as a file; says so, or why it could not.
  exportFile(kind) {
    const text = this.text();
    const name = `${text('journal_file_name')}-${today()}.${kind}`;
    try {
      const [content, type] =
        kind === 'json'
          ? [journalJson(this.entries, this.version), 'application/json']
          : [journalCsv(this.entries, text), 'text/csv'];
      download(new File([content], name, { type }));
    } catch (error) {
      this.say(text('export_failed', { reason: String(error && error.message) }));
      return;
    }
    this.say(text('exported', { name }));
  }

  // Imports a journal file: all its entries, or, where it cannot be read
  // whole, none, and the page says why.
  async importFile(file) {
    const text = this.text();
    if (!this.opened()) return;
    let entries;
    const rules = {
      readQuestions: this.readQuestions,
      verdictIds: this.verdicts().map((verdict) => verdict.id),
      matterIds: Object.keys(text.texts.matters),
    };
    try {
      entries = await entriesOfLots(lotsOfFile(file), rules, (done, n) => {
        this.say(text('importing_read', { done, n }));
        return nextTask();
      });
    } catch (error) {
      this.say(text(`import_${error instanceof JournalFileFault ? error.kind : 'not_json'}`, error.where || {}));
      return;
    }
    const added = await this.stored((journal) =>
      journal.merge(entries, (done, n) => this.say(text('importing_written', { done, n }))),
    );
    if (added !== null) this.say(text('imported', { n: entries.length, added }));
  }

  // The entries of the matter chosen (all where none is), as many as are of it.
  ofMatter() {
    const matter = byId('journal-matter').value;
    return matter === '' ? this.entries : this.entries.filter((entry) => entry.request.matter === matter);
  }

  // The entries of the matter chosen whose question holds every word of the search.
  found() {
    const words = byId('journal-search').value.toLowerCase().split(/\s+/).filter(Boolean);
    return this.ofMatter().filter((entry) =>
      words.every((word) => entry.request.question.toLowerCase().includes(word)),
    );
  }

  // What an entry's outcome editor holds now: the draft begun, else the outcome saved.
  outcomeShown(entry) {
    const saved = entry.outcome;
    return (
      this.drafts.get(entry.id) || {
        open: false,
        result: saved ? saved.result : null,
        note: saved ? saved.note : '',
        date: saved ? saved.date : today(),
      }
    );
  }

  // An entry's outcome editor in `text` (this.text()'s): its summary, and,
  // once it first opens, its controls (outcomeControls), so that a list of
  // many entries draws quickly. What is begun in it is kept as a draft, which
  // a redraw shows again.
  outcomeEditor(entry, text) {
    const shown = this.outcomeShown(entry);
    const editor = element('details', 'outcome');
    const { outcome } = entry;
    const result = outcome && text(`outcome_${outcome.result}`);
    editor.append(
      element(
        'summary',
        '',
        outcome
          ? text(outcome.date ? 'outcome_shown' : 'outcome_shown_undated', { result, date: outcome.date })
          : text('outcome_title'),
      ),
    );
    let controls = null;
    const keepDraft = () => {
      if (!controls) return;
      const chosen = controls.choices.querySelector('input:checked');
      this.drafts.set(entry.id, {
        open: editor.open,
        result: chosen ? chosen.value : null,
        note: controls.note.value,
        date: controls.date.value,
      });
    };
    const makeControls = () => {
      if (controls) return;
      controls = this.outcomeControls(entry, shown);
      editor.append(controls.choices, controls.note, controls.date, controls.save);
    };
    editor.addEventListener('toggle', () => {
      if (editor.open) makeControls();
      keepDraft();
    });
    editor.addEventListener('input', keepDraft);
    editor.addEventListener('change', keepDraft);
    if (shown.open) makeControls();
    editor.open = shown.open;
    return editor;
  }

  // The controls of an entry's outcome editor as `shown` (outcomeShown): the
  // three choices, the note, the date and the button that saves them.
  outcomeControls(entry, shown) {
    const text = this.text();
    const choices = element('div', 'outcome-choices');
    choices.setAttribute('role', 'radiogroup');
    choices.setAttribute('aria-label', text('outcome_title'));
    for (const result of ['held', 'failed', 'unsure']) {
      const label = element('label', 'outcome-choice');
      const input = element('input');
      Object.assign(input, {
        type: 'radio',
        name: `outcome-${entry.id}`,
        value: result,
        checked: shown.result === result,
      });
      label.append(input, text(`outcome_${result}`));
      choices.append(label);
    }
    const note = element('input', 'outcome-note');
    Object.assign(note, { type: 'text', value: shown.note, maxLength: 200 });
    note.setAttribute('aria-label', text('outcome_note'));
    note.placeholder = text('outcome_note');
    const date = element('input', 'outcome-date');
    Object.assign(date, { type: 'date', value: shown.date });
    date.setAttribute('aria-label', text('outcome_date'));
    const save = element('button', 'outcome-save', text('outcome_save'));
    save.type = 'button';
    save.addEventListener('click', () => {
      const chosen = choices.querySelector('input:checked');
      if (!chosen) return;
      this.setOutcome(entry, {
        result: chosen.value,
        note: note.value.slice(0, 200),
        date: date.value.slice(0, 10),
        recorded: Date.now(),
      });
    });
    return { choices, note, date, save };
  }

  // An entry of the list in `text` (this.text()'s, made once for the list).
  entryItem(entry, text) {
    const item = element('li', 'entry');
    item.dataset.id = entry.id;
    item.append(element('p', 'entry-question', entry.request.question || text('journal_no_question')));
    item.append(element('p', 'entry-meta', entryMeta(entry, text)));
    const actions = element('div', 'entry-actions');
    const open = element('button', 'entry-open', text('journal_open'));
    open.type = 'button';
    open.addEventListener('click', () => this.onOpen(entry));
    const remove = element('button', 'entry-delete', text('journal_delete'));
    remove.type = 'button';
    remove.addEventListener('click', () => this.remove(entry));
    actions.append(open, remove);
    item.append(actions, this.outcomeEditor(entry, text));
    return item;
  }

  // Everything: the list, its count and what can be done, then the tally in
  // a task of its own (with a long journal each takes a phone some 40 ms);
  // resolves once both are drawn.
  async render() {
    const text = this.text();
    const button = byId('journal-clear');
    button.dataset.confirming = 'no';
    button.textContent = text('journal_clear');
    byId('journal-unavailable').hidden = this.journal !== null;
    byId('journal-unavailable').textContent = this.journal ? '' : text(this.unavailableKey());
    this.renderList();
    byId('journal-empty').hidden = this.entries.length > 0;
    for (const id of ['journal-clear', 'export-json', 'export-csv']) byId(id).disabled = this.entries.length === 0;
    await nextTask();
    this.renderTally();
  }

  // The tally of the matter chosen, or of all.
  renderTally() {
    const text = this.text();
    if (byId('journal-matter').value === 'weather') {
      byId('tally').replaceChildren();
      byId('tally-words').textContent = text('tally_no_verdicts');
      return;
    }
    const tally = tallyOf(this.ofMatter(), this.verdicts());
    byId('tally').replaceChildren(tallyChart(tally, text));
    byId('tally-words').textContent = tallyWords(tally, text);
  }

  // The entries the search finds, as many pages of them as were asked for,
  // the focus and what is being typed kept; 再显示 for the rest.
  renderList() {
    const found = this.found();
    const list = byId('journal-entries');
    const focus = focusIn(list);
    const drawn = found.slice(0, this.pages * kEntriesAPage);
    const text = this.text();
    list.replaceChildren(...drawn.map((entry) => this.entryItem(entry, text)));
    focus.restore(list);
    byId('journal-count').textContent = text('journal_count', { n: this.entries.length, shown: found.length });
    this.showMore(found.length - drawn.length);
  }

  // 再显示: the next page of the entries found, drawn below those shown.
  drawMore() {
    const found = this.found();
    const from = this.pages * kEntriesAPage;
    this.pages += 1;
    const next = found.slice(from, this.pages * kEntriesAPage);
    const text = this.text();
    byId('journal-entries').append(...next.map((entry) => this.entryItem(entry, text)));
    this.showMore(found.length - from - next.length);
  }

  // The search's list, drawn once the key typed into it has shown: the key's
  // frame comes first, and keys typed meanwhile are drawn as one.
  searchSoon() {
    if (this.searching) return;
    this.searching = afterNextPaint().then(() => {
      this.searching = null;
      this.pages = 1;
      this.renderList();
    });
  }

  showMore(left) {
    const more = byId('journal-more');
    more.hidden = left <= 0;
    more.textContent = this.text()('journal_more', { n: Math.min(left, kEntriesAPage), left });
  }

  listen() {
    if (this.channel) this.channel.onmessage = () => this.refresh();
    byId('journal-search').addEventListener('input', () => this.searchSoon());
    byId('journal-matter').addEventListener('change', () => {
      this.pages = 1;
      this.renderList();
      this.renderTally();
    });
    byId('journal-more').addEventListener('click', () => this.drawMore());
    byId('journal-clear').addEventListener('click', () => this.clearAll());
    byId('export-json').addEventListener('click', () => this.exportFile('json'));
    byId('export-csv').addEventListener('click', () => this.exportFile('csv'));
    byId('import-file').addEventListener('change', async (event) => {
      const [file] = event.target.files;
      event.target.value = '';
      if (!file) return;
      // Busy while the file is read and written, for screen readers and the style.
      byId('journal').setAttribute('aria-busy', 'true');
      try {
        await this.importFile(file);
      } finally {
        byId('journal').removeAttribute('aria-busy');
      }
    });
  }
}
