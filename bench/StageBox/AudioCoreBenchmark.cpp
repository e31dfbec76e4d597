// Building the rack's whole audio core from the mixer configuration until the system builder has
// made every link, and tearing it down; against the mix engine alone, built by hand as the bench
// rack built it before the core existed.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "bench/StageBox/BenchRack.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/StageBox/CoreTestRack.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kRackStorageSize = 0x200000;

// The baseline, as the bench rack built the mix engine before the core existed, all of it per
// iteration: messaging brought up, a fresh storage file, the four channel mixers with what they
// stand on created by hand in the core's order, and an "AutoMicMixer" sink so that the input
// mixer's links are made.
void BM_MixEngineAloneBuildAndTearDown(benchmark::State& state)
{
    for (auto _ : state) {
        cMessagingRunTime messaging(BenchMessaging());
        messaging.Initialise();
        QTemporaryDir folder;
        cRKIdentification identity;
        identity.SetMixerConfiguration(BenchFullConfiguration());
        cRKIdentification* previous = gRKIdentification;
        gRKIdentification = &identity;
        const sMixerConfigurationSettings& configuration = identity.GetMixerConfiguration();
        cFPGAMixProc mixProc;
        cDSPManager dsps;
        auto storage = std::make_unique<cNonVolatileStorageManager>(folder.filePath("Rack.nvs"), kRackStorageSize,
                                                                    true, true);
        cStageBoxSceneSafesOrRecallFilter recallFilter;
        cStageBoxSceneSafesOrRecallFilter updateFilter;
        auto dca = std::make_unique<cDCALevelsAndMutes>(*storage, recallFilter, updateFilter, configuration);
        auto followPans = std::make_unique<cFollowPanSettings>(*storage, configuration);
        auto fpga = std::make_unique<cFPGAMixer>();
        fpga->SetFPGAMixProc(&mixProc);
        auto autoMicMixer = std::make_unique<cBenchSink>(cInputMixer::kAutoMicMixerName, 0x81);
        auto inputs = std::make_unique<cInputMixerDriver>(*storage, dca.get(), nullptr, recallFilter, updateFilter,
                                                          *fpga, followPans.get());
        auto fxReturns = std::make_unique<cFXMixerDriver>(*storage, dca.get(), recallFilter, updateFilter, *fpga,
                                                          followPans.get());
        auto fxSends = std::make_unique<cFXSendMixerDriver>(*storage, dca.get(), recallFilter, updateFilter, &dsps);
        auto mainPAFLGains = std::make_unique<cMainPAFLGains>(*storage);
        auto mixes = std::make_unique<cMixMixerDriver>(*storage, dca.get(), nullptr, recallFilter, updateFilter,
                                                       fpga.get(), &mixProc, followPans.get());
        dca->TellMixersOfSettings();
        gRegistryRouter->DeliverQueuedMessages(0);
        mixes.reset();
        mainPAFLGains.reset();
        fxSends.reset();
        fxReturns.reset();
        inputs.reset();
        autoMicMixer.reset();
        followPans.reset();
        dca.reset();
        fpga.reset();
        storage.reset();
        gRKIdentification = previous;
        messaging.Uninitialise();
    }
}

// The whole core on the same configuration and storage file, built as the rack root builds it
// until the system builder is idle, then torn down under the messages-poll lock.
void BM_AudioCoreBuildAndTearDown(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    QTemporaryDir folder;
    cCoreTestRack rack(folder.filePath("Rack.nvs"), BenchFullConfiguration(), {}, cCoreTestRack::CTR_BUILD_LATER);
    ULONG linksRequested = 0;
    bool idle = true;
    for (auto _ : state) {
        const ULONG requestedBefore = gSystemBuilder.Load()->GetLinksRequested();
        rack.Build();
        idle = idle && rack.IsBuilderIdle();
        linksRequested = gSystemBuilder.Load()->GetLinksRequested() - requestedBefore;
        rack.TearDown();
    }
    state.counters["links"] = double(linksRequested);
    state.counters["idle"] = idle ? 1 : 0;
    messaging.Uninitialise();
}

} // namespace

BENCHMARK(BM_MixEngineAloneBuildAndTearDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AudioCoreBuildAndTearDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
