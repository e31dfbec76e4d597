#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/SurfaceControlsStandIn.h"
#include "tests/Surface/SurfaceTestApplication.h"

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

// An object of a scene that keeps a status record of a typical size, its first byte the version.
class cOfflineSceneObject : public cNetObject
{
public:
    explicit cOfflineSceneObject(const char* name);
    ~cOfflineSceneObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    std::vector<UBYTE> mStatus;
};

// The offline rack's "StageBox Scene Manager" over every object of the rack's scene list (each a
// plain object that keeps a small status record), and a surface half beside it, with the
// "Preferences Manager" and "Surface Scene Select" the front end links to. The surface half is
// the stand-in, or the surface root with its own scene manager and preferences, linked to the
// rack's scene manager as the surface links them, over every object of the surface's scene list.
// Needs the messaging run time with its system builder.
class cOfflineSceneSides
{
public:
    enum eSurfaceHalf { SURFACE_STAND_IN, SURFACE_ROOT };

    // The rack's object list follows the mixer configuration: the default one, or another.
    explicit cOfflineSceneSides(eSurfaceHalf surface = SURFACE_STAND_IN);
    cOfflineSceneSides(const sMixerConfigurationSettings& configuration, eSurfaceHalf surface);
    ~cOfflineSceneSides();

    cQRVStageBoxSceneManager& Rack() { return *mRack; }
    // The rack's scene files, as its scene manager reads and writes them.
    cQRVSceneStorageManager& RackStorage() { return *mStorage; }
    // Only with the stand-in.
    cSurfaceSceneManagerStandIn& Surface() { return *mSurface; }
    // Only with the surface root.
    cSurface& SurfaceRoot() { return *mSurfaceRoot; }
    size_t NumberOfRackObjects() const { return mRackObjects.size(); }
    size_t NumberOfSurfaceObjects() const { return mSurfaceObjects.size(); }
    cOfflineSceneObject& RackObject(size_t index) { return *mRackObjects[index]; }
    cOfflineSceneObject& SurfaceObject(size_t index) { return *mSurfaceObjects[index]; }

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
    std::vector<cOfflineSceneObject*> mRackObjects;
    std::vector<std::unique_ptr<cNetObject>> mObjects;
    std::unique_ptr<cSurfaceSceneManagerStandIn> mSurface;
    std::unique_ptr<sSurfaceControlsStandIn> mSurfaceControls;
    cSurfaceTestApplication mSurfaceApplication;
    cSurfaceTestApplication::tSurface mSurfaceRoot;
    std::vector<std::unique_ptr<cOfflineSceneObject>> mSurfaceObjects;
};
