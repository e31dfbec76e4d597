#include "StageBox/Core/ChannelMapper/ChannelSelector.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorMap.h"

#include <cstdio>

// How the selector moves values: from the surface to the selected channel's object, from every
// channel's object into the caches and on to the surface for the selected channel, and from the
// caches to the surface when a channel is selected or a surface links anew.

namespace {

constexpr UWORD kAbsorbedMethod = 0x100D;
constexpr UWORD kBand1QMethod = 0x1030;
constexpr UWORD kBand4QMethod = 0x103F;
constexpr UWORD kBand1TypeMethod = 0x1045;
constexpr UWORD kBand4TypeMethod = 0x1046;
constexpr UWORD kCompressorFirst = 0x1047;
constexpr UWORD kCompressorLast = 0x106D;
constexpr UWORD kGEQBandFirst = 0x106E;
constexpr UWORD kGEQBypassMethod = 0x108A;
constexpr UWORD kGEQTypeMethod = 0x108B;
constexpr UWORD kHPFTypeMethod = 0x1005;
constexpr UWORD kPEQFirst = 0x1030;
constexpr UWORD kPEQLast = 0x1044;

UWORD PayloadLength(cChannelSelector::eWidth width)
{
    switch (width) {
    case cChannelSelector::WIDTH_UBYTE:
        return 1;
    case cChannelSelector::WIDTH_UWORD:
    case cChannelSelector::WIDTH_KEY:
        return 2;
    case cChannelSelector::WIDTH_RANGE:
        return 4;
    case cChannelSelector::WIDTH_GRAPH:
        return cChannelSelector::kGraphRecordLength;
    case cChannelSelector::WIDTH_REDRAW:
        return 0;
    }
    return 0;
}

ULONG ReadValue(const cKVNetMessage& message, cChannelSelector::eWidth width)
{
    switch (width) {
    case cChannelSelector::WIDTH_UBYTE:
        return message.GetDataBufferUBYTE(0);
    case cChannelSelector::WIDTH_UWORD:
    case cChannelSelector::WIDTH_KEY:
        return message.GetDataBufferUWORD(0);
    case cChannelSelector::WIDTH_RANGE:
        return message.GetDataBufferULONG(0);
    default:
        return 0;
    }
}

// Parameters the surface cannot set: their messages get the base object's handling.
bool IsSurfaceReadOnly(UWORD method)
{
    switch (method) {
    case 0x1033:
    case 0x1038:
    case 0x103D:
    case 0x1042:
    case 0x1053:
    case 0x102A:
    case 0x102D:
    case cChannelSelector::kGraphDataMethod:
    case cChannelSelector::kGraphRedrawMethod:
        return true;
    default:
        return false;
    }
}

// The selected channel's preamp controls from the surface, one named step each. Every one stores
// the value of the selected channel; one that fans out stores it for every channel the same
// source feeds too, and one that pairs also for those fed by the source's partner number.
struct sPreampStep
{
    const char* mName;
    UWORD mMethod;
    bool mFansOut;
    bool mPairs;
};
constexpr sPreampStep kPreampSteps[] = {
    {"VexaPreampGainRotary", cChannelSelector::kGainMethod, true, false},
    {"VexaAnalogueInputPhantomPowerSwitch", 0x100A, true, false},
    {"VexaAnalogueInputPadSwitch", 0x100B, true, false},
    {"VexaAnalogueInputPolaritySwitch", 0x100C, false, false},
    {"VexaSRCBypassSwitch", 0x100E, true, true},
    {"VexaPreAmpGainCompensation", 0x101A, false, false},
};

const sPreampStep* PreampStepOf(UWORD method)
{
    for (const sPreampStep& step : kPreampSteps) {
        if (step.mMethod == method)
            return &step;
    }
    return nullptr;
}

// Parameters passed on to their other links even when the selected kind has no block for them.
bool IsPassedOnWithoutBlock(UWORD method)
{
    if (method == 0x1009 || method == 0x102B || method == 0x102C || method == 0x102E || method == 0x102F)
        return true;
    return method >= 0x1030 && method <= 0x1044;
}

} // namespace

