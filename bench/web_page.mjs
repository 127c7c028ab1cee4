// The web page's figures: the bytes of its files, as the service worker keeps
// them for offline use (uncompressed; not the compressed copies, nor the
// core's copy for a page opened from disk); then, in headless Chromium, the
// page served over HTTP as a web host serves it (tests/web/static_server.mjs:
// each file's brotli or gzip copy where the browser takes one):
// - the bytes a first visit fetches before the report shows (the files'
//   bodies as sent, Resource Timing), and which files: gzipped, and brotli's;
// - the time from the start of loading to the report shown, in a new tab,
//   the median of `loads` loads, with the time to DOMContentLoaded beside it;
// - on a phone's CPU (4× slower), the longest task of the page's thread from
//   the start of loading to the report shown, the median of 5 loads; and in
//   the same loads the longest from the report shown until the page's later
//   part has come and done its first work (the classic's words shown, the
//   journal opened, the picture readied, what lies below the screen laid
//   out);
// - on that CPU, 保存图片 for the worked example with its link and QR code
//   (the page at a public address, through the test server as a proxy): the
//   time from the finger's press to the PNG file, once the page has readied
//   the picture while the user reads and the button has been scrolled into
//   sight, the page at rest, and the longest task in that time; the median
//   of 5;
// - on that CPU, each tap's latency (the Event Timing API's duration of the
//   interaction, from the press to the next paint, as INP counts it): 起卦
//   with a question, numbers and a matter, 繁, 简, a line of the primary
//   whose words do not show tapped for them, 记下这一卦; each on the page at
//   rest after the tap before; the median of 5 pages;
// - on that CPU, with 1,000 entries kept in 我的卦: the longest task from the
//   report until the journal is drawn, and a key typed into 按所问查找 (the
//   field focused, the page at rest) answered; the median of 5 pages.
//
// node web_page.mjs SITE_DIR CHROMIUM [LOADS]

import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';

import { Browser } from '../tests/web/chromium.mjs';
import { importedFile, kPublicHost } from '../tests/web/driving.mjs';
import { StaticServer } from '../tests/web/static_server.mjs';

const [siteDir, chromium, loadsArgument = '10'] = process.argv.slice(2);
const loads = Number(loadsArgument);
const kQuery = '?at=2019-01-06T09:29:55';
const kPhone = { width: 390, height: 844, mobile: true, locale: 'zh-CN' };

// The page's long tasks (over 50 ms, as the browser reports them), kept from
// its first moment, and a promise of its picture readied.
const kWatch = `window.tovrelLongTasks = [];
new PerformanceObserver((list) => window.tovrelLongTasks.push(...list.getEntries()))
  .observe({ type: 'longtask', buffered: true });
window.tovrelPrepared = new Promise((resolve) => {
  const observer = new PerformanceObserver(() => {
    if (performance.getEntriesByName('tovrel-picture-prepared').length === 0) return;
    observer.disconnect();
    resolve();
  });
  observer.observe({ type: 'mark', buffered: true });
});`;

// What the page fetched before its report showed: each file's path and its body's bytes as sent.
const kFetchedBeforeReport = `(() => {
  const shown = performance.getEntriesByName('tovrel-shown')[0].startTime;
  const [navigation] = performance.getEntriesByType('navigation');
  const files = [navigation, ...performance.getEntriesByType('resource').filter((entry) => entry.startTime < shown)];
  return files.map((entry) => [new URL(entry.name).pathname, entry.encodedBodySize]);
})()`;

// The longest task that began before the report was shown; 0 where none was over 50 ms.
const kLongestBeforeReport = `(() => {
  const shown = performance.getEntriesByName('tovrel-shown')[0].startTime;
  return Math.max(0, ...window.tovrelLongTasks.filter((task) => task.startTime < shown).map((task) => task.duration));
})()`;

// The longest task from the report shown until the page's later part has done
// its first work; 0 where none was over 50 ms.
const kLongestAfterReport = `(async () => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  await window.tovrelPrepared;
  while (!document.documentElement.dataset.journal || document.getElementById('hexagrams').hasAttribute('aria-busy') ||
         performance.getEntriesByName('tovrel-below-laid-out').length === 0) {
    await frame();
  }
  await frame();  // the long tasks observed reach the list
  const shown = performance.getEntriesByName('tovrel-shown')[0].startTime;
  return Math.max(0, ...window.tovrelLongTasks.filter((task) => task.startTime >= shown).map((task) => task.duration));
})()`;

