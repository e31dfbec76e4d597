// The soft keys' scene record: all 52 settings packed into one message and read back, against a
// copy of the 1820-byte stored block; and one repeat tick of 26 held level keys, each stepping its
// channel on the rack, against 26 plain parameter informs with one link each. The "allocations"
// counter is per iteration and must stay 0, except where a factory makes new settings.

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/SoftControlFactory.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "bench/support/BenchCounters.h"
#include "bench/support/BenchInformer.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kNumberOfSettings = 52;
constexpr int kNumberOfKeys = 26;

// A scene's 52 settings of the fixed kinds, every kind in turn.
std::vector<std::unique_ptr<cSoftSetting>> SceneSettings()
{
    const sChannelStripKey input{CST_INPUT, 3};
    const sChannelStripKey aux{CST_MONO_AUX, 1};
    std::vector<std::unique_ptr<cSoftSetting>> kinds;
    kinds.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_MUTE, RGB_LED_RED, input));
    kinds.push_back(std::make_unique<cLevelSoftSetting>(SF_LEVEL_UP, RGB_LED_GREEN, input, 0, 0x8000));
    kinds.push_back(std::make_unique<cSendLevelSoftSetting>(SF_SEND_LEVEL_UP, RGB_LED_BLUE, input, aux, 0, 0x8000));
    kinds.push_back(std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, aux, 1, false));
    kinds.push_back(std::make_unique<cPAFLComboSoftSetting>(aux, PAFL_COMBO_SEL_MIX_PAFL, 12, RGB_LED_YELLOW, 0, false));
    kinds.push_back(std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, false, 2, true));
    kinds.push_back(std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN, 7));
    kinds.push_back(std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, 1, false));
    kinds.push_back(std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, true));
    kinds.push_back(std::make_unique<cSceneControlSoftSetting>(RGB_LED_YELLOW, SCENE_CONTROL_NEXT));
    kinds.push_back(std::make_unique<cSpillsSoftSetting>(RGB_LED_MAGENTA));
    kinds.push_back(std::make_unique<cAMMSoftSetting>(RGB_LED_GREEN, AMM_MODE_IN_OUT, AMM_2, 0));
    kinds.push_back(std::make_unique<cLEDOnlySoftSetting>(RGB_LED_WHITE));
    kinds.push_back(std::make_unique<cUnusedSoftSetting>());
    std::vector<std::unique_ptr<cSoftSetting>> settings;
    for (int slot = 0; slot < kNumberOfSettings; ++slot)
        settings.push_back(kinds[size_t(slot) % kinds.size()]->CreateNewCopy());
    return settings;
}

UWORD RecordLength(const std::vector<std::unique_ptr<cSoftSetting>>& settings)
{
    UWORD length = 0;
    for (const auto& setting : settings)
        length = UWORD(length + setting->GetSizeofData());
    return length;
}

// The settings back to back, as a scene record carries them.
void PackRecord(const std::vector<std::unique_ptr<cSoftSetting>>& settings, cKVNetMessage& record)
{
    UWORD offset = 0;
    for (const auto& setting : settings)
        setting->PackMessage(record, offset);
}

