// The web page's readings in one engine (engines.mjs): the worked example
// from disk and from a static web server, in Shanghai and in New York; a
// held-out table of moments against tovrel-cli, the present moment on a frozen
// clock, bad addresses, the field casting in place with the history, links for
// times the local clocks skip, the report's lines on a narrow screen, the
// languages, the size budget, what it logs and fetches, and screenshots for a
// phone and a desktop. What an engine cannot do is said and left out.
//
// node page_test.mjs ENGINE BROWSER SITE_DIR TOVREL_CLI GOLDEN_REPORT SCREENSHOT_DIR

import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { check, finishChecks, sameLines, skipped } from './checks.mjs';
import { Browsers } from './engines.mjs';
import { StaticServer } from './static_server.mjs';

const [engine, executable, siteDir, cli, goldenReport, screenshotDir] = process.argv.slice(2);
const page = pathToFileURL(path.join(siteDir, 'index.html')).href;
// The page's locale and zone; tovrel-cli runs in the same zone.
const kLocale = 'zh-CN';
const kTimeZone = 'Asia/Shanghai';
const kPageBudgetBytes = 300_000;
const shot = (name) => path.join(screenshotDir, `${engine}-${name}.png`);

// A report's first line is the Chinese date and double-hour, two spaces and the
// platform's date text; the rest is the same on every platform.
function splitDateLine(lines) {
  const cut = lines[0].indexOf('  ');
  return { cast: lines[0].slice(0, cut), dateText: lines[0].slice(cut + 2), rest: lines.slice(1) };
}

function runCli(args, extraEnvironment = {}) {
  const run = spawnSync(cli, args, {
    encoding: 'utf8',
    env: { ...process.env, TZ: kTimeZone, LC_ALL: 'C.UTF-8', ...extraEnvironment },
  });
  if (run.error) throw run.error;
  return run;
}

// What tovrel-cli prints for ARGS, which must succeed.
function cliOutput(args) {
  const run = runCli(args);
  if (run.status !== 0) throw new Error(`tovrel-cli ${args.join(' ')} exited ${run.status}: ${run.stderr}`);
  return run.stdout;
}

// The lines of a program's output or a file.
const linesOf = (text) => text.replace(/\n$/, '').split('\n');
const cliLines = (at) => linesOf(cliOutput(['--at', at]));
const cliCast = (at) => JSON.parse(cliOutput(['--json', '--at', at]));

const reportLines = `[...document.querySelectorAll('#report .line')].map((line) => line.textContent)`;
const stepLines = `[...document.querySelectorAll('#steps li')].map((step) => step.textContent)`;
// How tovrel-cli says the cast of `at` was made: the lines after its report's empty line.
const cliSteps = (at) => linesOf(cliOutput(['--steps', '--at', at])).slice(linesOf(cliOutput(['--at', at])).length + 1);
// What the hexagram figures show, in the order drawn.
const figures = `[...document.querySelectorAll('#hexagrams figure')].map((f) => ({
  label: f.querySelector('.stage').textContent,
  name: f.querySelector('.name').textContent,
  symbol: f.querySelector('.symbol').textContent,
  number: f.querySelector('.number').textContent,
  lines: [...f.querySelectorAll('[data-line]')].map((g) => g.dataset.kind),
  marked: [...f.querySelectorAll('[data-mark]')].map((g) => g.dataset.line + g.dataset.mark),
  roles: [...f.querySelectorAll('.role')].map((t) => t.textContent),
  alternative: f.querySelector('.drawing').getAttribute('aria-label'),
}))`;
// The moment the date and time fields hold, as one value.
const fieldValue = `document.getElementById('at-date').value + 'T' + document.getElementById('at-time').value`;
// Fills the fields with `at` ("YYYY-MM-DDTHH:MM[:SS]") and casts it as the form's button does.
const castInFields = (at) => `(() => {
  document.getElementById('at-date').value = '${at.slice(0, 10)}';
  document.getElementById('at-time').value = '${at.slice(11)}';
  document.getElementById('moment-form').requestSubmit();
})()`;
const shownSections = `['message', 'report-section', 'hexagram-section']
  .filter((id) => !document.getElementById(id).hidden)`;

// The worked example from `site` (the page's address on disk or from a
// server) in `timeZone`: a link names a wall-clock time, the same everywhere.
async function workedExample(browsers, site, timeZone) {
  const where = `${site.startsWith('file:') ? 'from disk' : 'over HTTP'}, ${timeZone}`;
  const tab = await browsers.newPage({ width: 1280, height: 800, locale: kLocale, timeZone });
  check((await tab.open(`${site}?at=2019-01-06T09:29:55`)) === 'cast', `${where}: the worked example is cast`);
  const zone = await tab.evaluate('Intl.DateTimeFormat().resolvedOptions().timeZone');
  check(zone === timeZone, `${where}: the page's time zone is ${timeZone}`, zone);
  const lines = await tab.evaluate(reportLines);
  const golden = linesOf(readFileSync(goldenReport, 'utf8'));
  const shown = splitDateLine(lines);
  const want = splitDateLine(golden);
  check(shown.cast === want.cast, `${where}: the first line names 戊戌狗腊月初一 巳时`, shown.cast);
  check(
    shown.dateText === '2019/1/6 09:29:55',
    `${where}: the date text is the browser's short date and medium time`,
    shown.dateText,
  );
  sameLines(shown.rest, want.rest, `${where}: the report lines are the worked example's`);

  const drawn = await tab.evaluate(figures);
  check(
    drawn.map((f) => f.name).join() === '地水师,地雷复,山水蒙',
    `${where}: the hexagrams are 地水师, 地雷复 and 山水蒙`,
    JSON.stringify(drawn.map((f) => f.name)),
  );
  check(drawn.map((f) => f.label).join() === '开始,事中,结果', `${where}: the stages are labelled 开始, 事中, 结果`);
  check(drawn[0].number === '第 7 卦' && drawn[0].symbol === '䷆', `${where}: 地水师 is number 7, ䷆`);
  check(
    drawn[0].lines.join() === 'yin,yang,yin,yin,yin,yin',
    `${where}: 地水师 is drawn 坎 under 坤`,
    drawn[0].lines.join(),
  );
  check(
    drawn[0].marked.join() === '6动',
    `${where}: the moving line is marked on the sixth line`,
    drawn[0].marked.join(),
  );
  check(
    drawn[2].marked.join() === '6变',
    `${where}: the changed line is marked on the outcome`,
    drawn[2].marked.join(),
  );
  check(drawn[0].roles.join() === '用 坤土,体 坎水', `${where}: the upper trigram is the use, the lower the body`);
  const steps = await tab.evaluate(stepLines);
  check(
    steps.length === 5 &&
      steps[0] === '年 戌 11 + 月 腊 12 + 日 初一 1 = 24，24 除以 8 余 0，上卦 坤（8）' &&
      steps[4] === '时令：腊月，月建丑，土旺；体 坎水衰',
    `${where}: the 起卦 section shows how the cast was made`,
    steps.join('\n'),
  );
  sameLines(steps, cliSteps('2019-01-06T09:29:55'), `${where}: the steps are tovrel-cli --steps'`);
  check(
    drawn[0].alternative.includes('地水师') && drawn[0].alternative.includes('上爻动'),
    `${where}: the drawing has a text alternative naming it and its moving line`,
    drawn[0].alternative,
  );
  await classicWords(tab, `${where}: 2019-01-06T09:29:55`);
  const notice = await tab.evaluate(`document.getElementById('notice').textContent`);
  check(notice === '纯属娱乐，请勿迷信！', `${where}: the entertainment notice is shown`);
  check(
    readFileSync(path.join(siteDir, 'index.html'), 'utf8').includes(`>${notice}<`),
    "the page's HTML holds the core's notice, so it shows before the core is ready",
  );
  check((await tab.evaluate(fieldValue)) === '2019-01-06T09:29:55', `${where}: the fields hold the moment cast`);
  await tab.close();
  return tab;
}

