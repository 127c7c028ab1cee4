// Headless Firefox ESR driven by puppeteer-core over WebDriver BiDi, with the
// same Browser and Page as chromium.mjs: pages opened with a chosen locale,
// time zone, window size and clock, and what they log and fetch recorded.
//
// Firefox sets per page: the time zone and the locale (Intl and
// navigator.languages), the clock and other scripts that run before the
// page's own, the window size. Per browser only: dark mode (a preference), so
// Browser.launch takes { dark }, and a page asking for another scheme is
// refused. It cannot slow the CPU, nor emulate a phone's viewport handling
// (`mobile` only sizes the window).
//
// Needs `npm ci` in this folder (puppeteer-core, which downloads no browser).

import puppeteer from 'puppeteer-core';

import { frozenClockScript, kDeadlineMs, kPolicyViolations, PageSignals, withDeadline } from './driving.mjs';

// Preferences for a browser that reaches nothing on its own, on top of those
// puppeteer already sets (no updates, no safe browsing, no telemetry upload).
const kQuietPrefs = {
  'app.update.auto': false,
  'browser.region.network.url': '',
  'browser.region.update.enabled': false,
  'browser.safebrowsing.downloads.remote.enabled': false,
  'browser.safebrowsing.provider.google4.updateURL': '',
  'browser.safebrowsing.provider.mozilla.updateURL': '',
  'browser.topsites.contile.enabled': false,
  'datareporting.usage.uploadEnabled': false,
  'extensions.blocklist.enabled': false,
  'extensions.systemAddon.update.enabled': false,
  'geo.provider.network.url': '',
  'media.gmp-manager.url': '',
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'network.dns.disablePrefetch': true,
  'network.predictor.enabled': false,
  'network.prefetch-next': false,
  'network.trr.mode': 5,
  // The page asks to keep its storage for good: answered yes at once, as no one is there to answer.
  'dom.storageManager.prompt.testing': true,
  'dom.storageManager.prompt.testing.allow': true,
  'toolkit.telemetry.enabled': false,
  'toolkit.telemetry.server': '',
};

export class Browser {
  // What the tests may ask of this engine (engines.mjs), and what it sets for
  // a whole browser rather than a page.
  static can = new Set(['scripts', 'clockLater', 'offline']);
  static perBrowser = ['dark', 'proxy'];

  // Every locale: Firefox brings its own data for them.
  static hasLocale() {
    return true;
  }

  // `executable` is Firefox ESR's; `timeZone` is the browser's own zone (pages
  // may still set theirs), `locale` the languages it asks for, `dark` whether
  // every page sees a dark colour scheme, `proxy` ("http://127.0.0.1:PORT")
  // the proxy all but loopback addresses go through.
  static async launch(executable = '/usr/bin/firefox-esr', { timeZone, locale = 'zh-CN', dark = false, proxy } = {}) {
    const env = { ...process.env };
    if (timeZone) env.TZ = timeZone;
    const firefox = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: executable,
      headless: true,
      env,
      protocolTimeout: kDeadlineMs,
      extraPrefsFirefox: {
        ...kQuietPrefs,
        // navigator.languages, and the browser's own language where it has it
        // (Debian's firefox-esr brings only en-US: Intl's default comes from
        // each page's locale).
        'intl.accept_languages': locale,
        'intl.locale.requested': locale,
        // 0 dark, 1 light, for every page whatever the system says.
        'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
        ...(proxy
          ? {
              'network.proxy.type': 1,
              'network.proxy.http': new URL(proxy).hostname,
              'network.proxy.http_port': Number(new URL(proxy).port),
            }
          : {}),
      },
    });
    return new Browser(firefox, dark);
  }

  constructor(firefox, dark) {
    this.firefox = firefox;
    this.dark = dark;
  }

  // A new tab, as chromium.mjs's; `dark` must be the browser's, and
  // `cpuSlowdown` cannot be had. `mobile` changes nothing: a page is only as
  // narrow as a phone.
  async newPage({ width, height, locale, timeZone, clock, dark = this.dark, cpuSlowdown, scripts = [] }) {
    if (dark !== this.dark)
      throw new Error(`this Firefox was launched with dark: ${this.dark}; launch another for dark: ${dark}`);
    if (cpuSlowdown) throw new Error('Firefox cannot slow the CPU');
    const tab = await this.firefox.newPage();
    tab.setDefaultTimeout(kDeadlineMs);
    const page = new Page(this, tab);
    await tab.setViewport({ width, height });
    // The locale of Intl and navigator.languages, for this tab alone.
    if (locale) await page.bidi('emulation.setLocaleOverride', { locale, contexts: [page.context] });
    if (timeZone) await tab.emulateTimezone(timeZone);
    scripts = [kPolicyViolations, ...scripts];
    if (clock !== undefined) scripts = [frozenClockScript(clock), ...scripts];
    for (const source of scripts) await tab.evaluateOnNewDocument(source);
    return page;
  }

  async close() {
    await withDeadline(this.firefox.close(), 'firefox to end');
  }
}

