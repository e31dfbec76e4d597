#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QDir>
#include <QString>

class QIODevice;

// The scene safes of one safe manager in a show: the manager is asked for its current record
// (M_ALL_GET_CURRENT_STORE), which comes as one or more M_REPLY_OK parts, and the whole record is
// written to the member's binary file in "SceneSafes": file version 1, the record's store version,
// then the safes' stream form. Restoring sends the record back (M_ALL_SET_CURRENT_STORE, not
// answered). Each side knows its own parts and stream form.
class cSceneSafesArchiverRestorerBase : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* kDirectory = "SceneSafes";
    static constexpr UBYTE kFileVersion = 1;

    cSceneSafesArchiverRestorerBase(const char* memberName, const char* managerPath, const QString& fileName);
    ~cSceneSafesArchiverRestorerBase() override;

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    // "SceneSafes/" and the file name.
    QString GetRelativePathFilename() const;
    UBYTE GetStoreVersion() const { return mStoreVersion; }
    bool IsWaitingForRecord() const { return mWaiting; }

protected:
    // A new record is asked for: parts of an earlier one that stopped short are dropped.
    virtual void StartRecord() {}
    // Takes one part of the record; true once the record is whole. False with failed set when
    // the part cannot be read.
    virtual bool GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, bool& failed) = 0;
    // Sends the whole record to the found manager.
    virtual void AddSceneSafesOrRecallFilterToKVNetMessage() = 0;
    virtual void WriteToStream(QIODevice& device) const = 0;
    // False, traced, when the file holds no record this member knows.
    virtual bool ReadFromStream(QIODevice& device) = 0;

    UBYTE mStoreVersion = 1;

private:
    void StoreStatus(const cKVNetMessage& message);
    void EndArchive(bool failed);
    bool IsFromManager(const cKVNetMessage& message) const;

    QString mFileName;
    bool mArchiveComplete = true;
    bool mArchiveFailed = false;
    bool mWaiting = false;
    QDir mShowDirectory;
};
