#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

class cShowFileManager;

// The rack's role profiles ("Role Manager") and the surface's current role ("Surface Role
// Manager"), each record on a byte line of its file in "RoleManager". The records are asked for
// in turn, the rack's first, and each is written as it comes in; a refusal or a file that cannot
// be written fails the archive, so that no show is stored with half its roles. A partial recall
// restores the surface's role alone.
class cRoleManagerArchiverRestorer final : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* kObjectName = "Role Manager Archiver Restorer";
    static constexpr const char* kRackRoleManager = "Role Manager";
    static constexpr const char* kSurfaceRoleManager = "Surface Role Manager";
    static constexpr const char* kDirectory = "RoleManager";
    static constexpr const char* kRackFile = "StageBoxRoleManagerData.dat";
    static constexpr const char* kSurfaceFile = "SurfaceRoleManagerData.dat";
    // The rack's record: version, five role profiles and its sentinels; the surface's is two bytes.
    static constexpr int kMaximumRecordLength = 128;
    enum eState {
        STATE_IDLE = 0,
        STATE_WAITING_RACK_RECORD = 1,
        STATE_WAITING_SURFACE_RECORD = 2,
        STATE_RESTORING_RACK_RECORD = 3,
        STATE_RESTORING_SURFACE_RECORD = 4,
    };

    explicit cRoleManagerArchiverRestorer(cShowFileManager* manager);
    ~cRoleManagerArchiverRestorer() override;

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetArchiveComplete() const override { return mState == STATE_IDLE; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    bool IsPartialRecallRestorer() const override { return true; }

    bool IsRackRoleManagerFound() const { return mRackFound; }
    bool IsSurfaceRoleManagerFound() const { return mSurfaceFound; }

private:
    struct sTarget
    {
        UWORD mConnectionId = 0xFFFF;
        UWORD mHandle = 0xFFFF;
    };

    void Request(const sTarget& target);
    bool IsFrom(const cKVNetMessage& message, const sTarget& target) const;
    // The record the message carries, on the byte line of its file.
    void ArchiveStatus(const cKVNetMessage& message, const char* fileName);
    // The record of the side the state names (rack or surface) read back and sent to it.
    void RestoreStatus();
    void SetStatus(const QByteArray& record);

    cShowFileManager* mManager;
    bool mRackFound = false;
    bool mSurfaceFound = false;
    sTarget mRack;
    sTarget mSurface;
    QDir mDirectory;
    eState mState = STATE_IDLE;
    bool mArchiveFailed = false;
};