export class Page extends PageSignals {
  constructor(browser, tab) {
    super();
    this.browser = browser;
    this.tab = tab;
    this.problems = []; // console errors and warnings, uncaught exceptions
    this.requests = []; // every URL the page asked for
    tab.on('console', (message) => {
      // Named as chromium.mjs names them: console.error, console.warning, console.assert.
      const type = message.type() === 'warn' ? 'warning' : message.type();
      if (['error', 'warning', 'assert'].includes(type)) this.problems.push(`console.${type}: ${message.text()}`);
    });
    tab.on('pageerror', (error) => this.problems.push(`exception: ${error.message ?? error}`));
    tab.on('request', (request) => this.requests.push(request.url()));
  }

  // The tab's browsing context, as BiDi names it.
  get context() {
    return this.tab.mainFrame()._id;
  }

  // A BiDi command that puppeteer has no method for.
  bidi(method, params) {
    return withDeadline(this.browser.firefox.connection.send(method, params), method);
  }

  // Stops the page's clock at `clock` ms since 1970, from now on and in every
  // document it loads later.
  async freezeClock(clock) {
    await this.tab.evaluateOnNewDocument(frozenClockScript(clock));
    await this.evaluate(`${frozenClockScript(clock)} 0`);
  }

  // Opens `url` and waits until the page says it has shown its answer; returns
  // the state it shows ("cast", "outside-table", "fault" or "error").
  async open(url) {
    await this.tab.goto(url, { waitUntil: 'load' });
    return this.shownState();
  }

  // Loads the page again, as the reload button does, and returns what it shows.
  async reload() {
    await this.tab.reload({ waitUntil: 'load' });
    return this.shownState();
  }

  // The value of a JavaScript expression (or statements, the last one's value)
  // in the page, promises awaited.
  evaluate(expression) {
    return withDeadline(this.tab.evaluate(expression), expression);
  }

  // The window's inner size, as a phone turned or another phone.
  async setSize(width, height) {
    await this.tab.setViewport({ width, height });
  }

  // Presses and releases a key ("Enter", "Tab") where the focus is.
  async press(key) {
    await this.tab.keyboard.press(key);
  }

  // Types `text` into the element `selector` finds, key by key.
  async type(selector, text) {
    await this.tab.type(selector, text);
  }

  // Clicks the middle of the element `selector` finds.
  async click(selector) {
    await this.tab.click(selector);
  }

  // Takes the page off the network: nothing it asks for arrives.
  async goOffline() {
    await this.tab.setOfflineMode(true);
  }

  // The page as PNG, once two frames have been drawn: what a scroll brings
  // near the screen (content-visibility: auto) is drawn in the frame after.
  async screenshot(file) {
    await this.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
    await this.tab.screenshot({ path: file });
  }

  async close() {
    await this.tab.close();
  }
}
