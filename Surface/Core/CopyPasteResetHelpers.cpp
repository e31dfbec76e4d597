#include "Surface/Core/CopyPasteResetHelpers.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::mutex gInstanceMutex;
std::atomic<cCopyPasteResetHelpers*> gInstance{nullptr};

constexpr UBYTE kNumberOfInputChannels = 128;
// FX returns, DCAs and MIDI strips are numbered below this.
constexpr UBYTE kNumberOfNumberedStrips = 32;

// The rack's discovery object of this process's discovery: null before the first connection.
const cStageBoxDiscoveryObjectBase* Rack()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

} // namespace

cCopyPasteResetHelpers* cCopyPasteResetHelpers::Instance()
{
    if (cCopyPasteResetHelpers* instance = gInstance.load())
        return instance;
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (gInstance.load() == nullptr)
        gInstance.store(new cCopyPasteResetHelpers());
    return gInstance.load();
}

void cCopyPasteResetHelpers::DeleteInstance()
{
    cCopyPasteResetHelpers* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        instance = gInstance.exchange(nullptr);
    }
    delete instance;
}

void cCopyPasteResetHelpers::SetHelpers(const cChannelMapperBase* channelMapper,
                                        const cSurfaceHardwareDiscoveryBase* surfaceHardware,
                                        const cQSnakeStatusManager* surfaceStatus,
                                        const cQSnakeStatusManager* rackStatus,
                                        const cQSnakeStatusManager* const surfacePortStatus[2],
                                        const cQSnakeStatusManager* const rackPortStatus[3])
{
    mChannelMapper = channelMapper;
    mSurfaceHardware = surfaceHardware;
    mSurfaceStatus = surfaceStatus;
    mRackStatus = rackStatus;
    for (int port = 0; port < 2; ++port)
        mSurfacePortStatus[port] = surfacePortStatus != nullptr ? surfacePortStatus[port] : nullptr;
    for (int port = 0; port < 3; ++port)
        mRackPortStatus[port] = rackPortStatus != nullptr ? rackPortStatus[port] : nullptr;
}

const char* cCopyPasteResetHelpers::Prefix() const
{
    const cStageBoxDiscoveryObjectBase* rack = Rack();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

const char* cCopyPasteResetHelpers::GetMixTypeName(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
        return "Mono Group";
    case CST_STEREO_GROUP:
        return "Stereo Group";
    case CST_MONO_AUX:
        return "Mono Aux";
    case CST_STEREO_AUX:
        return "Stereo Aux";
    case CST_MONO_FX_SEND:
        return "Mono FX";
    case CST_STEREO_FX_SEND:
        return "Stereo FX";
    case CST_MAIN:
        return "Main";
    case CST_MONO_MATRIX:
        return "Mono Matrix";
    case CST_STEREO_MATRIX:
        return "Stereo Matrix";
    case CST_MONO_WEDGE:
        return "Mono Wedge";
    case CST_STEREO_IEM:
        return "Stereo IEM";
    default:
        DebugErrTrace(TRACE_HERE, "Fool, this ain't no mix channel type %d", int(type));
        return "";
    }
}

bool cCopyPasteResetHelpers::IsMixChannel(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

bool cCopyPasteResetHelpers::ChannelCanHaveAudioSource(eChannelStripType type)
{
    return type == CST_INPUT || (IsMixChannel(type) && type != CST_MONO_FX_SEND && type != CST_STEREO_FX_SEND);
}

bool cCopyPasteResetHelpers::ChannelExists(const sChannelStripKey& key) const
{
    switch (key.mChannelStripType) {
    case CST_INPUT:
        return key.mChannelStripTypeNumber < kNumberOfInputChannels;
    case CST_FX_RETURN:
    case CST_DCA:
    case CST_MIDI_STRIP:
        return key.mChannelStripTypeNumber < kNumberOfNumberedStrips;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return key.mChannelStripTypeNumber == 0;
    default:
        if (IsMixChannel(key.mChannelStripType)) {
            const cStageBoxDiscoveryObjectBase* rack = Rack();
            if (rack == nullptr)
                return false;
            sMixerConfigurationSettings mixer = rack->GetMixerConfiguration();
            return mixer.DoesMixChannelExist(key);
        }
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelStripType:%d", int(key.mChannelStripType));
        return false;
    }
}

bool cCopyPasteResetHelpers::ChannelIsStereo(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_FX_RETURN)
        return true;
    const cStageBoxDiscoveryObjectBase* rack = Rack();
    if (rack == nullptr)
        return false;
    if (key.mChannelStripType == CST_INPUT)
        return key.mChannelStripTypeNumber < kNumberOfInputChannels &&
               rack->GetInputConfiguration().mIsStereo[key.mChannelStripTypeNumber / 2] != 0;
    if (IsMixChannel(key.mChannelStripType)) {
        const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
        return mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(key));
    }
    return false;
}

