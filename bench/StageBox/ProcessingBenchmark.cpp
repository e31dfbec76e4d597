// A scene recall of every channel processing unit of a full rack (128 inputs, 64 mixes and the
// global objects): each unit sent a changed record with method 14, delivered and applied with its
// hardware writes (the delays on the two ticks that write them). The baseline delivers the same
// messages to objects that only count them; the ratio of the two is printed at the end.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/RatioReporter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kProcessingBenchInputs = 128;
constexpr int kProcessingBenchMixes = 64;

// Counts what reaches it; stands for the input mixer the direct outputs follow, and for a unit
// in the baseline.
class cProcessingBenchSink : public cNetObject
{
public:
    cProcessingBenchSink(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cProcessingBenchSink() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage&) override { ++mReceived; }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(0x8000, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    }
    long mReceived = 0;
};

// One unit of the recall and its two records, sent in turn so every recall changes it.
struct sRecallTarget
{
    cNetObject* mUnit;
    std::vector<UBYTE> mRecords[2];
};

// The processing units of a full rack in the audio core's order, on the recording hardware.
class cProcessingBenchRack
{
public:
    cProcessingBenchRack()
    {
        InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, true);
        sIPStereoConfigurationData pairs{};
        for (int p = 0; p < NUMBER_OF_INPUT_PAIRS; ++p)
            pairs.mIsStereo[p] = 1;
        mIdentity.SetInputStereoConfiguration(pairs);
        gRKIdentification = &mIdentity;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Rack.nvs"), 1 << 20, true, true);
        mInputMixer = std::make_unique<cProcessingBenchSink>("Input Mixer", 0x3200);
        mDelaySettings = std::make_unique<cDelaySettings>(*mStorage);
        mGlobalDirectOutputs = std::make_unique<cDirectOutputGlobal>(*mStorage);
        for (UBYTE bus = 0; bus < 2; ++bus) {
            for (UBYTE line = 0; line < 2; ++line)
                mPFLDelays.push_back(std::make_unique<cPFLDelayDriver>(bus, line, &mMonitorDSPs[bus], *mStorage));
        }
        char name[80];
        for (int c = 0; c < kProcessingBenchInputs; ++c) {
            const UBYTE channel = UBYTE(c);
            std::snprintf(name, sizeof(name), "Preamp Model Input Channel %02d", c + 1);
            mPreamps.push_back(std::make_unique<cPreampModelDriver>(
                name, &mInputProc, cFPGAInputProc::GetPreAmpModelParameterList(channel), *mStorage));
            std::snprintf(name, sizeof(name), "Stereo Image Input Channel %02d", c + 1);
            mStereoImages.push_back(std::make_unique<cStereoImageDriver>(
                name, c % 2 == 0, *mStorage, channel, &mInputProc,
                cFPGAInputProc::GetStereoImageInputCoeffAddress(channel),
                cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(channel)));
            std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", c + 1);
            mTrims.push_back(std::make_unique<cDigitalAttenuatorDriver>(
                name, nullptr, 0, *mStorage, &mInputProc, cFPGAInputProc::GetInputTrimCoefficientAddress(channel)));
            std::snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", c + 1);
            mDirectOutputs.push_back(std::make_unique<cDirectOutputDriver>(
                name, channel, *mStorage, &mInputProc, cFPGAInputProc::GetDirectOutTrimAddress(channel)));
            std::snprintf(name, sizeof(name), "Processing Ordering Select, Input Channel %02d", c + 1);
            mOrders.push_back(std::make_unique<cProcessingOrderingSelectDriver>(
                name, *mStorage, &mInputProc, cFPGAInputProc::GetInputFlagAddressList(), channel));
            std::snprintf(name, sizeof(name), "Delay, Input Channel %02d", c + 1);
            mDelays.push_back(std::make_unique<cInputDelayDriver>(name, channel, *mStorage, &mDelayUnit));
        }
        for (int m = 0; m < kProcessingBenchMixes; ++m) {
            std::snprintf(name, sizeof(name), "Digital Attenuator, Mix Channel %02d ", m + 1);
            mTrims.push_back(std::make_unique<cDigitalAttenuatorDriver>(
                name, nullptr, 0, *mStorage, &mMixProc, cFPGAMixProc::GetExternalInputTrimCoefficientAddress(UBYTE(m)),
                false));
            std::snprintf(name, sizeof(name), "Mix Delay, Mix Channel %02d ", m + 1);
            mDelays.push_back(std::make_unique<cMixDelayDriver>(name, UBYTE(m), *mStorage, &mDelayUnit, false));
        }
        Deliver();
        Ticks();
        CollectTargets();
    }

    ~cProcessingBenchRack()
    {
        Deliver();
        mDelays.clear();
        mOrders.clear();
        mDirectOutputs.clear();
        mTrims.clear();
        mStereoImages.clear();
        mPreamps.clear();
        mPFLDelays.clear();
        mGlobalDirectOutputs.reset();
        mDelaySettings.reset();
        mInputMixer.reset();
        Deliver();
        mStorage.reset();
        gRKIdentification = nullptr;
        UninitialiseSyscall();
    }

    static void Deliver() { gRegistryRouter->DeliverQueuedMessages(0); }

    // The two ticks that write changed delays.
    static void Ticks()
    {
        BenchTick(0);
        BenchTick(0);
    }

    // Sends every target its record of this turn with method 14.
    void SendRecall(const std::vector<sRecallTarget>& targets, int turn)
    {
        cKVNetMessage& message = mRecall;
        for (const sRecallTarget& target : targets) {
            const std::vector<UBYTE>& record = target.mRecords[turn];
            message.SetLength(UWORD(record.size()));
            message.SetDataBufferBytes(record.data(), int(record.size()), 0);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = target.mUnit->GetHandle();
            message.mSource = INVALID_HANDLE;
            message.mMethod = M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
            SyscallSendMessage(message);
        }
    }

    void ForgetWrites()
    {
        mInputProc.ClearCoefficientWrites();
        mMixProc.ClearCoefficientWrites();
        for (cDSPM5637x& dsp : mMonitorDSPs)
            dsp.ClearWrites();
    }

    std::vector<sRecallTarget> mTargets;

