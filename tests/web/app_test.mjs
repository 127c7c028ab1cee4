// The web page as a phone app, served over HTTP by a static server on
// 127.0.0.1, in one engine (engines.mjs): the page's message for every way the
// core can fail, dark mode with its contrast, large text on a narrow screen,
// offline use after one visit, a new build reaching a page already installed
// from a host that lets browsers cache its files, the rest of a site left to
// the site with the page at its root and in a subfolder, and the picture of a
// reading (保存图片) read back. In Chromium also what only its DevTools
// reach: what shows while the core loads and that nothing moves when it is
// ready (on a phone's CPU, the core's script held back), installability,
// sharing through the clipboard, and the ways a picture is handed over.
// Screenshots of a phone, light and dark, before and after the core is ready.
//
// node app_test.mjs ENGINE BROWSER SITE_DIR SCREENSHOT_DIR CMAKE WEB_SOURCE_DIR VERSION
// (CMake writes a changed build's service worker from WEB_SOURCE_DIR's template.)

import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { check, finishChecks, skipped } from './checks.mjs';
import { Deploys, kBuildMark, kControlled, kUpdateSettled, siteFiles } from './deploys.mjs';
import { kPublicHost } from './driving.mjs';
import { Browsers } from './engines.mjs';
import { StaticServer } from './static_server.mjs';

const [engine, executable, siteDir, screenshotDir, cmake, webSourceDir, version] = process.argv.slice(2);
const kLocale = 'zh-CN';
const kTimeZone = 'Asia/Shanghai';
const kPhone = { width: 390, height: 844, mobile: true, locale: kLocale, timeZone: kTimeZone };
const kWorkedExample = '戊戌狗腊月初一 巳时  2019/1/6 09:29:55';
const kLoadFailed = '本页无法运行';
const shot = (name) => path.join(screenshotDir, `${engine}-${name}.png`);

const firstLine = `document.querySelector('#report .line').textContent`;
const reportText = `document.getElementById('report').textContent`;
const afterTwoFrames = 'new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))';

// Adds up the page's layout shifts (those a user's input did not cause) from
// its first paint on, in window.tovrelShift.
const kShiftObserver = `window.tovrelShift = 0;
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.tovrelShift += entry.value;
}).observe({ type: 'layout-shift', buffered: true });`;

// What shows while the core is still on its way, then that nothing seen moves
// when it arrives: the core's WebAssembly is held back until the first look.
async function whileTheCoreLoads(browsers, origin, dark) {
  const scheme = dark ? 'dark' : 'light';
  if (!browsers.can('devtools')) return skipped(`${scheme}: the page while its core is held back (DevTools)`);
  const browser = await browsers.browserFor({ ...kPhone, dark });
  const tab = await browser.newPage({ ...kPhone, dark, cpuSlowdown: 4, scripts: [kShiftObserver] });
  // As on a first visit: every file from the server, none kept.
  await tab.send('Network.setBypassServiceWorker', { bypass: true });
  await tab.send('Network.setCacheDisabled', { cacheDisabled: true });
  await tab.send('Fetch.enable', { patterns: [{ urlPattern: '*tovrel-core.wasm*' }] });
  const held = browser.nextEvent('Fetch.requestPaused', tab.sessionId);
  await tab.send('Page.navigate', { url: `${origin}/index.html?at=2019-01-06T09:29:55` });
  const { requestId } = await held;
  await tab.evaluate(`new Promise((resolve) => {
    const parsed = () => document.readyState !== 'loading';
    if (parsed()) resolve(); else document.addEventListener('readystatechange', () => parsed() && resolve());
  })`);
  await tab.evaluate(afterTwoFrames);
  const before = await tab.evaluate(`({
    notice: document.getElementById('notice').textContent,
    loading: ${reportText},
    reportTop: document.getElementById('report').getBoundingClientRect().top,
    reportHeight: document.getElementById('report').getBoundingClientRect().height,
    lineHeight: parseFloat(getComputedStyle(document.getElementById('report')).lineHeight),
    hexagrams: getComputedStyle(document.getElementById('hexagram-section')).visibility,
    form: getComputedStyle(document.getElementById('another')).display,
  })`);
  check(before.notice === '纯属娱乐，请勿迷信！', `${scheme}: the notice shows before the core is ready`);
  check(before.loading.includes('正在起卦'), `${scheme}: the report's box says it is casting`, before.loading);
  check(
    before.reportHeight >= 16 * before.lineHeight,
    `${scheme}: and keeps the room of sixteen lines`,
    JSON.stringify(before),
  );
  check(before.hexagrams === 'hidden' && before.form === 'none', `${scheme}: what follows is not shown yet`);
  await tab.screenshot(shot(`app-loading-${scheme}-390x844`));

  const shown = await tab.nextShown();
  await tab.send('Fetch.continueRequest', { requestId });
  check((await shown.state) === 'cast', `${scheme}: the worked example is cast once the core is ready`);
  await tab.evaluate('document.fonts.ready');
  await tab.evaluate(afterTwoFrames);
  const after = await tab.evaluate(`({
    line: ${firstLine},
    reportTop: document.getElementById('report').getBoundingClientRect().top,
    shift: window.tovrelShift,
  })`);
  check(after.line === kWorkedExample, `${scheme}: the report is the worked example's`, after.line);
  check(after.reportTop === before.reportTop, `${scheme}: the report's box stays where it was`);
  check(after.shift < 0.01, `${scheme}: the layout shifts ${after.shift.toFixed(4)} in all, under 0.01`);
  console.log(`cumulative layout shift, ${scheme}, 4× slower CPU: ${after.shift.toFixed(4)}`);
  await tab.screenshot(shot(`app-${scheme}-390x844`));
  await tab.close();
  return tab;
}

// The page's folder with `script` run first in the core's worker, as a copy
// in a folder of its own (the worker's compressed copies gone, so that it is
// served as changed).
function siteWithCoreWorkerScript(script) {
  const folder = mkdtempSync(path.join(tmpdir(), 'tovrel-site-'));
  cpSync(siteDir, folder, { recursive: true });
  const worker = path.join(folder, 'core-worker.js');
  writeFileSync(worker, `${script}\n${readFileSync(worker, 'utf8')}`);
  for (const suffix of ['.br', '.gz']) rmSync(worker + suffix);
  return folder;
}

