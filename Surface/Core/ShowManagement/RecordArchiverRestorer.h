#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <string>

class QFile;
class QTextStream;
class cMemberLineReader;

// A member that keeps a target object's stored record in a small text file: archiving asks the
// target for its record (M_ALL_GET_CURRENT_STORE) and writes line 1 "1" and line 2 the record's
// bytes, each in decimal followed by ","; restoring sends the record back
// (M_ALL_SET_CURRENT_STORE, not answered). The member does not look inside the record, but a
// record longer than its target's form is refused whole, both from the target and from a show.
class cRecordArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    enum eState { IDLE = 0, AWAITING_RECORD = 1 };

    struct sForm
    {
        // For traces: the member's class.
        const char* mClassName;
        QString mFolder;
        QString mFileName;
        // The longest record the target gives.
        int mLongestRecord;
        bool mPartial;
    };

    // Seeks the target at once: a rack object by the rack's prefix and its name, a surface
    // object by its bare name.
    cRecordArchiverRestorer(const char* ownName, const std::string& targetPath, sForm form);
    ~cRecordArchiverRestorer() override;

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetArchiveComplete() const override { return mComplete; }
    bool GetArchiveFailed() const override { return mFailed; }
    bool IsPartialRecallRestorer() const override { return mForm.mPartial; }
    void EntrypointMessage(cKVNetMessage& message) override;

    eState GetState() const { return mState; }
    const sForm& Form() const { return mForm; }

protected:
    // Writes the lines after the version line from the target's record.
    virtual void WriteRecord(QTextStream& out, const QByteArray& record);
    // Reads the lines after the version line and sends what they hold; false, traced, when they
    // hold nothing this member can send.
    virtual bool SetStatus(cMemberLineReader& reader);
    // The show holds no file of this member.
    virtual void RestoreWithoutFile() {}
    // After the show's file was read, whether its record was sent or refused.
    virtual void FileRead() {}
    // The words of the trace of a file that exists but cannot be read, before its name.
    virtual const char* UnreadableFileTrace() const { return "Could not open file"; }

    // Sends the record to the target when it was found.
    void SendRecord(const QByteArray& record);
    void SendToTarget(UWORD method, const QByteArray& payload);

private:
    void GetStatus();
    void StoreStatus(const cKVNetMessage& reply);
    bool IsFromTarget(const cKVNetMessage& message) const;
    void EndArchive(bool failed);

    sForm mForm;
    bool mComplete = true;
    bool mFailed = false;
    eState mState = IDLE;
    QDir mArchiveDirectory;
};
