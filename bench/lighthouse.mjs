// Lighthouse's mobile preset (its default: a mid-range phone, slow 4G and a
// 4× slower CPU, simulated) on the page served over HTTP as a web host serves
// it, in Debian's Chromium: `runs` runs, each in a browser of its own (a first
// visit), and the median of each figure: the performance score, the largest
// contentful paint, the total blocking time and the cumulative layout shift.
// Lighthouse comes from bench/web (package-lock.json).
//
// node lighthouse.mjs SITE_DIR CHROMIUM [RUNS]

import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { StaticServer } from '../tests/web/static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, 'web', 'package.json'));
const { default: lighthouse } = await import(require.resolve('lighthouse'));
const chromeLauncher = await import(require.resolve('chrome-launcher'));

const [siteDir, chromium, runsArgument = '3'] = process.argv.slice(2);
const runs = Number(runsArgument);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const server = await StaticServer.start(siteDir);
const results = [];
try {
  for (let i = 0; i < runs; ++i) {
    const chrome = await chromeLauncher.launch({
      chromePath: chromium,
      chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu'],
    });
    try {
      const { lhr } = await lighthouse(`${server.origin}/index.html?at=2019-01-06T09:29:55`, {
        port: chrome.port,
        onlyCategories: ['performance'],
        logLevel: 'error',
      });
      const audit = (id) => lhr.audits[id].numericValue;
      const result = {
        score: Math.round(lhr.categories.performance.score * 100),
        lcp: audit('largest-contentful-paint'),
        tbt: audit('total-blocking-time'),
        cls: audit('cumulative-layout-shift'),
        fcp: audit('first-contentful-paint'),
        // How fast Lighthouse found this machine (its own measure, which its
        // simulated timings scale by).
        benchmark: lhr.environment.benchmarkIndex,
      };
      console.log(
        `run ${i + 1}: performance ${result.score}, LCP ${result.lcp.toFixed(0)} ms, ` +
          `TBT ${result.tbt.toFixed(0)} ms, CLS ${result.cls.toFixed(3)}, FCP ${result.fcp.toFixed(0)} ms, ` +
          `benchmark index ${result.benchmark.toFixed(0)}`,
      );
      results.push(result);
    } finally {
      await chrome.kill();
    }
  }
} finally {
  await server.stop();
}
const of = (key) => median(results.map((result) => result[key]));
console.log(
  `SUMMARY web_lighthouse score ${of('score')} lcp ${of('lcp').toFixed(0)} tbt ${of('tbt').toFixed(0)} ` +
    `cls ${of('cls').toFixed(3)} fcp ${of('fcp').toFixed(0)} benchmark_index ${of('benchmark').toFixed(0)}`,
);
