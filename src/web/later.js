// What the page needs only once a reading shows: the journal and the picture
// of a reading. Bundled apart (later.js) and loaded when the page has nothing
// else to do, so that the report shows sooner, it hands its parts to the page
// with the event tovrel:later.

import { JournalView, readsAsKept } from './journal.js';
import { closedByBack, listenForPictureView, PictureMaker } from './picture.js';

document.dispatchEvent(new CustomEvent('tovrel:later', {
  detail: { JournalView, readsAsKept, closedByBack, listenForPictureView, PictureMaker },
}));
