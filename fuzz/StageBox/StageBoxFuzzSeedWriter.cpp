// Writes the StageBox message fuzzer's seeds into the folder given: for every object of the fuzz
// rack that keeps a scene record, its record as a fresh rack holds it, sent back with each store
// request the object takes (set, set unless safed, absolute and relative update, change
// tracking, get); and valid messages of the parameter families the objects read. Only seeds a
// fresh rack takes without an error trace or a failure reply are written, as the replay test
// asks. Built with the fuzz targets; rerun it when a record's layout changes:
//   build-fuzz/fuzz/StageBoxFuzzSeedWriter fuzz/StageBox/corpus

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "StageBox/Core/MixEngine/ChannelGang.h"
#include "StageBox/Core/MixEngine/ChannelGangingBase.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MonitorManager.h"
#include "StageBox/Core/MixEngine/MonitorMixer.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "fuzz/StageBox/FXFuzzCases.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "fuzz/StageBox/StageBoxMessageFuzzEntry.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Selector bytes: the order of cStageBoxFuzzRack::Targets().
enum eStageBoxFuzzTarget : UBYTE {
    SBF_INPUT_MIXER,
    SBF_MATRIX_PROXY,
    SBF_FX_RETURN_MIXER,
    SBF_FX_SEND_MIXER,
    SBF_MIX_MIXER,
    SBF_MAIN_PAFL_GAINS,
    SBF_CONTROL_GROUPS,
    SBF_GANGING,
    SBF_FOLLOW_PAN,
    SBF_SOURCE_SELECTOR,
    SBF_GROUP_SEND_SOURCE,
    SBF_PAFL_SEND_SOURCE,
    SBF_UNUSED_SEND_SOURCE,
    SBF_CHANNEL_MAPPER,
    SBF_MONITOR_MIXER,
    SBF_MONITOR_MANAGER,
    SBF_OUTPUT_POLARITY,
    SBF_TICKS,
    SBF_CHANNEL_SELECTOR,
    SBF_RACK_HARDWARE,
    SBF_FX,
};

struct sStageBoxFuzzSeed
{
    const char* mName;
    std::vector<sStageBoxFuzzRecord> mRecords;
};

tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

tBytes GangRecord(eChannelStripType type, std::vector<UBYTE> members)
{
    tBytes record(cChannelGangingBase::kGangRecordLength, 0);
    record[0] = UBYTE(type);
    for (size_t slot = 0; slot < size_t(sChannelGang::kNumberOfMembers); ++slot)
        record[1 + slot] = slot < members.size() ? members[slot] : sChannelGang::kEmptyMember;
    record[17] = 1; // fader
    record[18] = 1; // mute
    return record;
}

tBytes StageBoxFuzzSeedBytes(const std::vector<sStageBoxFuzzRecord>& records)
{
    tBytes bytes;
    for (const sStageBoxFuzzRecord& record : records) {
        tBytes recordBytes;
        if (record.mSelector == SBF_TICKS)
            recordBytes = StageBoxFuzzTickBytes(SBF_TICKS, UBYTE(record.mMethod));
        else if (record.mSelector == SBF_CHANNEL_SELECTOR)
            recordBytes = StageBoxFuzzChannelSelectorBytes(SBF_CHANNEL_SELECTOR, record.mPayload);
        else if (record.mSelector == SBF_FX)
            recordBytes = StageBoxFuzzFXBytes(SBF_FX, record.mPayload);
        else
            recordBytes = StageBoxFuzzRecordBytes(record);
        bytes.insert(bytes.end(), recordBytes.begin(), recordBytes.end());
    }
    return bytes;
}

// Whether a rack of its own takes the seed without an error trace or a failure reply: the
// replay test asks that of every seed.
bool TakenCleanly(const tBytes& bytes)
{
    cStageBoxFuzzRack rack;
    const sStageBoxFuzzOutcome outcome = RunStageBoxMessageFuzzInput(rack, bytes.data(), bytes.size());
    return outcome.mErrorTraces == 0 && outcome.mFailReplies == 0 && outcome.mQueueDrained
           && outcome.mUpdatesLeftRecordsAlone && outcome.mFXValuesInRange;
}

