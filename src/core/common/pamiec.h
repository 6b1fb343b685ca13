#pragma once
// Room for a large buffer that a save fills once from start to end (a month or a goods file written anew), and the
// heap's rule for the whole process.
#include <QByteArray>

// Reserves room for `bajtow` bytes in `bufor` (empty) and, where the system offers it, asks for that room in large
// pages: the bytes are then written into a few pages taken at once rather than into thousands taken one by one as
// they are first written. Only the speed differs.
void ZarezerwujDuzyBufor(QByteArray& bufor, qsizetype bajtow);

// Sets the heap's rule for the whole process, at its start: a buffer of up to 32 MB (a file's bytes, a month's rows)
// is taken from the heap rather than mapped for itself, and up to 256 MB freed at the top of a heap are kept for the
// next such buffer rather than given back to the system at once. The system's own rule moves both with what the
// process has freed: after a year's books had been read on the threads, a month's save took half as long again on
// its calling thread (59 ms against 38), the difference all in the heap's work.
void UstawPamiecProcesu();
