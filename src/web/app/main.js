// The page: it casts for the request its address names (a moment in `?at=`,
// the numbers reported in `?n=`, the question in `?q=`), or else for the
// present moment of the browser's clock, and shows the reading. The ask form
// casts now, the moment form at a chosen moment, each with the question and
// the numbers of the ask form, in place: each cast an entry of the history
// with an address of its own; Back and Forward show the readings that were
// shown, in the language they were shown in. Every cast can be shared as a
// link that casts it again (where others can open the page's address), or
// kept and sent as a picture; the question goes with them where the asker
// chooses. The 简 / 繁 switch shows the same reading in the other script
// without casting again. The page's state lives here, and goes to each module
// as arguments.

import { becomeAnApp } from './app.js';
import { layOutBelowTheScreen, layOutHexagramSymbol } from './below_the_screen.js';
import { byId } from './dom.js';
import { loadCore } from '../core/core_client.js';
import { failureKind } from '../core/core_failure.js';
import { arrival, entryState, keepInEntry, listenForEntries, newEntry } from './history.js';
import { keepLanguage, keepSharingQuestion, sharesQuestion } from './kept_choices.js';
import {
  languageOfTag,
  showPageTexts,
  showScriptPressed,
  startingLanguage,
  textsOf,
  traditionalFor,
} from './language.js';
import { addressOf, entryOf, linkOf, requestFromAddress, requestOf, requestOfEntry, requestRead } from './request.js';
import { cannotShareText, privateAddress, shareLink } from './sharing.js';
import { kVersion } from './texts.js';
import {
  faultText,
  finish,
  fitQuestionField,
  showFailure,
  showFault,
  showHexagrams,
  showReading,
} from '../reading/view.js';
import { afterNextPaint, nextTask, whenIdle } from './schedule.js';

const state = {
  core: null,
  asked: 0, // how many times the page has asked the core for a reading
  scriptTapped: null, // the language of the 简 / 繁 tap whose page is not written yet
  language: 'zh-CN',
  // What the page shows, by its kind: { kind: 'reading', answer, reading,
  // asked, typed, line } (`reading` the answer's as shown, readingOf;
  // `asked` the request as asked, `line` the primary's line whose words show,
  // null for the moving line's); { kind: 'fault', answer, at } for
  // a request that cannot be cast; { kind: 'failed', failure } (a
  // CoreFailure's kind) where the core cannot run; null before the first.
  shown: null,
  // Notes that the address's ?lang= or ?m= named a language or a matter the
  // page does not know: shown once, until the next cast in place.
  languageNote: null,
  matterNote: null,
  // The five verdicts about money in the page's language, from the core's last answer.
  verdicts: [],
  // The classic's words, the journal and the picture (later.js): a promise
  // of its parts started (startLater), made once the first reading shows,
  // and the parts once they came.
  later: null,
  parts: null,
  journal: null,
  journalOpened: null, // a promise of the journal opened
  keeping: false, // whether 记下这一卦 is keeping the reading shown
  pictures: null, // the PictureMaker, once later.js has come
};

const text = () => textsOf(state.language);

// The reading shown, or null where the page shows none.
const shownReading = () => (state.shown && state.shown.kind === 'reading' ? state.shown : null);

// The reading shown where it lies in the calendar's table, or null.
const shownInTable = () => (shownReading() && shownReading().answer.reading.in_table ? shownReading() : null);

// The parts of later.js (the journal and the picture), imported once the
// page is idle: served, the module later.js; opened from disk, a part of
// this script.
function laterParts() {
  return whenIdle().then(() =>
    TOVREL_DISK ? import('./later.js') : import(new URL('later.js', document.baseURI).href),
  );
}

// The request whose reading the history and the links keep: its moment as
// asked, or, for the present moment, the moment that was cast; its numbers,
// question and matter as the core read them.
const keptRequest = (shown) => requestRead(shown.asked.at ?? shown.answer.request.at, shown.answer);

