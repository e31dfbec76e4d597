#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"

#include <QTemporaryDir>

#include <memory>
#include <set>
#include <vector>

// The surface's scene manager as the front end meets it: it answers header requests for the
// scenes it holds, stores at once, and passes every recall on to the rack's scene manager before
// reporting its own half complete. Its half can be made to stay silent, as a side that never
// reports.
class cSurfaceSceneManagerStandIn : public cNetObject
{
public:
    cSurfaceSceneManagerStandIn();
    ~cSurfaceSceneManagerStandIn() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UWORD mRackHandle = 0xFFFF;
    std::set<UWORD> mStored;
    bool mReportsRecalls = true;
    int mRecalls = 0;
};

// A rack object that keeps a status record of a typical size, its first byte the version.
class cOfflineRackObject : public cNetObject
{
public:
    explicit cOfflineRackObject(const char* name);
    ~cOfflineRackObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    std::vector<UBYTE> mStatus;
};

// The offline rack's "StageBox Scene Manager" over every object of the rack's scene list (each a
// plain object that keeps a small status record), and the surface stand-in beside it, with the
// "Preferences Manager" and "Surface Scene Select" the front end links to. Needs the messaging
// run time with its system builder.
class cOfflineSceneSides
{
public:
    // The rack's object list follows the mixer configuration: the default one, or another.
    cOfflineSceneSides();
    explicit cOfflineSceneSides(const sMixerConfigurationSettings& configuration);
    ~cOfflineSceneSides();

    cQRVStageBoxSceneManager& Rack() { return *mRack; }
    cSurfaceSceneManagerStandIn& Surface() { return *mSurface; }
    size_t NumberOfRackObjects() const { return mRackObjects.size(); }
    cOfflineRackObject& RackObject(size_t index) { return *mRackObjects[index]; }

private:
    class cHost : public cStageBoxSceneHost
    {
    public:
        void SetRecallFiltersAndRoleID(const cStageBoxSceneSafesOrRecallFilter&, UBYTE) override {}
        void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter&) override {}
        void SetScenePreviewMode(bool) override {}
        const char* GetPortBCardObjectName(UBYTE) const override { return nullptr; }
    };

    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cHost mHost;
    std::unique_ptr<cQRVSceneStorageManager> mStorage;
    std::unique_ptr<cQRVStageBoxSceneManager> mRack;
    std::vector<cOfflineRackObject*> mRackObjects;
    std::vector<std::unique_ptr<cNetObject>> mObjects;
    std::unique_ptr<cSurfaceSceneManagerStandIn> mSurface;
};