// Every way the core can fail shows the page's own message, and says so in
// data-state: what fails in the page's thread (made to fail by a script run
// before the page's own) and what fails in the core's worker (by a script at
// the head of the worker's).
async function coreFailures(browsers, origin) {
  // What failed, where, the script that makes it fail, and the reason the page gives.
  const cases = [
    ['no WebAssembly', 'page', 'delete globalThis.WebAssembly;', '此浏览器不支持 WebAssembly'],
    [
      'the core not fetched',
      'page',
      'window.fetch = () => Promise.reject(new TypeError("Failed to fetch"));',
      '页面的文件不全',
    ],
    [
      'WebAssembly refused',
      'worker',
      'WebAssembly.instantiate = WebAssembly.instantiateStreaming = () => Promise.reject(new Error("refused"));',
      '页面的文件不全',
    ],
    [
      'an answer that does not parse',
      'worker',
      'JSON.parse = () => { throw new SyntaxError("garbled"); };',
      '起卦的程序没有给出结果',
    ],
  ];
  const tabs = [];
  for (const [what, where, script, reason] of cases) {
    if (where === 'page' && !browsers.can('scripts')) {
      skipped(`${what}: no script can run before the page's own`);
      continue;
    }
    const folder = where === 'worker' ? siteWithCoreWorkerScript(script) : null;
    const server = folder ? await StaticServer.start(folder) : null;
    try {
      const tab = await browsers.newPage({ ...kPhone, scripts: where === 'page' ? [script] : [] });
      check(
        (await tab.open(`${server ? server.origin : origin}/index.html?at=2019-01-06T09:29:55`)) === 'error',
        `${what}: the page says it failed`,
      );
      const shown = await tab.evaluate(`({
        message: document.getElementById('message').hidden ? '' : document.getElementById('message').textContent,
        report: document.getElementById('report-section').hidden,
        form: getComputedStyle(document.getElementById('another')).display,
      })`);
      check(
        shown.message.startsWith(kLoadFailed) &&
          shown.message.includes(reason) &&
          shown.report &&
          shown.form === 'none',
        `${what}: its message alone shows, and says ${reason}`,
        JSON.stringify(shown),
      );
      await tab.close();
      tabs.push(tab);
    } finally {
      if (server) await server.stop();
      if (folder) rmSync(folder, { recursive: true });
    }
  }
  return tabs;
}

// A host that sends the core's WebAssembly as another type than
// application/wasm: the core's worker starts it from its bytes, and the page says nothing.
async function otherCoreType(browsers) {
  const server = await StaticServer.start(siteDir, { types: { '.wasm': 'application/octet-stream' } });
  try {
    const tab = await browsers.newPage(kPhone);
    check(
      (await tab.open(`${server.origin}/index.html?at=2019-01-06T09:29:55`)) === 'cast',
      'the core sent as application/octet-stream: the page casts all the same',
    );
    await tab.close();
    return tab;
  } finally {
    await server.stop();
  }
}

// Installable: Chromium finds nothing missing, and the manifest's icons are there.
async function installable(browsers, origin) {
  if (!browsers.can('devtools')) return skipped('installability (DevTools)');
  const tab = await browsers.newPage(kPhone);
  check((await tab.open(`${origin}/`)) === 'cast', "the page casts at its folder's address");
  await tab.evaluate(`navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller || new Promise(
    (resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true })))`);
  const { installabilityErrors } = await tab.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'Chromium can install it', JSON.stringify(installabilityErrors));
  const { url, errors, data } = await tab.send('Page.getAppManifest');
  check(url === `${origin}/tovrel.webmanifest` && errors.length === 0, 'its manifest parses', JSON.stringify(errors));
  const manifest = JSON.parse(data);
  check(
    manifest.name === '梅花易数问财 · Tovrel' &&
      manifest.display === 'standalone' &&
      manifest.start_url === './' &&
      manifest.scope === './',
    'and names the app, standalone, from its own folder',
  );
  for (const icon of manifest.icons) {
    const size = await tab.evaluate(`fetch(${JSON.stringify(icon.src)}).then((r) => r.blob()).then(createImageBitmap)
      .then((image) => image.width + 'x' + image.height)`);
    check(size === icon.sizes, `the ${icon.purpose} icon ${icon.src} is ${icon.sizes}`, size);
  }
  check(
    manifest.icons.some((icon) => icon.purpose === 'maskable'),
    'one icon is maskable',
  );
  await tab.close();
  return tab;
}

// The link a reading is shared by casts the same reading, for the present
// moment too, from a public web host (reached through `origin` as a proxy).
async function sharing(browsers, origin) {
  if (!browsers.can('devtools')) return skipped('sharing through the clipboard (DevTools grants the permission)');
  const phone = { ...kPhone, proxy: origin };
  const site = `http://${kPublicHost}`;
  const browser = await browsers.browserFor(phone);
  await browser.send('Browser.grantPermissions', {
    origin: site,
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
  });
  const now = await browser.newPage({ ...phone, clock: Date.UTC(2019, 0, 6, 1, 29, 55) });
  check((await now.open(`${site}/index.html`)) === 'cast', 'the present moment is cast');
  const lines = await now.evaluate(reportText);
  await now.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  await now.click('#share');
  const status = await now.evaluate(`new Promise((resolve) => {
    const status = document.getElementById('share-status');
    const look = () => (status.textContent ? resolve(status.textContent) : setTimeout(look, 20));
    look();
  })`);
  const link = `${site}/index.html?at=2019-01-06T09:29:55`;
  check(status === `链接已复制：${link}`, 'Sharing copies the link and says so, its colons as they are', status);
  check((await now.evaluate('navigator.clipboard.readText()')) === link, 'the clipboard holds the link to the second');
  await now.close();

  const opened = await browser.newPage(phone);
  check((await opened.open(link)) === 'cast', 'the shared link casts');
  check((await opened.evaluate(reportText)) === lines, 'the same reading');
  await opened.close();
  return [now, opened];
}

