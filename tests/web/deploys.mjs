// Sites the page's tests deploy, as a host would: copies of the built page in
// a scratch folder (removed when the test ends), made into a new build where
// a test needs one, with its service worker written as the build writes it;
// and what the tests ask a page's service worker.

import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';

// Writes `content` to `file`, and its compressed copies where the build made them.
function writeWithCopies(file, content) {
  writeFileSync(file, content);
  if (existsSync(`${file}.gz`)) writeFileSync(`${file}.gz`, gzipSync(content));
  if (existsSync(`${file}.br`)) writeFileSync(`${file}.br`, brotliCompressSync(content));
}

export class Deploys {
  // `siteDir` is the built page; `cmake`, `webSourceDir` and `version` write a
  // new build's service worker from the template in WEB_SOURCE_DIR.
  constructor({ siteDir, cmake, webSourceDir, version }) {
    Object.assign(this, { siteDir, cmake, webSourceDir, version });
    this.scratch = mkdtempSync(path.join(tmpdir(), 'tovrel-sites-'));
    process.on('exit', () => rmSync(this.scratch, { recursive: true, force: true }));
  }

  // A copy of the built page in the scratch folder `name` (inside `under`, where given).
  copyOfSite(name, under = '') {
    const folder = path.join(this.scratch, name, under);
    cpSync(this.siteDir, folder, { recursive: true });
    return path.join(this.scratch, name);
  }

  // Makes the page in `folder` a new build: its page marked as `mark`
  // (kBuildMark reads it) and its later part (later.js) changed, and its service worker
  // written for them as the build writes it, each with its compressed copies.
  rebuild(folder, mark) {
    const change = (file, edit) =>
      writeWithCopies(path.join(folder, file), edit(readFileSync(path.join(folder, file), 'utf8')));
    change('index.html', (html) => html.replace('<html ', `<html data-build="${mark}" `));
    change('later.js', (script) => `${script}/* ${mark} */\n`);
    const run = spawnSync(
      this.cmake,
      [
        `-DSITE=${folder}`,
        `-DFILES=${siteFiles(folder).join(';')}`,
        `-DTEMPLATE=${path.join(this.webSourceDir, 'sw.js.in')}`,
        `-DOUTPUT=${path.join(folder, 'sw.js')}`,
        `-DPROJECT_VERSION=${this.version}`,
        '-P',
        path.join(this.webSourceDir, 'service_worker.cmake'),
      ],
      { encoding: 'utf8' },
    );
    if (run.status !== 0) throw new Error(`cmake ${run.status}: ${run.stderr}`);
    change('sw.js', (script) => script);
  }
}

// The mark of the build a page came from (Deploys.rebuild's), '' for the
// page as it was built.
export const kBuildMark = `document.documentElement.dataset.build ?? ''`;

// The page's files, as its service worker lists them (minified, as the build
// writes it, or not, as rebuild does).
export function siteFiles(folder) {
  const listed = /\[(["'])([^"']+)\1,\s*(["'])[0-9a-f]{64}\3\]/g;
  return [...readFileSync(path.join(folder, 'sw.js'), 'utf8').matchAll(listed)].map((match) => match[2]);
}

// Resolves once a service worker controls the page (looked for until it does:
// its controllerchange may come before anyone listens).
export const kControlled = `new Promise((resolve) => {
  const look = () => (navigator.serviceWorker.controller ? resolve(true) : setTimeout(look, 20));
  look();
})`;

// Asks for a new version of the page's worker, as the page itself does at each
// visit (its own asking may have found it already), and resolves once the
// newest worker has settled: 'activated' once it has taken over, 'redundant'
// when it was refused.
export const kUpdateSettled = `(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing || registration.waiting || registration.active;
  return new Promise((resolve) => {
    const settled = () => ['activated', 'redundant'].includes(worker.state) && resolve(worker.state);
    worker.addEventListener('statechange', settled);
    settled();
  });
})()`;
