// What the page shows: a reading (its report, how it was cast and its three
// hexagrams), the fault that stopped a moment from an address or the field,
// or that the core could not run; and the page's signal that it has shown it.

import { byId, element } from '../app/dom.js';
import { hasClassicWords, hexagramFigure } from './hexagrams.js';
import { afterNextPaint } from '../app/schedule.js';
import { reportNodes } from './report.js';
import { quotedMoment } from '../app/request.js';

// The note under the notice on how the moment was read: a time the local
// clocks skip, typed in the field; an offset from UTC, written in the address.
function clockNote(answer, typed, text) {
  const at = answer.reading.moment.local;
  if (answer.utc_offset) return text('utc_offset', { offset: answer.utc_offset, at });
  if (typed && answer.skipped_by_local_clocks === true) return text('skipped_by_local_clocks', { at });
  return '';
}

// Shows the answer's reading but for its hexagrams (showHexagrams): its
// report, how it was cast, its request in the fields. `typed`: the moment
// came from the field.
export function showReading(answer, typed, text) {
  const reading = answer.reading;
  byId('message').hidden = true;
  const note = clockNote(answer, typed, text);
  byId('clock-note').textContent = note;
  byId('clock-note').hidden = note === '';
  byId('notice').textContent = reading.notice;
  byId('report').replaceChildren(...reportNodes(reading.lines));
  byId('steps').replaceChildren(...reading.steps.map((step) => element('li', 'step', step)));
  byId('steps-block').hidden = reading.steps.length === 0;
  byId('report-section').hidden = false;
  byId('share-status').textContent = '';
  showQuestion(answer.request.question);
  byId('numbers').value = answer.request.numbers.join(',');
  showMatter(answer.request.matter, text);
  byId('share').hidden = !reading.in_table;
  byId('save-picture').hidden = !reading.in_table;
  byId('keep').hidden = !reading.in_table;
  byId('hexagram-section').hidden = !reading.in_table;
  if (reading.in_table) {
    byId('at-date').value = reading.moment.date;
    byId('at-time').value = reading.moment.time;
  }
}

// Shows the hexagrams of `reading`, with the classic's words where it has
// them (withClassicWords); until then they are busy (aria-busy).
// `chosenLine`: the line of the primary whose words show (null: the moving
// line's); `onChoose(line)` hears of a line chosen. A figure a frame, each
// in the place of the one it follows, so that no frame lays out all three;
// stops where `stillShown()` turns false (another reading is being shown).
// Resolves once all three are drawn, or it stopped.
export async function showHexagrams(reading, { chosenLine, onChoose }, text, stillShown) {
  const hexagrams = byId('hexagrams');
  hexagrams.setAttribute('aria-busy', 'true');
  for (let index = 0; index < reading.stages.length; ++index) {
    if (index > 0) await afterNextPaint();
    if (!stillShown()) return;
    const figure = hexagramFigure(reading, index, text, chosenLine, onChoose);
    if (hexagrams.children[index]) hexagrams.children[index].replaceWith(figure);
    else hexagrams.append(figure);
  }
  while (hexagrams.children.length > reading.stages.length) hexagrams.lastElementChild.remove();
  if (hasClassicWords(reading)) hexagrams.removeAttribute('aria-busy');
}

// A character the asker wrote, as a message quotes it: one that shows no
// mark of its own (a space, a control or format character, such as a
// no-break space or a NUL) by its code point; any other in quotes, isolated
// (U+2068 … U+2069) so that a bidirectional control in it turns no text
// around it.
function quotedCharacter(character, text) {
  if (/^[\p{C}\p{Z}]/u.test(character)) {
    return text('code_point', { code: `U+${character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}` });
  }
  return text('quoted', { text: `\u2068${character}\u2069` });
}

// The matter asked, in the chooser and in the page's heading and title.
function showMatter(matter, text) {
  byId('matter').value = matter.id;
  byId('subtitle').textContent = text.asked('subtitle', matter);
  document.title = text.asked('title', matter);
}

// The question's field as tall as its lines.
export function fitQuestionField() {
  const field = byId('question');
  field.rows = field.value.split('\n').length;
}

// Writes `question` in the question's field, a line of the field for each of its lines.
function showQuestion(question) {
  byId('question').value = question;
  fitQuestionField();
}

// Why a request cannot be cast, in words: its moment `at`, its numbers or its
// question.
export function faultText(answer, at, text) {
  if (answer.fault === 'numbers') {
    return text(`numbers_${answer.numbers_fault}`, { character: quotedCharacter(answer.character, text) });
  }
  if (answer.fault === 'question_too_long') return text('question_too_long');
  const keys = {
    no_time_of_day: 'fault_no_time_of_day',
    no_such_date: 'fault_no_such_date',
    no_such_time_of_day: 'fault_no_such_time_of_day',
    outside_table: 'fault_outside_table',
  };
  return text(keys[answer.fault] || 'fault_malformed', { what: quotedMoment(at ?? '', text), year: answer.year });
}

// Shows `message` in the place of the reading.
function showMessage(message) {
  byId('message').textContent = message;
  byId('message').hidden = false;
  byId('clock-note').hidden = true;
  byId('report-section').hidden = true;
  byId('hexagram-section').hidden = true;
}

// Shows why a request (its moment `at`) cannot be cast.
export const showFault = (answer, at, text) => showMessage(faultText(answer, at, text));

// Shows that the page cannot cast, and why (a CoreFailure's kind).
export const showFailure = (kind, text) => showMessage(text(kind));

// Marks the page as shown: the `data-state` attribute ("cast",
// "outside-table", "fault" or "error") that the style sheet follows, and the
// performance mark tovrel-shown.
export function finish(state) {
  document.documentElement.dataset.state = state;
  byId('report-section').removeAttribute('aria-busy');
  performance.mark('tovrel-shown');
}