sAudioSource cCopyPasteResetHelpers::GetChannelAudioSource(const sChannelStripKey& key) const
{
    if (ChannelCanHaveAudioSource(key.mChannelStripType) && mChannelMapper != nullptr) {
        if (key.mChannelStripType == CST_INPUT)
            return mChannelMapper->GetInputChannelSource(key.mChannelStripTypeNumber);
        if (const cStageBoxDiscoveryObjectBase* rack = Rack())
            return mChannelMapper->GetExternalAudioSourceFromMixNumber(
                rack->GetMixerConfiguration().GetNumberOfMixChannel(key));
    }
    if (!ChannelCanHaveAudioSource(key.mChannelStripType))
        DebugErrTrace(TRACE_HERE, "Channel type %d cannot have an audio source", int(key.mChannelStripType));
    return sAudioSource();
}

bool cCopyPasteResetHelpers::AudioSourceHasPreamp(const sAudioSource& source) const
{
    const UWORD number = source.mSourceNumber;
    auto analogueCard = [&source](const cQSnakeStatusManager* status) {
        return status != nullptr && status->IsAnalogueInputCard(source);
    };
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUT:
        return Rack() != nullptr && number < Rack()->GetNumberOfInputSockets();
    case SOURCE_VLX_INPUT:
        if (number <= 7) {
            return mSurfaceHardware != nullptr && number < mSurfaceHardware->GetNumberOfAnalogueInputs();
        }
        if (number >= 12 && number <= 43)
            return analogueCard(mSurfaceStatus);
        if (number >= 44 && number <= 171)
            return analogueCard(mSurfacePortStatus[0]);
        if (number >= 172 && number <= 299)
            return analogueCard(mSurfacePortStatus[1]);
        return false;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
        return analogueCard(mRackPortStatus[source.mSourceType - SOURCE_IO_PORT_1_INPUT]);
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return analogueCard(mRackStatus);
    default:
        return false;
    }
}