// The classic's words as tovrel-cli --classic prints them: the lines after its
// report's empty line, each "本卦 地水师：贞，…".
const cliClassic = (at) =>
  linesOf(cliOutput(['--classic', '--at', at])).slice(linesOf(cliOutput(['--at', at])).length + 1);
const wordsShown = `[...document.querySelectorAll('#hexagrams figure')].map((f) => ({
  name: f.querySelector('.name').textContent,
  judgement: f.querySelector('.judgement').lastChild.textContent,
  lineLabel: f.querySelector('.line-words .words-label')?.textContent ?? null,
  lineText: f.querySelector('.line-words')?.lastChild.textContent ?? null,
  pressed: [...f.querySelectorAll('.line-choice[aria-pressed=true]')].map((g) => g.dataset.choice),
}))`;

// The words under each hexagram and beside the primary are tovrel-cli --classic's;
// a tap on a line of the primary, or Enter on it, shows that line's words.
async function classicWords(tab, what) {
  const at = '2019-01-06T09:29:55';
  const [primary, moving, mutual, changed] = cliClassic(at);
  await tab.classicWords();
  const shown = await tab.evaluate(wordsShown);
  const line = (which, stage) => `${which} ${shown[stage].name}：${shown[stage].judgement}`;
  sameLines(
    [line('本卦', 0), `${shown[0].lineLabel}：${shown[0].lineText}`, line('互卦', 1), line('变卦', 2)],
    [primary, moving, mutual, changed],
    `${what}: the words are tovrel-cli --classic's`,
  );
  check(
    shown[0].pressed.join() === '6' && shown[1].lineText === null,
    `${what}: the moving line's words show beside the primary only`,
  );
  await tab.click('#hexagrams figure .line-choice[data-choice="3"]');
  let now = (await tab.evaluate(wordsShown))[0];
  check(
    now.lineLabel === '六三' && now.lineText === '师或舆尸，凶。' && now.pressed.join() === '3',
    `${what}: a tap on the third line shows its words`,
    JSON.stringify(now),
  );
  await tab.evaluate(`document.querySelector('#hexagrams figure .line-choice[data-choice="1"]').focus()`);
  await tab.press('Enter');
  now = (await tab.evaluate(wordsShown))[0];
  check(
    now.lineLabel === '初六' && now.lineText === '师出以律，否臧凶。',
    `${what}: Enter on the first line shows its words`,
    JSON.stringify(now),
  );
}

// Leap months, 子 at 23:10 on Lunar New Year's Eve, the table's first and last
// days: the page and tovrel-cli give the same lines and the same hexagrams.
async function heldOutTable(browsers) {
  const moments = [
    '2020-05-23T10:00:00', // 闰四初一
    '2023-04-19T16:45:30', // 闰二廿九, the leap month's last day
    '2033-12-22T06:30:00', // 闰冬初一
    '2019-02-04T23:10:00', // 除夕, already the 子 double-hour
    '2019-02-05T00:10:00', // 正月初一, 子
    '1901-01-01T00:00:00',
    '2050-12-31T23:59:59',
    '2051-01-01T00:00:00', // the first day past the seed's table: 冬月十九
    '2057-09-28T00:30:00', // 九月初一, a new moon three seconds from midnight
    '2099-03-22T12:00:00', // 闰二初一
    '2100-12-31T23:59:59', // the table's last moment
  ];
  const tab = await browsers.newPage({ width: 390, height: 844, mobile: true, locale: kLocale, timeZone: kTimeZone });
  await tab.open(`${page}?at=${moments[0]}`);
  const range = await tab.evaluate(`(({ min, max }) => min + '–' + max)(document.getElementById('at-date'))`);
  check(range === '1901-01-01–2100-12-31', "the date field takes the table's days", range);
  for (const at of moments) {
    const state = await tab.open(`${page}?at=${at}`);
    check(state === 'cast', `${at} is cast`, state);
    const shown = splitDateLine(await tab.evaluate(reportLines));
    const want = splitDateLine(cliLines(at));
    check(shown.cast === want.cast, `${at}: the first line is tovrel-cli's: ${want.cast}`, shown.cast);
    sameLines(shown.rest, want.rest, `${at}: the other lines are tovrel-cli's`);
    const drawn = await tab.evaluate(figures);
    const stages = cliCast(at).stages;
    const same =
      stages.length === drawn.length &&
      stages.every(
        (stage, i) =>
          drawn[i].name === stage.hexagram.name &&
          drawn[i].symbol === stage.hexagram.symbol &&
          drawn[i].number === `第 ${stage.hexagram.number} 卦` &&
          drawn[i].lines.join() === stage.hexagram.lines.join() &&
          drawn[i].roles.join() ===
            `${stage.upper.role} ${stage.upper.name}${stage.upper.element},` +
              `${stage.lower.role} ${stage.lower.name}${stage.lower.element}`,
      );
    check(same, `${at}: the hexagrams drawn are tovrel-cli's`, JSON.stringify(drawn.map((f) => f.name)));
    sameLines(await tab.evaluate(stepLines), cliSteps(at), `${at}: the steps of the cast are tovrel-cli --steps'`);
  }
  await tab.close();
  return tab;
}

// The present moment on a frozen clock: in the table, and past it.
async function presentMoment(browsers) {
  const inTable = await browsers.newPage({
    width: 390,
    height: 844,
    mobile: true,
    locale: kLocale,
    timeZone: kTimeZone,
    clock: Date.UTC(2019, 0, 6, 1, 29, 55), // 09:29:55 in Shanghai
  });
  check((await inTable.open(page)) === 'cast', 'the present moment is cast');
  const lines = await inTable.evaluate(reportLines);
  check(lines[0] === '戊戌狗腊月初一 巳时  2019/1/6 09:29:55', "the present moment is the clock's", lines[0]);
  await inTable.screenshot(shot('page-390x844'));
  check(
    (await inTable.evaluate('document.documentElement.scrollWidth')) <= 390,
    'nothing is wider than a 390 px phone',
  );
  await inTable.setSize(360, 740);
  check(
    (await inTable.evaluate('document.documentElement.scrollWidth')) <= 360,
    'nothing is wider than a 360 px phone',
  );
  await inTable.close();

  const past = await browsers.newPage({
    width: 1280,
    height: 800,
    locale: kLocale,
    timeZone: kTimeZone,
    clock: Date.UTC(2101, 2, 1, 4, 0, 0), // 2101-03-01 12:00:00 in Shanghai
  });
  check((await past.open(page)) === 'outside-table', 'a clock in 2101 is outside the table');
  const faketime = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';
  const run = runCli([], { LD_PRELOAD: faketime, FAKETIME: '2101-03-01 12:00:00' });
  check(run.status === 1, 'tovrel-cli with its clock in 2101 exits 1', `${run.status} ${run.stderr}`);
  sameLines(
    await past.evaluate(reportLines),
    linesOf(run.stdout),
    'a clock in 2101 shows the same statement as the window',
  );
  check((await past.evaluate(shownSections)).join() === 'report-section', 'and no hexagrams');
  check(await past.evaluate(`document.getElementById('steps-block').hidden`), 'and no steps');
  await past.close();
  return [inTable, past];
}

