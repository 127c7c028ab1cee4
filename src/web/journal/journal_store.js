// The journal's storage: one IndexedDB database on the device, its schema
// versioned, each change one transaction, so that nothing is half-written.
//
// Each entry as journal_entry.js has it.

import { mergedEntries, upgradedEntry } from './journal_entry.js';

export const kJournalSchema = 3;
const kDatabase = 'tovrel-journal';
const kEntries = 'entries';
// How many entries an import writes in one task (about 40 ms of a phone's).
const kWritesAtATime = 250;
// How many entries are read in one task: the copy of each out of the storage
// takes a phone some 50 µs.
const kReadsAtATime = 200;

// The schema's steps, each from the version before it to its own.
const kUpgrades = [
  // 1: the entries, by id.
  (database) => database.createObjectStore(kEntries, { keyPath: 'id' }),
  // 2: entries listed by when they were kept; an outcome says when it was
  // recorded, so that an import keeps the later one (an outcome of version 1
  // counts as recorded when its entry was kept).
  (database, transaction) => {
    const store = transaction.objectStore(kEntries);
    store.createIndex('kept', 'kept');
    store.openCursor().onsuccess = (event) => {
      const cursor = event.target.result;
      if (!cursor) return;
      const entry = cursor.value;
      if (entry.outcome && entry.outcome.recorded === undefined) cursor.update(upgradedEntry(entry));
      cursor.continue();
    };
  },
  // 3: each entry asks about a matter; those kept before asked about money.
  (database, transaction) => {
    transaction.objectStore(kEntries).openCursor().onsuccess = (event) => {
      const cursor = event.target.result;
      if (!cursor) return;
      cursor.update(upgradedEntry(cursor.value));
      cursor.continue();
    };
  },
];

export class StorageFailure extends Error {
  // `kind`: 'unavailable' (the browser keeps nothing for the page, as in
  // private browsing), 'full' (the device's storage for the page is full) or
  // 'failed' (anything else).
  constructor(kind, cause) {
    super(kind);
    this.kind = kind;
    this.cause = cause;
  }
}

function failureOf(error) {
  if (error instanceof StorageFailure) return error;
  const name = error && error.name;
  if (name === 'QuotaExceededError') return new StorageFailure('full', error);
  if (name === 'InvalidStateError' || name === 'SecurityError' || name === 'UnknownError') {
    return new StorageFailure('unavailable', error);
  }
  return new StorageFailure('failed', error);
}

function request(asked) {
  return new Promise((resolve, reject) => {
    asked.onsuccess = () => resolve(asked.result);
    asked.onerror = () => reject(asked.error);
  });
}

// Runs `work(store)` in one transaction over the entries; resolves once the
// transaction has committed, with what `work` resolved to. A failure aborts
// the whole transaction.
function inTransaction(database, mode, work) {
  return new Promise((resolve, reject) => {
    let transaction;
    try {
      transaction = database.transaction(kEntries, mode);
    } catch (error) {
      reject(failureOf(error));
      return;
    }
    let result;
    transaction.oncomplete = () => resolve(result);
    transaction.onabort = () => reject(failureOf(transaction.error));
    Promise.resolve(work(transaction.objectStore(kEntries))).then(
      (value) => {
        result = value;
      },
      (error) => {
        try {
          transaction.abort();
        } catch (abortError) {
          // already finished
        }
        reject(failureOf(error));
      },
    );
  });
}

// Orders entries as the index of when they were kept has them, reversed.
const newestFirst = (a, b) => b.kept - a.kept || (a.id < b.id ? 1 : a.id > b.id ? -1 : 0);

class Journal {
  constructor(database) {
    this.database = database;
  }

  // Every entry, newest first (of those kept in the same millisecond, the
  // greater id first), read a lot at a time in id order.
  entries() {
    return inTransaction(this.database, 'readonly', async (store) => {
      const all = [];
      for (;;) {
        const after = all.length === 0 ? null : IDBKeyRange.lowerBound(all[all.length - 1].id, true);
        const lot = await request(store.getAll(after, kReadsAtATime));
        all.push(...lot);
        if (lot.length < kReadsAtATime) return all.sort(newestFirst);
      }
    });
  }

  add(entry) {
    return inTransaction(this.database, 'readwrite', (store) => request(store.add(entry)));
  }

  // Puts back entries as they were (undone deletions), all or none.
  restore(entries) {
    return inTransaction(this.database, 'readwrite', (store) =>
      Promise.all(entries.map((entry) => request(store.put(entry)))),
    );
  }

  // Records what came of entry `id`.
  setOutcome(id, outcome) {
    return inTransaction(this.database, 'readwrite', async (store) => {
      const entry = await request(store.get(id));
      if (!entry) throw new StorageFailure('failed');
      await request(store.put({ ...entry, outcome }));
    });
  }

  remove(id) {
    return inTransaction(this.database, 'readwrite', (store) => request(store.delete(id)));
  }

  clear() {
    return inTransaction(this.database, 'readwrite', (store) => request(store.clear()));
  }

  // Adds the entries of an import, all or none: an entry already here stays
  // once, with the later of the two outcomes. Resolves to how many were new.
  // The transaction reads every entry once, then writes kWritesAtATime
  // entries at a time, each lot issued when the one before is written (the
  // page draws in between), waiting on nothing but its own requests;
  // `progress(written, total)` hears after each lot.
  merge(imported, progress = () => {}) {
    return inTransaction(this.database, 'readwrite', async (store) => {
      const here = new Map((await request(store.getAll())).map((entry) => [entry.id, entry]));
      const { writes, added } = mergedEntries(here, imported);
      for (let from = 0; from < writes.length; from += kWritesAtATime) {
        const lot = writes.slice(from, from + kWritesAtATime);
        await Promise.all(lot.map((entry) => request(store.put(entry))));
        progress(from + lot.length, writes.length);
      }
      return added;
    });
  }
}

// The journal, its database opened and brought to the current schema.
export function openJournal() {
  return new Promise((resolve, reject) => {
    let opening;
    try {
      if (typeof indexedDB === 'undefined' || indexedDB === null) throw new StorageFailure('unavailable');
      opening = indexedDB.open(kDatabase, kJournalSchema);
    } catch (error) {
      reject(failureOf(error));
      return;
    }
    opening.onupgradeneeded = (event) => {
      for (let version = event.oldVersion; version < kJournalSchema; ++version) {
        kUpgrades[version](opening.result, opening.transaction);
      }
    };
    opening.onsuccess = () => {
      const database = opening.result;
      // A newer page in another tab upgrades the database: this one steps aside.
      database.onversionchange = () => database.close();
      resolve(new Journal(database));
    };
    opening.onerror = () => reject(failureOf(opening.error));
    opening.onblocked = () => reject(new StorageFailure('failed'));
  });
}