bool cCopyPasteResetHelpers::ChannelHasPreamp(const sChannelStripKey& key) const
{
    return ChannelCanHaveAudioSource(key.mChannelStripType) && AudioSourceHasPreamp(GetChannelAudioSource(key));
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertASource(const sChannelStripKey& key) const
{
    if (mChannelMapper == nullptr || !ChannelCanHaveAudioSource(key.mChannelStripType))
        return sAudioSource();
    return mChannelMapper->GetChannelInsertASource(key);
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertBSource(const sChannelStripKey& key) const
{
    // Only inputs have insert B.
    if (mChannelMapper == nullptr || key.mChannelStripType != CST_INPUT)
        return sAudioSource();
    return mChannelMapper->GetChannelInsertBSource(key);
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertATarget(const sChannelStripKey& key) const
{
    return GetChannelInsertASource(key).mSourceType == SOURCE_DYNAMICS_UNIT;
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertBTarget(const sChannelStripKey& key) const
{
    return GetChannelInsertBSource(key).mSourceType == SOURCE_DYNAMICS_UNIT;
}

bool cCopyPasteResetHelpers::Fail(char* buffer, const char* format, int type) const
{
    DebugErrTrace(TRACE_HERE, format, type);
    buffer[0] = '\0';
    return false;
}

void cCopyPasteResetHelpers::InputName(const char* block, const sChannelStripKey& key, char* buffer) const
{
    std::snprintf(buffer, kNameLength, "%s%sInput Channel %02d", Prefix(), block, key.mChannelStripTypeNumber + 1);
}

bool cCopyPasteResetHelpers::MixName(const char* block, const sChannelStripKey& key, bool right, char* buffer) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (!IsMixChannel(type))
        return false;
    bool stereo = type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_FX_SEND ||
                  type == CST_STEREO_MATRIX;
    if (type == CST_MAIN)
        stereo = ChannelIsStereo(key);
    std::snprintf(buffer, kNameLength, "%s%s, %s Channel %02d %s", Prefix(), block, GetMixTypeName(type),
                  key.mChannelStripTypeNumber + 1, stereo ? GetLeftRightString(right) : "");
    return true;
}

bool cCopyPasteResetHelpers::GetPreampNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
{
    if (!ChannelCanHaveAudioSource(key.mChannelStripType))
        return Fail(buffer, "Channel type %d cannot have an audio source", int(key.mChannelStripType));
    sAudioSource source = GetChannelAudioSource(key);
    if (right)
        ++source.mSourceNumber;
    if (!AudioSourceHasPreamp(source)) {
        DebugErrTrace(TRACE_HERE, "Channel type %d number %d does not have a preamp", int(key.mChannelStripType),
                      int(key.mChannelStripTypeNumber));
        buffer[0] = '\0';
        return false;
    }
    return GetPreampNetObjectNameFromAudioSource(source, buffer);
}

bool cCopyPasteResetHelpers::GetPreampNetObjectNameFromAudioSource(const sAudioSource& source, char* buffer) const
{
    buffer[0] = '\0';
    const int number = source.mSourceNumber;
    auto analogueCard = [&source](const cQSnakeStatusManager* status) {
        return status != nullptr && status->IsAnalogueInputCard(source);
    };
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUT:
        if (number > 63)
            return false;
        std::snprintf(buffer, kNameLength, "%sStageBox Analogue Input, Number %02d", Prefix(), number + 1);
        return true;
    case SOURCE_VLX_INPUT:
        if (number <= 7) {
            std::snprintf(buffer, kNameLength, "Surface Analogue Input, Number %02d", number + 1);
            return true;
        }
        if (number >= 12 && number <= 43 && analogueCard(mSurfaceStatus)) {
            std::snprintf(buffer, kNameLength, "Surface QSnake Analogue Input, Number %02d", number - 11);
            return true;
        }
        if (number >= 44 && number <= 171 && analogueCard(mSurfacePortStatus[0])) {
            std::snprintf(buffer, kNameLength, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", number - 43);
            return true;
        }
        if (number >= 172 && number <= 299 && analogueCard(mSurfacePortStatus[1])) {
            std::snprintf(buffer, kNameLength, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", number - 171);
            return true;
        }
        return false;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT: {
        static const char* const kFormats[3] = {"%sStageBox Port B QSnake Analogue Input, Slot 1, Number %02d",
                                                "%sStageBox Port B QSnake Analogue Input, Slot 2 Number %02d",
                                                "%sStageBox Port B QSnake Analogue Input, Slot 3, Number %02d"};
        const int port = source.mSourceType - SOURCE_IO_PORT_1_INPUT;
        if (!analogueCard(mRackPortStatus[port]))
            return false;
        std::snprintf(buffer, kNameLength, kFormats[port], Prefix(), number + 1);
        return true;
    }
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        if (!analogueCard(mRackStatus))
            return false;
        std::snprintf(buffer, kNameLength, "%sStageBox QSnake Analogue Input, Number %02d", Prefix(),
                      number + (source.mSourceType == SOURCE_QSNAKE_1_INPUT ? 1 : 33));
        return true;
    default:
        return false;
    }
}

bool cCopyPasteResetHelpers::GetDataNetObjectName(eCopyPasteResetDataType type, const sChannelStripKey& key, bool right,
                                                  char* buffer) const
{
    const int stripType = int(key.mChannelStripType);
    const bool input = key.mChannelStripType == CST_INPUT;
    switch (type) {
    case PREAMP_DATA:
        return GetPreampNetObjectName(key, right, buffer);
    case DIGITAL_ATTENUATOR_DATA:
        if (input) {
            // The right side of a stereo pair is the next input channel.
            std::snprintf(buffer, kNameLength, "%sDigital Attenuator Input Channel %02d", Prefix(),
                          key.mChannelStripTypeNumber + 1 + (right ? 1 : 0));
            return true;
        }
        return MixName("Digital Attenuator", key, right, buffer) ||
               Fail(buffer, "No Digital Attenuator for channel type %d", stripType);
    case STEREO_IMAGE_DATA:
        if (!input)
            return Fail(buffer, "No Stereo Image for channel type %d", stripType);
        InputName("Stereo Image ", key, buffer);
        return true;
    case PREAMP_MODEL_DATA:
        if (!input)
            return Fail(buffer, "No Preamp Model for channel type %d", stripType);
        InputName("Preamp Model ", key, buffer);
        return true;
    case HPF_DATA:
        if (!input)
            return Fail(buffer, "No HPF for channel type %d", stripType);
        InputName("Highpass Filter ", key, buffer);
        return true;
    case LPF_DATA:
        if (!input)
            return Fail(buffer, "No LPF for channel type %d", stripType);
        InputName("Lowpass Filter ", key, buffer);
        return true;
    case GATE_DATA:
        if (!input)
            return Fail(buffer, "No Gate for channel type %d", stripType);
        InputName("Gate, ", key, buffer);
        return true;
    case GATE_SC_DATA:
        if (!input)
            return Fail(buffer, "No Gate SC for channel type %d", stripType);
        InputName("SCF Gate, ", key, buffer);
        return true;
    case GATE_SC_SOURCE_DATA:
        if (!input)
            return Fail(buffer, "No Gate SC Source for channel type %d", stripType);
        InputName("Gate side chain source, ", key, buffer);
        return true;
    case PEQ_DATA:
        if (input) {
            InputName("Parametric EQ, ", key, buffer);
            return true;
        }
        return MixName("Parametric EQ", key, right, buffer) || Fail(buffer, "No PEQ for channel type %d", stripType);
    case PEQ_LF_GAIN_DATA:
    case PEQ_LM_GAIN_DATA:
    case PEQ_HM_GAIN_DATA:
    case PEQ_HF_GAIN_DATA:
        if (input) {
            std::snprintf(buffer, kNameLength, "%sParametric EQ, Input Channel %02d - Intermediate", Prefix(),
                          key.mChannelStripTypeNumber + 1);
            return true;
        }
        if (IsMixChannel(key.mChannelStripType) && Rack() != nullptr) {
            // The mix intermediates are numbered by mix number, not by strip number.
            std::snprintf(buffer, kNameLength, "%sParametric EQ, Mix Channel %02d - Intermediate", Prefix(),
                          Rack()->GetMixerConfiguration().GetNumberOfMixChannel(key) + 1);
            return true;
        }
        return Fail(buffer, "No PEQ Intermediate for channel type %d", stripType);
    case GEQ_DATA:
        return MixName("Graphic EQ", key, right, buffer) || Fail(buffer, "No GEQ for channel type %d", stripType);
    case COMPRESSOR_DATA:
        if (input) {
            InputName("Compressor, ", key, buffer);
            return true;
        }
        return MixName("Compressor", key, right, buffer) ||
               Fail(buffer, "No Compressor for channel type %d", stripType);
    case COMPRESSOR_SC_SOURCE_DATA:
        if (input) {
            InputName("Compressor side chain source, ", key, buffer);
            return true;
        }
        return MixName("Compressor side chain source", key, right, buffer) ||
               Fail(buffer, "No Compressor SC Source for channel type %d", stripType);
    case DELAY_DATA:
        if (input) {
            InputName("Delay, ", key, buffer);
            return true;
        }
        return MixName("Mix Delay", key, right, buffer) || Fail(buffer, "No Delay for channel type %d", stripType);
    case DIRECT_OUT_DATA:
        if (!input)
            return Fail(buffer, "No Direct Out for channel type %d", stripType);
        InputName("Direct Output, ", key, buffer);
        return true;
    case MIX_ASSIGNMENTS_DATA:
        std::snprintf(buffer, kNameLength, "Mix Assignments Copy Paste Reset Manager");
        return true;
    case MIDI_STRIP_DATA:
        if (key.mChannelStripType != CST_MIDI_STRIP)
            return Fail(buffer, "No MIDI strip for channel type %d", stripType);
        std::snprintf(buffer, kNameLength, "Surface Strip, MIDI %02d", key.mChannelStripTypeNumber + 1);
        return true;
    case FX_UNIT_PEQ_DATA:
        if (key.mChannelStripType != CST_FX_RETURN)
            return Fail(buffer, "No PEQ for channel type %d", stripType);
        std::snprintf(buffer, kNameLength, "%sParametric EQ, FX Return %s %02d", Prefix(), GetLeftRightString(right),
                      key.mChannelStripTypeNumber + 1);
        return true;
    case FX_UNIT_PEQ_LF_GAIN_DATA:
    case FX_UNIT_PEQ_LM_GAIN_DATA:
    case FX_UNIT_PEQ_HM_GAIN_DATA:
    case FX_UNIT_PEQ_HF_GAIN_DATA:
        if (key.mChannelStripType != CST_FX_RETURN)
            return Fail(buffer, "No PEQ Intermediate for channel type %d", stripType);
        std::snprintf(buffer, kNameLength, "%sParametric EQ, FX Return %02d - Intermediate", Prefix(),
                      key.mChannelStripTypeNumber + 1);
        return true;
    case METERING_DATA:
        std::snprintf(buffer, kNameLength, "Metering Repeater");
        return true;
    case DYNAMICS_INSERT_A_DATA:
    case DYNAMICS_INSERT_B_DATA: {
        const sAudioSource insert =
            type == DYNAMICS_INSERT_A_DATA ? GetChannelInsertASource(key) : GetChannelInsertBSource(key);
        if (insert.mSourceType != SOURCE_DYNAMICS_UNIT) {
            DebugErrTrace(TRACE_HERE, "No Tessa for channel type %d, Num: %d", stripType,
                          int(key.mChannelStripTypeNumber));
            buffer[0] = '\0';
            return false;
        }
        std::snprintf(buffer, kNameLength, "%sDynamics Unit %02d", Prefix(), insert.mSourceNumber + 1);
        return true;
    }
    case AMM_DATA:
        std::snprintf(buffer, kNameLength, "%sAutoMicMixer", Prefix());
        return true;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown target data type %d", int(type));
        return false;
    }
}
