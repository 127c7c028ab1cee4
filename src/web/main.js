// The page: it casts for the request its address names (a moment in `?at=`),
// or else for the present moment of the browser's clock, and shows the
// reading. The field casts in place, each cast an entry of the history with an
// address of its own; Back and Forward show the readings that were shown, in
// the language they were shown in. Every cast can be shared as a link that
// casts it again (where others can open the page's address), or kept and sent
// as a picture. The 简 / 繁 switch shows the same reading in the other script
// without casting again. The page's state lives here, and goes to each module
// as arguments.

import { becomeAnApp } from './app.js';
import { CoreFailure, loadCore, readyLocaleData } from './core.js';
import {
  keepLanguage, languageOfTag, showPageTexts, startingLanguage, textsOf, traditionalFor,
} from './language.js';
import { closedByBack, listenForPictureView, readyForPictures, savePicture } from './picture.js';
import { addressOf, entryOf, linkOf, requestFromAddress, requestOfEntry } from './request.js';
import { cannotShareText, privateAddress, shareLink } from './sharing.js';
import { finish, nextTask, showFailure, showFault, showReading } from './view.js';

const byId = (id) => document.getElementById(id);

const state = {
  core: null,
  language: 'zh-CN',
  // What the page shows: { answer, asked, typed, line } for a reading (`asked`
  // the request as asked, `line` the primary's line whose words show, null for
  // the moving line's); { fault, at } for a moment that cannot be cast;
  // { failed } (a CoreFailure's kind) where the core cannot run.
  shown: null,
  // A note that the address's ?lang= named a tag the page does not know: shown
  // once, until the next cast in place.
  languageNote: null,
};

const text = () => textsOf(state.language);

// The request whose reading the history and the links keep: as asked, or, for
// the present moment, the moment that was cast.
function keptRequest(shown) {
  return shown.asked.at === null ? { at: shown.answer.request.at } : shown.asked;
}

// The entry of the history for what is shown.
function keepInHistory() {
  const shown = state.shown;
  const entry = shown && shown.answer
    ? entryOf(keptRequest(shown), { typed: shown.typed, language: state.language, line: shown.line })
    : null;
  window.history.replaceState(entry, '');
}

function showLanguageNote() {
  const note = byId('language-note');
  const tag = state.languageNote;
  note.hidden = tag === null;
  if (tag === null) return;
  note.textContent = /^[A-Za-z0-9_-]{1,35}$/.test(tag) ? text()('language_unknown', { tag })
                                                        : text()('language_unknown_unquoted');
}

function fail(kind) {
  state.shown = { failed: kind };
  showFailure(kind, text());
  finish('error');
}

// Shows the reading of what is shown, again: in the page's language now.
async function showAgain() {
  const shown = state.shown;
  if (!shown) return;
  if (shown.failed) {
    showFailure(shown.failed, text());
  } else if (shown.fault) {
    showFault(shown.fault, shown.at, text());
  } else {
    let answer;
    try {
      answer = state.core.cast(shown.asked.at === null ? keptRequest(shown) : shown.asked, state.language);
    } catch (error) {
      fail(error instanceof CoreFailure ? error.kind : 'core_failed');
      return;
    }
    state.shown = { ...shown, answer };
    await showReading(answer, { typed: shown.typed, chosenLine: shown.line, onChoose: chooseLine },
                      text());
  }
  finish(document.documentElement.dataset.state);
}

function chooseLine(line) {
  if (!state.shown || !state.shown.answer) return;
  state.shown.line = line;
  keepInHistory();
}

// Casts `request` and shows its answer; `typed`: its moment came from the
// field; `line`: the primary's line whose words show first.
async function castAndShow(request, { typed = false, line = null } = {}) {
  let answer;
  try {
    answer = state.core.cast(request, state.language);
  } catch (error) {
    fail(error instanceof CoreFailure ? error.kind : 'core_failed');
    return;
  }
  if (answer.fault) {
    state.shown = { fault: answer, at: request.at };
    showFault(answer, request.at, text());
    finish('fault');
    return;
  }
  state.shown = { answer, asked: request, typed, line };
  await showReading(answer, { typed, chosenLine: line, onChoose: chooseLine }, text());
  finish(answer.reading.cast.in_table ? 'cast' : 'outside-table');
}