// After one visit the page, a shared link and the field work with the network
// gone: the server stopped, and the pages taken off the network where the
// engine can.
async function offline(browsers) {
  const server = await StaticServer.start(siteDir);
  const origin = server.origin;
  const tab = await browsers.newPage(kPhone);
  check((await tab.open(`${origin}/index.html?at=2019-01-06T09:29:55`)) === 'cast', 'the first visit casts');
  check(await tab.evaluate(kControlled), 'and leaves a service worker in control');
  await server.stop();
  if (browsers.can('offline')) await tab.goOffline();
  check(
    (await tab.reload()) === 'cast' && (await tab.evaluate(firstLine)) === kWorkedExample,
    'offline, the page reloads and casts',
  );

  const link = await browsers.newPage(kPhone);
  if (browsers.can('offline')) await link.goOffline();
  check((await link.open(`${origin}/index.html?at=2020-05-23T10:00:00`)) === 'cast', 'offline, a shared link casts');
  check((await link.evaluate(firstLine)).startsWith('庚子鼠闰四初一 巳时'), 'its own moment');
  const shown = await link.nextShown();
  await link.evaluate(`(() => {
    document.getElementById('at-date').value = '2019-01-06';
    document.getElementById('at-time').value = '09:29:55';
    document.getElementById('moment-form').requestSubmit();
  })()`);
  check(
    (await shown.state) === 'cast' && (await link.evaluate(firstLine)) === kWorkedExample,
    'offline, the fields cast',
  );
  check(
    (await link.open(`${origin}/index.html?at=2025-06-01T12:10:00&n=3,8&q=${encodeURIComponent('能否赚钱？')}`)) ===
      'cast' && (await link.evaluate(firstLine)) === '所问：能否赚钱？',
    'offline, a link with a question and numbers casts',
  );
  await link.close();
  await tab.close();
  return [tab, link, await offlineAfterQuickVisits(browsers)];
}

// A first visit loaded twice in quick succession (the second load while the
// first one's worker still installs): once a worker is in control and keeps
// every file of the page's build, the page reloads with the network gone.
// WebKit may leave that worker 'activating' after its activation is through
// (its next event, the reload, brings it to 'activated'), so the test waits
// for what the page needs offline rather than for the worker's state.
async function offlineAfterQuickVisits(browsers) {
  const server = await StaticServer.start(siteDir);
  const tab = await browsers.newPage(kPhone);
  try {
    const address = `${server.origin}/index.html?at=2019-01-06T09:29:55`;
    check(
      (await tab.open(address)) === 'cast' && (await tab.reload()) === 'cast',
      'a first visit loaded twice at once',
    );
    await tab.evaluate(kControlled);
    const kept = await tab.evaluate(kKept);
    check(
      kept.names.length === 1 && kept.files.join() === siteFiles(siteDir).sort().join(),
      "its worker keeps every file of the page's build",
      JSON.stringify(kept.files),
    );
    await server.stop();
    if (browsers.can('offline')) await tab.goOffline();
    check(
      (await tab.reload()) === 'cast' && (await tab.evaluate(firstLine)) === kWorkedExample,
      'offline, the page loaded twice at once reloads and casts',
    );
  } finally {
    await tab.close();
    await server.stop();
  }
  return tab;
}

// Dark when the system is, with the contrast of the light page.
const kContrast = `(() => {
  const channels = (colour) => colour.match(/[\\d.]+/g).slice(0, 4).map(Number);
  const luminance = (colour) => {
    const [r, g, b] = channels(colour).slice(0, 3).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const ratio = (a, b) => {
    const [light, dark] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (light + 0.05) / (dark + 0.05);
  };
  // The colour behind an element: its own background and its ancestors',
  // translucent ones laid over the first opaque one.
  const backgroundOf = (element) => {
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
      const rgba = channels(getComputedStyle(e).backgroundColor);
      if (rgba.length === 4 && rgba[3] === 0) continue;
      layers.push(rgba);
      if (rgba.length < 4 || rgba[3] === 1) break;
    }
    if (layers.length === 0 || (layers.at(-1).length === 4 && layers.at(-1)[3] < 1)) {
      layers.push(channels(getComputedStyle(document.documentElement).backgroundColor));
    }
    let [r, g, b] = layers.pop();
    for (const [lr, lg, lb, alpha] of layers.reverse()) {
      [r, g, b] = [r + (lr - r) * alpha, g + (lg - g) * alpha, b + (lb - b) * alpha];
    }
    return \`rgb(\${r}, \${g}, \${b})\`;
  };
  const texts = ['h1', 'h1 .subtitle', '#notice', 'h2', '#report', 'label', '.hint', '#now-link', '.hexagram .stage',
                 '.hexagram .name', '.hexagram .number', '.verdict', '.words p', '.words-label', '#share',
                 '.script-switch button'];
  const seen = [];
  for (const selector of texts) {
    for (const element of document.querySelectorAll(selector)) {
      seen.push([selector, ratio(getComputedStyle(element).color, backgroundOf(element)), 4.5]);
    }
  }
  for (const selector of ['.role', '.mark:not(:empty)']) {
    for (const element of document.querySelectorAll(selector)) {
      seen.push([selector, ratio(getComputedStyle(element).color, backgroundOf(element)), 4.5]);
    }
  }
  for (const element of document.querySelectorAll('.drawn-line .bar')) {
    seen.push(['.bar', ratio(getComputedStyle(element).backgroundColor, backgroundOf(element.closest('.drawn-line'))), 3]);
  }
  return {
    page: luminance(getComputedStyle(document.documentElement).backgroundColor),
    scheme: getComputedStyle(document.documentElement).colorScheme,
    low: seen.filter(([, contrast, least]) => contrast < least).map(([s, c]) => s + ' ' + c.toFixed(2)),
    least: Math.min(...seen.map(([, contrast]) => contrast)),
    count: seen.length,
  };
})()`;

async function colourSchemes(browsers, origin) {
  const tabs = [];
  for (const dark of [false, true]) {
    const scheme = dark ? 'dark' : 'light';
    const tab = await browsers.newPage({ ...kPhone, dark });
    check((await tab.open(`${origin}/index.html?at=2019-01-06T09:29:55`)) === 'cast', `${scheme}: cast`);
    await tab.classicWords();
    const seen = await tab.evaluate(kContrast);
    check(dark ? seen.page < 0.05 : seen.page > 0.8, `${scheme}: the page is ${scheme}`, String(seen.page));
    check(seen.scheme.includes('dark') && seen.scheme.includes('light'), 'the page declares both colour schemes');
    check(
      seen.count > 40 && seen.low.length === 0,
      `${scheme}: ${seen.count} texts and lines keep their contrast (least ${seen.least.toFixed(2)})`,
      seen.low.join('\n'),
    );
    await tab.close();
    tabs.push(tab);
  }
  return tabs;
}