void cChannelSelector::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < kFirstPerChannelParameter) {
        SurfaceControlChanged(message);
        return;
    }
    if (method >= kFirstPerChannelParameter && method < kPAFLClearOutput) {
        StageBoxControlChanged(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cChannelSelector::SurfaceControlChanged(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case kAbsorbedMethod:
        return;
    case kSelectMethod:
        VexaChannelSelectSwitchPressed(message);
        return;
    case kPAFLNumberMethod:
        PAFLNumberChanged(message);
        return;
    case kPAFLClearMethod:
        SurfacePAFLClear(message);
        return;
    default:
        break;
    }
    if (IsSurfaceReadOnly(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (const sPreampStep* step = PreampStepOf(method)) {
        VexaPreampControl(message, step->mFansOut, step->mPairs);
        return;
    }
    const sBlock* block = SelectedBlock(method, mSelectedKind);
    if (block == nullptr) {
        if (IsPassedOnWithoutBlock(method)) {
            InformOtherObjects(message);
            return;
        }
        const bool named = (method >= kGEQBandFirst && method < kGEQBandFirst + kNumberOfGEQBands)
            || (method >= 0x1000 && method <= 0x108B);
        if (!named)
            cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, PayloadLength(block->mWidth)))
        return;
    if (method == kBand1QMethod || method == kBand4QMethod) {
        // A band 1 or band 4 that is a shelf or a cut has no Q to set.
        const sBlock* type = SelectedBlock(method == kBand1QMethod ? kBand1TypeMethod : kBand4TypeMethod, mSelectedKind);
        if (type != nullptr && CacheOf(PerChannelParameter(*type, mSelectedIndex)) != 0) {
            InformOtherObjects(message);
            return;
        }
    }
    SurfaceValueChanged(method, *block, ReadValue(message, block->mWidth));
    InformOtherObjects(message);
}

void cChannelSelector::SurfaceValueChanged(UWORD method, const sBlock& block, ULONG value)
{
    if (block.mWidth == WIDTH_KEY)
        VexaChannelKeyChanged(block, value);
    else if (method == kBand1TypeMethod || method == kBand4TypeMethod)
        VexaPEQLFHFControlChanged(block, value);
    else if (method == kHPFTypeMethod)
        VexaHPFTypeControlChanged(block, value);
    else if (method >= kPEQFirst && method <= kPEQLast)
        VexaPEQControlChanged(block, value);
    else if (method >= kGEQBandFirst && method < kGEQBandFirst + kNumberOfGEQBands)
        VexaGEQControlChanged(block, value);
    else
        VexaControlChanged(block, value);
}

void cChannelSelector::VexaControlChanged(const sBlock& block, ULONG value)
{
    const UWORD perChannel = PerChannelParameter(block, mSelectedIndex);
    CacheOf(perChannel) = value;
    PrepareOwnParameterMessage(perChannel, 0);
    WriteValue(block.mWidth, value);
    InformOtherObjects(mMessage);
}

// A band value's per-channel parameter (base + 20 x index + 5 x band + value index) is the
// block's entry of the selected channel.
void cChannelSelector::VexaPEQControlChanged(const sBlock& block, ULONG value)
{
    VexaControlChanged(block, value);
}

void cChannelSelector::VexaPEQLFHFControlChanged(const sBlock& block, ULONG value)
{
    VexaControlChanged(block, value);
}

void cChannelSelector::VexaHPFTypeControlChanged(const sBlock& block, ULONG value)
{
    VexaControlChanged(block, value);
}

// The selected mix's band: base + 28 x mix + band.
void cChannelSelector::VexaGEQControlChanged(const sBlock& block, ULONG value)
{
    VexaControlChanged(block, value);
}

void cChannelSelector::VexaChannelKeyChanged(const sBlock& block, ULONG value)
{
    VexaControlChanged(block, value);
}

// The common work of the preamp controls: the selected channel's value, and for the controls
// that fan out the same value on every channel that the same source feeds.
void cChannelSelector::VexaPreampControl(cKVNetMessage& message, bool fansOut, bool pairs)
{
    const UWORD method = message.mMethod;
    const sBlock* block = SelectedBlock(method, mSelectedKind);
    if (block != nullptr && (mSelectedKind == KIND_INPUT || mSelectedKind == KIND_MIX)) {
        if (!CheckParameterPayloadLength(*this, message, PayloadLength(block->mWidth)))
            return;
        const ULONG value = ReadValue(message, block->mWidth);
        VexaControlChanged(*block, value);
        if (fansOut) {
            const sBlock* input = SelectedBlock(method, KIND_INPUT);
            const sBlock* mix = SelectedBlock(method, KIND_MIX);
            UpdatePreampMembersByAudioSource(SourceOf(mSelectedKind, mSelectedIndex), input->mBase, mix->mBase, value,
                                             pairs);
        }
    }
    InformOtherObjects(message);
}

void cChannelSelector::UpdatePreampMembersByAudioSource(const sAudioSource& source, UWORD inputBase, UWORD mixBase,
                                                        ULONG value, bool pair)
{
    const auto update = [&](UWORD number) {
        for (UWORD i = 0; i < NumberOfChannels(KIND_INPUT); ++i) {
            const sAudioSource other = mChannelMapper.GetInputChannelSource(UBYTE(i));
            if (other.mSourceType == source.mSourceType && other.mSourceNumber == number)
                CacheOf(UWORD(inputBase + i)) = value;
        }
        for (UWORD i = 0; i < NumberOfChannels(KIND_MIX); ++i) {
            const sAudioSource other = mChannelMapper.GetExternalAudioSourceFromMixNumber(UBYTE(i));
            if (other.mSourceType == source.mSourceType && other.mSourceNumber == number)
                CacheOf(UWORD(mixBase + i)) = value;
        }
    };
    update(source.mSourceNumber);
    if (mSelectedStereo)
        update(UWORD(source.mSourceNumber + 1));
    else if (pair)
        update(UWORD(source.mSourceNumber % 2 != 0 ? source.mSourceNumber - 1 : source.mSourceNumber + 1));
}

void cChannelSelector::VexaChannelSelectSwitchPressed(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 3))
        return;
    for (int i = 0; i < 3; ++i)
        mLastSelect[i] = message.GetDataBufferUBYTE(i);
    char text[20];
    std::snprintf(text, sizeof(text), "CSP: %d-%d-%d", int(mLastSelect[0]), int(mLastSelect[1]), int(mLastSelect[2]));
    DebugDiagnosticTrace(TRACE_HERE, "%s", text);

    UBYTE index = mLastSelect[2];
    eChannelKind kind = KIND_NOTHING;
    bool stereo = false;
    switch (mLastSelect[0]) {
    case CST_INPUT:
        kind = KIND_INPUT;
        stereo = IsInputStereo(index);
        break;
    case CST_MONO_GROUP:
    case CST_MONO_AUX:
    case CST_MONO_MATRIX:
        kind = KIND_MIX;
        break;
    case CST_STEREO_GROUP:
    case CST_STEREO_AUX:
    case CST_STEREO_MATRIX:
        kind = KIND_MIX;
        stereo = true;
        break;
    case CST_MAIN:
        kind = KIND_MIX;
        stereo = mMixerConfiguration.mMainLRStereo;
        break;
    case CST_FX_RETURN:
        kind = KIND_FX_RETURN;
        index = mLastSelect[1];
        stereo = true;
        break;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        if (index == 255) {
            index = 0;
        } else {
            kind = KIND_MIX;
            stereo = mLastSelect[0] == CST_STEREO_IEM;
        }
        break;
    default:
        break;
    }
    if (kind != KIND_NOTHING && index >= NumberOfChannels(kind)) {
        kind = KIND_NOTHING;
        stereo = false;
    }

    UpdateVexaControlSurfaceControls(index, kind);
    UnlockChannelSelectSwitch();
    mSelectedIndex = index;
    mSelectedKind = kind;
    mSelectedStereo = stereo;
    InformOtherObjects(message);
}

