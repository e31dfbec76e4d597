#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "StageBox/Core/Users/UserProfileManager.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "tests/support/ParameterMessaging.h"

#include <QSettings>

#include <stdexcept>

namespace {

constexpr ULONG kDeliveries = 5000000;

} // namespace

sMixerConfigurationSettings SurfaceModelMixerConfiguration()
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfStereoFXSends = 2;
    mixer.mNumberOfMonoAuxes = 6;
    mixer.mNumberOfStereoAuxes = 3;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainLRStereo = true;
    mixer.mNumberOfStereoMatrices = 1;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfPAFLs = 2;
    return mixer;
}

cSurfaceModel::cSurfaceModel(eUnitType type, const sMixerConfigurationSettings& mixer,
                             const sInputConfigurationSettings& inputs)
    : mMixer(mixer)
    , mInputs(inputs)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
    QSettings().setValue("Setup/ConsoleID", int(type));
    cSceneFolders::SetRoots(mDataFolder.path() + "/data", mDataFolder.path() + "/import");
    mRack = std::make_unique<cRackStandIns>();
    mUserProfiles = std::make_unique<cUserProfileManager>(mDataFolder.path() + "/UserProfiles/");
    cDiscovery::Instance()->Connect("", nullptr, true);
    StoreConfigurations();
    Build();
}

void cSurfaceModel::StoreConfigurations()
{
    cStageBoxDiscoveryObject& discovery = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    cKVNetMessage configuration(12);
    mMixer.PackKVNetMessage(configuration, 0);
    discovery.StoreMixerConfiguration(configuration);
    cKVNetMessage stereo(sInputConfigurationSettings::GetKVNetMessageLength());
    mInputs.PackKVNetMessage(stereo, 0);
    discovery.StoreInputStereoConfiguration(stereo);
}

void cSurfaceModel::ChangeMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    mMixer = mixer;
    StoreConfigurations();
    mSurface->NewMixerConfiguration(false);
    Deliver();
}

void cSurfaceModel::ChangeInputConfiguration(const sInputConfigurationSettings& inputs)
{
    mInputs = inputs;
    StoreConfigurations();
    mSurface->NewInputConfiguration();
    Deliver();
}

cSurfaceModel::~cSurfaceModel()
{
    mClients.clear();
    mSurface.reset();
    cDiscovery::DeleteInstance();
    mUserProfiles.reset();
    mRack.reset();
    cSceneFolders::SetRoots(QString(), QString());
}

void cSurfaceModel::Build()
{
    sSurfaceSettings& settings = mApplication.mSettings;
    settings.mSRAMFilePath = mStorage.Path();
    settings.mLibraryFiles = {mDataFolder.path() + "/Libraries/Factory/Library.dat",
                              mDataFolder.path() + "/Libraries/User/Library.dat", "Libraries/Library.dat"};
    mSurface = mApplication.MakeSurface();
    mSurface->InitialEnquiryComplete("");
    Deliver();
    // The rack's profiles arrive over the links: the administrator, without a password, logs in.
    if (mSurface->IsSurfaceLocked())
        throw std::runtime_error("the administrator did not log in");
}

void cSurfaceModel::Restart()
{
    RestartWithStorage([](QByteArray&) {});
}

void cSurfaceModel::RestartWithStorage(const std::function<void(QByteArray&)>& change)
{
    mClients.clear();
    mSurface.reset();
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AbortAllLinksAndExitbusy();
    Deliver();
    QByteArray contents = mStorage.Contents();
    change(contents);
    mStorage.WriteContents(contents);
    Build();
}

void cSurfaceModel::Deliver()
{
    mSystem.DeliverAll(kDeliveries);
}

void cSurfaceModel::Tick(int count)
{
    for (int n = 0; n < count; ++n) {
        mSystem.Tick();
        Deliver();
    }
}

cChannelStripControl* cSurfaceModel::Strip(eChannelStripType type, UBYTE number) const
{
    return Channels().GetChannel(type, number);
}

cNetObject& cSurfaceModel::Named(const char* name) const
{
    cNetObject* object = gRegistryRouter->FindObjectByName(name);
    if (object == nullptr)
        throw std::invalid_argument(std::string("no object ") + name);
    return *object;
}

void cSurfaceModel::Post(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, object, method, payload);
    Deliver();
}

cRecordingNetObject& cSurfaceModel::Listen(const cNetObject& object, std::initializer_list<UWORD> methods)
{
    mClients.push_back(std::make_unique<cRecordingNetObject>(
        ("Surface Model Client " + std::to_string(mClients.size())).c_str(), 0x600));
    for (UWORD method : methods)
        AddListener(mSystem, object, method, *mClients.back(), method, false);
    return *mClients.back();
}

std::vector<std::vector<UBYTE>> cSurfaceModel::Heard(const cRecordingNetObject& client, UWORD method) const
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const cKVNetMessage& message : client.ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

std::vector<UBYTE> cSurfaceModel::LastHeard(const cRecordingNetObject& client, UWORD method) const
{
    const std::vector<std::vector<UBYTE>> heard = Heard(client, method);
    return heard.empty() ? std::vector<UBYTE>() : heard.back();
}

void cSurfaceModel::ClearHeard()
{
    for (const auto& client : mClients)
        client->ClearReceived();
}