// The page's address for `asked` as the core read it in `answer`: its
// question only where the asker shares it (else the entry of the history
// keeps it), its language where the address named one.
function addressFor(asked, answer) {
  const { lang } = requestFromAddress(window.location);
  return addressOf(
    requestRead(asked.at, answer, sharesQuestion()),
    window.location,
    lang !== null ? state.language : null,
  );
}

// The entry of the history for what is shown, and its address.
function keepInHistory() {
  const shown = shownReading();
  if (!shown) {
    keepInEntry(null);
    return;
  }
  const entry = entryOf(keptRequest(shown), { typed: shown.typed, language: state.language, line: shown.line });
  keepInEntry(entry, addressFor(shown.asked, shown.answer));
}

// The notes that the address named a language or a matter the page does not
// know: each quotes what it named where that is a plain name, and is shown
// until the next cast in place.
function showAddressNotes() {
  const notes = [
    [state.languageNote, 'language_unknown', /^[A-Za-z0-9_-]{1,35}$/, 'tag'],
    [state.matterNote, 'matter_unknown', /^[A-Za-z\p{sc=Han}]{1,20}$/u, 'matter'],
  ];
  const said = notes
    .filter(([named]) => named !== null)
    .map(([named, key, plain, value]) =>
      plain.test(named) ? text()(key, { [value]: named }) : text()(`${key}_unquoted`),
    );
  const note = byId('language-note');
  note.hidden = said.length === 0;
  note.textContent = said.join(' ');
}

function fail(kind) {
  state.shown = { kind: 'failed', failure: kind };
  showFailure(kind, text());
  finish('error');
}

// The core's answer to `request` in the page's language; null where the core
// failed, which the page then shows, and where the page has asked again
// since (the later question's answer shows, not this one's).
async function answerTo(request) {
  state.asked += 1;
  const asked = state.asked;
  try {
    const answer = await state.core.cast(request, state.language);
    return asked === state.asked ? answer : null;
  } catch (error) {
    if (asked === state.asked) fail(failureKind(error, 'core_failed'));
    return null;
  }
}

// The reading of `answer` as the page shows it: with the classic's words,
// once later.js has brought them.
function readingOf(answer) {
  return state.parts ? state.parts.withClassicWords(answer.reading, answer.lang) : answer.reading;
}

// Draws the hexagrams of the reading shown now (showHexagrams): in tasks of
// their own after its report, and again once later.js has brought the
// classic's words. Resolves once drawn, or once another is being drawn.
async function drawHexagrams() {
  const shown = shownInTable();
  if (!shown) return;
  const drawn = { chosenLine: shown.line, onChoose: chooseLine };
  await showHexagrams(shown.reading, drawn, text(), () => state.shown === shown);
}

// Whether `answer` is still the one shown (no other cast or language since).
const stillShows = (answer) => state.shown !== null && state.shown.answer === answer;

function chooseLine(line) {
  if (!shownReading()) return;
  state.shown.line = line;
  keepInHistory();
}

// Shows `answer` to `request`; `typed`: its moment came from the fields;
// `line`: the primary's line whose words show first.
async function show(answer, request, { typed = false, line = null } = {}) {
  state.verdicts = answer.verdicts;
  byId('entry-note').hidden = true;
  if (answer.fault) {
    state.shown = { kind: 'fault', answer, at: request.at };
    showFault(answer, request.at, text());
    finish('fault');
    return;
  }
  state.shown = { kind: 'reading', answer, reading: readingOf(answer), asked: request, typed, line };
  showReading(answer, typed, text());
  if (answer.reading.in_table) await nextTask();
  await drawHexagrams();
  if (!stillShows(answer)) return;
  showShareQuestion();
  preparePicture();
  finish(answer.reading.in_table ? 'cast' : 'outside-table');
}

async function castAndShow(request, options) {
  const answer = await answerTo(request);
  if (!answer) return;
  // A matter the address names that the core does not know is said, and money read.
  state.matterNote = answer.matter_unknown ? request.matter : null;
  showAddressNotes();
  await show(answer, request, options);
}