// At twice the text size on a 320-pixel screen the page fits, the labels of
// the drawings are as large as the text, and the date and the time fields each
// have room for their whole value as the locale writes it, beside the field's
// button.
const kLargeText = `(() => {
  const report = parseFloat(getComputedStyle(document.getElementById('report')).fontSize);
  const labels = [...document.querySelectorAll('.role, .mark:not(:empty)')]
    .map((label) => parseFloat(getComputedStyle(label).fontSize));
  const context = document.createElement('canvas').getContext('2d');
  const moment = new Date(2019, 0, 6, 9, 29, 55);
  const shown = {
    'at-date': new Intl.DateTimeFormat(undefined, { year: 'numeric', month: '2-digit', day: '2-digit' }).format(moment),
    'at-time': new Intl.DateTimeFormat(undefined, { hour: '2-digit', minute: '2-digit', second: '2-digit' }).format(moment),
  };
  const fields = Object.entries(shown).map(([id, value]) => {
    const field = document.getElementById(id);
    const style = getComputedStyle(field);
    context.font = style.font;
    const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const size = parseFloat(style.fontSize);
    return { id, value, room: Math.round(room), needs: Math.round(context.measureText(value).width + 1.25 * size),
             right: field.getBoundingClientRect().right };
  });
  return { page: document.documentElement.scrollWidth, report, labels, fields,
           button: document.querySelector('#moment-form button').getBoundingClientRect().right };
})()`;

async function largeText(browsers, origin) {
  const tabs = [];
  for (const locale of ['zh-CN', 'en-US']) {
    if (!browsers.hasLocale(locale)) continue;
    const tab = await browsers.newPage({ ...kPhone, width: 320, height: 640, locale });
    tabs.push(tab);
    await tab.open(`${origin}/index.html?at=2019-01-06T09:29:55`);
    await tab.classicWords();
    await tab.evaluate(`document.documentElement.style.fontSize = '200%'`);
    await tab.evaluate(afterTwoFrames);
    const seen = await tab.evaluate(kLargeText);
    check(
      seen.page <= 320 && seen.button <= 320 && seen.fields.every((field) => field.right <= 320),
      `${locale}, 200 % text: the page and the fields fit a 320 px screen`,
      JSON.stringify(seen),
    );
    check(
      seen.labels.length === 8 && seen.labels.every((size) => size >= seen.report),
      `${locale}, 200 % text: the drawings' labels grow with the text`,
      JSON.stringify(seen.labels),
    );
    for (const field of seen.fields) {
      check(
        field.room >= field.needs,
        `${locale}, 200 % text: ${field.id} shows its whole value, ${field.value}`,
        JSON.stringify(field),
      );
    }
    if (locale === 'en-US') {
      await tab.evaluate(`document.getElementById('another').scrollIntoView()`);
      await tab.screenshot(shot('app-large-text-en-US-320x640'));
    }
    await tab.close();
  }
  return tabs;
}

const deploys = new Deploys({ siteDir, cmake, webSourceDir, version });
const copyOfSite = (name, under) => deploys.copyOfSite(name, under);
const rebuild = (folder, mark) => deploys.rebuild(folder, mark);

// The page's line saying a new version has been taken, once it shows.
const kUpdateLine = `new Promise((resolve) => {
  const line = document.getElementById('update');
  const look = () => !line.hidden && resolve(line.textContent);
  new MutationObserver(look).observe(line, { attributes: true });
  look();
})`;

// Asks the page's worker, as the page does, whether a newer build than the
// page's own has taken over; resolves to its answer, which comes once the
// builds no open page uses are gone.
const kNewerAsked = `new Promise((resolve) => {
  navigator.serviceWorker.addEventListener('message', (event) => resolve(event.data.newer), { once: true });
  navigator.serviceWorker.controller.postMessage('newer?');
})`;

// The names of the caches that keep builds of the page, and the files the
// first one keeps with the text of its later part (later.js).
const kKept = `(async () => {
  const names = (await caches.keys())
    .filter((name) => name.startsWith('tovrel ') && !name.endsWith(' records') && !name.endsWith(' active'));
  const cache = await caches.open(names[0]);
  const files = (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
  const later = await cache.match('later.js');
  return { names, files, later: later ? await later.text() : 'none' };
})()`;

// A host that lets browsers keep its files for an hour, as most do: a new
// build reaches a page installed from it within two reloads, and never mixed
// with the build before. A cache on the way that still serves one old file
// holds the new build back whole until it serves the new one.
async function newVersions(browsers) {
  const first = copyOfSite('first');
  const server = await StaticServer.start(first, { cacheControl: 'public, max-age=3600' });
  const tab = await browsers.newPage(kPhone);
  try {
    const worked = `${server.origin}/?at=2019-01-06T09:29:55`;
    check((await tab.open(worked)) === 'cast', 'max-age=3600: the page is cast');
    await tab.evaluate(kControlled);
    const before = await tab.evaluate(kBuildMark);
    const firstKept = await tab.evaluate(kKept);

    const next = copyOfSite('next');
    rebuild(next, '第二版');
    const half = copyOfSite('half');
    rebuild(half, '第二版');
    for (const file of ['later.js', 'later.js.gz', 'later.js.br']) {
      // one old file on the way
      cpSync(path.join(first, file), path.join(half, file));
    }
    server.serve(half);
    check((await tab.reload()) === 'cast', 'the next build, one file stale: the page is cast');
    const refused = await tab.evaluate(kUpdateSettled);
    check(refused === 'redundant', 'a new version with an old file among its files is not taken', refused);
    check(
      (await tab.reload()) === 'cast' && (await tab.evaluate(kBuildMark)) === before,
      'the page stays the first build, whole',
    );
    const stillFirst = await tab.evaluate(kKept);
    check(
      JSON.stringify(stillFirst) === JSON.stringify(firstKept),
      'and keeps only its files',
      stillFirst.names.join(),
    );

    server.serve(next);
    check((await tab.reload()) === 'cast', 'the next build deployed: the first reload is cast');
    const taken = await tab.evaluate(kUpdateSettled);
    check(taken === 'activated', "the new version's worker takes its files past the HTTP cache and takes over", taken);
    const line = await tab.evaluate(kUpdateLine);
    check(line === '本页已更新到新版本，重新载入即可使用。', 'the page says a new version has been taken', line);
    // What the worker answers the page for one of its files. Now and then
    // Chromium sends every request of a page whose worker has just changed past
    // the worker, to the network (its resource timing says so: no workerStart);
    // then the worker is asked which build is the page's.
    const answered = await tab.evaluate(`fetch('later.js?asked').then((response) => response.text()).then((text) => ({
      text, throughWorker: performance.getEntriesByName(new URL('later.js?asked', location.href).href)[0].workerStart > 0,
    }))`);
    if (answered.throughWorker) {
      check(
        answered.text === readFileSync(path.join(first, 'later.js'), 'utf8'),
        'the page already open is still answered from its own build',
      );
    } else {
      check(
        (await tab.evaluate(kNewerAsked)) === true,
        'the page already open is still answered from its own build, its worker says (Chromium sent the request past it)',
      );
    }
    await tab.screenshot(shot('app-new-version-390x844'));
    check(
      (await tab.reload()) === 'cast' && (await tab.evaluate(kBuildMark)) === '第二版',
      'the second reload shows the new version',
      await tab.evaluate(kBuildMark),
    );
    check((await tab.evaluate(kNewerAsked)) === false, 'the new version knows its page is its own');
    const kept = await tab.evaluate(kKept);
    check(
      kept.names.length === 1 && kept.names[0] !== firstKept.names[0],
      'one cache is left, a new one',
      kept.names.join(),
    );
    check(
      kept.files.join() === siteFiles(next).sort().join() &&
        kept.later === readFileSync(path.join(next, 'later.js'), 'utf8'),
      "it holds the new version's files only",
      kept.files.join(),
    );
    await server.stop();
    if (browsers.can('offline')) await tab.goOffline();
    check(
      (await tab.reload()) === 'cast' && (await tab.evaluate(kBuildMark)) === '第二版',
      'offline, the new version reloads from what its worker kept',
    );
  } finally {
    await tab.close();
    await server.stop();
  }
  return tab;
}

