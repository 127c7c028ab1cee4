// The core as the page asks it, each answer a promise. Served, the core runs
// in a worker of its own (core_worker.js), so that starting it and casting
// leave the page's thread free: the page fetches its WebAssembly (from the
// request the page's preload began) and hands the bytes over. Opened from
// disk, where a page may start no worker, it runs in the page's thread, from
// the bytes the page's script holds.

import { CoreFailure } from './core_failure.js';

// The page's wall clock now: the time its time zone shows, in ms since 1970
// on that clock. Read where the asker taps, so that a cast of the present
// moment is of the tap's moment, however long the core takes to answer.
function localNow() {
  const now = new Date();
  return now.getTime() - now.getTimezoneOffset() * 60_000;
}

// The core's WebAssembly, fetched.
async function fetchedBytes() {
  const response = await fetch('tovrel-core.wasm');
  if (!response.ok) throw new Error(`tovrel-core.wasm: ${response.status}`);
  return response.arrayBuffer();
}

// The core in the page's thread, from the bytes the page's script for disk
// (page-disk.js) holds as base64.
async function coreHere() {
  const [{ startedCore }, { kCoreWasm }] = await Promise.all([import('./core.js'), import('./tovrel_core_wasm.js')]);
  const core = await startedCore(Uint8Array.from(atob(kCoreWasm), (character) => character.charCodeAt(0)));
  return {
    cast: async (request, language) => core.cast(request, language, localNow()),
    readQuestions: async (texts) => texts.map((text) => core.readQuestion(text)),
  };
}

// The core in `worker`, once it has started from `bytes` (a promise); rejects
// with a CoreFailure where it cannot.
function coreAway(worker, bytes) {
  return new Promise((resolve, reject) => {
    const waiting = new Map(); // the id of each question asked → its promise's { answered, failed }
    let asked = 0;
    const ask = (question) =>
      new Promise((answered, failed) => {
        asked += 1;
        waiting.set(asked, { answered, failed });
        worker.postMessage({ id: asked, ...question });
      });
    const core = {
      cast: (request, language) => ask({ cast: [request, language, localNow()] }),
      readQuestions: (texts) => ask({ questions: texts }),
    };
    worker.onmessage = ({ data }) => {
      if (data.started) resolve(core);
      if (data.id === undefined) {
        if (data.failure) reject(new CoreFailure(data.failure));
        return;
      }
      const question = waiting.get(data.id);
      waiting.delete(data.id);
      if (data.failure) question.failed(new CoreFailure(data.failure));
      else question.answered(data.value);
    };
    // The worker's script did not load or stopped: what waits gets no answer.
    worker.onerror = (event) => {
      event.preventDefault();
      reject(new CoreFailure('load_failed'));
      for (const question of waiting.values()) question.failed(new CoreFailure('core_failed'));
      waiting.clear();
    };
    bytes.then(
      (wasm) => worker.postMessage({ wasm }, [wasm]),
      () => {
        worker.terminate();
        reject(new CoreFailure('load_failed'));
      },
    );
  });
}

// The core, started: its cast(request, language) gives a promise of the
// answer, and its readQuestions(texts) of each question as the core cleans it
// ({ question, too_long }); each rejects with a CoreFailure where no answer
// came. Rejects with a CoreFailure where the core cannot start.
export async function loadCore() {
  if (typeof WebAssembly !== 'object') throw new CoreFailure('no_webassembly');
  if (TOVREL_DISK) return coreHere();
  let worker;
  try {
    worker = new Worker('core-worker.js');
  } catch (error) {
    throw new CoreFailure('load_failed');
  }
  return coreAway(worker, fetchedBytes());
}
