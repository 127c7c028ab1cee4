// The first date field and the first time field a page lays out each cost
// its thread 40–60 ms on a phone, while the browser readies its locale's way
// of writing them. The moment form's fields lie below the first screen and
// are laid out only as they come near it (content-visibility), so the tap or
// the scroll that brings them there would wait for that. Once the page is
// idle, it lays out a field of each kind out of sight, each in a task of its
// own, and those the form shows later come ready.

import { whenIdle } from './schedule.js';

export async function readyDateFields() {
  for (const type of ['date', 'time']) {
    await whenIdle();
    const field = document.createElement('input');
    field.type = type;
    field.tabIndex = -1;
    field.setAttribute('aria-hidden', 'true');
    Object.assign(field.style, { position: 'fixed', top: '0', left: '0', visibility: 'hidden' });
    document.body.append(field);
    field.getBoundingClientRect(); // laid out now
    field.remove();
  }
}