// Bad addresses show a message and nothing else, whatever they hold; text that
// is not shaped like a moment is never repeated; what a chat program glues to
// the end of a link is ignored.
async function badAddresses(browsers) {
  const cases = [
    ['', '无法识别地址中的时刻'],
    ['tomorrow', '无法识别地址中的时刻'],
    ['2019-01-06', '“2019-01-06”只有日期'],
    ['2019-02-30T10:00', '没有“2019-02-30T10:00”这一天'],
    ['2019-01-06T24:00', '“2019-01-06T24:00”不是一天之中的时间'],
    ['2101-01-01T00:00', '2101 年不在历表所收的 1901–2100 年之内'],
    ['1900-12-31T23:59:59', '1900 年不在'],
    ['<img src=x onerror=alert(1)>', '无法识别地址中的时刻'],
    ['请加微信 tovrel888 领取发财红包', '无法识别地址中的时刻'],
  ];
  const tab = await browsers.newPage({ width: 390, height: 844, mobile: true, locale: kLocale, timeZone: kTimeZone });
  for (const [at, wanted] of cases) {
    check((await tab.open(`${page}?at=${encodeURIComponent(at)}`)) === 'fault', `?at=${at} is refused`);
    const message = await tab.evaluate(`document.getElementById('message').textContent`);
    check(message.includes(wanted), `?at=${at} says: ${wanted}`, message);
    if (at !== '' && !/^[0-9T:-]+$/.test(at)) check(!message.includes(at), `?at=${at} is not repeated`, message);
    check((await tab.evaluate(shownSections)).join() === 'message', `?at=${at} shows no cast`);
  }
  check((await tab.evaluate(`document.querySelectorAll('main img').length`)) === 0, 'a value is shown as text only');
  await tab.screenshot(shot('page-bad-at-390x844'));
  for (const glued of ['，', '。', ',', '.', ' ', '。 ']) {
    const at = `2019-01-06T09:29:55${glued}`;
    check((await tab.open(`${page}?at=${encodeURIComponent(at)}`)) === 'cast', `?at=${JSON.stringify(at)} is cast`);
    const [firstLine] = await tab.evaluate(reportLines);
    check(firstLine.startsWith('戊戌狗腊月初一 巳时'), `?at=${JSON.stringify(at)} is the worked example`, firstLine);
  }
  await tab.close();
  return tab;
}

// The parts of each hexagram's figure (its caption, drawing, verdict, the
// book's sentence, the classic's words) that lie over one another, named.
const overlappingParts = `[...document.querySelectorAll('#hexagrams figure')].flatMap((figure) => {
  const parts = [...figure.children].map((part) => [part.className || part.tagName, part.getBoundingClientRect()]);
  return parts.flatMap(([a, ra], i) => parts.slice(i + 1)
    .filter(([, rb]) => ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom && rb.top < ra.bottom)
    .map(([b]) => figure.querySelector('.name').textContent + ': ' + a + ' over ' + b));
})`;

// The field: labelled, reached with the keyboard, and cast in place with an
// address of its own; back and forward show the earlier readings.
async function momentField(browsers) {
  const tab = await browsers.newPage({ width: 1280, height: 800, locale: kLocale, timeZone: kTimeZone });
  await tab.open(`${page}?at=2019-01-06T09:29:55`);
  const labels = await tab.evaluate(`['at-date', 'at-time'].map((id) => {
    const field = document.getElementById(id);
    return document.getElementById(field.parentElement.getAttribute('aria-labelledby')).textContent + ' ' +
           field.getAttribute('aria-label');
  })`);
  check(
    labels[0].includes('问事之时') && labels[0].endsWith('日期') && labels[1].endsWith('时间'),
    'the fields have labels',
    labels.join(),
  );
  // Tab moves through the page's controls in order until it reaches the fields.
  let focused = '';
  for (let presses = 0; presses < 20 && focused !== 'at-date'; ++presses) {
    await tab.press('Tab');
    focused = await tab.evaluate('document.activeElement.id');
  }
  check(focused === 'at-date', 'the date field is reached with the Tab key');
  await tab.evaluate('window.sameDocument = true');
  const enter = async (moment) => {
    await tab.evaluate(`(() => {
      document.getElementById('at-date').value = '${moment.slice(0, 10)}';
      const time = document.getElementById('at-time');
      time.focus();
      time.value = '${moment.slice(11)}';
    })()`);
    const shown = await tab.nextShown();
    await tab.press('Enter');
    return shown.state;
  };
  check((await enter('2020-05-23T10:00:30')) === 'cast', 'Enter in the fields casts their moment');
  const address = await tab.evaluate('location.search');
  check(
    address === '?at=2020-05-23T10:00:30',
    'and gives the reading an address of its own, its colons as they are',
    address,
  );
  check(await tab.evaluate('window.sameDocument === true'), 'without loading the page again');
  const firstLine = async () => (await tab.evaluate(reportLines))[0];
  check((await firstLine()).startsWith('庚子鼠闰四初一 巳时'), 'for 庚子鼠闰四初一 巳时', await firstLine());
  check((await tab.evaluate(figures))[0].name === '水雷屯', 'with its hexagrams');
  await tab.classicWords();
  const overlaps = await tab.evaluate(overlappingParts);
  check(overlaps.length === 0, "at 1280 px, no part of a hexagram's figure lies over another", overlaps.join('\n'));
  await tab.screenshot(shot('page-1280x800'));

  let shown = await tab.nextShown();
  await tab.evaluate('history.back()');
  check(
    (await shown.state) === 'cast' && (await firstLine()).startsWith('戊戌狗腊月初一 巳时'),
    'Back shows the reading before',
    await firstLine(),
  );
  shown = await tab.nextShown();
  await tab.evaluate('history.forward()');
  check((await shown.state) === 'cast' && (await firstLine()).startsWith('庚子鼠闰四初一'), 'Forward shows it again');

  await tab.close();
  return tab;
}

const clockNote = `(() => { const note = document.getElementById('clock-note'); return note.hidden ? '' : note.textContent; })()`;

// A reading depends on the wall-clock time alone: a link names one, and casts
// it as written in every time zone, also where the local clocks skip that time
// (daylight saving, a zone moving its clocks on, Samoa crossing the date line).
// Typed in the field, such a time is cast too, and the page says the local
// clocks skip it.
async function skippedWallClockTimes(browsers) {
  const cases = [
    ['America/New_York', '2024-03-10T02:30:00', '2024/3/10 02:30:00'],
    ['Europe/Berlin', '2024-03-31T02:30:00', '2024/3/31 02:30:00'],
    ['Pacific/Apia', '2011-12-30T12:00:00', '2011/12/30 12:00:00'], // 30 December 2011 never came there
    ['Asia/Kolkata', '1941-10-01T00:15:00', '1941/10/1 00:15:00'],
    ['Asia/Shanghai', '1988-04-17T02:30:00', '1988/4/17 02:30:00'], // China's summer time, 1986–1991
  ];
  const tabs = [];
  for (const [timeZone, at, dateText] of cases) {
    const tab = await browsers.newPage({ width: 390, height: 844, mobile: true, locale: kLocale, timeZone });
    check((await tab.open(`${page}?at=${at}`)) === 'cast', `${timeZone}: a link for ${at} casts`);
    const shown = splitDateLine(await tab.evaluate(reportLines));
    const want = splitDateLine(cliLines(at)); // tovrel-cli in Shanghai
    check(
      shown.cast === want.cast && shown.dateText === dateText,
      `${timeZone}: the first line is ${want.cast}  ${dateText}`,
      `${shown.cast}  ${shown.dateText}`,
    );
    sameLines(shown.rest, want.rest, `${timeZone}: the reading is the one cast in Shanghai`);
    check((await tab.evaluate(clockNote)) === '', `${timeZone}: a link says nothing of the local clocks`);

    const typed = await tab.nextShown();
    await tab.evaluate(castInFields(at.slice(0, 16)));
    check((await typed.state) === 'cast', `${timeZone}: ${at.slice(0, 16)} typed in the fields casts`);
    const note = await tab.evaluate(clockNote);
    check(
      note === `本地时区的时钟跳过了“${at}”这一钟点（时钟在此向前拨），仍按所写的日期和钟点起卦。`,
      `${timeZone}: and the page says the local clocks skip it`,
      note,
    );
    check((await tab.evaluate(reportLines))[0].startsWith(want.cast), `${timeZone}: the same reading`);
    if (timeZone === 'America/New_York') await tab.screenshot(shot('page-skipped-time-390x844'));
    await tab.close();
    tabs.push(tab);
  }
  return tabs;
}

