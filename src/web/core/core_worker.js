// The core's worker (core-worker.js), so that starting the core and casting
// hold up no paint and no tap on the page. The page sends the core's
// WebAssembly first ({ wasm }, its bytes), and the worker answers { started: true }, or
// { failure } (a CoreFailure's kind) where the core cannot start. Then each
// question { id, cast: [request, language, now] } or { id, questions: [text…] }
// is answered in turn with { id, value } (the core's answer, or what its
// readQuestion gives for each text), or { id, failure }.

import { startedCore } from './core.js';
import { failureKind } from './core_failure.js';

// The answer to `message` from the core `core`.
function answerOf(core, { id, cast, questions }) {
  try {
    return { id, value: cast ? core.cast(...cast) : questions.map((text) => core.readQuestion(text)) };
  } catch (error) {
    return { id, failure: failureKind(error, 'core_failed') };
  }
}

self.addEventListener(
  'message',
  ({ data: { wasm } }) => {
    const core = startedCore(wasm);
    core.then(
      () => self.postMessage({ started: true }),
      (error) => self.postMessage({ failure: failureKind(error, 'load_failed') }),
    );
    // Questions wait for the core, and are answered in the order they came.
    self.onmessage = ({ data }) =>
      core.then(
        (started) => self.postMessage(answerOf(started, data)),
        () => {},
      );
  },
  { once: true },
);