void cChannelSelector::PAFLNumberChanged(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    // The clear link goes to the DCA object's parameter of that PAFL bus; past the last bus the
    // number would name an unrelated parameter of that object, so the old link stays.
    if (number >= kNumberOfPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "PAFL number %d out of range", int(number));
        return;
    }
    PAFLClearLink(255);
    mPAFLNumber = number;
    PAFLClearLink(0);
}

void cChannelSelector::SurfacePAFLClear(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != 0)
        InformEmpty(kPAFLClearOutput);
}

void cChannelSelector::StageBoxControlChanged(cKVNetMessage& message)
{
    UBYTE channel = 0;
    const sBlock* block = PerChannelBlock(message.mMethod, channel);
    if (block == nullptr) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool selected = channel == mSelectedIndex && block->mKind == mSelectedKind;
    if (block->mWidth == WIDTH_REDRAW) {
        StageBoxGEQGraphRedrawReceived(channel);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, PayloadLength(block->mWidth)))
        return;
    if (block->mWidth == WIDTH_GRAPH) {
        StageBoxGEQGraphDataReceived(message, channel);
        return;
    }
    // Once the selected channel's new mic pre has given its gain, the surface gets all its
    // preamp controls again.
    if (block->mSelected == kGainMethod && selected && mPreampRefreshPending) {
        mPreampRefreshPending = false;
        InformVexaControlSurfacePreAmpControls(mSelectedIndex, mSelectedKind);
    }
    StageBoxValueChanged(*block, message.mMethod, selected, ReadValue(message, block->mWidth));
}

