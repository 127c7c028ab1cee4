// What lies below the first screen on a phone (the hexagrams, the moment
// form, the journal) is laid out only as it comes near the screen
// (content-visibility), so that the report shows sooner; but the scroll or
// the tap that brings it near would then wait while it is laid out, the
// longest part being the first date field and the first time field a page
// lays out (some 40 and 20 ms on a phone, while the browser readies its
// locale's way of writing them). So once the page is idle it lays out ahead,
// a part a task, a date field and a time field out of sight, then the
// hexagrams and the moment form (not the journal, which a long one makes too
// long a task, and which is drawn anew at each change). What is laid out
// stays so until it changes. Marks tovrel-below-laid-out once done. The first
// hexagram's symbol is laid out ahead the same way, while the core starts.

import { byId, element } from './dom.js';
import { whenIdle } from './schedule.js';

// `element` laid out out of sight, and taken away.
function layOutOutOfSight(element) {
  element.setAttribute('aria-hidden', 'true');
  Object.assign(element.style, { position: 'fixed', top: '0', left: '0', visibility: 'hidden' });
  document.body.append(element);
  element.getBoundingClientRect();
  element.remove();
}

// A field of `type` laid out out of sight.
function layOutField(type) {
  const field = document.createElement('input');
  field.type = type;
  field.tabIndex = -1;
  layOutOutOfSight(field);
}

// While the core starts, a hexagram's symbol laid out out of sight, as a
// figure shows it: the page's fonts have none, and the browser's first search
// for one that has them (some 15 ms of a phone's) would otherwise fall in the
// frame that draws the first reading's first hexagram.
export function layOutHexagramSymbol() {
  const figure = element('figure', 'hexagram');
  figure.append(element('span', 'symbol', '\u4dc0'));
  layOutOutOfSight(figure);
}

export async function layOutBelowTheScreen() {
  for (const type of ['date', 'time']) {
    await whenIdle();
    layOutField(type);
  }
  for (const section of ['hexagram-section', 'another']) {
    await whenIdle();
    byId(section).firstElementChild.getBoundingClientRect(); // lays out the section it lies in
  }
  performance.mark('tovrel-below-laid-out');
}
