#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QString>

#include <vector>

// A member that keeps one object's stored record as a line of decimal bytes: archiving asks the
// object for its record and writes "1" and the record line into the member's file; restoring
// reads the line back and sends the record to the object, which judges its version itself. A
// record longer than the object's own form is refused whole, on the way in and on the way out.
class cStoredRecordArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    struct sForm
    {
        // For traces: "<class>::Seek Failed / Incomplete.".
        const char* mClassName;
        const char* mDirectory;
        const char* mFile;
        // The longest record the object keeps.
        int mMaximumRecordLength;
    };

    // Seeks the target at its path (a rack object's with the rack's prefix, a surface object's
    // bare name).
    cStoredRecordArchiverRestorer(const char* name, const char* targetPath, const sForm& form);
    ~cStoredRecordArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }

    enum eState { STATE_IDLE = 0, STATE_AWAITING_RECORD = 1 };
    eState GetState() const { return mState; }

protected:
    // After the record of an accepted file was sent, or a file was refused: what a member does
    // once its file has been read.
    virtual void FileRead() {}

private:
    bool IsFromTarget(const cKVNetMessage& message) const;
    void StoreStatus(const cKVNetMessage& reply);
    void EndArchive(bool failed);
    void SetStatus(const std::vector<UBYTE>& record);

    sForm mForm;
    bool mArchiveComplete = true;
    bool mArchiveFailed = false;
    eState mState = STATE_IDLE;
    QDir mArchiveDirectory;
};
