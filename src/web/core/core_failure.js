// Why the core gave no answer, wherever it runs.
export class CoreFailure extends Error {
  // `kind`: 'no_webassembly' (the browser has none), 'load_failed' (the core's
  // file did not load or would not start) or 'core_failed' (no answer came).
  constructor(kind) {
    super(kind);
    this.kind = kind;
  }
}

// The kind of failure `error` stands for: its own where it is a CoreFailure, else `otherwise`.
export const failureKind = (error, otherwise) => (error instanceof CoreFailure ? error.kind : otherwise);