// Each entry of the history shows the reading it showed, the present moment's
// too, however much later Back is pressed; a reload of the bare address casts
// the present moment anew.
async function historyKeepsReadings(browsers) {
  if (!browsers.can('clockLater')) return skipped('the history two hours later: the clock of an open page cannot move');
  const nine = Date.UTC(2019, 0, 6, 1, 29, 55); // 09:29:55 in Shanghai, the double-hour 巳
  const tab = await browsers.newPage({
    width: 390,
    height: 844,
    mobile: true,
    locale: kLocale,
    timeZone: kTimeZone,
    clock: nine,
  });
  const firstLine = async () => (await tab.evaluate(reportLines))[0];
  check((await tab.open(page)) === 'cast', 'the present moment is cast');
  const present = await firstLine();
  check(present === '戊戌狗腊月初一 巳时  2019/1/6 09:29:55', 'at 09:29:55', present);
  let shown = await tab.nextShown();
  await tab.evaluate(castInFields('2020-05-23T10:00:30'));
  check((await shown.state) === 'cast' && (await firstLine()).startsWith('庚子鼠闰四初一'), 'the fields cast another');

  await tab.freezeClock(nine + 2 * 3600_000); // two hours on: 午
  shown = await tab.nextShown();
  await tab.evaluate('history.back()');
  check(
    (await shown.state) === 'cast' && (await firstLine()) === present,
    'two hours later, Back shows the reading that was shown',
    await firstLine(),
  );
  shown = await tab.nextShown();
  await tab.evaluate('history.forward()');
  check(
    (await shown.state) === 'cast' && (await firstLine()).startsWith('庚子鼠闰四初一'),
    'Forward shows the next one',
  );
  shown = await tab.nextShown();
  await tab.evaluate('history.back()');
  await shown.state;
  check(
    (await tab.reload()) === 'cast' && (await firstLine()) === '戊戌狗腊月初一 午时  2019/1/6 11:29:55',
    'a reload of the bare address casts the present moment',
    await firstLine(),
  );
  await tab.close();
  return tab;
}

// What the page writes, in which script and with which face.
const writing = `(() => {
  const figure = document.querySelector('#hexagrams figure');
  return {
    lang: document.documentElement.lang,
    first: document.querySelector('#report .line.date').firstChild.textContent,
    note: [...document.querySelectorAll('#report .line')].at(-1).textContent,
    notice: document.getElementById('notice').textContent,
    title: document.getElementById('report-title').textContent,
    hint: document.querySelector('#another .hint [data-text=hint]').textContent,
    judgement: figure ? figure.querySelector('.judgement').lastChild.textContent : '',
    pressed: [...document.querySelectorAll('#script-switch [aria-pressed=true]')].map((b) => b.id).join(),
    face: getComputedStyle(document.documentElement).fontFamily.split(',')[0].replace(/"/g, ''),
  };
})()`;

// What `tab` writes, once its hexagrams hold the classic's words.
async function writtenIn(tab) {
  await tab.classicWords();
  return tab.evaluate(writing);
}

// The browser's language chooses the script: Taiwan's and Hong Kong's
// traditional characters in their faces, simplified for the rest; the 简 / 繁
// switch shows the same reading in the other script without casting again, and
// is kept on the device; ?lang= chooses outright.
async function languages(browsers) {
  const simplified = {
    lang: 'zh-CN',
    first: '戊戌狗腊月初一 巳时',
    note: '注：①无问不起卦，否则测也不准!\u3000②本软件以时辰来起卦',
    notice: '纯属娱乐，请勿迷信！',
    title: '断语',
    hint: '分享的链接带着起卦的时刻，打开的人看到的是同一卦。',
    judgement: '贞，丈人吉，无咎。',
    pressed: 'simplified',
    face: 'Noto Sans CJK SC',
  };
  const taiwan = {
    lang: 'zh-TW',
    first: '戊戌狗臘月初一 巳時',
    note: '注：①無問不起卦，否則測也不準!\u3000②本軟體以時辰來起卦',
    notice: '純屬娛樂，請勿迷信！',
    title: '斷語',
    hint: '分享的連結帶著起卦的時刻，開啟的人看到的是同一卦。',
    judgement: '貞，丈人吉，無咎。',
    pressed: 'traditional',
    face: 'Noto Sans CJK TC',
  };
  const hongKong = {
    ...taiwan,
    lang: 'zh-HK',
    note: '注：①無問不起卦，否則測也不準!\u3000②本軟件以時辰來起卦',
    hint: '分享的連結帶着起卦的時刻，打開的人看到的是同一卦。',
    face: 'Noto Sans CJK HK',
  };
  const writesAs = (seen, want, what) => {
    const same = Object.entries(want).every(([key, value]) => seen[key] === value);
    check(same, what, `${JSON.stringify(seen)}\n  want: ${JSON.stringify(want)}`);
  };
  const nine = Date.UTC(2019, 0, 6, 1, 29, 55); // 09:29:55 in Shanghai
  // Where the clock cannot move, the switch is shown to cast nothing anew by the
  // same clock: the hour stays 巳.
  const later = browsers.can('clockLater');
  const hour = later ? ['午时', '午時'] : ['巳时', '巳時'];
  const tabs = [];
  // The switch's choice is kept for the page's origin: Taiwan's, which tries it, comes last.
  for (const [locale, want] of [
    ['zh-CN', simplified],
    ['zh-HK', hongKong],
    ['zh-MO', hongKong],
    ['en-US', simplified],
    ['zh-TW', taiwan],
  ]) {
    if (!browsers.hasLocale(locale)) {
      tabs.push(...skipped(`${locale}: the engine takes its languages from a locale the C library does not have`));
      continue;
    }
    const tab = await browsers.newPage({
      width: 390,
      height: 844,
      mobile: true,
      locale,
      timeZone: kTimeZone,
      clock: nine,
    });
    tabs.push(tab);
    check((await tab.open(page)) === 'cast', `${locale}: the present moment is cast`);
    writesAs(await writtenIn(tab), want, `${locale}: the page writes as ${want.lang}`);
    if (locale === 'zh-HK') await tab.screenshot(shot('page-zh-HK-390x844'));
    if (locale !== 'zh-TW') {
      await tab.close();
      continue;
    }
    // Two hours on, the switch shows the reading that was cast, in the other script.
    if (later) await tab.freezeClock(nine + 2 * 3600_000);
    let shown = await tab.nextShown();
    await tab.click('#simplified');
    check((await shown.state) === 'cast', 'the switch to 简 shows the reading');
    writesAs(await writtenIn(tab), simplified, '简: the same reading in simplified characters, not cast again');
    check((await tab.reload()) === 'cast', 'a reload casts');
    const kept = await writtenIn(tab);
    check(
      kept.lang === 'zh-CN' && kept.first.startsWith(`戊戌狗腊月初一 ${hour[0]}`),
      "the choice of 简 is kept on the device over the browser's language",
      JSON.stringify(kept),
    );
    shown = await tab.nextShown();
    await tab.click('#traditional');
    check((await shown.state) === 'cast', 'the switch to 繁 shows the reading');
    const back = await writtenIn(tab);
    check(
      back.lang === 'zh-TW' && back.first.startsWith(`戊戌狗臘月初一 ${hour[1]}`),
      "繁: Taiwan's characters again",
      JSON.stringify(back),
    );
    // 简 then 繁 within a frame: the last tap holds.
    const tappedTwice = await tab.evaluate(`new Promise((resolve) => {
      document.getElementById('simplified').click();
      document.getElementById('traditional').click();
      requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => resolve({
        lang: document.documentElement.lang,
        pressed: document.querySelector('#script-switch [aria-pressed="true"]').id,
        first: document.querySelector('#report .line').textContent,
      }), 0)));
    })`);
    check(
      tappedTwice.lang === 'zh-TW' &&
        tappedTwice.pressed === 'traditional' &&
        tappedTwice.first.startsWith('戊戌狗臘月初一'),
      '简 then 繁 within a frame: the page stays in 繁, pressed',
      JSON.stringify(tappedTwice),
    );
    check((await tab.open(`${page}?lang=zh-HK&at=2019-01-06T09:29:55`)) === 'cast', '?lang=zh-HK is cast');
    writesAs(await writtenIn(tab), hongKong, "?lang=zh-HK chooses Hong Kong's characters");
    await tab.evaluate('localStorage.clear()');
    await tab.close();
  }
  return tabs;
}

