// The control groups' heavy roads: a full recalculation of the mix mixer's gains, and one DCA
// level message that rescales a member in every mixer: all 128 inputs, all 32 FX return legs,
// all 16 FX sends and all 64 mixes belong to the group.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/DCALevelsAndMutes.h"
#include "StageBox/Core/DSPManager.h"
#include "StageBox/Core/FPGAMixProc.h"
#include "StageBox/Core/FPGAMixer.h"
#include "StageBox/Core/FXMixer.h"
#include "StageBox/Core/FXMixerDriver.h"
#include "StageBox/Core/FXSendMixer.h"
#include "StageBox/Core/FXSendMixerDriver.h"
#include "StageBox/Core/FollowPanSettings.h"
#include "StageBox/Core/InputMixer.h"
#include "StageBox/Core/InputMixerDriver.h"
#include "StageBox/Core/MainPAFLGains.h"
#include "StageBox/Core/MixMixer.h"
#include "StageBox/Core/MixMixerDriver.h"
#include "StageBox/Core/RKIdentification.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kDCABenchStorageSize = 0x200000;
constexpr UBYTE kDCABenchGroup = 0;

// Stands for the automatic mic mixer the input mixer links to: every input inactive.
class cDCABenchAutoMicMixer : public cNetObject
{
public:
    cDCABenchAutoMicMixer()
        : cNetObject(cInputMixer::kAutoMicMixerName, 0x81, false, false)
    {
    }
    ~cDCABenchAutoMicMixer() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod))
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mMessage.mConnectionId = connectionId;
        mMessage.mDestination = handle;
        mMessage.mSource = GetHandle();
        mMessage.mMethod = destinationMethod;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        SyscallSendMessage(mMessage);
    }
};

// All 64 mixes in use: 8 mono and 4 stereo groups, 4 mono and 4 stereo FX sends, 8 mono and 4
// stereo auxes, LR mains, 2 listen pairs, 6 mono and 4 stereo matrices.
sMixerConfigurationSettings DCABenchConfiguration()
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

