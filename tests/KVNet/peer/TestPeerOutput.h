#pragma once

#include <QString>

// Writes one line to standard output and flushes it, so a test reading the peer sees it at
// once. Safe from any thread: lines of different threads never interleave.
void PrintTestPeerLine(const QString& line);