const kOtherPage = '<!doctype html><meta charset="utf-8"><title>其他页面</title><p>其他页面</p>';
const kBlogPage = '<!doctype html><meta charset="utf-8"><title>博客</title><p>博客</p>';

// After one visit the page answers for its own addresses and files only: the
// rest of the site, and a missing page's 404, are as without it; with the page
// at a site's root and in a subfolder. Offline the page still works.
async function restOfTheSite(browsers) {
  const tabs = [];
  for (const under of ['', 'tovrel']) {
    const where = under ? 'in a subfolder' : "at the site's root";
    const site = copyOfSite(`site-${under || 'root'}`, under);
    writeFileSync(path.join(site, 'other.html'), kOtherPage);
    mkdirSync(path.join(site, under, 'blog'), { recursive: true });
    writeFileSync(path.join(site, under, 'blog', 'index.html'), kBlogPage);
    const server = await StaticServer.start(site);
    const home = `${server.origin}/${under ? `${under}/` : ''}`;
    const tab = await browsers.newPage(kPhone);
    check((await tab.open(home)) === 'cast', `${where}: the page is cast`);
    await tab.evaluate(kControlled);
    const cases = [
      ['/other.html', '其他页面'],
      [`/${under ? `${under}/` : ''}blog/`, '博客'],
      [`/${under ? `${under}/` : ''}missing.html`, '404 Not Found'],
      [`/${under ? `${under}/` : ''}blog/missing/`, '404 Not Found'],
    ];
    for (const [address, title] of cases) {
      const state = await tab.open(`${server.origin}${address}`);
      const shown = await tab.evaluate('document.title');
      check(
        state === 'not the page' && shown === title,
        `${where}: ${address} is the site's own: ${title}`,
        `${state} ${shown}`,
      );
    }
    check((await tab.open(`${home}index.html?at=2020-05-23T10:00:00`)) === 'cast', `${where}: the page is cast again`);
    const statuses = await tab.evaluate(`Promise.all(['missing.html', 'blog/'].map(
      (address) => fetch(address).then((response) => response.status)))`);
    check(
      statuses.join() === '404,200',
      `${where}: what the page fetches from the site is the site's`,
      statuses.join(),
    );
    await server.stop();
    check(
      (await tab.open(`${home}?at=2020-05-23T10:00:00`)) === 'cast' &&
        (await tab.evaluate(firstLine)).startsWith('庚子鼠闰四初一'),
      `${where}: offline, a link to the page casts`,
    );
    await tab.close();
    tabs.push(tab);
  }
  return tabs;
}

// The picture 保存图片 makes, as the page hands it over: its file's name, type
// and bytes (base64), the way it went and what it wrote where. Await
// takePicture() first, then tap the button, then await the promise.
async function takePicture(tab) {
  await tab.evaluate(`(window.tovrelPicture = new Promise((resolve) => {
    const seen = performance.getEntriesByName('tovrel-picture-handed').length;
    const observer = new PerformanceObserver(async () => {
      const handed = performance.getEntriesByName('tovrel-picture-handed');
      if (handed.length === seen) return;
      observer.disconnect();
      const { way } = handed.at(-1).detail;
      const { file, written } = performance.getEntriesByName('tovrel-picture').at(-1).detail;
      window.tovrelPictureFile = file;
      const bytes = new Uint8Array(await file.arrayBuffer());
      let binary = '';
      for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      resolve({ name: file.name, type: file.type, way, written, png: btoa(binary) });
    });
    observer.observe({ type: 'mark' });
  }), 0)`);
  return { picture: tab.evaluate('window.tovrelPicture') };
}

// The browser's ways to share or download taken away: the picture is shown alone.
const kShowOnly = `(Object.defineProperty(navigator, 'canShare', { value: undefined, configurable: true }),
  delete HTMLAnchorElement.prototype.download, 0)`;