// The rack's control groups and the four mixers they drive, built in the audio core's order.
class cDCABenchRack
{
public:
    cDCABenchRack()
    {
        InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, true);
        mIdentity.SetMixerConfiguration(DCABenchConfiguration());
        gRKIdentification = &mIdentity;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Rack.nvs"), kDCABenchStorageSize, true, true);
        mRecallFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
        mUpdateFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
        const sMixerConfigurationSettings& configuration = mIdentity.GetMixerConfiguration();
        mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, *mRecallFilter, *mUpdateFilter, configuration);
        mFollowPanSettings = std::make_unique<cFollowPanSettings>(*mStorage, configuration);
        mFPGAMixer = std::make_unique<cFPGAMixer>();
        mFPGAMixer->SetFPGAMixProc(&mMixProc);
        mAutoMicMixer = std::make_unique<cDCABenchAutoMicMixer>();
        mInputDriver = std::make_unique<cInputMixerDriver>(*mStorage, mDCA.get(), nullptr, *mRecallFilter, *mUpdateFilter,
                                                           *mFPGAMixer, mFollowPanSettings.get());
        mFXDriver = std::make_unique<cFXMixerDriver>(*mStorage, mDCA.get(), *mRecallFilter, *mUpdateFilter, *mFPGAMixer,
                                                     mFollowPanSettings.get());
        mFXSendDriver = std::make_unique<cFXSendMixerDriver>(*mStorage, mDCA.get(), *mRecallFilter, *mUpdateFilter, &mDSPs);
        mMainPAFLGains = std::make_unique<cMainPAFLGains>(*mStorage);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStorage, mDCA.get(), nullptr, *mRecallFilter, *mUpdateFilter,
                                                       mFPGAMixer.get(), &mMixProc, mFollowPanSettings.get());
        mDCA->TellMixersOfSettings();
        gRegistryRouter->DeliverQueuedMessages(0);
    }

    ~cDCABenchRack()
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
        UninitialiseSyscall();
    }

    // Every input, FX return leg, FX send and mix at 0 dB, routed and sending, in the group.
    void AssignEverything()
    {
        cInputMixer& inputs = *mInputDriver->GetInputMixer();
        for (UBYTE input = 0; input < cInputMixer::kNumberOfInputs; ++input) {
            inputs.SetMainGain(input, 0, 0);
            inputs.SetDCAGroupAssign(kDCABenchGroup, input, true);
            for (UBYTE bus = 0; bus < cMixer::kNumberOfMixes; ++bus)
                inputs.SetAuxGain(input, bus, -512, 0);
        }
        cFXMixer& legs = *mFXDriver->GetFXMixer();
        for (UBYTE leg = 0; leg < cFXMixer::kNumberOfLegs; ++leg) {
            legs.SetMainGain(leg, 0, 0);
            legs.SetDCAGroupAssign(kDCABenchGroup, leg, true);
        }
        cFXSendMixer& sends = *mFXSendDriver->GetMixer();
        for (UBYTE send = 0; send < cFXSendMixer::kNumberOfFXSends; ++send) {
            sends.SetFXSendGain(send, 0x8000, 0);
            sends.SetDCAGroupAssign(kDCABenchGroup, send, true);
        }
        cMixMixer& mixes = *mMixDriver->GetMixMixer();
        for (UBYTE mix = 0; mix < cMixMixer::kNumberOfMixes; ++mix) {
            mixes.MIDISetMixGain(mix, 0x8000);
            mixes.MIDISetDCAGroupAssign(kDCABenchGroup, mix, true);
        }
        gRegistryRouter->DeliverQueuedMessages(0);
    }

    cDCALevelsAndMutes& DCA() const { return *mDCA; }
    cMixMixer& Mixes() const { return *mMixDriver->GetMixMixer(); }
    cInputMixer& Inputs() const { return *mInputDriver->GetInputMixer(); }

private:
    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cFPGAMixProc mMixProc;
    cDSPManager mDSPs;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cDCABenchAutoMicMixer> mAutoMicMixer;
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cFXMixerDriver> mFXDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendDriver;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
};

// Every mix's gains into the mixes it feeds and its output gain worked out again (unchanged
// gains are not written again).
void BM_MixMixerFullRecalculation(benchmark::State& state)
{
    cDCABenchRack rack;
    rack.AssignEverything();
    cMixMixer& mixes = rack.Mixes();
    for (auto _ : state) {
        for (UBYTE mix = 0; mix < cMixMixer::kNumberOfMixes; ++mix) {
            mixes.SetThisMixsGains(mix);
            mixes.SetMixGain(mix);
        }
    }
    state.SetItemsProcessed(state.iterations() * cMixMixer::kNumberOfMixes);
}

// One DCA level message posted and delivered; every member's crosspoints change and are written
// and reported.
void BM_DCALevelRescalesEveryMember(benchmark::State& state)
{
    cDCABenchRack rack;
    rack.AssignEverything();
    cKVNetMessage level(2);
    level.mConnectionId = LOCAL_CONNECTION_ID;
    level.mDestination = rack.DCA().GetHandle();
    level.mSource = INVALID_HANDLE;
    level.mMethod = UWORD(cDCALevelsAndMutes::kGainBaseMethod + kDCABenchGroup);
    UWORD value = 0x7600;
    for (auto _ : state) {
        value = value == 0x7600 ? 0x8000 : 0x7600;
        level.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(level);
        gRegistryRouter->DeliverQueuedMessages(0);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["input_total_dB"] = rack.Inputs().CalculateTotalMainGain(0) / 256.0;
}

} // namespace

BENCHMARK(BM_MixMixerFullRecalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DCALevelRescalesEveryMember)->Unit(benchmark::kMicrosecond);
