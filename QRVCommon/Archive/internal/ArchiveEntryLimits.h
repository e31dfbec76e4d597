#pragma once

// Paths are handed to the library as local 8-bit text of at most this many bytes.
namespace ArchiveEntryLimits {
constexpr int kMaximumPathBytes = 1023;
} // namespace ArchiveEntryLimits