// Whether the picture (window.tovrelPictureFile) holds each of `texts` where
// it says: each drawn again by the test on a canvas of its own with the same
// font, colour and place, and the two crops compared pixel by pixel; a crop
// must also hold ink, so that an empty picture cannot pass.
const samePixels = (texts) => `(async () => {
  const picture = await createImageBitmap(window.tovrelPictureFile);
  const pixels = (draw) => {
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    draw(context);
    return context;
  };
  const shown = pixels((context) => context.drawImage(picture, 0, 0));
  const paper = shown.getImageData(2, 2, 1, 1).data;
  return ${JSON.stringify(texts)}.map(({ text, x, y, font, colour }) => {
    const size = parseFloat(/([0-9.]+)px/.exec(font)[1]) * 2;
    const own = pixels((context) => {
      context.fillStyle = \`rgb(\${paper[0]}, \${paper[1]}, \${paper[2]})\`;
      context.fillRect(0, 0, picture.width, picture.height);
      context.scale(2, 2);
      context.font = font;
      context.fillStyle = colour;
      context.textBaseline = 'middle';
      context.fillText(text, x / 2, y / 2);
    });
    own.font = font;
    const width = Math.ceil(own.measureText(text).width * 2) + 4;
    const box = [Math.max(0, Math.floor(x) - 2), Math.floor(y - size * 0.7), width, Math.ceil(size * 1.4)];
    const a = shown.getImageData(...box).data;
    const b = own.getImageData(...box).data;
    let differ = 0;
    let ink = 0;
    const far = (p, i, q, j) => Math.abs(p[i] - q[j]) + Math.abs(p[i + 1] - q[j + 1]) + Math.abs(p[i + 2] - q[j + 2]) > 24;
    for (let i = 0; i < a.length; i += 4) {
      if (far(a, i, b, i)) differ += 1;
      if (far(a, i, paper, 0)) ink += 1;
    }
    return { text, differ: differ / (a.length / 4), ink: ink / (a.length / 4) };
  });
})()`;

// The width and height a PNG file says it has, or null for what is not a PNG.
function pngSize(bytes) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (!bytes.subarray(0, 8).equals(signature)) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// The text of the QR codes zbarimg reads in `file`, one line each.
function qrCodesIn(file) {
  const run = spawnSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', file], { encoding: 'utf8' });
  if (run.error) throw run.error;
  return run.status === 0 ? run.stdout.trim().split('\n') : [];
}

// 保存图片 for the worked example: a PNG 750 pixels wide, read back. Its QR
// code (zbarimg) gives the reading's link, which casts the same reading; the
// notice and the report's first line are where the picture says, drawn as the
// engine draws them. The overlay shows it for a long press; a moment outside
// the table offers no picture.
async function pictures(browsers, origin) {
  const server = await StaticServer.start(siteDir);
  // The page as a public web host serves it, which others can open.
  const publicPhone = { ...kPhone, proxy: server.origin };
  const tab = await browsers.newPage(publicPhone);
  const link = `http://${kPublicHost}/index.html?at=2019-01-06T09:29:55`;
  check((await tab.open(link)) === 'cast', 'the worked example is cast');
  const report = await tab.evaluate(`[...document.querySelectorAll('#report .line')].map((line) => line.textContent)`);
  await tab.evaluate(kShowOnly);
  const taken = await takePicture(tab);
  await tab.click('#save-picture');
  const picture = await taken.picture;
  const file = shot('picture-2019-01-06');
  const bytes = Buffer.from(picture.png, 'base64');
  writeFileSync(file, bytes);
  const size = pngSize(bytes);
  check(
    picture.type === 'image/png' && size !== null && size[0] === 750 && size[1] > 1500,
    `保存图片 makes a PNG 750 pixels wide: ${file}, ${size?.join('×')}, ${bytes.length} bytes`,
    JSON.stringify(size),
  );
  check(picture.name === '梅花问财-2019-01-06-0929.png', 'named for the moment', picture.name);
  check(picture.written[0].text === 'Tovrel · 梅花易数问财', 'its title is the page’s', picture.written[0].text);
  const codes = qrCodesIn(file);
  check(codes.length === 1 && codes[0] === link, "its QR code is the reading's link", codes.join('\n'));
  const linkLines = picture.written.filter((item) => item.font.startsWith('normal 13px')).map((item) => item.text);
  check(linkLines.join('') === link, 'and it writes the link, its colons as they are', linkLines.join('\n'));
  const wanted = [report[0], '纯属娱乐，请勿迷信！'].map((text) => picture.written.find((item) => item.text === text));
  check(
    wanted.every(Boolean),
    "it writes the notice and the report's first line",
    JSON.stringify(picture.written.slice(0, 6)),
  );
  // The classic's words, which come with the page's later part: the primary's
  // judgement and its moving line's text (地水师, 上六).
  const words = picture.written.map((item) => item.text).join('');
  check(
    words.includes('贞，丈人吉，无咎。') && words.includes('大君有命，开国承家，小人勿用。'),
    "it writes the classic's words",
    words,
  );
  if (wanted.every(Boolean)) {
    const seen = await tab.evaluate(samePixels(wanted));
    check(
      seen.every((crop) => crop.differ < 0.01 && crop.ink > 0.03),
      'and they are in its pixels, as the engine draws them',
      JSON.stringify(seen),
    );
  }
  const view = await tab.evaluate(`(() => {
    const image = document.getElementById('picture-image');
    return (image.complete ? Promise.resolve() : image.decode()).then(() => ({
      way: ${JSON.stringify(picture.way)}, hidden: document.getElementById('picture-view').hidden,
      width: image.naturalWidth, focused: document.activeElement.id }));
  })()`);
  check(
    view.way === 'shown' && !view.hidden && view.width === 750 && view.focused === 'picture-close',
    'without sharing or downloads the picture is shown alone',
    JSON.stringify(view),
  );
  await tab.screenshot(shot('picture-shown-390x844'));
  // Back closes the picture shown alone, and stays on the reading.
  const before = await tab.evaluate('location.href');
  await tab.evaluate('history.back()');
  const backed = await tab.evaluate(`new Promise((resolve) => {
    const view = document.getElementById('picture-view');
    const look = () => (view.hidden ? resolve({ href: location.href, focused: document.activeElement.id,
                                                first: document.querySelector('#report .line').textContent })
                                    : setTimeout(look, 20));
    look();
  })`);
  check(
    backed.href === before && backed.focused === 'save-picture' && backed.first === report[0],
    'Back closes it and goes back to the button, the reading still shown',
    JSON.stringify(backed),
  );
  const again = await takePicture(tab);
  await tab.click('#save-picture');
  await again.picture;
  await tab.press('Escape');
  check(
    await tab.evaluate(
      `document.getElementById('picture-view').hidden && document.activeElement.id === 'save-picture'`,
    ),
    'Escape closes it and goes back to the button',
  );
  check(
    await tab.evaluate(
      'new Promise((resolve) => setTimeout(() => resolve(!(history.state && history.state.picture)), 100))',
    ),
    'and leaves no entry of the history behind',
  );

  // The picture of a reading for another matter says which, and reads it so.
  check((await tab.open(`${link}&m=illness`)) === 'cast', '疾病 is cast');
  await tab.evaluate(kShowOnly);
  const illness = await takePicture(tab);
  await tab.click('#save-picture');
  const written = (await illness.picture).written.map((item) => item.text);
  check(
    written[0] === 'Tovrel · 梅花易数疾病占' && written.includes('疾病占') && written.includes('体克用，病易安。'),
    'the picture of 疾病 has its title, its heading and the book’s words',
    written.slice(0, 12).join('|'),
  );

  const onPage = await paintedOnThePage(browsers, publicPhone, link, file);

  const opened = await browsers.newPage(publicPhone);
  check((await opened.open(codes[0] ?? link)) === 'cast', 'the link in the picture casts');
  const same = await opened.evaluate(`[...document.querySelectorAll('#report .line')].map((line) => line.textContent)`);
  check(JSON.stringify(same) === JSON.stringify(report), 'the same reading');
  await opened.close();

  // A question goes with the picture and its link only where the asker says so.
  const question = '这笔生意能否赚钱？';
  const asked = `http://${kPublicHost}/index.html?at=2025-06-01T12:10:00&n=3,8`;
  check((await tab.open(`${asked}&q=${encodeURIComponent(question)}`)) === 'cast', 'a question with numbers is cast');
  check(
    await tab.evaluate(`!document.getElementById('share-question-choice').hidden &&
                            !document.getElementById('share-question').checked`),
    'the choice to share the question shows, and is no',
  );
  await tab.evaluate(kShowOnly);
  for (const withQuestion of [false, true]) {
    if (withQuestion) await tab.click('#share-question');
    const taking = await takePicture(tab);
    await tab.click('#save-picture');
    const taken = await taking.picture;
    const name = shot(`picture-question-${withQuestion ? 'shared' : 'kept'}`);
    writeFileSync(name, Buffer.from(taken.png, 'base64'));
    const texts = taken.written.map((item) => item.text);
    const want = withQuestion ? `${asked}&q=${encodeURIComponent(question)}` : asked;
    check(
      qrCodesIn(name).join() === want,
      `question ${withQuestion ? 'shared' : 'kept'}: the QR code's link`,
      qrCodesIn(name).join(),
    );
    check(
      texts.includes(`所问：${question}`) === withQuestion &&
        (!withQuestion || texts.indexOf(`所问：${question}`) === 1),
      `question ${withQuestion ? 'shared' : 'kept'}: the question ${withQuestion ? 'at the top' : 'nowhere'}`,
      texts.slice(0, 3).join('\n'),
    );
    check(
      texts.some((words) => words.includes('报数 3、8')),
      'the numbers in the steps',
    );
    await tab.press('Escape');
  }
  check(
    (await tab.reload()) === 'cast' && (await tab.evaluate(`document.getElementById('share-question').checked`)),
    'the choice is kept on the device',
  );
  // The longest questions the page takes, shared: the code fits the picture and scans.
  for (const [what, long] of [
    ['100 CJK', '问'.repeat(100)],
    ['50 👍🏽', '👍🏽'.repeat(50)],
    ['100 𠀀', '𠀀'.repeat(100)],
    ['32 families', '👨‍👩‍👧‍👦'.repeat(32)],
  ]) {
    const longAsked = `${asked}&q=${encodeURIComponent(long)}`;
    check((await tab.open(longAsked)) === 'cast', `a question of ${what} is cast`);
    await tab.evaluate(kShowOnly);
    const taking = await takePicture(tab);
    await tab.click('#save-picture');
    const taken = await taking.picture;
    const name = shot(`picture-question-${what.replace(/\W+/gu, '-')}`);
    writeFileSync(name, Buffer.from(taken.png, 'base64'));
    check(
      qrCodesIn(name).join() === longAsked,
      `shared, a question of ${what}: the QR code scans as the link`,
      qrCodesIn(name).join().slice(0, 200),
    );
    await tab.press('Escape');
  }
  await tab.evaluate('localStorage.clear()');
  await tab.close();
  await server.stop();

  const past = await browsers.newPage({ ...kPhone, clock: Date.UTC(2101, 2, 1, 4, 0, 0) });
  check((await past.open(`${origin}/index.html`)) === 'outside-table', 'a clock in 2101 is outside the table');
  check(await past.evaluate(`document.getElementById('save-picture').hidden`), 'and offers no picture');
  await past.close();
  return [tab, opened, past, onPage].filter(Boolean);
}

