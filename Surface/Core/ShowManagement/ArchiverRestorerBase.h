#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QDir>

// One area of the system as a show holds it. The show file manager asks each member to write its
// files into the show's temporary tree ("Show") and to restore from it after extraction, and
// polls every member for completion and progress each tick. Archive and Restore run on the
// syscall thread inside the manager's message handling and must not block: a member that waits
// for answers overrides the completion and progress operations and reports complete also when it
// fails, saying so through the failure operations, which the manager turns into the result of the
// whole store or recall.
class cArchiverRestorerBase
{
public:
    virtual ~cArchiverRestorerBase();

    virtual bool GetArchiveComplete() const { return true; }
    virtual bool GetRestoreComplete() const { return true; }
    virtual UWORD GetProgressSteps() const { return 1; }
    // 0 to GetProgressSteps.
    virtual UWORD GetArchiveProgress() const { return GetArchiveComplete() ? 1 : 0; }
    virtual UWORD GetRestoreProgress() const { return GetRestoreComplete() ? 1 : 0; }
    // Grows while the member works on an archive; the manager gives a member up only once this
    // stops growing for long. The progress, unless work goes on beyond it. Without it a member
    // whose answer never comes would hold the store, and every store after it, for ever.
    virtual ULONG GetArchiveActivity() const { return GetArchiveProgress(); }
    virtual void Archive(const QDir& directory) = 0;
    // The version is the show's, 2 to 10.
    virtual void Restore(const QDir& directory, UBYTE version) = 0;
    // Whether a partial (surface-only) recall restores this member too.
    virtual bool IsPartialRecallRestorer() const { return false; }
    // Whether the last archive or restore ended without doing all of its work; read once the
    // member reports complete. A member reports complete also when it fails, so without these a
    // show that lost a member's part would be told as stored or recalled.
    virtual bool GetArchiveFailed() const { return false; }
    virtual bool GetRestoreFailed() const { return false; }
    // For traces: which member did not finish, or failed.
    virtual const char* GetMemberName() const = 0;
    // The rack reported its mixer configuration (before a recall's second pass); a member whose
    // links follow the rack's buses refits them, or it would restore the show's values onto the
    // buses of the layout before the recall.
    virtual void NewMixerConfiguration() {}
};