private:
    void Add(cNetObject* unit, std::vector<UBYTE> first, std::vector<UBYTE> second)
    {
        mTargets.push_back(sRecallTarget{unit, {std::move(first), std::move(second)}});
    }

    void CollectTargets()
    {
        Add(mDelaySettings.get(), {1, 1, 1, 1, 1, 1, 1, 0x90, 0}, {1, 0, 0, 0, 0, 0, 0, 0x94, 0});
        Add(mGlobalDirectOutputs.get(), {1, 4, 1, 1, 0}, {1, 2, 0, 1, 0});
        for (auto& delay : mPFLDelays)
            Add(delay->GetDelay(), {1, 0x10, 0x00, 0}, {1, 0x08, 0x00, 0});
        for (auto& preamp : mPreamps) {
            Add(preamp->GetAudioObject(),
                {2, 1, 1, 1, 0x7A, 0xE8, 2, 1, 0x00, 0x05, 0x80, 0x00, 0x7A, 0x00, 0x80, 0x00, 0x00, 0x00},
                {2, 2, 1, 0, 0x80, 0x00, 0, 0, 0x00, 0x00, 0x80, 0x00, 0x7A, 0x00, 0x80, 0x20, 0x00, 0x80});
        }
        for (auto& image : mStereoImages)
            Add(image->GetAudioObject(), {1, 0, 60, 0}, {1, 0, 30, 7});
        for (auto& trim : mTrims)
            Add(trim->GetAudioObject(), {1, 0xFB, 0x00, 1, 0, 0, 0}, {1, 0x02, 0x00, 0, 0, 0, 0});
        for (auto& direct : mDirectOutputs)
            Add(direct->GetAudioObject(), {1, 0xFB, 0x00}, {1, 0xF6, 0x00});
        for (auto& order : mOrders)
            Add(order->GetAudioObject(), {1, 0}, {1, 1});
        for (auto& delay : mDelays)
            Add(delay->GetDelay(), {1, 0x01, 0x00, 0}, {1, 0x02, 0x00, 0});
    }

    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cFPGAInputProc mInputProc;
    cFPGAMixProc mMixProc;
    cFPGADelayUnit mDelayUnit;
    cDSPM5637x mMonitorDSPs[2];
    cKVNetMessage mRecall{32};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cProcessingBenchSink> mInputMixer;
    std::unique_ptr<cDelaySettings> mDelaySettings;
    std::unique_ptr<cDirectOutputGlobal> mGlobalDirectOutputs;
    std::vector<std::unique_ptr<cPFLDelayDriver>> mPFLDelays;
    std::vector<std::unique_ptr<cPreampModelDriver>> mPreamps;
    std::vector<std::unique_ptr<cStereoImageDriver>> mStereoImages;
    std::vector<std::unique_ptr<cDigitalAttenuatorDriver>> mTrims;
    std::vector<std::unique_ptr<cDirectOutputDriver>> mDirectOutputs;
    std::vector<std::unique_ptr<cProcessingOrderingSelectDriver>> mOrders;
    std::vector<std::unique_ptr<cDelayDriver>> mDelays;
};

void BM_ProcessingSceneRecall(benchmark::State& state)
{
    cProcessingBenchRack rack;
    int turn = 0;
    for (auto _ : state) {
        rack.SendRecall(rack.mTargets, turn);
        cProcessingBenchRack::Deliver();
        cProcessingBenchRack::Ticks();
        rack.ForgetWrites();
        turn = 1 - turn;
    }
    state.counters["units"] = double(rack.mTargets.size());
}

// The same messages to objects that only count them, and the same two ticks.
void BM_ProcessingSceneRecallToCountingSinks(benchmark::State& state)
{
    cProcessingBenchRack rack;
    std::vector<std::unique_ptr<cProcessingBenchSink>> sinks;
    std::vector<sRecallTarget> targets;
    char name[32];
    for (const sRecallTarget& target : rack.mTargets) {
        std::snprintf(name, sizeof(name), "Recall Sink %03d", int(sinks.size()));
        sinks.push_back(std::make_unique<cProcessingBenchSink>(name, 1));
        targets.push_back(sRecallTarget{sinks.back().get(), {target.mRecords[0], target.mRecords[1]}});
    }
    int turn = 0;
    for (auto _ : state) {
        rack.SendRecall(targets, turn);
        cProcessingBenchRack::Deliver();
        cProcessingBenchRack::Ticks();
        turn = 1 - turn;
    }
    state.counters["units"] = double(targets.size());
    sinks.clear();
}

BENCHMARK(BM_ProcessingSceneRecall)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessingSceneRecallToCountingSinks)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    const auto* recall = reporter.Find("BM_ProcessingSceneRecall");
    const auto* sinks = reporter.Find("BM_ProcessingSceneRecallToCountingSinks");
    if (recall && sinks && sinks->GetAdjustedRealTime() > 0)
        std::printf("Scene recall / counting sinks: %.2f\n",
                    recall->GetAdjustedRealTime() / sinks->GetAdjustedRealTime());
});
