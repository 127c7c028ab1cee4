// The tasks of the page's main thread, from the start of loading to a second
// after the report shows (TRACE_WAIT=ms in the environment for longer), with
// the CPU slowed as on a phone: each task of `threshold` ms or more, when it
// began and what took its time (the scripts it ran, by file, and the
// browser's own work: parsing, style and layout, painting, garbage
// collection). The page served over HTTP as a web host serves it, in headless
// Chromium; for the README and to find what to move.
//
// node web_trace.mjs SITE_DIR CHROMIUM [SLOWDOWN] [THRESHOLD_MS]

import { Browser } from '../tests/web/chromium.mjs';
import { StaticServer } from '../tests/web/static_server.mjs';

const [siteDir, chromium, slowdownArgument = '4', thresholdArgument = '12'] = process.argv.slice(2);
const slowdown = Number(slowdownArgument);
const threshold = Number(thresholdArgument);

const server = await StaticServer.start(siteDir);
const browser = await Browser.launch(chromium);
let events = [];
try {
  const tab = await browser.newPage({ width: 390, height: 844, mobile: true, locale: 'zh-CN', cpuSlowdown: slowdown });
  browser.listeners.add((message) => {
    if (message.method === 'Tracing.dataCollected' && message.sessionId === tab.sessionId) {
      events.push(...message.params.value);
    }
  });
  await tab.send('Tracing.start', {
    transferMode: 'ReportEvents',
    traceConfig: { includedCategories: ['devtools.timeline', 'v8', 'toplevel', 'blink.user_timing'] },
  });
  await tab.open(`${server.origin}/index.html?at=2019-01-06T09:29:55`);
  await tab.evaluate(`new Promise((resolve) => setTimeout(resolve, ${Number(process.env.TRACE_WAIT || 1000)}))`);
  const complete = browser.nextEvent('Tracing.tracingComplete', tab.sessionId);
  await tab.send('Tracing.end');
  await complete;
  await tab.close();
} finally {
  await browser.close();
  await server.stop();
}

// The renderer's main thread: the one that began the page's navigation.
const navigation = events.find(
  (e) => e.name === 'navigationStart' && /^http/.test(e.args?.data?.documentLoaderURL ?? ''),
);
const { pid, tid, ts: start } = navigation;
const ofThread = events.filter((e) => e.pid === pid && e.tid === tid && e.ph === 'X' && e.dur !== undefined);
const isTask = (e) => e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask';
const tasks = ofThread
  .filter((e) => isTask(e) && e.dur / 1000 >= threshold && e.ts >= start)
  .sort((a, b) => a.ts - b.ts);
const shown = events.find((e) => e.name === 'tovrel-shown' && e.pid === pid);

const kBrowserWork = [
  'ParseHTML',
  'UpdateLayoutTree',
  'Layout',
  'Paint',
  'PrePaint',
  'Layerize',
  'MajorGC',
  'MinorGC',
  'v8.compileModule',
  'v8.wasm.compiledModule',
  'v8.wasm.streamFromResponseCallback',
];

// What ran inside a task, by kind: a script by its file, the browser's work by its name.
function inside(task) {
  const parts = new Map();
  const add = (key, ms) => parts.set(key, (parts.get(key) ?? 0) + ms);
  for (const e of ofThread) {
    if (isTask(e) || e.ts < task.ts || e.ts + e.dur > task.ts + task.dur) continue;
    const ms = e.dur / 1000;
    if (e.name === 'EvaluateScript' || e.name === 'v8.compile' || e.name === 'v8.evaluateModule') {
      add(`${e.name} ${(e.args?.data?.url ?? '').split('/').pop()}`, ms);
    } else if (e.name === 'FunctionCall') {
      add(`FunctionCall ${(e.args?.data?.url ?? '').split('/').pop()}:${e.args?.data?.functionName ?? ''}`, ms);
    } else if (kBrowserWork.includes(e.name)) {
      add(e.name, ms);
    }
  }
  return [...parts.entries()]
    .sort((a, b) => b[1] - a[1])
    .map(([key, ms]) => `${key} ${ms.toFixed(1)}`)
    .join('; ');
}

console.log(
  `tasks of ${threshold} ms or more at ${slowdown}x slower CPU; the report shown at ${shown ? ((shown.ts - start) / 1000).toFixed(0) : '?'} ms`,
);
for (const task of tasks) {
  console.log(
    `${((task.ts - start) / 1000).toFixed(0).padStart(6)} ms  ${(task.dur / 1000).toFixed(1).padStart(6)} ms  ${inside(task)}`,
  );
}
events = null;