// The picture of `link` painted on the page itself, as where the browser has
// no OffscreenCanvas for its worker, is the one in `file`, pixel for pixel
// (ImageMagick's compare); the page it was made on, or null where no script
// can run before the page's own.
async function paintedOnThePage(browsers, phone, link, file) {
  if (!browsers.can('scripts')) {
    skipped("the picture painted on the page: no script can run before the page's own");
    return null;
  }
  const tab = await browsers.newPage({ ...phone, scripts: ['delete globalThis.OffscreenCanvas;'] });
  check((await tab.open(link)) === 'cast', 'without OffscreenCanvas the worked example is cast');
  await tab.evaluate(kShowOnly);
  const taken = await takePicture(tab);
  await tab.click('#save-picture');
  const painted = shot('picture-2019-01-06-painted-on-the-page');
  writeFileSync(painted, Buffer.from((await taken.picture).png, 'base64'));
  const run = spawnSync('compare', ['-metric', 'AE', file, painted, 'null:'], { encoding: 'utf8' });
  check(
    run.status === 0 && run.stderr.trim() === '0',
    'painted on the page, where no worker can paint it, the picture is the same, pixel for pixel',
    `${run.stderr.trim()} pixels differ`,
  );
  await tab.close();
  return tab;
}

// Where others cannot open the page's address (a file, this machine's
// 127.0.0.1), its picture carries no link and no QR code and promises none,
// and 分享 says why it shares no link.
async function privatePictures(browsers, origin) {
  const tabs = [];
  const places = [
    [pathToFileURL(path.join(siteDir, 'index.html')).href, 'from disk', '这个页面是本机上的文件'],
    [`${origin}/index.html`, 'from 127.0.0.1', '这个页面的地址 127.0.0.1 只有本机或本地网络能打开'],
  ];
  for (const [address, where, why] of places) {
    const tab = await browsers.newPage(kPhone);
    tabs.push(tab);
    check((await tab.open(`${address}?at=2019-01-06T09:29:55`)) === 'cast', `${where}: the worked example is cast`);
    await tab.click('#share');
    const status = await tab.evaluate(`document.getElementById('share-status').textContent`);
    check(status.startsWith(why) && !status.includes('file:'), `${where}: 分享 says why it shares no link`, status);
    await tab.evaluate(kShowOnly);
    const taken = await takePicture(tab);
    await tab.click('#save-picture');
    const picture = await taken.picture;
    const file = shot(`picture-private-${where.replace(/\W+/g, '-')}`);
    writeFileSync(file, Buffer.from(picture.png, 'base64'));
    const texts = picture.written.map((item) => item.text);
    check(
      qrCodesIn(file).length === 0 && !texts.some((text) => /扫描|二维码|http|file:/.test(text)),
      `${where}: the picture has no QR code, no link and says nothing of either`,
      texts.slice(-4).join('\n'),
    );
    check(texts.includes('纯属娱乐，请勿迷信！'), `${where}: the picture is the reading's all the same`);
    await tab.close();
  }
  return tabs;
}