void cChannelSelector::StageBoxValueChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value)
{
    if (block.mWidth == WIDTH_KEY)
        StageBoxChannelKeyChanged(block, perChannel, selected, value);
    else if (block.mSelected == kBand1TypeMethod || block.mSelected == kBand4TypeMethod)
        StageBoxPEQLFHFControlChanged(block, perChannel, selected, value);
    else if (block.mSelected == kHPFTypeMethod)
        StageBoxHPFTypeControlChanged(block, perChannel, selected, value);
    else
        StageBoxControlChanged(block, perChannel, selected, value);
}

void cChannelSelector::StageBoxControlChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value)
{
    CacheOf(perChannel) = value;
    if (selected)
        InformValue(block.mSelected, block.mWidth, value);
}

void cChannelSelector::StageBoxPEQLFHFControlChanged(const sBlock& block, UWORD perChannel, bool selected,
                                                     ULONG value)
{
    StageBoxControlChanged(block, perChannel, selected, value);
}

void cChannelSelector::StageBoxHPFTypeControlChanged(const sBlock& block, UWORD perChannel, bool selected,
                                                     ULONG value)
{
    StageBoxControlChanged(block, perChannel, selected, value);
}

void cChannelSelector::StageBoxChannelKeyChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value)
{
    CacheOf(perChannel) = value;
    if (selected)
        InformChannelKey(block.mSelected, value);
}

void cChannelSelector::StageBoxGEQGraphRedrawReceived(UBYTE mix)
{
    if (mSelectedKind == KIND_MIX && mSelectedIndex == mix)
        InformValue(kGraphRedrawMethod, WIDTH_UBYTE, 0);
}

