#include "bench/StageBox/BenchRack.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"

namespace {

constexpr qint64 kBenchRackStorageSize = 0x200000;

} // namespace

cBenchSink::cBenchSink(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
{
}

cBenchSink::~cBenchSink()
{
    Unregister();
}

void cBenchSink::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod))
        ++mReceived;
    else
        cNetObject::EntrypointMessage(message);
}

void cBenchSink::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(0, 0);
    SyscallSendMessage(mMessage);
}

sMixerConfigurationSettings BenchFullConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 8;
    configuration.mNumberOfStereoGroups = 4;
    configuration.mNumberOfMonoFXSends = 4;
    configuration.mNumberOfStereoFXSends = 4;
    configuration.mNumberOfMonoAuxes = 8;
    configuration.mNumberOfStereoAuxes = 4;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 4;
    configuration.mNumberOfMonoMatrices = 6;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}

namespace {
// The rack is driven on the benchmark's own thread: no thread, server or heartbeat runs.
sMessagingRunTimeSettings BenchRackMessaging()
{
    sMessagingRunTimeSettings settings;
    settings.mHeartbeat = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    return settings;
}
} // namespace

cBenchRack::cBenchRack(eMixers mixers)
    : mMessaging(BenchRackMessaging())
{
    mMessaging.Initialise();
    mIdentity.SetMixerConfiguration(BenchFullConfiguration());
    gRKIdentification = &mIdentity;
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Rack.nvs"), kBenchRackStorageSize, true, true);
    mRecallFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    mUpdateFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    const sMixerConfigurationSettings& configuration = mIdentity.GetMixerConfiguration();
    mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, *mRecallFilter, *mUpdateFilter, configuration);
    mFollowPanSettings = std::make_unique<cFollowPanSettings>(*mStorage, configuration);
    mFPGAMixer = std::make_unique<cFPGAMixer>();
    if (mixers == BR_ALL_MIXERS)
        mFPGAMixer->SetFPGAMixProc(&mMixProc);
    mAutoMicMixer = std::make_unique<cBenchSink>(cInputMixer::kAutoMicMixerName, 0x81);
    mInputDriver = std::make_unique<cInputMixerDriver>(*mStorage, mDCA.get(), nullptr, *mRecallFilter, *mUpdateFilter,
                                                       *mFPGAMixer, mFollowPanSettings.get());
    if (mixers == BR_ALL_MIXERS) {
        mFXDriver = std::make_unique<cFXMixerDriver>(*mStorage, mDCA.get(), *mRecallFilter, *mUpdateFilter, *mFPGAMixer,
                                                     mFollowPanSettings.get());
        mFXSendDriver = std::make_unique<cFXSendMixerDriver>(*mStorage, mDCA.get(), *mRecallFilter, *mUpdateFilter, &mDSPs);
        mMainPAFLGains = std::make_unique<cMainPAFLGains>(*mStorage);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStorage, mDCA.get(), nullptr, *mRecallFilter, *mUpdateFilter,
                                                       mFPGAMixer.get(), &mMixProc, mFollowPanSettings.get());
        mDCA->TellMixersOfSettings();
    }
    gRegistryRouter->DeliverQueuedMessages(0);
}

cBenchRack::~cBenchRack()
{
    mMixDriver.reset();
    mMainPAFLGains.reset();
    mFXSendDriver.reset();
    mFXDriver.reset();
    mInputDriver.reset();
    mAutoMicMixer.reset();
    mFollowPanSettings.reset();
    mDCA.reset();
    mFPGAMixer.reset();
    gRKIdentification = nullptr;
    mMessaging.Uninitialise();
}

cInputMixer& cBenchRack::Inputs() const
{
    return *mInputDriver->GetInputMixer();
}

cFXMixer& cBenchRack::FXReturns() const
{
    return *mFXDriver->GetFXMixer();
}

cFXSendMixer& cBenchRack::FXSends() const
{
    return *mFXSendDriver->GetMixer();
}

cMixMixer& cBenchRack::Mixes() const
{
    return *mMixDriver->GetMixMixer();
}