// Which way the picture goes, with the browser's functions replaced: the
// sharing sheet where files can be shared (and what when it is closed or
// refused), else a download, else the picture shown alone (an in-app
// browser, or no downloads). The download is a real one, into a folder.
async function pictureWays(browsers, origin) {
  if (!browsers.can('devtools')) return skipped('the ways a picture is handed over (one engine: Chromium)');
  const browser = await browsers.browserFor(kPhone);
  const downloads = mkdtempSync(path.join(tmpdir(), 'tovrel-downloads-'));
  await browser.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: downloads,
    eventsEnabled: true,
  });
  const share = (outcome) => `(navigator.canShare = ({ files }) => files.length === 1 && files[0].type === 'image/png',
    navigator.share = (data) => { window.tovrelShared = data.files.map((f) => f.name); return ${outcome}; }, 0)`;
  const inApp = (agent) => `(Object.defineProperty(navigator, 'userAgent', { value: ${JSON.stringify(agent)} }), 0)`;
  // What happens: the sharing sheet asked for, a file downloaded, the picture shown.
  const cases = [
    ['files can be shared', share('Promise.resolve()'), 'shared', { sheet: true }],
    [
      'the sharing sheet closed',
      share("Promise.reject(new DOMException('closed', 'AbortError'))"),
      'cancelled',
      { sheet: true },
    ],
    [
      'sharing refused',
      share("Promise.reject(new DOMException('refused', 'NotAllowedError'))"),
      'shown',
      { sheet: true, shown: true },
    ],
    ['no sharing of files', '0', 'downloaded', { downloaded: true }],
    [
      "WeChat's browser",
      inApp('Mozilla/5.0 (Linux; Android 14) Mobile MicroMessenger/8.0.50'),
      'shown',
      { shown: true },
    ],
    ['no downloads', 'delete HTMLAnchorElement.prototype.download', 'shown', { shown: true }],
  ];
  const tabs = [];
  for (const [what, replaced, way, { sheet = false, downloaded = false, shown = false }] of cases) {
    const tab = await browser.newPage(kPhone);
    tabs.push(tab);
    await tab.open(`${origin}/index.html?at=2019-01-06T09:29:55`);
    await tab.evaluate(replaced);
    const done = downloaded
      ? browser.nextEvent('Browser.downloadProgress', undefined, (event) => event.state === 'completed')
      : null;
    const taken = await takePicture(tab);
    await tab.click('#save-picture');
    const picture = await taken.picture;
    const seen =
      await tab.evaluate(`({ shared: window.tovrelShared ?? null, shown: !document.getElementById('picture-view').hidden,
      status: document.getElementById('share-status').textContent })`);
    if (done) await done;
    const files = readdirSync(downloads);
    const outcome = { sheet: seen.shared !== null, downloaded: files.length > 0, shown: seen.shown };
    check(
      picture.way === way && JSON.stringify(outcome) === JSON.stringify({ sheet, downloaded, shown }),
      `${what}: ${way}`,
      `${picture.way} ${JSON.stringify(outcome)}`,
    );
    if (sheet)
      check(
        seen.shared.join() === '梅花问财-2019-01-06-0929.png',
        `${what}: the sheet gets the PNG`,
        seen.shared.join(),
      );
    if (downloaded) {
      check(
        files.join() === '梅花问财-2019-01-06-0929.png' && seen.status === '图片已保存：梅花问财-2019-01-06-0929.png',
        `${what}: the file is saved under the moment's name, and the page says so`,
        `${files.join()} ${seen.status}`,
      );
      rmSync(path.join(downloads, files[0]));
    }
    await tab.close();
  }
  rmSync(downloads, { recursive: true, force: true });
  return tabs;
}

const browsers = await Browsers.of(engine, executable);
// Two origins: one the page never leaves a service worker in before the tests
// that need a first visit, one for the app's installation and sharing.
const fresh = await StaticServer.start(siteDir);
const app = await StaticServer.start(siteDir);
const tabs = [];
try {
  for (const dark of [false, true]) tabs.push(...[await whileTheCoreLoads(browsers, fresh.origin, dark)].flat());
  tabs.push(...(await coreFailures(browsers, fresh.origin)));
  tabs.push(await otherCoreType(browsers));
  tabs.push(...(await colourSchemes(browsers, fresh.origin)));
  tabs.push(...(await largeText(browsers, fresh.origin)));
  tabs.push(...[await installable(browsers, app.origin)].flat());
  tabs.push(...(await sharing(browsers, app.origin)));
  tabs.push(...(await offline(browsers)));
  tabs.push(await newVersions(browsers));
  tabs.push(...(await restOfTheSite(browsers)));
  tabs.push(...(await pictures(browsers, fresh.origin)));
  tabs.push(...(await privatePictures(browsers, fresh.origin)));
  tabs.push(...(await pictureWays(browsers, fresh.origin)));
} finally {
  await browsers.close();
  await fresh.stop();
  await app.stop();
}

const all = tabs.flatMap((tab) => tab.problems);
check(
  !all.some((problem) => problem.includes('securitypolicyviolation')),
  'nothing broke the content security policy',
  all.join('\n'),
);
// The failures the tests cause (among them a service worker's check for its
// update while the network is cut, which Chromium reports as an unknown error),
// and a new version refused for an old file.
const expected =
  /Failed to load resource|ERR_INTERNET_DISCONNECTED|unknown error occurred when fetching the script|refused|trap|garbled|another version/;
const problems = all.filter((problem) => !expected.test(problem));
check(problems.length === 0, 'nothing else was logged as an error or a warning', problems.join('\n'));

finishChecks();