void BM_PackSoftKeyRecord(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    const auto settings = SceneSettings();
    cKVNetMessage record(RecordLength(settings));
    cAllocationCounter::Start();
    for (auto _ : state) {
        PackRecord(settings, record);
        benchmark::DoNotOptimize(record.GetDataBufferPointer());
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
    state.SetBytesProcessed(int64_t(state.iterations()) * record.GetLength());
}
BENCHMARK(BM_PackSoftKeyRecord)->Setup(LeaveBenchEnvironment);

// Read back into the settings a holder already has, as the record's kinds match them.
void BM_UnpackSoftKeyRecord(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    const auto settings = SceneSettings();
    cKVNetMessage record(RecordLength(settings));
    PackRecord(settings, record);
    auto readers = SceneSettings();
    cAllocationCounter::Start();
    for (auto _ : state) {
        UWORD offset = 0;
        bool read = true;
        for (auto& reader : readers)
            read = reader->UnpackMessage(record, offset) && read;
        benchmark::DoNotOptimize(read);
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
    state.SetBytesProcessed(int64_t(state.iterations()) * record.GetLength());
}
BENCHMARK(BM_UnpackSoftKeyRecord)->Setup(LeaveBenchEnvironment);

// The way a recall reads a record: the factory makes each setting anew.
void BM_ReadSoftKeyRecordThroughTheFactory(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    const auto settings = SceneSettings();
    cKVNetMessage record(RecordLength(settings));
    PackRecord(settings, record);
    const cSurfaceSoftSettingFactory factory;
    cAllocationCounter::Start();
    for (auto _ : state) {
        UWORD offset = 0;
        for (int slot = 0; slot < kNumberOfSettings; ++slot)
            benchmark::DoNotOptimize(factory.FromKVNetMessage(record, offset));
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_ReadSoftKeyRecordThroughTheFactory)->Setup(LeaveBenchEnvironment);

void BM_CopySoftKeyBlock(benchmark::State& state)
{
    std::vector<UBYTE> from(kNumberOfSettings * cSoftSetting::kSlotSize, 0xA5);
    std::vector<UBYTE> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        from[0] = UBYTE(from[0] + 1);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size()));
}
BENCHMARK(BM_CopySoftKeyBlock)->Setup(LeaveBenchEnvironment);

// 26 level keys on inputs 0 to 25, held past their first repeat: every tick steps each one.
void BM_LevelUpRepeatTick(benchmark::State& state)
{
    cKVNetTestSystem system;
    cRecordingNetObject inputMixer("Input Mixer", 0x2200);
    cRecordingNetObject channelMapper("Channel Mapper", 0x150);
    inputMixer.SetKeepingReceived(false);
    channelMapper.SetKeepingReceived(false);
    cSoftControlAssignmentHelpers helpers("Bench Assignment Helper", "", "Metering Repeater", "Surface MIDI Manager",
                                          "Surface Scene Manager",
                                          sMixerConfigurationSettings{2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, false, 0, 0, 2},
                                          sIPStereoConfigurationData());
    const cSoftControlFactoryBase factory;
    std::vector<std::unique_ptr<cSoftControl>> keys;
    for (UBYTE key = 0; key < kNumberOfKeys; ++key) {
        const cLevelSoftSetting setting(SF_LEVEL_UP, RGB_LED_GREEN, {CST_INPUT, key}, 0, 0xFFFF);
        keys.push_back(factory.FromSoftSetting(&setting, key, false, nullptr, "Bench", &helpers));
    }
    system.DeliverAll();
    for (auto& key : keys) {
        key->SwitchStateChanged(true);
        for (int tick = 0; tick < 12; ++tick)
            key->ActionTick();
    }
    system.DeliverAll();
    cAllocationCounter::Start();
    for (auto _ : state) {
        for (auto& key : keys)
            key->ActionTick();
        system.DeliverAll();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
    benchmark::DoNotOptimize(inputMixer.Value(0x2000));
}
BENCHMARK(BM_LevelUpRepeatTick)->Setup(LeaveBenchEnvironment);

// The same traffic from plain objects: 26 parameter changes, each to one linked object.
void BM_PlainInforms(benchmark::State& state)
{
    cKVNetTestSystem system;
    cRecordingNetObject target("Bench Inform Target", kNumberOfKeys);
    target.SetKeepingReceived(false);
    std::vector<std::unique_ptr<cBenchInformer>> sources;
    char name[64];
    for (int key = 0; key < kNumberOfKeys; ++key) {
        std::snprintf(name, sizeof(name), "Bench Inform Source %02d", key);
        sources.push_back(std::make_unique<cBenchInformer>(name));
        cKVNetMessage link;
        MakeLocalLinkRequest(link, sources.back()->GetHandle(), 0x1000, target.GetHandle(), UWORD(0x1000 + key), false);
        SyscallSendMessage(link);
    }
    system.DeliverAll();
    UWORD level = 0x5800;
    cAllocationCounter::Start();
    for (auto _ : state) {
        for (auto& source : sources)
            source->Inform(level);
        system.DeliverAll();
        level = UWORD(level + 384);
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_PlainInforms)->Setup(LeaveBenchEnvironment);

} // namespace
