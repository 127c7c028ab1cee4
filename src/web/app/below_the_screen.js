// What lies below the first screen on a phone (the hexagrams, the moment
// form, the journal) is laid out only as it comes near the screen
// (content-visibility), so that the report shows sooner; but the scroll or
// the tap that brings it near would then wait while it is laid out, the
// longest part being the first date field and the first time field a page
// lays out (40–60 ms each on a phone, while the browser readies its locale's
// way of writing them). So once the page is idle it lays out ahead, a part a
// task, a date field and a time field out of sight, then the hexagrams and
// the moment form (not the journal, which a long one makes too long a task,
// and which is drawn anew at each change). What is laid out stays so until it
// changes. Marks tovrel-below-laid-out once done.

import { byId } from './dom.js';
import { whenIdle } from './schedule.js';

// A field of `type` laid out out of sight, and taken away.
function layOutField(type) {
  const field = document.createElement('input');
  field.type = type;
  field.tabIndex = -1;
  field.setAttribute('aria-hidden', 'true');
  Object.assign(field.style, { position: 'fixed', top: '0', left: '0', visibility: 'hidden' });
  document.body.append(field);
  field.getBoundingClientRect();
  field.remove();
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
