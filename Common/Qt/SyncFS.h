#pragma once

#include <QString>

// Flushes the buffers of every file system to the disks (sync) and returns once they are
// written. It waits for the pending writes of every process, which on a busy machine takes
// seconds: a writer that needs one file kept replaces it with ReplaceFileContents, which syncs
// that file and its folder only.
void SyncFS();

// Makes the entries of a folder durable after a file in it was created, renamed or removed.
// False, traced, when the folder cannot be opened or synced.
bool SyncFolder(const QString& folder);