// Once the page is at rest: the browser has given it an idle period of its
// full length (50 ms), the drawing and the layout ahead that follow a tap all
// done, as when a reader looks at what the last tap showed before the next.
const kAtRest = `new Promise((resolve) => {
  const look = () => requestIdleCallback((deadline) => (deadline.timeRemaining() >= 45 ? resolve() : look()));
  look();
})`;

// Watches the page's interactions: window.tovrelWatch() waits for the page at
// rest and marks the moment before a tap, and window.tovrelLatency() gives
// the longest interaction that began after it, in ms (the Event Timing API's
// duration, which holds the press, its handling and the next paint; a tap
// that changes nothing on the screen would last until whatever paints next).
const kWatchInteractions = `(window.tovrelEvents = [], new PerformanceObserver((list) =>
  window.tovrelEvents.push(...list.getEntries().filter((entry) => entry.interactionId > 0)))
  .observe({ type: 'event', durationThreshold: 16 }),
  window.tovrelWatch = async () => {
    await ${kAtRest};
    window.tovrelSince = performance.now();
  },
  window.tovrelLatency = async () => {
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50)));
    const tapped = window.tovrelEvents.filter((entry) => entry.startTime >= window.tovrelSince);
    window.tovrelEvents = [];
    return Math.max(0, ...tapped.map((entry) => entry.duration));
  }, 0)`;

// The latency of each tap the page answers, on `tab` once its later part has
// done its first work, each tap made on the page at rest: { tap: ms }.
async function tapLatencies(tab) {
  await tab.evaluate(kLongestAfterReport);
  await tab.evaluate(kWatchInteractions);
  const latencies = {};
  const tapped = async (name, act) => {
    await tab.evaluate('window.tovrelWatch()');
    await act();
    latencies[name] = await tab.evaluate('window.tovrelLatency()');
  };
  const shownAfter = async (selector) => {
    const shown = await tab.nextShown();
    await tab.click(selector);
    await shown.state;
  };
  await tab.evaluate(`(() => {
    document.getElementById('question').value = '这笔生意能否赚钱？';
    document.getElementById('numbers').value = '3 8';
    document.getElementById('matter').value = 'illness';
  })()`);
  await tapped('cast', () => shownAfter('#ask-cast'));
  await tapped('traditional', () => shownAfter('#traditional'));
  await tapped('simplified', () => shownAfter('#simplified'));
  await tapped('line', () => tab.click('#hexagrams figure .line-choice[aria-pressed="false"]'));
  await tapped('keep', () => tab.click('#keep'));
  return latencies;
}

// Keeps 1,000 readings in 我的卦 through the page on `tab`: one kept with
// 记下这一卦, exported, and imported again as a thousand.
async function keepAThousand(tab) {
  await tab.evaluate(kLongestAfterReport);
  await tab.click('#keep');
  await tab.evaluate(`new Promise((resolve) => {
    const look = () => (document.querySelectorAll('#journal-entries .entry').length > 0 ? resolve() : setTimeout(look, 20));
    look();
  })`);
  const journal = JSON.parse(
    await tab.evaluate(`new Promise((resolve) => {
      const create = URL.createObjectURL;
      URL.createObjectURL = (file) => {
        URL.createObjectURL = create;
        file.text().then(resolve);
        return create(file);
      };
      document.getElementById('export-json').click();
    })`),
  );
  const [entry] = journal.entries;
  journal.entries = Array.from({ length: 1000 }, (_, i) => ({
    ...entry,
    id: `bench-${i}`,
    kept: entry.kept - i * 60_000,
  }));
  await tab.evaluate(
    importedFile(`new File([${JSON.stringify(JSON.stringify(journal))}], 'bench.json', { type: 'application/json' })`),
  );
}

