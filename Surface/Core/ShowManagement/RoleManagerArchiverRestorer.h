#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <vector>

class cShowFileManager;

// The rack's role profiles ("Role Manager") and the surface's current role ("Surface Role
// Manager"), each record on a byte line of its file in "RoleManager". Both records are asked for
// in turn and written only once both are in, so that a refused archive leaves no role file and
// a recall of it changes neither manager. A partial recall restores the surface's role alone.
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
    void WriteFiles(const std::vector<UBYTE>& surfaceRecord);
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
    std::vector<UBYTE> mRackRecord;
};