void cChannelSelector::StageBoxGEQGraphDataReceived(const cKVNetMessage& message, UBYTE mix)
{
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= kNumberOfGEQBands)
        return;
    std::array<SLONG, 5>& record = mGraphRecords[size_t(mix) * kNumberOfGEQBands + band];
    for (int w = 0; w < 5; ++w)
        record[size_t(w)] = message.GetDataBufferSLONG(1 + 4 * w);
    if (mSelectedKind == KIND_MIX && mSelectedIndex == mix)
        InformVexaControlSurfaceGEQGraphBand(mix, band);
}

UWORD cChannelSelector::WriteValue(eWidth width, ULONG value)
{
    switch (width) {
    case WIDTH_UBYTE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
        return 1;
    case WIDTH_UWORD:
    case WIDTH_KEY:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UWORD(value), 0);
        return 2;
    case WIDTH_RANGE:
        mMessage.SetLength(5);
        mMessage.SetDataBufferULONG(value, 0);
        mMessage.SetDataBufferUBYTE(0, 4);
        return 5;
    default:
        mMessage.SetLength(0);
        return 0;
    }
}

void cChannelSelector::BuildVexaControlSurfaceGEQGraphDataMessage(UBYTE mix, UBYTE band)
{
    const std::array<SLONG, 5>& record = mGraphRecords[size_t(mix) * kNumberOfGEQBands + band];
    mMessage.SetLength(kGraphRecordLength);
    mMessage.SetDataBufferUBYTE(band, 0);
    for (int w = 0; w < 5; ++w)
        mMessage.SetDataBufferSLONG(record[size_t(w)], 1 + 4 * w);
}

void cChannelSelector::InformValue(UWORD selected, eWidth width, ULONG value)
{
    PrepareOwnParameterMessage(selected, 0);
    WriteValue(width, value);
    InformOtherObjects(mMessage);
}

void cChannelSelector::InformChannelKey(UWORD selected, ULONG key)
{
    InformValue(selected, WIDTH_KEY, key);
}

void cChannelSelector::UnlockChannelSelectSwitch()
{
    InformEmpty(kUnlockMethod);
}

void cChannelSelector::InformEmpty(UWORD method)
{
    PrepareOwnParameterMessage(method, 0);
    InformOtherObjects(mMessage);
}

void cChannelSelector::InformVexaControlSurfaceGEQGraphBand(UBYTE mix, UBYTE band)
{
    PrepareOwnParameterMessage(kGraphDataMethod, 0);
    BuildVexaControlSurfaceGEQGraphDataMessage(mix, band);
    InformOtherObjects(mMessage);
}

void cChannelSelector::InformControl(UWORD selected, UBYTE index, UBYTE kind)
{
    const sBlock* block = SelectedBlock(selected, kind);
    if (block == nullptr)
        return;
    InformValue(selected, block->mWidth, CacheOf(PerChannelParameter(*block, index)));
}

void cChannelSelector::InformControls(UWORD first, UWORD last, UBYTE index, UBYTE kind)
{
    for (UWORD p = first; p <= last; ++p)
        InformControl(p, index, kind);
}

void cChannelSelector::UpdateVexaControlSurfaceControls(UBYTE index, UBYTE kind)
{
    switch (kind) {
    case KIND_INPUT:
        InformControls(0x1000, 0x1002, index, kind);
        InformVexaControlSurfacePreAmpControls(index, kind);
        InformControls(0x101B, 0x1029, index, kind);
        InformControls(0x102A, 0x102F, index, kind);
        InformVexaControlSurfacePEQControls(index, kind);
        InformControls(kCompressorFirst, kCompressorLast, index, kind);
        break;
    case KIND_FX_RETURN:
        InformVexaControlSurfacePEQControls(index, kind);
        break;
    case KIND_MIX:
        InformVexaControlSurfacePreAmpControls(index, kind);
        InformVexaControlSurfacePEQControls(index, kind);
        InformControls(kCompressorFirst, kCompressorLast, index, kind);
        InformVexaControlSurfaceGEQControls(index);
        InformControls(0x102A, 0x102C, index, kind);
        break;
    default:
        break;
    }
}