const kPhone = { width: 390, height: 844, mobile: true, timeZone: kTimeZone };
const documentLanguage = 'document.documentElement.lang';
const languageNote = `(() => { const note = document.getElementById('language-note');
  return note.hidden ? '' : note.textContent; })()`;

// ?lang= takes any case, '_' for '-', the script or Macau, by the core's rule
// of tags; a tag the page does not know keeps the browser's choice, and the
// page says so once.
async function languageTags(browsers) {
  const cases = [
    ['zh-tw', 'zh-TW'],
    ['zh_TW', 'zh-TW'],
    ['zh-Hant', 'zh-TW'],
    ['zh-Hant-TW', 'zh-TW'],
    ['zh-MO', 'zh-HK'],
    ['ZH_hk', 'zh-HK'],
    ['zh-Hant-HK', 'zh-HK'],
    ['zh-Hans', 'zh-CN'],
    ['zh-SG', 'zh-CN'],
    ['zh', 'zh-CN'],
  ];
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-TW' });
  for (const [tag, want] of cases) {
    check(
      (await tab.open(`${page}?at=2019-01-06T09:29:55&lang=${encodeURIComponent(tag)}`)) === 'cast',
      `?lang=${tag} is cast`,
    );
    const seen = { lang: await tab.evaluate(documentLanguage), note: await tab.evaluate(languageNote) };
    check(seen.lang === want && seen.note === '', `?lang=${tag} writes as ${want}`, JSON.stringify(seen));
  }
  await tab.evaluate('localStorage.clear()');
  check((await tab.open(`${page}?at=2019-01-06T09:29:55&lang=fr`)) === 'cast', '?lang=fr is cast');
  const unknown = { lang: await tab.evaluate(documentLanguage), note: await tab.evaluate(languageNote) };
  check(
    unknown.lang === 'zh-TW' && /[“「]fr[”」]/.test(unknown.note),
    "?lang=fr keeps the browser's language, Taiwan's, and says it does not know fr",
    JSON.stringify(unknown),
  );
  const shown = await tab.nextShown();
  await tab.evaluate(castInFields('2020-05-23T10:00:30'));
  await shown.state;
  check((await tab.evaluate(languageNote)) === '', 'and says so once: not after the next cast');
  await tab.close();
  return tab;
}

// The report's lines, which the page lays out by their kinds, are tovrel-cli's
// in each language.
async function reportInEachLanguage(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  const at = '2034-01-01T23:10:00';
  for (const language of ['zh-CN', 'zh-TW', 'zh-HK']) {
    check((await tab.open(`${page}?at=${at}&lang=${language}`)) === 'cast', `${language}: ${at} is cast`);
    const shown = splitDateLine(await tab.evaluate(reportLines));
    const want = splitDateLine(linesOf(cliOutput(['--lang', language, '--at', at])));
    check(shown.cast === want.cast, `${language}: the first line is tovrel-cli's: ${want.cast}`, shown.cast);
    sameLines(shown.rest, want.rest, `${language}: the other lines are tovrel-cli --lang ${language}'s`);
    sameLines(
      await tab.evaluate(stepLines),
      linesOf(cliOutput(['--lang', language, '--steps', '--at', at])).slice(want.rest.length + 2),
      `${language}: the steps are tovrel-cli --steps'`,
    );
  }
  await tab.evaluate('localStorage.clear()');
  await tab.close();
  return tab;
}

// Back and Forward show each reading in the language it was shown in, which
// the address names where it names one.
async function backMatchesTheAddress(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  const seen = async () => ({
    search: await tab.evaluate('location.search'),
    lang: await tab.evaluate(documentLanguage),
    first: (await tab.evaluate(reportLines))[0],
  });
  const step = async (action) => {
    const shown = await tab.nextShown();
    await action();
    await shown.state;
    return seen();
  };
  await tab.open(`${page}?at=2019-01-06T09:29:55&lang=zh-TW`);
  const cast = await step(() => tab.evaluate(castInFields('2020-05-23T10:00:30')));
  check(
    cast.search === '?at=2020-05-23T10:00:30&lang=zh-TW' && cast.lang === 'zh-TW',
    "a cast in place keeps the address's language",
    JSON.stringify(cast),
  );
  const simplified = await step(() => tab.click('#simplified'));
  check(
    simplified.search === '?at=2020-05-23T10:00:30&lang=zh-CN' && simplified.lang === 'zh-CN',
    '简 names its language in the address',
    JSON.stringify(simplified),
  );
  const back = await step(() => tab.evaluate('history.back()'));
  check(
    back.search.endsWith('lang=zh-TW') && back.lang === 'zh-TW' && back.first.startsWith('戊戌狗臘月初一 巳時'),
    "Back shows the reading before in Taiwan's characters, as its address says",
    JSON.stringify(back),
  );
  const forward = await step(() => tab.evaluate('history.forward()'));
  check(
    forward.search.endsWith('lang=zh-CN') && forward.lang === 'zh-CN' && forward.first.startsWith('庚子鼠闰四初一'),
    'Forward shows the next in simplified characters, as its address says',
    JSON.stringify(forward),
  );
  await tab.evaluate('localStorage.clear()');
  await tab.close();
  return tab;
}

// The line tapped stays when the script changes.
async function tappedLineStays(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  await tab.open(`${page}?at=2019-01-06T09:29:55`);
  await tab.classicWords();
  await tab.click('#hexagrams figure .line-choice[data-choice="2"]');
  const shown = await tab.nextShown();
  await tab.click('#traditional');
  await shown.state;
  const now = (await tab.evaluate(wordsShown))[0];
  check(
    now.lineLabel === '九二' && now.lineText === '在師中，吉，無咎，王三錫命。' && now.pressed.join() === '2',
    "a tapped line's words stay when 繁 shows the reading",
    JSON.stringify(now),
  );
  await tab.evaluate('localStorage.clear()');
  await tab.close();
  return tab;
}

// An address's moment is read as it is written: '+' is no space. An offset
// names the time's zone, whose wall-clock time is cast, and the page says so.
async function offsetsInTheAddress(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  const worked = '戊戌狗腊月初一 巳时  2019/1/6 09:29:55';
  for (const [written, offset] of [
    ['2019-01-06T09:29:55+08:00', '+08:00'],
    ['2019-01-06T09:29:55%2B08:00', '+08:00'],
    ['2019-01-06T09:29:55Z', '+00:00'],
    ['2019-01-06T09:29:55-05:00', '-05:00'],
  ]) {
    check((await tab.open(`${page}?at=${written}`)) === 'cast', `?at=${written} is cast`);
    const first = (await tab.evaluate(reportLines))[0];
    const note = await tab.evaluate(clockNote);
    check(
      first === worked && note === `地址中的时刻写明了时区 UTC${offset}：按那里的钟点“2019-01-06T09:29:55”起卦。`,
      `?at=${written}: that zone's wall-clock time, and the page says so`,
      `${first}\n${note}`,
    );
  }
  check((await tab.open(`${page}?at=2019-01-06+09:29`)) === 'fault', '?at=2019-01-06+09:29 is refused');
  const message = await tab.evaluate(`document.getElementById('message').textContent`);
  check(message.includes('“2019-01-06+09:29”'), 'and quoted as the address holds it', message);
  await tab.close();
  return tab;
}

