// The core in the thread that starts it: the core compiled to WebAssembly
// (tovrel-core.wasm, started by Emscripten's module tovrel-core.mjs) casts a
// request and writes the reading in one language, as JSON. Served, it runs in
// the core's worker (core_worker.js); opened from disk, in the page's thread.

import { CoreFailure } from './core_failure.js';
import createTovrelCore from './tovrel-core.mjs';

// Each of `texts` as UTF-8 in the core's memory, as its address and its size
// in bytes (a NUL in it is a character like any other); 0 and -1 for null.
// `ask(...addressesAndSizes)` gives an answer's address, which this reads as
// JSON and frees.
function asked(module, texts, ask) {
  const parts = texts.flatMap((text) => {
    if (text === null) return [0, -1];
    const size = module.lengthBytesUTF8(text);
    const address = module._malloc(size + 1);
    module.stringToUTF8(text, address, size + 1);
    return [address, size];
  });
  const answer = ask(...parts);
  for (let i = 0; i < parts.length; i += 2) module._free(parts[i]);
  if (!answer) throw new CoreFailure('core_failed');
  try {
    return JSON.parse(module.UTF8ToString(answer));
  } catch (error) {
    throw new CoreFailure('core_failed');
  } finally {
    module._free(answer);
  }
}

// Emscripten's module with the core's WebAssembly `bytes` (an ArrayBuffer or
// a typed array) instantiated; rejects where it cannot be.
function startedModule(bytes) {
  return new Promise((resolve, reject) => {
    createTovrelCore({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(bytes, imports).then(({ instance, module }) => receive(instance, module), reject);
        return {}; // the exports come later, through `receive`
      },
    }).then(resolve, reject);
  });
}

// The core started from its WebAssembly `bytes`: its cast(request, language, now) gives the
// answer to `request` in `language` where the present moment is `now` (the
// page's wall clock in ms since 1970, localNow), and its readQuestion(text)
// the question as the core cleans it ({ question, too_long }). Each throws a
// CoreFailure where the core gives no answer; this rejects with one
// ('load_failed') where the core cannot start.
export async function startedCore(bytes) {
  let module;
  try {
    module = await startedModule(bytes);
  } catch (error) {
    throw new CoreFailure('load_failed');
  }
  const answered = (ask) => {
    try {
      return ask();
    } catch (error) {
      throw error instanceof CoreFailure ? error : new CoreFailure('core_failed');
    }
  };
  return {
    cast: (request, language, now) =>
      answered(() =>
        asked(module, [request.at, request.numbers, request.question, request.matter, language], (...parts) =>
          module._tovrel_cast(...parts, now),
        ),
      ),
    readQuestion: (text) => answered(() => asked(module, [text], module._tovrel_question)),
  };
}
