// The input mixer's two heavy roads: recalculating all 128 x 64 crosspoint gains after a change
// of the mixer configuration, and one fader move from the message to the coefficients and one
// linked object.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/DCALevelsAndMutes.h"
#include "StageBox/Core/FPGAMixer.h"
#include "StageBox/Core/FollowPanSettings.h"
#include "StageBox/Core/InputMixer.h"
#include "StageBox/Core/InputMixerDriver.h"
#include "StageBox/Core/RKIdentification.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kMixEngineStorageSize = 0x200000;

// Counts what reaches it; stands for a linked surface strip.
class cMixEngineSink : public cNetObject
{
public:
    explicit cMixEngineSink(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cMixEngineSink() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod))
            ++mReceived;
        else
            cNetObject::EntrypointMessage(message);
    }

    // The automatic mic mixer's status links are synchronised: every input is inactive.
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

    long mReceived = 0;
};

// All 64 buses in use: 8 mono and 4 stereo groups, 4 mono and 4 stereo FX sends, 8 mono and 4
// stereo auxes, LR mains, 2 listen pairs, 6 mono and 4 stereo matrices.
sMixerConfigurationSettings MixEngineFullConfiguration()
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

// The rack side an input mixer needs, built and torn down around one benchmark.
class cMixEngineRack
{
public:
    cMixEngineRack()
    {
        InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, true);
        mIdentity.SetMixerConfiguration(MixEngineFullConfiguration());
        gRKIdentification = &mIdentity;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Rack.nvs"), kMixEngineStorageSize, true, true);
        mRecallFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
        mUpdateFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
        mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, *mRecallFilter, *mUpdateFilter,
                                                    mIdentity.GetMixerConfiguration());
        mFollowPanSettings = std::make_unique<cFollowPanSettings>(*mStorage, mIdentity.GetMixerConfiguration());
        mFPGAMixer = std::make_unique<cFPGAMixer>();
        mAutoMicMixer = std::make_unique<cMixEngineSink>(cInputMixer::kAutoMicMixerName, 0x81);
        mDriver = std::make_unique<cInputMixerDriver>(*mStorage, mDCA.get(), nullptr, *mRecallFilter, *mUpdateFilter,
                                                      *mFPGAMixer, mFollowPanSettings.get());
        gRegistryRouter->DeliverQueuedMessages(0);
    }

    ~cMixEngineRack()
    {
        mDriver.reset();
        mAutoMicMixer.reset();
        mFollowPanSettings.reset();
        mDCA.reset();
        mFPGAMixer.reset();
        gRKIdentification = nullptr;
        UninitialiseSyscall();
    }

    cInputMixer& Mixer() const { return *mDriver->GetInputMixer(); }
    cInputMixerDriver& Driver() const { return *mDriver; }
    cRKIdentification& Identity() { return mIdentity; }

private:
    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cMixEngineSink> mAutoMicMixer;
    std::unique_ptr<cInputMixerDriver> mDriver;
};

// A new mixer configuration (records reset, every crosspoint reported off, the full refresh)
// followed by the recalculation and rewrite of all 128 x 64 crosspoints.
void BM_InputMixerNewConfigurationAndRecalculation(benchmark::State& state)
{
    cMixEngineRack rack;
    sMixerConfigurationSettings configurations[2] = {MixEngineFullConfiguration(), MixEngineFullConfiguration()};
    configurations[1].mNumberOfMonoGroups = 6;
    configurations[1].mNumberOfMonoMatrices = 8;
    int next = 1;
    for (auto _ : state) {
        rack.Identity().SetMixerConfiguration(configurations[next]);
        next = 1 - next;
        rack.Driver().NewMixerConfiguration();
        rack.Mixer().RefreshMixer();
        gRegistryRouter->DeliverQueuedMessages(0);
    }
    state.SetItemsProcessed(state.iterations() * cInputMixer::kNumberOfInputs * cMixer::kNumberOfMixes);
}

// One fader message posted and delivered: the input's gains recomputed, its coefficients
// written, one linked strip informed.
void BM_InputMixerFaderMove(benchmark::State& state)
{
    cMixEngineRack rack;
    cInputMixer& mixer = rack.Mixer();
    constexpr UBYTE kInput = 10;
    for (UBYTE mix = 0; mix < 20; ++mix)
        mixer.SetAuxGain(kInput, mix, -512, 0);
    mixer.SetGroupSwitch(kInput, 0, true);
    mixer.SetGroupSwitch(kInput, 8, true);
    mixer.SetDCAGroupGain(2, 0);
    mixer.SetDCAGroupAssign(2, kInput, true);

    cMixEngineSink strip("Mix Engine Strip", 1);
    sParameterLinkingCommand command;
    command.SetSourcePath(mixer.GetName());
    command.SetDestinationPath(strip.GetName());
    command.mSourceParam = UWORD(cInputMixer::kMainGainBase + kInput);
    command.mDestParam = PARAMETER_BASE;
    gSystemBuilder->AddLinkCommandToList(command, false);
    gRegistryRouter->DeliverQueuedMessages(0);

    cKVNetMessage fader(2);
    fader.mConnectionId = LOCAL_CONNECTION_ID;
    fader.mDestination = mixer.GetHandle();
    fader.mSource = INVALID_HANDLE;
    fader.mMethod = UWORD(cInputMixer::kMainGainBase + kInput);
    UWORD value = 0x7000;
    for (auto _ : state) {
        value = value == 0x7000 ? 0x8000 : 0x7000;
        fader.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(fader);
        gRegistryRouter->DeliverQueuedMessages(0);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["strip_updates"] = double(strip.mReceived);
}

} // namespace

BENCHMARK(BM_InputMixerNewConfigurationAndRecalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InputMixerFaderMove)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