// The channel mixers' record as the older version 1 writes it: the six group and send counts for
// a header and no matrix sends in the blocks.
tBytes Version1MixerRecord(const tBytes& record, const sMixerConfigurationSettings& configuration, int channels)
{
    constexpr size_t kVersion2HeaderLength = 12;
    constexpr size_t kMonoSendLength = 4;
    constexpr size_t kStereoSendLength = 5;
    const size_t matricesAt = configuration.mNumberOfMonoGroups + configuration.mNumberOfStereoGroups
                              + kMonoSendLength * (configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes)
                              + kStereoSendLength * (configuration.mNumberOfStereoFXSends + configuration.mNumberOfStereoAuxes);
    const size_t matricesLength = kMonoSendLength * configuration.mNumberOfMonoMatrices
                                  + kStereoSendLength * configuration.mNumberOfStereoMatrices;
    const size_t blockLength = (record.size() - kVersion2HeaderLength) / size_t(channels);
    tBytes version1{1,
                    configuration.mNumberOfMonoGroups,
                    configuration.mNumberOfStereoGroups,
                    configuration.mNumberOfMonoFXSends,
                    configuration.mNumberOfStereoFXSends,
                    configuration.mNumberOfMonoAuxes,
                    configuration.mNumberOfStereoAuxes};
    for (int channel = 0; channel < channels; ++channel) {
        const auto block = record.begin() + std::ptrdiff_t(kVersion2HeaderLength + blockLength * size_t(channel));
        version1.insert(version1.end(), block, block + std::ptrdiff_t(matricesAt));
        version1.insert(version1.end(), block + std::ptrdiff_t(matricesAt + matricesLength),
                        block + std::ptrdiff_t(blockLength));
    }
    return version1;
}

// A patch table of count entries, every one the fill source unless listed otherwise.
tBytes PatchTable(UWORD count, const sAudioSource& fill, const std::vector<std::pair<UWORD, sAudioSource>>& entries)
{
    std::vector<sAudioSource> sources(count, fill);
    for (const auto& entry : entries)
        sources.at(entry.first) = entry.second;
    tBytes table;
    for (const sAudioSource& source : sources) {
        table.push_back(UBYTE(source.mSourceType));
        table.push_back(UBYTE(source.mSourceNumber >> 8));
        table.push_back(UBYTE(source.mSourceNumber));
    }
    return table;
}

// The polarity record with a few outputs inverted, of either version.
tBytes PolarityRecord(UBYTE version)
{
    tBytes record(version == 1 ? cOutputPolarity::kVersion1RecordLength : cOutputPolarity::kRecordLength, 0);
    record[0] = version;
    record[1 + 3] = 1;
    record[1 + 40] = 1;
    if (version == 2)
        record[1 + 96 + 130] = 1;
    return record;
}

// Inputs 3 and 4 (0-based 2 and 3) and mono group 1; the other slots empty.
tBytes SourceList()
{
    tBytes list(2 * cSourceSelectorController::kNumberOfSources, 0);
    const UBYTE sources[] = {UBYTE(CST_INPUT), 2, UBYTE(CST_INPUT), 3, UBYTE(CST_MONO_GROUP), 0};
    std::copy(std::begin(sources), std::end(sources), list.begin());
    return list;
}

class cStageBoxFuzzSeedWriter
{
public:
    explicit cStageBoxFuzzSeedWriter(const QString& folder)
        : mFolder(folder)
    {
    }