// With 1,000 entries kept: the longest task from the report until the journal
// is drawn, and the latency of a key typed into 按所问查找.
async function largeJournal(tab) {
  const opened = await tab.evaluate(kLongestAfterReport);
  await tab.evaluate(kWatchInteractions);
  await tab.evaluate(`document.getElementById('journal-search').focus()`);
  await tab.evaluate('window.tovrelWatch()');
  for (const type of ['keyDown', 'keyUp']) {
    await tab.send('Input.dispatchKeyEvent', {
      type,
      key: 'a',
      code: 'KeyA',
      text: type === 'keyDown' ? 'a' : undefined,
    });
  }
  return { opened, search: await tab.evaluate('window.tovrelLatency()') };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function opened(browser, url, settings = {}) {
  const tab = await browser.newPage({ ...kPhone, ...settings });
  const state = await tab.open(url);
  if (state !== 'cast') throw new Error(`${url}: the page showed ${state}`);
  return tab;
}

// The time from the finger's press on 保存图片 to the PNG file, and the
// longest task in that time (0: none over 50 ms).
async function pictureTime(tab) {
  await tab.evaluate('window.tovrelPrepared');
  // Scrolled to, as a finger scrolls to the button before it taps it, and the
  // page at rest.
  await tab.evaluate(`(document.getElementById('save-picture').scrollIntoView({ block: 'center' }), 0)`);
  await tab.evaluate(kAtRest);
  await tab.evaluate(`(() => {
    delete HTMLAnchorElement.prototype.download;  // shown alone, as in a chat app's browser: nothing downloaded
    window.tovrelMade = new Promise((resolve) => {
      const observer = new PerformanceObserver(() => {
        if (performance.getEntriesByName('tovrel-picture').length === 0) return;
        observer.disconnect();
        resolve();
      });
      observer.observe({ type: 'mark' });
    });
    document.getElementById('save-picture').addEventListener('pointerdown', () => {
      window.tovrelPressed = performance.now();
    }, { capture: true, once: true });
  })()`);
  await tab.click('#save-picture');
  return tab.evaluate(`window.tovrelMade.then(() => {
    const made = performance.getEntriesByName('tovrel-picture')[0].startTime;
    const tasks = window.tovrelLongTasks.filter((task) => task.startTime + task.duration > window.tovrelPressed &&
                                                          task.startTime < made);
    return { ms: made - window.tovrelPressed, longest: Math.max(0, ...tasks.map((task) => task.duration)) };
  })`);
}

const server = await StaticServer.start(siteDir);
const url = `${server.origin}/index.html${kQuery}`;
const browser = await Browser.launch(chromium, { proxy: server.origin });
const times = [];
const parsed = [];
const longest = [];
const longestAfter = [];
const pictures = [];
const taps = [];
const journals = [];
const fetched = {};
try {
  // A first visit in a browser of its own: nothing kept, no service worker yet.
  for (const encoding of ['gzip', 'br']) {
    const host = await StaticServer.start(siteDir, { encodings: [encoding] });
    const fresh = await Browser.launch(chromium);
    try {
      const tab = await opened(fresh, `${host.origin}/index.html${kQuery}`);
      fetched[encoding] = await tab.evaluate(kFetchedBeforeReport);
    } finally {
      await fresh.close();
      await host.stop();
    }
  }
  for (let i = 0; i <= loads; ++i) {
    const tab = await opened(browser, url);
    // The mark the page sets once the report is on it, from the start of the navigation.
    times.push(await tab.evaluate(`performance.getEntriesByName('tovrel-shown')[0].startTime`));
    parsed.push(await tab.evaluate(`performance.getEntriesByType('navigation')[0].domContentLoadedEventStart`));
    await tab.close();
  }
  for (let i = 0; i < 5; ++i) {
    const tab = await opened(browser, url, { cpuSlowdown: 4, scripts: [kWatch] });
    longest.push(await tab.evaluate(kLongestBeforeReport));
    longestAfter.push(await tab.evaluate(kLongestAfterReport));
    await tab.close();
  }
  for (let i = 0; i < 5; ++i) {
    const tab = await opened(browser, `http://${kPublicHost}/index.html${kQuery}`, {
      cpuSlowdown: 4,
      scripts: [kWatch],
    });
    pictures.push(await pictureTime(tab));
    await tab.close();
  }
  for (let i = 0; i < 5; ++i) {
    const tab = await opened(browser, url, { cpuSlowdown: 4, scripts: [kWatch] });
    taps.push(await tapLatencies(tab));
    await tab.evaluate('localStorage.clear()');
    await tab.close();
  }
  // Last: the journal stays in this browser's profile.
  const keeper = await opened(browser, url, { scripts: [kWatch] });
  await keepAThousand(keeper);
  await keeper.close();
  for (let i = 0; i < 5; ++i) {
    const tab = await opened(browser, url, { cpuSlowdown: 4, scripts: [kWatch] });
    journals.push(await largeJournal(tab));
    await tab.close();
  }
} finally {
  await browser.close();
  await server.stop();
}

const total = (files) => files.reduce((sum, [, bytes]) => sum + bytes, 0);
// Every file of the page with its size, its icons too.
function filesOf(folder, prefix = '') {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory()
      ? filesOf(path.join(folder, entry.name), `${prefix}${entry.name}/`)
      : [[`${prefix}${entry.name}`, statSync(path.join(folder, entry.name)).size]],
  );
}
const kept = filesOf(siteDir).filter(([file]) => !/[.](gz|br)$/.test(file) && file !== 'page-disk.js');
for (const [file, bytes] of kept) console.log(`file ${file} ${bytes} bytes`);
console.log(`SUMMARY web_page_bytes ${total(kept)}`);
for (const [file, bytes] of fetched.gzip) console.log(`before the report, gzipped: ${file} ${bytes} bytes`);
console.log(`SUMMARY web_bytes_before_report gzip ${total(fetched.gzip)} br ${total(fetched.br)}`);
const [first, ...rest] = times;
console.log(
  `loads ${rest.map((t) => t.toFixed(1)).join(' ')} ms; DOMContentLoaded ${parsed
    .slice(1)
    .map((t) => t.toFixed(1))
    .join(' ')} ms`,
);
console.log(
  `SUMMARY web_load_to_report_ms median ${median(rest).toFixed(1)} min ${Math.min(...rest).toFixed(1)} ` +
    `max ${Math.max(...rest).toFixed(1)} first ${first.toFixed(1)} dcl_median ${median(parsed.slice(1)).toFixed(1)}`,
);
console.log(`longest tasks at 4x slower CPU ${longest.map((t) => t.toFixed(0)).join(' ')} ms (0: none over 50 ms)`);
console.log(`SUMMARY web_longest_task_ms median ${median(longest).toFixed(0)}`);
console.log(
  `longest tasks after the report, its later part coming, ${longestAfter.map((t) => t.toFixed(0)).join(' ')} ms`,
);
console.log(`SUMMARY web_longest_task_after_report_ms median ${median(longestAfter).toFixed(0)}`);
console.log(
  `保存图片 at 4x slower CPU ${pictures.map(({ ms }) => ms.toFixed(0)).join(' ')} ms, longest tasks ` +
    `${pictures.map(({ longest: task }) => task.toFixed(0)).join(' ')} ms`,
);
console.log(
  `SUMMARY web_picture_ms median ${median(pictures.map(({ ms }) => ms)).toFixed(0)} ` +
    `longest_task ${Math.max(...pictures.map(({ longest: task }) => task)).toFixed(0)}`,
);
const tapNames = Object.keys(taps[0]);
for (const name of tapNames) {
  console.log(`tap ${name} at 4x slower CPU ${taps.map((tap) => tap[name].toFixed(0)).join(' ')} ms`);
}
console.log(
  `SUMMARY web_tap_latency_ms ${tapNames.map((name) => `${name} ${median(taps.map((tap) => tap[name])).toFixed(0)}`).join(' ')} ` +
    `longest ${Math.max(...tapNames.map((name) => median(taps.map((tap) => tap[name])))).toFixed(0)}`,
);
console.log(
  `1,000 entries kept, at 4x slower CPU: longest task until the journal is drawn ` +
    `${journals.map(({ opened: ms }) => ms.toFixed(0)).join(' ')} ms, a key in the search ` +
    `${journals.map(({ search }) => search.toFixed(0)).join(' ')} ms`,
);
console.log(
  `SUMMARY web_large_journal_ms opened ${median(journals.map(({ opened: ms }) => ms)).toFixed(0)} ` +
    `search ${median(journals.map(({ search }) => search)).toFixed(0)}`,
);