// Shows what is shown again, in the page's language now.
async function showAgain() {
  const shown = state.shown;
  if (!shown) return;
  if (shown.kind === 'failed') {
    showFailure(shown.failure, text());
  } else if (shown.kind === 'fault') {
    showFault(shown.answer, shown.at, text());
  } else {
    const answer = await answerTo(keptRequest(shown));
    if (!answer) return;
    state.verdicts = answer.verdicts;
    state.shown = { ...shown, answer, reading: readingOf(answer) };
    showReading(answer, shown.typed, text());
    if (answer.reading.in_table) await nextTask();
    await drawHexagrams();
    if (!stillShows(answer)) return;
    preparePicture();
  }
  finish(document.documentElement.dataset.state);
}

// Writes the page in `language` from now on; shows what it shows in it.
function useLanguage(language) {
  state.language = language;
  showPageTexts(text());
  showAddressNotes();
  byId('ask-message').hidden = true;
}

// The journal in the page's language, once the answer in it has the verdicts' names.
function showJournal() {
  if (state.journal) state.journal.render();
}

// The switch: the page in `chosen` from now on, on this device too, the same
// reading in it; an address that names its language names this one. The
// switch shows the tap in the next frame, and the page, written again in
// another script's face, in the frames after.
async function writeIn(chosen) {
  if (chosen === (state.scriptTapped ?? state.language)) return;
  state.scriptTapped = chosen;
  showScriptPressed(chosen);
  await afterNextPaint();
  if (state.scriptTapped !== chosen) return; // tapped again meanwhile: the last tap holds
  state.scriptTapped = null;
  if (chosen === state.language) return;
  keepLanguage(chosen);
  useLanguage(chosen);
  const { request, lang } = requestFromAddress(window.location);
  if (lang !== null) keepInEntry(entryState(), addressOf(request, window.location, chosen));
  await showAgain();
  keepInHistory();
  showJournal();
  // Written anew in the other script's face, what lies below the screen is laid out again.
  layOutBelowTheScreen();
}

// The request the ask form's fields make, at the moment `at` (null: now).
function requestInFields(at) {
  return requestOf({
    at,
    numbers: byId('numbers').value,
    question: byId('question').value,
    matter: byId('matter').value,
  });
}

// The forms cast in place, each cast an entry of the history (an address's
// chosen language stays in it). Numbers or a question that cannot be cast are
// said beside the form, and nothing is cast. Gives the core's answer (null
// where the core failed).
async function castInPlace(request, typed) {
  const answer = await answerTo(request);
  if (!answer) return null;
  const message = byId('ask-message');
  if (answer.fault === 'numbers' || answer.fault === 'question_too_long') {
    message.textContent = faultText(answer, request.at, text());
    message.hidden = false;
    byId('numbers').focus();
    return answer;
  }
  message.hidden = true;
  // The address names the numbers and the question as the core read them.
  const asked = answer.fault ? request : requestRead(request.at, answer);
  const { lang } = requestFromAddress(window.location);
  newEntry(
    answer.fault
      ? addressOf({ ...asked, question: null }, window.location, lang !== null ? state.language : null)
      : addressFor(asked, answer),
  );
  state.languageNote = null;
  state.matterNote = null;
  showAddressNotes();
  await show(answer, asked, { typed });
  keepInHistory();
  return answer;
}

// Back and Forward: the entry's reading in the entry's language; an entry
// that keeps none casts its address's request.
async function showEntry(entryState) {
  if (state.parts && state.parts.closedByBack()) return;
  const entry = requestOfEntry(entryState);
  const { request, lang } = requestFromAddress(window.location);
  const language = (entry && languageOfTag(entry.language ?? '')) || (lang !== null && languageOfTag(lang));
  const changed = language && language !== state.language;
  if (changed) useLanguage(language);
  if (entry) await castAndShow(entry.request, { typed: entry.typed, line: entry.line });
  else await castAndShow(request);
  if (changed) showJournal();
}

