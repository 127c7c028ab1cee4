// What the three engines' modules (chromium.mjs, firefox.mjs, webkit.mjs)
// share: the deadline every wait ends by, the scripts they put in a page, and
// the page's own signals (its data-state and its tovrel-shown mark), read
// the same way in every engine.

// A host name as a public web host's, which a test's browser reaches through a
// proxy on the loopback interface (the browser setting `proxy`): a page others
// could open, unlike one from a file or from 127.0.0.1.
export const kPublicHost = 'tovrel.example';

// Each wait ends by this deadline, so a broken page fails rather than hangs; it
// is far above what any machine needs.
export const kDeadlineMs = 120_000;

export function withDeadline(promise, what) {
  let timer;
  const deadline = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer within ${kDeadlineMs / 1000} s: ${what}`)), kDeadlineMs);
  });
  return Promise.race([promise, deadline]).finally(() => clearTimeout(timer));
}

// A script that stops a page's clock at `clock` ms since 1970 before any of the
// page's own scripts run: Date.now() and new Date() give that instant, and every
// other use of Date is as it was.
export function frozenClockScript(clock) {
  return `(() => {
    const RealDate = Date;
    const now = ${Number(clock)};
    class FrozenDate extends RealDate {
      constructor(...args) { if (args.length === 0) super(now); else super(...args); }
      static now() { return now; }
    }
    globalThis.Date = FrozenDate;
  })();`;
}

// Reports each breach of the page's content security policy as a console
// error, which the page's problems then hold.
export const kPolicyViolations = `document.addEventListener('securitypolicyviolation', (event) => console.error(
  \`securitypolicyviolation: \${event.violatedDirective} \${event.blockedURI}\`));`;

// An expression that hands the file `file` (an expression) to the journal's
// import field, as the field hands over a file chosen, and resolves to what the
// page says once the journal is no longer busy with it.
export const importedFile = (file) => `new Promise((resolve) => {
  const journal = document.getElementById('journal');
  let began = false;
  new MutationObserver((changes, observer) => {
    if (journal.hasAttribute('aria-busy')) {
      began = true;
    } else if (began) {
      observer.disconnect();
      resolve(document.getElementById('journal-status').textContent);
    }
  }).observe(journal, { attributes: true, attributeFilter: ['aria-busy'] });
  const field = document.getElementById('import-file');
  const files = new DataTransfer();
  files.items.add(${file});
  field.files = files.files;
  field.dispatchEvent(new Event('change'));
})`;

// The page's signals, on top of an engine's evaluate(expression): its
// data-state, and its performance mark tovrel-shown, made each time it shows
// what it casts. Expressions only, no statements: WebKit's driver takes
// nothing else.
export class PageSignals {
  // The state the page shows after whatever the caller does next (a cast in
  // place). Await it first: it resolves, once the page listens, to a promise
  // of that state; then act, then await the promise.
  async nextShown() {
    await this.evaluate(`(window.tovrelNextShown = new Promise((resolve) => {
      const seen = performance.getEntriesByName('tovrel-shown').length;
      const observer = new PerformanceObserver(() => {
        if (performance.getEntriesByName('tovrel-shown').length === seen) return;
        observer.disconnect();
        resolve(document.documentElement.dataset.state);
      });
      observer.observe({ type: 'mark' });
    }), 0)`);
    return { state: this.evaluate('window.tovrelNextShown') };
  }

  // The state the loaded page shows, once it has shown it; "not the page" for
  // another page, such as the browser's own when it could not load it.
  shownState() {
    return this.evaluate(`new Promise((resolve) => {
      const state = () => document.documentElement.dataset.state;
      if (!document.getElementById('report')) return resolve('not the page');
      if (state()) return resolve(state());
      const observer = new PerformanceObserver(() => {
        if (performance.getEntriesByName('tovrel-shown').length === 0) return;
        observer.disconnect();
        resolve(state());
      });
      observer.observe({ type: 'mark' });
    })`);
  }

  // Once the hexagrams shown hold the classic's words, which come with the
  // page's later part: they are busy (aria-busy) until then.
  classicWords() {
    return this.evaluate(`new Promise((resolve) => {
      const hexagrams = document.getElementById('hexagrams');
      if (!hexagrams.hasAttribute('aria-busy')) return resolve(true);
      const observer = new MutationObserver(() => {
        if (hexagrams.hasAttribute('aria-busy')) return;
        observer.disconnect();
        resolve(true);
      });
      observer.observe(hexagrams, { attributes: true, attributeFilter: ['aria-busy'] });
    })`);
  }
}