    // Writes the seed when it is taken cleanly; says so on standard error when not.
    bool Write(const std::string& name, const std::vector<sStageBoxFuzzRecord>& records)
    {
        const tBytes bytes = StageBoxFuzzSeedBytes(records);
        if (!TakenCleanly(bytes)) {
            std::fprintf(stderr, "%s is not taken cleanly: left out\n", name.c_str());
            return false;
        }
        QFile file(mFolder.filePath(QString::fromStdString(name)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
    }

private:
    QDir mFolder;
};

// The record the object answers M_ALL_GET_CURRENT_STORE with; empty when it answers none.
tBytes CurrentRecordOf(cStageBoxFuzzRack& rack, cNetObject& object)
{
    rack.Remote().ClearReceived();
    PostToObject(rack.System(), object, M_ALL_GET_CURRENT_STORE, {}, rack.Remote().GetHandle());
    const std::vector<cKVNetMessage> replies = rack.Remote().ReceivedWithMethod(M_REPLY_OK);
    rack.Remote().ClearReceived();
    return replies.empty() ? tBytes() : PayloadOf(replies.back());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    cStageBoxFuzzSeedWriter writer(folder);
    bool written = true;

    const std::vector<std::pair<UBYTE, const char*>> recordObjects = {
        {SBF_INPUT_MIXER, "input-mixer"},       {SBF_FX_RETURN_MIXER, "fx-return-mixer"},
        {SBF_FX_SEND_MIXER, "fx-send-mixer"},   {SBF_MIX_MIXER, "mix-mixer"},
        {SBF_MAIN_PAFL_GAINS, "main-pafl-gains"}, {SBF_CONTROL_GROUPS, "control-groups"},
        {SBF_GANGING, "ganging"},               {SBF_SOURCE_SELECTOR, "source-selector"},
        {SBF_GROUP_SEND_SOURCE, "send-source-select"}, {SBF_OUTPUT_POLARITY, "output-polarity"},
        {SBF_CHANNEL_MAPPER, "channel-mapper"},
    };
    // The records as a fresh rack holds them; one rack at a time, since each brings up messaging.
    std::vector<tBytes> records;
    {
        cStageBoxFuzzRack rack;
        for (const auto& object : recordObjects)
            records.push_back(CurrentRecordOf(rack, *rack.Targets()[object.first]));
    }
    // Not every object takes every store request: those it refuses are left out.
    for (size_t index = 0; index < recordObjects.size(); ++index) {
        const auto& object = recordObjects[index];
        const tBytes& record = records[index];
        if (record.empty()) {
            std::fprintf(stderr, "%s answered no record\n", object.second);
            return 1;
        }
        tBytes twice = record;
        twice.insert(twice.end(), record.begin(), record.end());
        const std::string name = object.second;
        const std::vector<std::pair<const char*, sStageBoxFuzzRecord>> requests = {
            {"-set", {object.first, M_ALL_SET_CURRENT_STORE, record}},
            {"-set-if-not-safed", {object.first, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record}},
            {"-absolute-update", {object.first, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record}},
            {"-relative-update", {object.first, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, twice}},
            {"-tracking", {object.first, M_CURRENT_STORE_TRACKING_CHANGES, {1}}},
            {"-get", {object.first, M_ALL_GET_CURRENT_STORE, {}}},
        };
        for (const auto& request : requests)
            writer.Write(name + request.first, {request.second});
    }
    // Records of the older version, from before the mixers had matrix sends.
    const sMixerConfigurationSettings configuration = cRackMixerTestSystem::StandardConfiguration();
    written = writer.Write("input-mixer-set-version-1",
                           {{SBF_INPUT_MIXER, M_ALL_SET_CURRENT_STORE,
                             Version1MixerRecord(records[0], configuration, cInputMixer::kNumberOfInputs)}})
              && written;
    written = writer.Write("fx-return-mixer-set-version-1",
                           {{SBF_FX_RETURN_MIXER, M_ALL_SET_CURRENT_STORE,
                             Version1MixerRecord(records[1], configuration, cFXMixer::kNumberOfLegs)}})
              && written;

    const tBytes gain = Word(0x0400);
    const std::vector<sStageBoxFuzzSeed> parameters = {
        {"input-mixer-parameters",
         {{SBF_INPUT_MIXER, cInputMixer::kMainGainBase + 2, gain},
          {SBF_INPUT_MIXER, cInputMixer::kMuteBase + 2, {1}},
          {SBF_INPUT_MIXER, cInputMixer::kAuxOnBase + 64 * 2 + 5, {1}},
          {SBF_INPUT_MIXER, cInputMixer::kAuxGainBase + 64 * 2 + 5, gain},
          {SBF_INPUT_MIXER, cInputMixer::kAuxPanBase + 64 * 2 + 9, Word(20)},
          {SBF_INPUT_MIXER, cInputMixer::kPAFLStateBase + 10 * 2, {1}},
          {SBF_INPUT_MIXER, cInputMixer::kInDCAGroupBase + 32 * 2 + 1, {1}},
          {SBF_MATRIX_PROXY, cInputToMatrixProxy::kMatrixGainBase + 2, gain}}},
        {"fx-return-mixer-parameters",
         {{SBF_FX_RETURN_MIXER, cFXMixer::kMainGainBase + 1, gain},
          {SBF_FX_RETURN_MIXER, cFXMixer::kMuteBase + 1, {1}},
          {SBF_FX_RETURN_MIXER, cFXMixer::kMatrixGainBase + 17, gain}}},
        {"fx-send-mixer-parameters",
         {{SBF_FX_SEND_MIXER, cFXSendMixer::kGainBaseMethod + 1, gain},
          {SBF_FX_SEND_MIXER, cFXSendMixer::kMuteBaseMethod + 1, {1}},
          {SBF_FX_SEND_MIXER, cFXSendMixer::kPAFLStateBaseMethod + 10, {1}},
          {SBF_FX_SEND_MIXER, cFXSendMixer::kDCAGroupAssignBaseMethod + 1, {1}}}},
        {"mix-mixer-parameters",
         {{SBF_MIX_MIXER, cMixMixer::kMixGain + 5, gain},
          {SBF_MIX_MIXER, cMixMixer::kMixMute + 5, {1}},
          {SBF_MIX_MIXER, cMixMixer::kAuxOn + 64 * 0 + 17, {1}},
          {SBF_MIX_MIXER, cMixMixer::kMatrixGain + 64 * 0 + 17, gain},
          {SBF_MIX_MIXER, cMixMixer::kPAFLState + 10 * 5, {1}},
          {SBF_MIX_MIXER, cMixMixer::kDCAAssign + 64 * 1 + 5, {1}}}},
        {"control-groups-parameters",
         {{SBF_CONTROL_GROUPS, cDCALevelsAndMutes::kInputAFLModeBaseMethod, {1}},
          {SBF_CONTROL_GROUPS, cDCALevelsAndMutes::kGainBaseMethod + 1, {0x03, 0x00, 0x00, 0x10}},
          {SBF_CONTROL_GROUPS, cDCALevelsAndMutes::kMuteBaseMethod + 1, {1}},
          {SBF_CONTROL_GROUPS, cDCALevelsAndMutes::kGroupPAFLStateBaseMethod + 10, {1}},
          {SBF_CONTROL_GROUPS, cDCALevelsAndMutes::kForceToZerodBBaseMethod + 1, {1}},
          {SBF_CONTROL_GROUPS, cDCALevelsAndMutes::kClearPAFLsBaseMethod, {}}}},
        {"ganging-gangs",
         {{SBF_GANGING, cChannelGangingBase::kGangMethodBase + 0, GangRecord(CST_MONO_GROUP, {0})},
          {SBF_GANGING, cChannelGangingBase::kGangMethodBase + 1, GangRecord(CST_NONE, {})},
          {SBF_INPUT_MIXER, cInputMixer::kMainGainBase + 3, gain}}},
        {"follow-pan-list",
         {{SBF_FOLLOW_PAN, cFollowPanSettings::kSettingsMethod, {UBYTE(CST_STEREO_AUX), 0, 1, 0}}}},
        {"main-pafl-gains-parameters", {{SBF_MAIN_PAFL_GAINS, cMainPAFLGains::kLeftGain + 1, gain}}},
        {"source-selector-session",
         {{SBF_SOURCE_SELECTOR, cSourceSelectorController::kOutputMethod, {UBYTE(CST_MONO_AUX), 0}},
          {SBF_SOURCE_SELECTOR, cSourceSelectorController::kSourcesMethod, SourceList()},
          {SBF_SOURCE_SELECTOR, cSourceSelectorController::kFadeInTimeMethod, Word(64)},
          {SBF_SOURCE_SELECTOR, cSourceSelectorController::kSelectedSourceMethod, {1}},
          {SBF_TICKS, 8, {}}}},
        {"send-source-select-points",
         {{SBF_GROUP_SEND_SOURCE, cSendSourceSelect::kSourcePointMethod, {UBYTE(ICSP_POST_PEQ)}},
          {SBF_PAFL_SEND_SOURCE, cSendSourceSelect::kAMMPAFLInputSourceMethod, {UBYTE(ICSP_POST_INS_A_RET)}},
          {SBF_UNUSED_SEND_SOURCE, cSendSourceSelect::kSourcePointMethod, {3}}}},
        {"monitor-parameters",
         {{SBF_MONITOR_MIXER, cMonitorMixer::kWedgeGainMethod, gain},
          {SBF_MONITOR_MIXER, cMonitorMixer::kTalkbackActiveMethod, {1}},
          {SBF_MONITOR_MANAGER, cMonitorManager::kListenPointBaseMethod, {1, UBYTE(ACT_INPUT_CHANNEL), 2, 3}}}},
    };
    const sAudioSource muted;
    const std::vector<sStageBoxFuzzSeed> patches = {
        {"channel-mapper-input-patch",
         {{SBF_CHANNEL_MAPPER, cChannelMapper::kInputPatchMethod,
           PatchTable(128, {SOURCE_LOCAL_INPUT, 0}, {{1, {SOURCE_VLX_INPUT, 300}}, {2, {SOURCE_QSNAKE_2_INPUT, 4}}})}}},
        {"channel-mapper-output-patches",
         {{SBF_CHANNEL_MAPPER, cChannelMapper::kLocalOutputPatchMethod,
           PatchTable(32, muted, {{0, {SOURCE_MAIN, 0}}, {1, {SOURCE_STEREO_AUX, 1}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kIOPortOutputPatchBaseMethod + 1,
           PatchTable(128, muted, {{5, {SOURCE_DIRECT_OUT, 5}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kVLXOutputPatchMethod,
           PatchTable(512, muted, {{14, {SOURCE_PAFL, 0}}, {15, {SOURCE_PAFL, 1}}, {48, {SOURCE_LOCAL_INPUT, 1}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kQSnakeOutputPatchBaseMethod, PatchTable(32, muted, {})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kAuvoOutputPatchMethod, PatchTable(40, {SOURCE_MONO_AUX, 0}, {})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kiMX6PatchMethod, PatchTable(4, {SOURCE_IMX6, 0}, {})}}},
        {"channel-mapper-bus-patches",
         {{SBF_CHANNEL_MAPPER, cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_GROUP,
           PatchTable(32, muted, {{0, {SOURCE_MONO_AUX, 1}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MAIN,
           PatchTable(6, muted, {{0, {SOURCE_FX_RETURN, 0}}, {1, {SOURCE_FX_RETURN, 1}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kInsertAReturnPatchMethod,
           PatchTable(128, muted, {{4, {SOURCE_DYNAMICS_UNIT, 2}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kFXUnitInputPatchMethod,
           PatchTable(32, {SOURCE_FX_SEND, 0}, {{0, {SOURCE_INSERT_A_SEND, 4}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kDynamicsUnitPatchMethod,
           PatchTable(64, muted, {{2, {SOURCE_INSERT_A_SEND, 4}}})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kTalkbackPatchMethod, PatchTable(1, {SOURCE_LOCAL_INPUT, 7}, {})},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kExternalTalkToPAFLPatchMethod, PatchTable(10, muted, {})}}},
        {"channel-mapper-virtual-soundcheck",
         {{SBF_CHANNEL_MAPPER, cChannelMapper::kVirtualSoundCheckPortMethod, {0}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kRangeStartMethod, Word(3)},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kRangeEndMethod, Word(64)},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckRecord}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kVirtualInputActiveBaseMethod + 4, {0}}}},
        {"channel-mapper-talkback",
         {{SBF_CHANNEL_MAPPER, cChannelMapper::kTalkbackAssignBaseMethod + 2, {1}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kSignalGeneratorAssignBaseMethod + 5, {1}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kTalkSwitch1Method, {1}},
          {SBF_TICKS, 8, {}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kTalkbackResetMethod, {}},
          {SBF_CHANNEL_MAPPER, cChannelMapper::kSurfaceHeadphonePAFLMethod, {1, 1}}}},
        {"output-polarity-parameters",
         {{SBF_OUTPUT_POLARITY, cOutputPolarity::kLocalOutputsMethod + 2, {1}},
          {SBF_OUTPUT_POLARITY, cOutputPolarity::kIOPortOutputsMethod + 200, {1}}}},
        {"output-polarity-set-version-1", {{SBF_OUTPUT_POLARITY, M_ALL_SET_CURRENT_STORE, PolarityRecord(1)}}},
        {"output-polarity-set-inverted", {{SBF_OUTPUT_POLARITY, M_ALL_SET_CURRENT_STORE, PolarityRecord(2)}}},
        // A surface selects input 2 and then mix 4 on the rack's channel selector, and its
        // per-channel gain of input 2 is set (selector input records: kind byte first).
        {"channel-selector-session",
         {{SBF_CHANNEL_SELECTOR, 0, {0, UBYTE(CST_INPUT), 2, 255}},
          {SBF_CHANNEL_SELECTOR, 0, {4, 0x04, 0x02, 2, 0x80, 0x00}},
          {SBF_CHANNEL_SELECTOR, 0, {0, 12, 3, 255, 0, 14, 0, 255}}}},
    };
    for (const sStageBoxFuzzSeed& seed : parameters)
        written = writer.Write(seed.mName, seed.mRecords) && written;
    for (const sStageBoxFuzzSeed& seed : patches)
        written = writer.Write(seed.mName, seed.mRecords) && written;

    // The FX units: a program recalled and loaded through its waits, values and a glide-free
    // parameter set on the test rack, the tap tempo set and recalled.
    const auto fxInput = [](std::initializer_list<tBytes> records) {
        tBytes input;
        for (const tBytes& record : records)
            input.insert(input.end(), record.begin(), record.end());
        return input;
    };
    const tBytes fxSlots(121, 0);
    tBytes fxTestRackValues(121, 0);
    fxTestRackValues[19] = 0x12;  // slot 0
    const std::vector<sStageBoxFuzzSeed> fx = {
        {"fx-units-memory-test-load",
         {{SBF_FX, 0, fxInput({FXFuzzUnitRecordBytes(1, 4, 24, fxSlots), FXFuzzTickBytes(8), FXFuzzTickBytes(8),
                               FXFuzzTickBytes(8), FXFuzzUnitRecordBytes(6, 2, 1, fxSlots), FXFuzzTickBytes(8)})}}},
        {"fx-units-test-rack-values",
         {{SBF_FX, 0, fxInput({FXFuzzUnitRecordBytes(9, 3, 18, fxTestRackValues), FXFuzzTickBytes(8),
                               FXFuzzUnitMessageBytes(9, 0x02, {0x01, 0x00}), FXFuzzUnitMessageBytes(9, 0x62, {0, 30}),
                               FXFuzzUnitMessageBytes(9, 0x63, {0x7C, 0x00}), FXFuzzTickBytes(8),
                               FXFuzzTickBytes(8)})}}},
        {"fx-tap-tempo",
         {{SBF_FX, 0, fxInput({FXFuzzTapTempoBytes(0, {0x01, 0x2C}), FXFuzzTapTempoBytes(1, {1}),
                               FXFuzzTapTempoBytes(M_ALL_SET_CURRENT_STORE, {0x03, 0xE8, 0})})}}},
    };
    for (const sStageBoxFuzzSeed& seed : fx)
        written = writer.Write(seed.mName, seed.mRecords) && written;
    return written ? 0 : 1;
}