// Opens an entry of the journal as a full reading, by casting its request;
// says so where the core reads it otherwise today than when it was kept, and
// where it cannot cast it today, why (comparing it with nothing).
async function openEntry(entry) {
  const request = entry.request;
  const answer = await castInPlace(
    requestOf({
      at: request.at,
      numbers: request.numbers.join(','),
      question: request.question,
      matter: request.matter,
    }),
    false,
  );
  if (!answer) return;
  const note = byId('entry-note');
  if (answer.fault) {
    byId('ask-message').hidden = true;
    note.textContent = text()('entry_unreadable', { reason: faultText(answer, request.at, text()) });
  } else if (!state.parts.readsAsKept(entry, answer)) {
    note.textContent = text()('entry_differs', {
      hexagram: entry.shown.hexagrams[0].name,
      verdict: entry.shown.verdicts[2].name,
    });
  }
  note.hidden = !answer.fault && state.parts.readsAsKept(entry, answer);
  (answer.fault ? note : byId('report-section')).scrollIntoView({ block: 'start' });
}

// The choice shows where the reading has a question.
function showShareQuestion() {
  const asked = shownReading() !== null && shownReading().answer.request.question !== '';
  byId('share-question-choice').hidden = !asked;
  byId('share-question').checked = sharesQuestion();
}

// The shown reading's link, with its question where the asker chose so; null
// where others cannot open the page's address.
function linkToShare() {
  if (privateAddress(window.location) !== null) return null;
  return linkOf(keptRequest(shownReading()), window.location, byId('share-question').checked);
}

// Shares the shown reading's link, where others can open it, and says what was done.
async function share() {
  const shown = shownReading();
  if (!shown) return;
  const status = byId('share-status');
  const place = privateAddress(window.location);
  if (place !== null) {
    status.textContent = cannotShareText(place, text());
    return;
  }
  const date = shown.answer.reading.lines.find((line) => line.kind === 'date');
  status.textContent = await shareLink(
    linkToShare(),
    { title: text().asked('share_title', shown.answer.request.matter), summary: date ? date.text : '' },
    text(),
  );
}

// The parts later.js hands over, once it has come; null where it could not
// load, which the page then says.
async function partsOrSaid() {
  try {
    return await state.later;
  } catch (error) {
    byId('share-status').textContent = text()('part_failed');
    return null;
  }
}

// The picture of the shown reading, as 保存图片 would make it now: with its
// link where others can open it, and its question where the asker chose so;
// null where the reading has none.
function pictureRequest() {
  const shown = shownInTable();
  if (!shown) return null;
  return {
    reading: shown.reading,
    matter: shown.answer.request.matter,
    link: linkToShare(),
    withQuestion: byId('share-question').checked,
    text: text(),
  };
}

// Lays out the shown reading's picture while the page is idle.
function preparePicture() {
  const request = pictureRequest();
  if (state.pictures && request) state.pictures.prepare(request);
}

// 保存图片, begun when the finger comes down; its classic's words come with
// later.js.
async function takePicture() {
  if (!pictureRequest() || !(await partsOrSaid())) return;
  state.pictures.save(pictureRequest());
}

function listen() {
  // The question's field: Enter casts, as in a one-line field; Shift+Enter
  // begins a line, and the field grows with its lines.
  byId('question').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.shiftKey || event.isComposing) return;
    event.preventDefault();
    byId('ask-cast').click();
  });
  byId('question').addEventListener('input', fitQuestionField);
  byId('ask-form').addEventListener('submit', (event) => {
    event.preventDefault();
    castInPlace(requestInFields(null), false);
  });
  byId('moment-form').addEventListener('submit', (event) => {
    event.preventDefault();
    castInPlace(requestInFields(`${byId('at-date').value}T${byId('at-time').value}`), true);
  });
  byId('now-link').addEventListener('click', (event) => {
    event.preventDefault();
    castInPlace(requestInFields(null), false);
  });
  byId('share-question').addEventListener('change', (event) => {
    keepSharingQuestion(event.target.checked);
    preparePicture();
    keepInHistory();
  });
  listenForEntries(showEntry);
  byId('share').addEventListener('click', share);
  byId('save-picture').addEventListener('pointerdown', () => {
    const request = pictureRequest();
    if (state.pictures && request) state.pictures.begin(request);
  });
  byId('save-picture').addEventListener('click', takePicture);
  byId('keep').addEventListener('click', keepShown);
}