// A question holding what an address must escape, an emoji and right-to-left text.
const kQuestion = '这笔 生意 & 能否#赚钱 100%？🎉 שלום';
const askFields = `(() => ({
  question: document.getElementById('question').value,
  numbers: document.getElementById('numbers').value,
  labels: ['question', 'numbers'].map((id) => document.querySelector('label[for=' + id + ']').textContent),
  placeholder: document.getElementById('question').placeholder,
}))()`;

// Ask, then cast: the question and the numbers in their fields cast at the
// moment the fields name; the address carries the request, which casts the
// same question and reading anywhere; Back and Forward show what was shown;
// bad numbers are named and nothing is cast.
async function askThenCast(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  check((await tab.open(`${page}?at=2025-06-01T12:10:00`)) === 'cast', 'a reading by the clock is cast');
  const fields = await tab.evaluate(askFields);
  check(
    fields.labels.join() === '所问,报数' &&
      fields.placeholder === '这笔生意能否赚钱？' &&
      fields.question === '' &&
      fields.numbers === '',
    'the fields 所问 and 报数 stand above the reading, empty',
    JSON.stringify(fields),
  );
  let shown = await tab.nextShown();
  await tab.evaluate(`(() => {
    document.getElementById('question').value = ${JSON.stringify(kQuestion)};
    document.getElementById('numbers').value = '3，8';
  })()`);
  await tab.evaluate(castInFields('2025-06-01T12:10:00'));
  check((await shown.state) === 'cast', 'the question and the numbers cast');
  const lines = await tab.evaluate(reportLines);
  const want = linesOf(cliOutput(['--numbers', '3,8', '--question', kQuestion, '--at', '2025-06-01 12:10']));
  check(
    lines[0] === `所问：${kQuestion}` && lines[1] === '',
    'the question shows above the report, as text',
    lines.slice(0, 2).join('\n'),
  );
  check(
    splitDateLine(lines.slice(2)).cast === splitDateLine(want.slice(2)).cast,
    "the date line is tovrel-cli's",
    lines[2],
  );
  sameLines(lines.slice(3), want.slice(3), "the reading is tovrel-cli --numbers 3,8's, its note too");
  const steps = await tab.evaluate(stepLines);
  check(
    steps[0] === '报数 3、8：上卦 离（3），下卦 坤（8）；3 + 8 + 时 午 7 = 18，18 除以 6 余 0，动爻 第 6 爻',
    'the steps say how the numbers cast',
    steps[0],
  );
  // The question stays off the address (the browser's own Share sends it)
  // until the asker chooses to share it; the entry of the history keeps it.
  const addressNow = `Object.fromEntries(new URLSearchParams(location.search))`;
  const kept = await tab.evaluate(addressNow);
  check(
    kept.at === '2025-06-01T12:10:00' &&
      kept.n === '3,8' &&
      kept.q === undefined &&
      (await tab.evaluate('history.state.q')) === kQuestion,
    'the address carries the moment and the numbers, the history the question',
    JSON.stringify(kept),
  );
  check(
    (await tab.reload()) === 'cast' &&
      (await tab.evaluate(reportLines))[0] === `所问：${kQuestion}` &&
      (await tab.evaluate(askFields)).question === kQuestion,
    'a reload keeps the question',
  );
  await tab.evaluate(`document.getElementById('share-question').click()`);
  const search = await tab.evaluate('location.search');
  const asked = await tab.evaluate(addressNow);
  check(
    asked.at === '2025-06-01T12:10:00' && asked.n === '3,8' && asked.q === kQuestion,
    'chosen to share, the address carries the question too',
    search,
  );
  await tab.evaluate('scrollTo(0, 0)');
  await tab.screenshot(shot('page-numbers-390x844'));

  // The link casts the same question and reading anywhere.
  const other = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  check((await other.open(`${page}${search}`)) === 'cast', 'the link casts');
  sameLines(await other.evaluate(reportLines), lines, 'the same question and reading');
  check((await other.evaluate(askFields)).question === kQuestion, 'and its fields hold the question');
  await other.close();

  shown = await tab.nextShown();
  await tab.evaluate('history.back()');
  check(
    (await shown.state) === 'cast' &&
      (await tab.evaluate(reportLines))[0].startsWith('乙巳蛇五月初六 午时') &&
      (await tab.evaluate(askFields)).question === '',
    'Back shows the reading by the clock, with no question',
  );
  shown = await tab.nextShown();
  await tab.evaluate('history.forward()');
  check(
    (await shown.state) === 'cast' && (await tab.evaluate(reportLines))[0] === `所问：${kQuestion}`,
    "Forward shows the numbers' reading and its question again",
  );

  // Numbers that cannot be cast are named, and nothing is cast.
  for (const [numbers, says] of [
    ['0', '报数不能是 0'],
    ['3.5', '报数不带小数点'],
    ['1 2 3', '最多报两个数'],
    ['3a', '“\u2068a\u2069”不是数字'],
  ]) {
    await tab.evaluate(`document.getElementById('numbers').value = ${JSON.stringify(numbers)}`);
    await tab.evaluate(`document.getElementById('ask-form').requestSubmit()`);
    const message = await tab.evaluate(`(() => { const m = document.getElementById('ask-message');
      return m.hidden ? '' : m.textContent; })()`);
    check(
      message.startsWith(says) &&
        (await tab.evaluate('location.search')) === search &&
        (await tab.evaluate(reportLines))[0] === `所问：${kQuestion}`,
      `报数 ${numbers}: the page says ${says}, and casts nothing`,
      message,
    );
  }
  // The field counts what a reader sees as one character: 100 thumbs with
  // their skin tone (200 code points) are a question, 101 characters are not.
  const typed = async (question) => {
    await tab.evaluate(`(() => {
      document.getElementById('numbers').value = '3，8';
      document.getElementById('question').value = ${JSON.stringify(question)};
      document.getElementById('ask-form').requestSubmit();
    })()`);
    return tab.evaluate(`(() => { const m = document.getElementById('ask-message');
      return m.hidden ? '' : m.textContent; })()`);
  };
  const tooLong = await typed('问'.repeat(101));
  check(
    tooLong === '所问最多 100 个字。' && (await tab.evaluate(reportLines))[0] === `所问：${kQuestion}`,
    'a question of 101 characters is refused as over 100, and nothing is cast',
    tooLong,
  );
  const thumbs = '👍🏽'.repeat(100);
  shown = await tab.nextShown();
  const accepted = await typed(thumbs);
  check(
    accepted === '' && (await shown.state) === 'cast' && (await tab.evaluate(reportLines))[0] === `所问：${thumbs}`,
    'a question of 100 thumbs with their skin tone is cast',
    accepted,
  );
  check(
    (await tab.open(`${page}?at=2025-06-01T12:10:00&n=3.5`)) === 'fault' &&
      (await tab.evaluate(`document.getElementById('message').textContent`)).startsWith('报数不带小数点'),
    'a link with numbers that cannot be cast says why',
  );
  await tab.close();
  return tab;
}