void cChannelSelector::InformVexaControlSurfacePreAmpControls(UBYTE index, UBYTE kind)
{
    static const UWORD kInput[] = {0x1008, 0x100A, 0x100B, 0x1009, 0x100C, 0x1003, 0x1004, 0x1005,
                                   0x1006, 0x1007, 0x100E, 0x100F, 0x1010, 0x1011, 0x1016, 0x1013,
                                   0x1014, 0x1015, 0x1012, 0x1017, 0x1018, 0x1019, 0x101A};
    static const UWORD kMix[] = {0x1008, 0x100A, 0x100B, 0x1009, 0x100C, 0x100E, 0x101A};
    if (kind == KIND_INPUT) {
        for (UWORD p : kInput)
            InformControl(p, index, kind);
    } else if (kind == KIND_MIX) {
        for (UWORD p : kMix)
            InformControl(p, index, kind);
    } else {
        DebugErrTrace(TRACE_HERE, "Bad channel type in InformVexaControlSurfacePreAmpControls");
    }
}

void cChannelSelector::InformVexaControlSurfacePEQControls(UBYTE index, UBYTE kind)
{
    // Per band: Q, frequency, gain, range, bypass; sent by value across the four bands.
    static const UBYTE kOrder[] = {0, 3, 1, 2, 4};
    for (UBYTE k : kOrder) {
        for (UBYTE band = 0; band < 4; ++band)
            InformControl(UWORD(0x1030 + 5 * band + k), index, kind);
    }
    InformControl(kBand1TypeMethod, index, kind);
    InformControl(kBand4TypeMethod, index, kind);
    InformControl(0x1044, index, kind);
}

void cChannelSelector::InformVexaControlSurfaceGEQControls(UBYTE mix)
{
    InformControls(kGEQBandFirst, UWORD(kGEQBandFirst + kNumberOfGEQBands - 1), mix, KIND_MIX);
    for (UBYTE band = 0; band < kNumberOfGEQBands; ++band)
        InformVexaControlSurfaceGEQGraphBand(mix, band);
    InformValue(kGraphRedrawMethod, WIDTH_UBYTE, 0);
    InformControl(kGEQBypassMethod, mix, KIND_MIX);
    InformControl(kGEQTypeMethod, mix, KIND_MIX);
}

void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= kFirstPerChannelParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const auto send = [&]() {
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    };
    switch (sourceMethod) {
    case kAbsorbedMethod:
    case kUnlockMethod:
    case 0x1090:
    case kPAFLNumberMethod:
    case kPAFLClearMethod:
        return;
    case kSelectMethod:
        mMessage.SetLength(3);
        mMessage.SetDataBufferBytes(mLastSelect, 3, 0);
        send();
        return;
    case kGraphDataMethod:
        if (mSelectedKind == KIND_MIX) {
            for (UBYTE band = 0; band < kNumberOfGEQBands; ++band) {
                BuildVexaControlSurfaceGEQGraphDataMessage(mSelectedIndex, band);
                send();
            }
        }
        return;
    case kGraphRedrawMethod:
        if (mSelectedKind == KIND_MIX) {
            WriteValue(WIDTH_UBYTE, 0);
            send();
        }
        return;
    default:
        break;
    }
    const sBlock* block = SelectedBlock(sourceMethod, mSelectedKind);
    if (block == nullptr) {
        const bool answeredZero = sourceMethod == 0x1001 || sourceMethod == 0x1002
            || (sourceMethod >= 0x100F && sourceMethod <= 0x101A);
        const sBlock* input = SelectedBlock(sourceMethod, KIND_INPUT);
        if (answeredZero && input != nullptr) {
            WriteValue(input->mWidth, 0);
            send();
        }
        return;
    }
    WriteValue(block->mWidth, CacheOf(PerChannelParameter(*block, mSelectedIndex)));
    send();
}
