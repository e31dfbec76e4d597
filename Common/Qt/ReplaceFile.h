#pragma once

#include <QByteArray>
#include <QString>

// Whether a replaced file must be on the disk when the call returns. Syncing costs a disk's
// write time (milliseconds, more on a busy disk); a file that can be made again as it was (a
// default) need not wait for it.
enum eReplaceFileSync { REPLACE_AND_SYNC, REPLACE_WITHOUT_SYNC };

// Replaces a file's content so that a crash, a power cut or a full disk leaves either the old
// content or the new one, never a mix: the bytes are written beside the file (its name with
// ".new" appended), flushed and synced to the disk, then renamed over it, and the folder is
// synced so that the rename holds too. The folder must exist. False, traced, when a step fails:
// the old file is then as it was and nothing is left beside it. A path that exists but is no
// regular file (a device) cannot be renamed over and is written in place, its write and flush
// checked. Without sync the file is still replaced whole, but a power cut may take the new
// content with it. A caller that tells the failure itself passes failure: the reason is then
// written there instead of traced.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, eReplaceFileSync sync = REPLACE_AND_SYNC,
                         QString* failure = nullptr);

// The same with the whole content of another (small) file; a source that is no regular file or
// cannot be read replaces nothing.
bool ReplaceFileWithCopy(const QString& from, const QString& to);