// The matter asked: an address's m= reads the reading for it as tovrel-cli
// --matter does, under its heading; the chooser reads another, which the
// address then names and Back and Forward show again; the 繁 switch writes
// the book's words in traditional characters; a name the page does not know
// is said, and money read; money's address names no matter.
async function matterAsked(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  const at = '2019-01-06T09:29:55';
  const heading = `({ subtitle: document.getElementById('subtitle').textContent, title: document.title,
    chosen: document.getElementById('matter').value })`;
  const sameAsCli = async (args, what) => {
    const lines = await tab.evaluate(reportLines);
    const want = linesOf(cliOutput([...args, '--at', at.replace('T', ' ')]));
    check(lines[0] === want[0] && lines[1] === '', `${what}: the heading`, lines[0]);
    check(splitDateLine(lines.slice(2)).cast === splitDateLine(want.slice(2)).cast, `${what}: the date`, lines[2]);
    sameLines(lines.slice(3), want.slice(3), `${what}: the reading is tovrel-cli ${args.join(' ')}'s`);
  };
  check((await tab.open(`${page}?at=${at}&m=illness`)) === 'cast', 'm=illness casts');
  await sameAsCli(['--matter', 'illness'], 'm=illness');
  const illness = await tab.evaluate(heading);
  check(
    illness.subtitle === '梅花易数 · 疾病占' &&
      illness.title === 'Tovrel · 梅花易数疾病占' &&
      illness.chosen === 'illness',
    'the heading, the title and the chooser name 疾病',
    JSON.stringify(illness),
  );
  const steps = await tab.evaluate(stepLines);
  check(
    steps.slice(-2).join('|') === '时令：腊月，月建丑，土旺；体 坎水衰|疾病占：体卦宜旺不宜衰，体宜逢生，不宜见克。',
    "the steps end with the season and the book's advice",
    steps.slice(-2).join('|'),
  );

  let shown = await tab.nextShown();
  await tab.evaluate(`document.getElementById('matter').value = 'weather'`);
  await tab.evaluate(castInFields(at));
  check((await shown.state) === 'cast', 'the chooser reads the weather');
  await sameAsCli(['--matter', 'weather'], '天时');
  const weather = await tab.evaluate(`({ search: location.search,
    roles: [...document.querySelectorAll('#hexagrams figure .role')].map((role) => role.textContent) })`);
  check(
    new URLSearchParams(weather.search).get('m') === 'weather' &&
      weather.roles.join() === '坤土,坎水,坤土,震木,艮土,坎水',
    'the address names the weather, and its figures no body and use',
    JSON.stringify(weather),
  );
  shown = await tab.nextShown();
  await tab.evaluate('history.back()');
  check(
    (await shown.state) === 'cast' &&
      (await tab.evaluate(reportLines))[0] === '疾病占' &&
      (await tab.evaluate(heading)).chosen === 'illness',
    'Back reads 疾病 again',
  );
  shown = await tab.nextShown();
  await tab.evaluate('history.forward()');
  check(
    (await shown.state) === 'cast' && (await tab.evaluate(reportLines))[0] === '天时占',
    'Forward reads the weather again',
  );
  shown = await tab.nextShown();
  await tab.click('#traditional');
  await shown.state;
  await sameAsCli(['--matter', 'weather', '--lang', 'zh-TW'], '繁');
  const traditional = await tab.evaluate(`[...document.querySelectorAll('#matter option')].map((o) => o.textContent)`);
  check(
    traditional.join() === '天時,人事,家宅,屋舍,婚姻,生產,飲食,求謀,求名,求財,交易,出行,行人,謁見,失物,疾病,官訟,墳墓',
    "the chooser's matters in traditional characters too",
    traditional.join(),
  );
  await tab.evaluate('localStorage.clear()');

  // Names as the core reads them, and one it does not.
  for (const [m, id] of [
    ['求名佔', 'fame'],
    ['天時', 'weather'],
    ['money', 'money'],
  ]) {
    check((await tab.open(`${page}?at=${at}&m=${encodeURIComponent(m)}`)) === 'cast', `m=${m} casts`);
    check((await tab.evaluate(heading)).chosen === id, `m=${m} reads ${id}`);
  }
  check(
    (await tab.evaluate(reportLines))[0].startsWith('戊戌狗腊月初一') &&
      (await tab.evaluate(heading)).subtitle === '梅花易数 · 问财',
    'm=money reads money as without it',
  );
  check((await tab.open(`${page}?at=${at}&m=love`)) === 'cast', 'm=love casts');
  const note = await tab.evaluate(`(() => { const n = document.getElementById('language-note');
    return n.hidden ? '' : n.textContent; })()`);
  check(
    note === '无法识别地址中的所问之事“love”，按求财起卦。' && (await tab.evaluate(heading)).chosen === 'money',
    'a matter the page does not know is said, and money read',
    note,
  );
  shown = await tab.nextShown();
  await tab.evaluate(castInFields(at));
  await shown.state;
  check(
    !new URLSearchParams(await tab.evaluate('location.search')).has('m'),
    "money's address names no matter",
    await tab.evaluate('location.search'),
  );
  await tab.close();
  return tab;
}

// Links as chat programs and adversaries write them, and awkward fields: a
// NUL or another control character is no digit, shown by its code point (as
// is a no-break space), never quoted to turn the page's words around; the
// punctuation a chat program ends a link with is dropped; a question keeps
// all its words and lines; numbers of white space alone are refused, as
// tovrel-cli refuses them.
async function awkwardRequests(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  const message = `(() => { const m = document.getElementById('message');
    return m.hidden ? '' : m.textContent; })()`;
  const at = 'at=2025-06-01T12:10:00';
  const cast38 = linesOf(cliOutput(['--numbers', '3,8', '--at', '2025-06-01 12:10']));
  const links = [
    ['n=3%008', 'U+0000（看不见的字符）不是数字：请用数字 0–9 报数'],
    ['n=%00', 'U+0000（看不见的字符）不是数字'],
    ['n=%E2%80%AE3,8', 'U+202E（看不见的字符）不是数字'],
    ['n=%E4%B8%89', '“\u2068三\u2069”不是数字：请用数字 0–9 报数，两个数之间用空格或逗号隔开。'],
    ['n=3%C2%A08', 'U+00A0（看不见的字符）不是数字'],
    ['n=3,8%E3%80%82', cast38],
    ['n=3,8.', cast38],
    ['n=3,8%EF%BC%8C', cast38],
    ['n=3,8%20', cast38],
  ];
  for (const [query, want] of links) {
    const state = await tab.open(`${page}?${at}&${query}`);
    if (typeof want === 'string') {
      const said = await tab.evaluate(message);
      check(state === 'fault' && said.startsWith(want), `?${query}: ${want}`, `${state} ${said}`);
    } else {
      const shown = splitDateLine(await tab.evaluate(reportLines));
      check(shown.cast === splitDateLine(want).cast, `?${query}: the date line is tovrel-cli's`, shown.cast);
      sameLines(shown.rest, splitDateLine(want).rest, `?${query} casts from 3 and 8`);
    }
  }
  check(
    (await tab.open(`${page}?${at}&q=abc%00def`)) === 'cast' && (await tab.evaluate(reportLines))[0] === '所问：abcdef',
    'a NUL in a question is dropped, and the rest kept',
    (await tab.evaluate(reportLines))[0],
  );
  check(
    (await tab.open(`${page}?${at}&q=${encodeURIComponent('第一行\n第二行')}`)) === 'cast',
    'a question of two lines casts',
  );
  const linked = (await tab.evaluate(reportLines))[0];
  const field = await tab.evaluate(
    `[document.getElementById('question').value, document.getElementById('question').rows]`,
  );
  check(field[0] === '第一行\n第二行' && field[1] === 2, 'its field holds both lines', JSON.stringify(field));
  const shown = await tab.nextShown();
  await tab.evaluate(`document.getElementById('ask-form').requestSubmit()`);
  check(
    (await shown.state) === 'cast' &&
      linked === '所问：第一行\n第二行' &&
      (await tab.evaluate(reportLines))[0] === linked,
    'cast again from the field, its lines stay apart',
    (await tab.evaluate(reportLines)).slice(0, 2).join('|'),
  );
  await tab.evaluate(`document.getElementById('numbers').value = ' \u3000 '`);
  await tab.evaluate(`document.getElementById('ask-form').requestSubmit()`);
  const said = await tab.evaluate(`document.getElementById('ask-message').textContent`);
  check(said.startsWith('报数里没有数'), 'numbers of white space alone are refused, not cast by the clock', said);
  await tab.close();
  return tab;
}

