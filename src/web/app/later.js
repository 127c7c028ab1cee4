// What the page needs only once a reading shows: the classic's words, the
// journal and the picture of a reading. Served, it is a module of its own
// (later.js), which the page imports when it has nothing else to do, so that
// the report shows sooner; in the page's script for disk (page-disk.js) it is
// a part of that script.

export { JournalView } from '../journal/journal.js';
export { readsAsKept } from '../journal/journal_entry.js';
export { closedByBack, listenForPictureView, PictureMaker } from '../picture/picture.js';
export { withClassicWords } from '../reading/classic_words.js';
