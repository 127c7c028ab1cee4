// The core's answer: the core compiled to WebAssembly (tovrel-core.js, which
// defines createTovrelCore) casts a request and writes the reading in one
// language, as JSON. The page asks it again for another language.

export class CoreFailure extends Error {
  // `kind`: 'no_webassembly' (the browser has none), 'load_failed' (the core's
  // file did not load or would not start) or 'core_failed' (no answer came).
  constructor(kind) {
    super(kind);
    this.kind = kind;
  }
}

// `text` as UTF-8 in the core's memory, which the caller frees; 0 for null.
function inMemory(module, text) {
  if (text === null) return 0;
  const size = module.lengthBytesUTF8(text) + 1;
  const address = module._malloc(size);
  module.stringToUTF8(text, address, size);
  return address;
}

// The answer to `request` in `language`, as the core writes it.
function answerOf(module, request, language) {
  const texts = [request.at, request.numbers, request.question, language].map((text) => inMemory(module, text));
  const answer = module._tovrel_cast(...texts);
  for (const text of texts) module._free(text);
  if (!answer) throw new CoreFailure('core_failed');
  try {
    return JSON.parse(module.UTF8ToString(answer));
  } catch (error) {
    throw new CoreFailure('core_failed');
  } finally {
    module._free(answer);
  }
}

// The core, started: its cast(request, language) gives the answer. Throws a
// CoreFailure where it cannot start.
export async function loadCore() {
  if (typeof WebAssembly !== 'object') throw new CoreFailure('no_webassembly');
  const create = globalThis.createTovrelCore;
  if (typeof create !== 'function') throw new CoreFailure('load_failed');
  let module;
  try {
    module = await create();
  } catch (error) {
    throw new CoreFailure('load_failed');
  }
  return {
    cast(request, language) {
      try {
        return answerOf(module, request, language);
      } catch (error) {
        throw error instanceof CoreFailure ? error : new CoreFailure('core_failed');
      }
    },
  };
}

// Readies the browser's locale data (ICU) on another thread. The first date
// formatter a page makes costs its thread 20–60 ms on a phone while that data
// loads, and the report's date text needs one; loaded elsewhere, the data is
// there for this thread too. Resolves when it is ready, or at once where no
// worker can start.
export function readyLocaleData() {
  try {
    const source = "new Intl.DateTimeFormat(undefined, { dateStyle: 'short', timeStyle: 'medium' }).format(0);" +
                   'postMessage(0);';
    const script = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    const worker = new Worker(script);
    URL.revokeObjectURL(script);
    return new Promise((resolve) => {
      worker.onmessage = worker.onerror = () => {
        worker.terminate();
        resolve();
      };
    });
  } catch (error) {
    return Promise.resolve();
  }
}