// Writes the page in `language` from now on; shows what it shows in it.
function useLanguage(language) {
  state.language = language;
  showPageTexts(text());
  showLanguageNote();
}

// The switch: the page in `chosen` from now on, on this device too, the same
// reading in it; an address that names its language names this one.
async function writeIn(chosen) {
  if (chosen === state.language) return;
  keepLanguage(chosen);
  useLanguage(chosen);
  const { request, lang } = requestFromAddress(window.location);
  if (lang !== null) window.history.replaceState(window.history.state, '', addressOf(request, window.location, chosen));
  await showAgain();
  keepInHistory();
}

// The field and the links cast in place, each cast an entry of the history
// (an address's chosen language stays in it).
async function castInPlace(request, typed) {
  const { lang } = requestFromAddress(window.location);
  window.history.pushState(null, '', addressOf(request, window.location, lang !== null ? state.language : null));
  state.languageNote = null;
  showLanguageNote();
  await castAndShow(request, { typed });
  keepInHistory();
}

// Back and Forward: the entry's reading in the entry's language; an entry
// that keeps none casts its address's request.
async function showEntry(entryState) {
  if (closedByBack()) return;
  const entry = requestOfEntry(entryState);
  const { request, lang } = requestFromAddress(window.location);
  const language = (entry && languageOfTag(entry.language ?? '')) || (lang !== null && languageOfTag(lang));
  if (language && language !== state.language) useLanguage(language);
  if (entry) await castAndShow(entry.request, { typed: entry.typed, line: entry.line });
  else await castAndShow(request);
}

// Shares the shown reading's link, where others can open it, and says what was done.
async function share() {
  const shown = state.shown;
  if (!shown || !shown.answer) return;
  const status = byId('share-status');
  const place = privateAddress(window.location);
  if (place !== null) {
    status.textContent = cannotShareText(place, text());
    return;
  }
  const summary = shown.answer.reading.lines[0].text;
  status.textContent = await shareLink(linkOf(keptRequest(shown), window.location),
                                       { title: text()('share_title'), summary }, text());
}

// 保存图片: the shown reading's picture, with its link where others can open it.
function takePicture() {
  const shown = state.shown;
  if (!shown || !shown.answer || !shown.answer.reading.cast.in_table) return;
  const link = privateAddress(window.location) === null ? linkOf(keptRequest(shown), window.location) : null;
  savePicture(shown.answer.reading, link, text());
}

function listen() {
  byId('moment-form').addEventListener('submit', (event) => {
    event.preventDefault();
    castInPlace({ at: `${byId('at-date').value}T${byId('at-time').value}` }, true);
  });
  byId('now-link').addEventListener('click', (event) => {
    event.preventDefault();
    castInPlace({ at: null }, false);
  });
  window.addEventListener('popstate', (event) => showEntry(event.state));
  byId('share').addEventListener('click', share);
  byId('save-picture').addEventListener('click', takePicture);
  listenForPictureView();
  readyForPictures();
}

// The reading the page shows first: its address's, but for a page come back
// to through the history, which shows the reading its entry kept.
function firstEntry() {
  const [navigation] = performance.getEntriesByType('navigation');
  const entry = requestOfEntry(window.history.state);
  if (navigation && navigation.type === 'back_forward' && entry) return entry;
  return { request: requestFromAddress(window.location).request, typed: false, language: null, line: null };
}

async function start() {
  const { lang } = requestFromAddress(window.location);
  const starting = startingLanguage(lang);
  const first = firstEntry();
  state.language = languageOfTag(first.language ?? '') || starting.language;
  state.languageNote = starting.unknownTag;
  if (state.language !== 'zh-CN' || state.languageNote !== null) useLanguage(state.language);
  byId('simplified').addEventListener('click', () => writeIn('zh-CN'));
  byId('traditional').addEventListener('click', () => writeIn(traditionalFor(state.language)));
  const localeData = readyLocaleData();
  try {
    state.core = await loadCore();
  } catch (error) {
    fail(error instanceof CoreFailure ? error.kind : 'load_failed');
    return;
  }
  await localeData;
  await nextTask();
  await castAndShow(first.request, { typed: first.typed, line: first.line });
  keepInHistory();
  listen();
  becomeAnApp(() => {
    byId('update').dataset.text = 'new_version';
    byId('update').textContent = text()('new_version');
    byId('update').hidden = false;
  });
}

start();
