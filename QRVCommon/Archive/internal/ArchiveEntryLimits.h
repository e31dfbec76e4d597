#pragma once

#include <QtGlobal>

// What an archive from outside may hold before extraction refuses it whole. A show holds a few
// thousand small files; these leave room for far larger ones while keeping a hostile archive
// from filling the disk.
namespace ArchiveEntryLimits {
constexpr qint64 kMaximumEntryBytes = qint64(64) * 1024 * 1024;
constexpr qint64 kMaximumTotalBytes = qint64(1024) * 1024 * 1024;
constexpr int kMaximumEntries = 100000;
// Paths are handed to the library as local 8-bit text of at most this many bytes.
constexpr int kMaximumPathBytes = 1023;
} // namespace ArchiveEntryLimits