// 记下这一卦: keeps the reading shown in the journal. The button shows at once
// that it is at work, until the reading is kept (the storage's write may take
// a while); a tap meanwhile keeps it no second time.
async function keepShown() {
  if (!shownInTable() || state.keeping) return;
  const { answer } = shownInTable();
  const button = byId('keep');
  state.keeping = true;
  button.setAttribute('aria-disabled', 'true');
  try {
    if (!(await partsOrSaid())) return;
    await state.journalOpened;
    await state.journal.keep(answer);
  } finally {
    state.keeping = false;
    button.removeAttribute('aria-disabled');
  }
}

// The journal and the picture, once later.js has come, its parts started
// each in a task of its own, apart from the module's evaluation, so that
// none is long: the classic's words drawn in the hexagrams, the picture
// readied, the journal opened. Resolves to the parts once all have started;
// rejects where later.js cannot load (the page goes on without them, and
// says so where the asker uses one).
async function startLater() {
  const parts = await laterParts();
  await nextTask();
  state.parts = parts;
  if (shownReading()) state.shown = { ...state.shown, reading: readingOf(state.shown.answer) };
  drawHexagrams();
  await nextTask();
  parts.listenForPictureView();
  state.pictures = new parts.PictureMaker();
  preparePicture();
  await nextTask();
  state.journal = new parts.JournalView({
    text,
    verdicts: () => state.verdicts,
    version: kVersion,
    onOpen: openEntry,
    readQuestions: (questions) => state.core.readQuestions(questions),
  });
  state.journalOpened = state.journal.start();
  state.journalOpened.then(layOutBelowTheScreen);
  return parts;
}

// The reading the page shows first: its address's, but for a page come back
// to through the history, which shows the reading its entry kept. A reload
// casts its address again, with the question its entry kept where the address
// carries none (the asker did not share it).
function firstEntry() {
  const type = arrival();
  const kept = requestOfEntry(entryState());
  if (type === 'back_forward' && kept) return kept;
  const { request } = requestFromAddress(window.location);
  const question = type === 'reload' && kept && request.question === null ? kept.request.question : request.question;
  return { request: { ...request, question }, typed: false, language: null, line: null };
}

async function start() {
  // The script's own evaluation a task apart from the page's first work, so
  // that neither is long on a phone's CPU.
  await nextTask();
  const { lang } = requestFromAddress(window.location);
  const starting = startingLanguage(lang);
  const first = firstEntry();
  state.language = languageOfTag(first.language ?? '') || starting.language;
  state.languageNote = starting.unknownTag;
  if (state.language !== 'zh-CN' || state.languageNote !== null) useLanguage(state.language);
  byId('simplified').addEventListener('click', () => writeIn('zh-CN'));
  byId('traditional').addEventListener('click', () => writeIn(traditionalFor(state.language)));
  // Until the core is ready, the forms wait for it rather than leave the page.
  const waiting = (event) => event.preventDefault();
  for (const form of ['ask-form', 'moment-form']) byId(form).addEventListener('submit', waiting);
  whenIdle().then(layOutHexagramSymbol);
  try {
    state.core = await loadCore();
  } catch (error) {
    fail(failureKind(error, 'load_failed'));
    return;
  }
  for (const form of ['ask-form', 'moment-form']) byId(form).removeEventListener('submit', waiting);
  // The page as it is shows first: the notice, the forms, the room kept for the report.
  await afterNextPaint();
  await castAndShow(first.request, { typed: first.typed, line: first.line });
  keepInHistory();
  listen();
  state.later = startLater();
  state.later.catch(() => {}); // said where the asker uses a part of it
  becomeAnApp(() => {
    byId('update').dataset.text = 'new_version';
    byId('update').textContent = text()('new_version');
    byId('update').hidden = false;
  });
}

// Opened from disk, where a page may load no module, the page is its script
// for disk (page-disk.js), which holds all it needs.
if (TOVREL_DISK || /^https?:$/.test(window.location.protocol)) {
  start();
} else {
  const script = document.createElement('script');
  script.src = 'page-disk.js';
  document.head.append(script);
}
