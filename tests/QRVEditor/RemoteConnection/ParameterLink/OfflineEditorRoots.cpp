#include "tests/QRVEditor/RemoteConnection/ParameterLink/OfflineEditorRoots.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/Surface.h"

#include <QSettings>

namespace {

// Enough for every link both roots make; a link waiting for an object that is not there keeps
// posting, so delivery is bounded.
constexpr ULONG kBuildMessages = 50000000;

} // namespace

cOfflineEditorRoots::cOfflineEditorRoots()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.filePath("settings"));
    sRKBoxSettings& rack = mRackApplication.mSettings;
    rack.mDataDirectory = mFolder.filePath("Data/");
    rack.mAudioCoreSRAMFilePath = mFolder.filePath("Data/AudioCoreSRAM.dat");
    rack.mStageBoxScenesDirectory = mFolder.filePath("Data/Scenes/StageBox/");
    rack.mDSPSelfTestWaitMs = 0;
    // Racks of other tests may run beside this one.
    rack.mMIDIOverTCPPort = 0;
    rack.mMIDIOverTCPAddress = QStringLiteral("127.0.0.1");
    sSurfaceSettings& surface = mSurfaceApplication.mSettings;
    surface.mSRAMFilePath = mFolder.filePath("Surface.nvs");
    surface.mDataDirectory = mFolder.filePath("Data");
    surface.mLibraryFiles = {mFolder.filePath("Libraries/Factory/Library.dat"),
                             mFolder.filePath("Libraries/User/Library.dat"), QStringLiteral("Libraries/Library.dat")};
    {
        cMessagesPollLocker locker;
        mRack = std::make_unique<cRKBox>(mRackApplication);
        mRackApplication.mRack = mRack.get();
        cSceneFolders::SetRoots(mFolder.filePath("Data"), mFolder.filePath("Import"));
        mSurface = mSurfaceApplication.MakeSurface();
        mRepeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                            cMeteringRepeaterBase::kNumberOfParameters);
    }
    DeliverAll();
    cDiscovery::Instance()->Connect("", nullptr, true);
    DeliverAll();
    mSurface->InitialEnquiryComplete("");
    DeliverAll();
}

cOfflineEditorRoots::~cOfflineEditorRoots()
{
    mRack->DestroyTCPMIDIServerThread();
    {
        cMessagesPollLocker locker;
        mRepeater.reset();
        mSurface.reset();
        mRack.reset();
        mRackApplication.mRack = nullptr;
    }
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AbortAllLinksAndExitbusy();
    DeliverAll();
    cDiscovery::DeleteInstance();
    cSceneFolders::SetRoots(QString(), QString());
}

void cOfflineEditorRoots::DeliverAll()
{
    mSystem.DeliverAll(kBuildMessages);
}

cStageBoxDiscoveryObject& cOfflineEditorRoots::Discovery() const
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

void cOfflineEditorRoots::StoreMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    cKVNetMessage message(12);
    configuration.PackKVNetMessage(message, 0);
    Discovery().StoreMixerConfiguration(message);
}

bool cOfflineEditorRoots::HasObject(const std::string& name)
{
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

bool cOfflineEditorRoots::HasParameter(const std::string& name, UWORD method)
{
    const cNetObject* object = gRegistryRouter->FindObjectByName(name.c_str());
    return object != nullptr && method >= PARAMETER_BASE && UWORD(method - PARAMETER_BASE) < object->GetNumberOfParameters();
}
