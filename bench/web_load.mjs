// The web page's size and its time from the start of loading to the report
// shown, in headless Chromium opened from disk: the median of `loads` loads,
// each in a new tab as a followed link opens it, and the browser's first load
// on its own. The time to DOMContentLoaded is given beside it: the rest is the
// WebAssembly's start and the cast.
//
// node web_load.mjs SITE_DIR CHROMIUM [LOADS]

import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { Browser } from '../tests/web/chromium.mjs';

const [siteDir, chromium, loadsArgument = '10'] = process.argv.slice(2);
const loads = Number(loadsArgument);
const url = `${pathToFileURL(path.join(siteDir, 'index.html')).href}?at=2019-01-06T09:29:55`;

const files = readdirSync(siteDir).map((file) => [file, statSync(path.join(siteDir, file)).size]);
for (const [file, size] of files) console.log(`file ${file} ${size} bytes`);
console.log(`SUMMARY web_page_bytes ${files.reduce((sum, [, size]) => sum + size, 0)}`);

const browser = await Browser.launch(chromium);
const times = [];
const parsed = [];
try {
  for (let i = 0; i <= loads; ++i) {
    const tab = await browser.newPage({ width: 390, height: 844, mobile: true, locale: 'zh-CN' });
    const state = await tab.open(url);
    if (state !== 'cast') throw new Error(`the page showed ${state}`);
    // The mark the page sets once the report is on it, from the start of the navigation.
    times.push(await tab.evaluate(`performance.getEntriesByName('tovrel-shown')[0].startTime`));
    parsed.push(await tab.evaluate(`performance.getEntriesByType('navigation')[0].domContentLoadedEventStart`));
    await tab.close();
  }
} finally {
  await browser.close();
}
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
const [first, ...rest] = times;
console.log(`loads ${rest.map((t) => t.toFixed(1)).join(' ')} ms; DOMContentLoaded ${parsed.slice(1).map((t) => t.toFixed(1)).join(' ')} ms`);
console.log(`SUMMARY web_load_to_report_ms median ${median(rest).toFixed(1)} min ${Math.min(...rest).toFixed(1)} ` +
            `max ${Math.max(...rest).toFixed(1)} first ${first.toFixed(1)} dcl_median ${median(parsed.slice(1)).toFixed(1)}`);