// The ask form casts the present moment with the numbers, by the clock's
// double-hour: 09:29:55 is 巳 (6).
async function numbersNow(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN', clock: Date.UTC(2019, 0, 6, 1, 29, 55) });
  check((await tab.open(page)) === 'cast', 'the present moment is cast');
  const shown = await tab.nextShown();
  await tab.evaluate(`(() => {
    document.getElementById('numbers').value = '５';
    document.getElementById('ask-form').requestSubmit();
  })()`);
  check((await shown.state) === 'cast', '报数 ５ casts now');
  const steps = await tab.evaluate(stepLines);
  check(
    steps[0] === '报数 5：上卦 巽（5），时 巳 6 为下卦 坎（6）；5 + 时 巳 6 = 11，11 除以 6 余 5，动爻 第 5 爻',
    'one number and the double-hour of now',
    steps[0],
  );
  check(
    (await tab.evaluate('location.search')) === '?n=5',
    'its address names the numbers',
    await tab.evaluate('location.search'),
  );
  await tab.close();
  return tab;
}

// Served, the core answers from its worker, later than the tap: cast again
// before it has answered, the later cast shows, and the history holds no
// entry for the earlier (Back shows the reading before both).
async function castTwice(browsers) {
  const tab = await browsers.newPage({ ...kPhone, locale: 'zh-CN' });
  check((await tab.open(`${origin}/index.html?n=5`)) === 'cast', 'served, ?n=5 is cast');
  const again = await tab.nextShown();
  await tab.evaluate(`(() => {
    const numbers = document.getElementById('numbers');
    const form = document.getElementById('ask-form');
    numbers.value = '1 2';
    form.dispatchEvent(new SubmitEvent('submit', { cancelable: true }));
    numbers.value = '3 8';
    form.dispatchEvent(new SubmitEvent('submit', { cancelable: true }));
  })()`);
  check((await again.state) === 'cast', 'cast twice at once: a reading shows');
  const later = {
    steps: (await tab.evaluate(stepLines))[0].split('：')[0],
    address: await tab.evaluate('location.search'),
  };
  const back = await tab.nextShown();
  await tab.evaluate('history.back()');
  await back.state;
  later.back = await tab.evaluate('location.search');
  check(
    later.steps === '报数 3、8' && later.address === '?n=3,8' && later.back === '?n=5',
    'cast twice before the first answer came: the second shows, and Back the reading before both',
    JSON.stringify(later),
  );
  await tab.close();
  return tab;
}

// Copying the report gives its lines as tovrel-cli prints them.
async function copyingTheReport(browsers) {
  const tab = await browsers.newPage({ ...kPhone, width: 320, height: 640, locale: 'zh-CN' });
  await tab.open(`${page}?at=2019-01-06T09:29:55`);
  const copied = await tab.evaluate(`(() => {
    const range = document.createRange();
    range.selectNodeContents(document.getElementById('report'));
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    return getSelection().toString();
  })()`);
  const want = cliLines('2019-01-06T09:29:55');
  const lines = copied.replace(/\n$/, '').split('\n');
  check(lines[0] === '戊戌狗腊月初一 巳时  2019/1/6 09:29:55', "the copy's first line is the date line", lines[0]);
  sameLines(lines.slice(1), want.slice(1), "the copied lines are tovrel-cli's, indents and empty lines too");
  await tab.close();
  return tab;
}

// Where the report's lines wrap on a narrow phone, a verdict's second line
// starts under its first character, not at the left edge, and the date and
// the time (with its AM or PM) stay together on one line.
const kReportLayout = `(() => {
  const rects = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return [...range.getClientRects()].filter((rect) => rect.width > 0);
  };
  const lines = (rectangles) => new Set(rectangles.map((rect) => Math.round(rect.top))).size;
  const verdicts = [...document.querySelectorAll('#report .indented')].map((line) => {
    const text = rects(line.querySelector('.text'));
    return { lines: lines(text), lefts: [...new Set(text.map((rect) => Math.round(rect.left)))],
             edge: Math.round(line.getBoundingClientRect().left) };
  });
  const dateTime = document.querySelector('#report .date-time');
  return { verdicts, dateTime: dateTime.textContent, dateTimeLines: lines(rects(dateTime)) };
})()`;

async function reportLayout(browsers) {
  const tabs = [];
  for (const locale of ['zh-CN', 'en-US']) {
    const tab = await browsers.newPage({ width: 320, height: 640, mobile: true, locale, timeZone: kTimeZone });
    tabs.push(tab);
    check((await tab.open(`${page}?at=2019-01-06T01:10:00`)) === 'cast', `${locale}, 320 px: 丑时 with 体生用 is cast`);
    const seen = await tab.evaluate(kReportLayout);
    const wrapped = seen.verdicts.filter((verdict) => verdict.lines > 1);
    check(
      wrapped.length > 0 &&
        wrapped.every((verdict) => verdict.lefts.length === 1 && verdict.lefts[0] > verdict.edge + 8),
      `${locale}, 320 px: a verdict that wraps goes on under its first character`,
      JSON.stringify(seen.verdicts),
    );
    check(seen.dateTimeLines === 1, `${locale}, 320 px: "${seen.dateTime}" stays on one line`, JSON.stringify(seen));
    if (locale === 'en-US') await tab.screenshot(shot('page-en-US-320x640'));
    await tab.close();
  }
  return tabs;
}

// The bytes of every file a visit from the web may fetch, its icons too: not
// the compressed copies of the files, nor the page's script for disk
// (page-disk.js).
function pageSize(folder = siteDir) {
  return readdirSync(folder, { withFileTypes: true }).reduce((sum, entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return sum + pageSize(file);
    return sum + (/\.(gz|br)$|^page-disk\.js$/.test(entry.name) ? 0 : statSync(file).size);
  }, 0);
}

const browsers = await Browsers.of(engine, executable);
const server = await StaticServer.start(siteDir);
const origin = server.origin;
const tabs = [];
try {
  for (const site of [page, `${origin}/index.html`]) {
    for (const timeZone of [kTimeZone, 'America/New_York']) tabs.push(await workedExample(browsers, site, timeZone));
  }
  tabs.push(await heldOutTable(browsers));
  tabs.push(...(await presentMoment(browsers)));
  tabs.push(await badAddresses(browsers));
  tabs.push(await momentField(browsers));
  tabs.push(...(await skippedWallClockTimes(browsers)));
  tabs.push(...[await historyKeepsReadings(browsers)].flat());
  tabs.push(...(await languages(browsers)));
  tabs.push(await languageTags(browsers));
  tabs.push(await reportInEachLanguage(browsers));
  tabs.push(await backMatchesTheAddress(browsers));
  tabs.push(await tappedLineStays(browsers));
  tabs.push(await offsetsInTheAddress(browsers));
  tabs.push(await copyingTheReport(browsers));
  tabs.push(await askThenCast(browsers));
  tabs.push(await matterAsked(browsers));
  tabs.push(await numbersNow(browsers));
  tabs.push(await castTwice(browsers));
  tabs.push(await awkwardRequests(browsers));
  tabs.push(...(await reportLayout(browsers)));
} finally {
  await browsers.close();
  await server.stop();
}

const problems = tabs.flatMap((tab) => tab.problems);
check(
  !problems.some((problem) => problem.includes('securitypolicyviolation')),
  'nothing broke the content security policy',
  problems.join('\n'),
);
check(problems.length === 0, 'nothing was logged as an error or a warning', problems.join('\n'));
const own = [`${pathToFileURL(siteDir).href}/`, `${origin}/`];
const foreign = tabs
  .flatMap((tab) => tab.requests)
  .filter(
    (url) => !url.startsWith('data:') && !url.startsWith('blob:') && !own.some((prefix) => url.startsWith(prefix)),
  );
check(foreign.length === 0, "nothing was fetched but the page's own files", foreign.join('\n'));
const size = pageSize();
check(size < kPageBudgetBytes, `the page is ${size} bytes, under ${kPageBudgetBytes}`);

finishChecks();
