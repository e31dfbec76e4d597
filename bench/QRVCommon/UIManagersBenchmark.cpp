// The touch screen's UI managers beside baselines measured in the same run:
// - rebuilding the 128 input and 64 mix gain-reduction histories with their meter and bypass
//   links after a configuration change, against building and linking 192 plain meter drivers;
// - mirroring a full Remvo (six layers of 23 keys, 23 LEDs and 8 faders) after a selection, from
//   the tick that takes the selection to the last changed signal, reported in ticks (the
//   "ticks" counter) as well as time.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_RebuildHistograms|BM_Build192PlainMeterDrivers|BM_MirrorFullRemvo)(/|$)'

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVEditor/FileLocations.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// An object that takes links and answers a new one with nothing.
class cQuietObject : public cNetObject
{
public:
    cQuietObject(const char* name, UWORD parameters)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cQuietObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The metering repeater and the 320 dynamics blocks the histories link to.
struct sMeteredRack
{
    sMeteredRack()
    {
        mRepeater = std::make_unique<cQuietObject>("Metering Repeater", 0x1000);
        char name[64];
        for (int n = 1; n <= 128; ++n) {
            std::snprintf(name, sizeof(name), "Compressor, Input Channel %02d", n);
            mBlocks.push_back(std::make_unique<cQuietObject>(name, 8));
            std::snprintf(name, sizeof(name), "Gate, Input Channel %02d - Intermediate", n);
            mBlocks.push_back(std::make_unique<cQuietObject>(name, 8));
        }
        for (int n = 1; n <= 64; ++n) {
            std::snprintf(name, sizeof(name), "Compressor, Mix Channel %02d - Intermediate", n);
            mBlocks.push_back(std::make_unique<cQuietObject>(name, 8));
        }
        BenchDeliver();
    }
    std::unique_ptr<cQuietObject> mRepeater;
    std::vector<std::unique_ptr<cQuietObject>> mBlocks;
};

void BM_RebuildHistograms(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        sMeteredRack rack;
        cHistogramManager histograms;
        BenchDeliver();
        for (auto _ : state) {
            histograms.CreateInputHistograms();
            histograms.CreateMixOutputHistograms();
            BenchDeliver();
        }
    }
    BenchDeliver();
}
BENCHMARK(BM_RebuildHistograms)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_Build192PlainMeterDrivers(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        sMeteredRack rack;
        std::vector<std::unique_ptr<cMeterWidgetDisplayDriver>> drivers;
        char name[64];
        for (auto _ : state) {
            drivers.clear();
            for (int i = 0; i < 192; ++i) {
                std::snprintf(name, sizeof(name), "Bench Meter %d", i);
                drivers.push_back(std::make_unique<cMeterWidgetDisplayDriver>(nullptr, name, kMeterAttackStep,
                                                                              kMeterDecayStep, false, 0));
                CreateAssignmentsUtility("Metering Repeater", cMeteringUtility::GetParamPoint(9, UBYTE(i % 128)),
                                         drivers.back()->MeterObject()->GetName(), cMeterNet::kLevelParameter, false,
                                         0, 0);
            }
            BenchDeliver();
        }
        drivers.clear();
    }
    BenchDeliver();
}
BENCHMARK(BM_Build192PlainMeterDrivers)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

// A Remvo's manager that answers every new link with a setting, as the real one sends its values.
class cRemvoStandIn : public cNetObject
{
public:
    explicit cRemvoStandIn(const char* name)
        : cNetObject(name, 0x200, false, false)
    {
    }
    ~cRemvoStandIn() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        AddressMessageTo(connectionId, handle, destinationMethod);
        sChannelStripKey strip;
        strip.mChannelStripType = CST_INPUT;
        strip.mChannelStripTypeNumber = UBYTE(sourceMethod % 64);
        if (sourceMethod == 0x1008) {
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(6, 0);
        } else if (sourceMethod == 0x1009) {
            mMessage.SetLength(2);
            mMessage.SetDataBufferUBYTE(0, 0);
            mMessage.SetDataBufferUBYTE(0, 1);
        } else if (sourceMethod >= 0x1165) {
            cIPCtlrContinuousControllerSetting(CCF_INPUT_LEVEL, strip, sChannelStripKey{}, 0x4500, 0x8A00, true, 0,
                                               true)
                .SetLengthAndPackMessage(mMessage);
        } else {
            cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, strip).SetLengthAndPackMessage(mMessage);
        }
        SyscallSendMessage(mMessage);
    }
};

void BM_MirrorFullRemvo(benchmark::State& state)
{
    QTemporaryDir folder;
    cFileLocations::SetRootDirectory(folder.path());
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        cQuietObject remta("StageBox Remta Manager 01", 0x200);
        cRemvoStandIn first("StageBox Remvo Manager 01");
        cRemvoStandIn second("StageBox Remvo Manager 02");
        cIPCtlrUIManager manager("IPCtlr UI StageBox Manager", true);
        int changes = 0;
        const auto count = [&changes](UBYTE, UWORD) { ++changes; };
        QObject::connect(&manager, &cIPCtlrUIManager::SwitchSettingChanged, count);
        QObject::connect(&manager, &cIPCtlrUIManager::LEDSettingChanged, count);
        QObject::connect(&manager, &cIPCtlrUIManager::CCSettingChanged, count);
        BenchDeliver();
        BenchTick();
        constexpr int kSettings = 6 * (23 + 23 + 8);
        long ticks = 0;
        UWORD slot = 0;
        for (auto _ : state) {
            changes = 0;
            manager.SelectedSlotChanged(IP_CONTROLLER_REMVO, slot);
            slot ^= 1;
            while (changes < kSettings) {
                BenchTick();
                ++ticks;
            }
        }
        state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
        BenchDeliver();
    }
    BenchDeliver();
    cFileLocations::SetRootDirectory(QString());
}
BENCHMARK(BM_MirrorFullRemvo)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

} // namespace
