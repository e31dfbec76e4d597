#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/KVNetTestSystem.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

class cMeteringRepeaterBase;
class cStageBoxDiscoveryObject;
class cSurface;

// The editor's offline system as one pass builds it: the rack root, the rack's discovery walked
// through, the surface root after its initial enquiry, and the touch screen's "Metering
// Repeater"; every file in a folder of its own. Built once and shared by a suite's cases, since
// building both roots takes a while.
class cOfflineEditorRoots
{
public:
    cOfflineEditorRoots();
    ~cOfflineEditorRoots();

    cOfflineEditorRoots(const cOfflineEditorRoots&) = delete;
    cOfflineEditorRoots& operator=(const cOfflineEditorRoots&) = delete;

    void DeliverAll();
    // The copy of the rack's mixer configuration that the editor reads its mix buses from.
    cStageBoxDiscoveryObject& Discovery() const;
    // Tells the discovery of a new rack configuration, as the rack does when it changes.
    void StoreMixerConfiguration(const sMixerConfigurationSettings& configuration);

    // Whether an object of the name exists here and has the parameter method.
    static bool HasObject(const std::string& name);
    static bool HasParameter(const std::string& name, UWORD method);

    cKVNetTestSystem& System() { return mSystem; }

private:
    QTemporaryDir mFolder;
    cKVNetTestSystem mSystem;
    cRackTestApplication mRackApplication;
    std::unique_ptr<cRKBox> mRack;
    cSurfaceTestApplication mSurfaceApplication;
    cSurfaceTestApplication::tSurface mSurface;
    std::unique_ptr<cMeteringRepeaterBase> mRepeater;
};
