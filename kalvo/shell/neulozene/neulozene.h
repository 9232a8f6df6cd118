#pragma once
// Unsaved text survives a crash. While a document is modified its text and what
// reopens it go to a recovery file of this run (beh.h), written in a thread of its own
// (zapisovac.h) soon after typing pauses and now and then while it goes on. The file
// goes when the document is saved, reloaded or closed. At start the files of ended
// runs are offered back once.
class Hostitel;

// Typing pause before a write, and the longest wait while typing goes on (0: the
// defaults, the wait growing with the document's size). For tests and benchmarks.
void NastavCasyObnovy(int pauzaMs, int nejdeleMs);
// Waits until every recovery write asked for so far is on disk.
void PockejNaObnovu(Hostitel& fh);
