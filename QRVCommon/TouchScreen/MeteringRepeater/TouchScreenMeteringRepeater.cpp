#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <algorithm>

namespace {

// Where the selected channel's meters lie in the blocks: bytes per channel and offsets.
constexpr int kInputBlock1Stride = 10;
constexpr int kInputBlock1Meter = 6;
constexpr int kInputBlock2Stride = 8;
constexpr int kInputBlock2Meter = 2;
constexpr int kMixBlockStride = 18;
constexpr int kMixMeter1 = 14;
constexpr int kMixMeter2 = 8;
constexpr int kHighestMix = 63;

const cStageBoxDiscoveryObject* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

bool IsInputPairStereo(UBYTE input)
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr && input / 2 < NUMBER_OF_INPUT_PAIRS && rack->GetInputConfiguration().mIsStereo[input / 2] != 0;
}

bool IsMixStereo(UBYTE mix)
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr && rack->GetMixerConfiguration().IsMixChannelStereo(mix);
}

// Groups, auxes, mains and matrices: the mixes whose meters the mix block carries for a strip.
constexpr bool IsBusChannelStripType(ULONG type)
{
    return type == CST_MONO_GROUP || type == CST_STEREO_GROUP || type == CST_MONO_AUX || type == CST_STEREO_AUX ||
           type == CST_MAIN || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

} // namespace

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char* name, bool ownBallistics)
    : cMeteringRepeaterBase(name, ownBallistics, kNumberOfParameters)
{
    if (!ownBallistics) {
        mAttack = &mAttackCell;
        mDecay = &mDecayCell;
        mHold = &mHoldCell;
        LoadDefaults();
    }
}

cTouchScreenMeteringRepeater::~cTouchScreenMeteringRepeater()
{
    Unregister();
}

void cTouchScreenMeteringRepeater::CreateMirrorAssignments(const char* sourcePath, UBYTE remove, bool dataGram)
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the mirror links of \"%s\" are not made", GetName());
        return;
    }
    const auto link = [&](UWORD param, UBYTE sync) {
        sParameterLinkingCommand command = CreateLinkingCommand(sourcePath, param, GetName(), param, false, remove, sync);
        command.mDataGram = dataGram ? 0xFF : 0;
        gSystemBuilder->AddLinkCommandToList(command, false);
    };
    for (UWORD block = 0; block < kNumberOfBlocks; ++block)
        link(UWORD(kInputBlock1 + block), 0);
    for (UWORD param : {kAttackParam, kDecayParam, kHoldParam})
        link(param, 1);
    link(kPeakResetParam, 0);
}

void cTouchScreenMeteringRepeater::ChannelSelectSwitchPressed(cKVNetMessage& message)
{
    if (message.GetLength() < 3) {
        DebugErrTrace(TRACE_HERE, "Channel selection of %d bytes refused", int(message.GetLength()));
        return;
    }
    mSelectedStripType = message.GetDataBufferUBYTE(0);
    mSelectedChannel = message.GetDataBufferUBYTE(2);
    mInputSelected = false;
    mMixSelected = false;
    mFXReturnSelected = false;
    mSelectedChannelIsStereo = false;
    if (mSelectedStripType == CST_INPUT) {
        mInputSelected = true;
        mSelectedChannelIsStereo = IsInputPairStereo(mSelectedChannel);
    } else if (IsBusChannelStripType(mSelectedStripType)) {
        mMixSelected = true;
        mSelectedChannelIsStereo = IsMixStereo(mSelectedChannel);
    } else if (mSelectedStripType == CST_FX_RETURN) {
        mFXReturnSelected = true;
        mSelectedChannelIsStereo = true;
    } else if (mSelectedStripType == CST_STEREO_IEM) {
        mSelectedChannelIsStereo = true;
    }
    SendSelectedMeter(kSelectedInputMeter1ResetParam, 0, 1);
    SendSelectedMeter(kSelectedInputMeter2ResetParam, 0, 1);
    mFirstMessage[SELECTED_METER_1] = true;
    mFirstMessage[SELECTED_METER_2] = true;
}

void cTouchScreenMeteringRepeater::SendSelectedMeter(UWORD param, SWORD value, UBYTE firstByte)
{
    if (!HasInformList(param))
        return;
    PrepareOwnParameterMessage(param, kSelectedMeterLength);
    mMessage.SetDataBufferSWORD(value, 0);
    mMessage.SetDataBufferUBYTE(firstByte, 2);
    InformOtherObjects(mMessage);
}

void cTouchScreenMeteringRepeater::SendSelectedChannelMeter(eSelectedMeter meter, SWORD value)
{
    const UWORD param = meter == SELECTED_METER_1 ? kSelectedChannelMeter1Param : kSelectedChannelMeter2Param;
    SendSelectedMeter(param, value, mFirstMessage[meter] ? 1 : 0);
    mFirstMessage[meter] = false;
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering1(cKVNetMessage& message)
{
    cMeteringRepeaterBase::RepeatMeteringInputMetering1(message);
    if (IsSheddingBlocks() || !mInputSelected || mSelectedChannel >= kInputChannels)
        return;
    const int offset = kInputBlock1Stride * mSelectedChannel + kInputBlock1Meter;
    SWORD value = message.GetDataBufferSWORD(offset);
    // The right leg is the next input's; the last input has none inside the block, so it sends
    // its one leg.
    const int rightOffset = offset + kInputBlock1Stride;
    if (mSelectedChannelIsStereo && rightOffset + 2 <= message.GetLength())
        value = std::max(value, message.GetDataBufferSWORD(rightOffset));
    SendSelectedChannelMeter(SELECTED_METER_2, value);
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering2(cKVNetMessage& message)
{
    cMeteringRepeaterBase::RepeatMeteringInputMetering2(message);
    if (IsSheddingBlocks() || !mInputSelected || mSelectedChannel >= kInputChannels)
        return;
    SendSelectedChannelMeter(SELECTED_METER_1,
                             message.GetDataBufferSWORD(kInputBlock2Stride * mSelectedChannel + kInputBlock2Meter));
}

void cTouchScreenMeteringRepeater::RepeatMeteringMixMetering(cKVNetMessage& message)
{
    cMeteringRepeaterBase::RepeatMeteringMixMetering(message);
    if (IsSheddingBlocks() || !IsBusChannelStripType(mSelectedStripType))
        return;
    const int lastMix = mSelectedChannel + (mSelectedChannelIsStereo ? 1 : 0);
    if (lastMix > kHighestMix)
        return;
    const int base = kMixBlockStride * mSelectedChannel;
    SendSelectedChannelMeter(SELECTED_METER_1, message.GetDataBufferSWORD(base + kMixMeter1));
    SWORD value = message.GetDataBufferSWORD(base + kMixMeter2);
    if (mSelectedChannelIsStereo)
        value = std::max(value, message.GetDataBufferSWORD(base + kMixBlockStride + kMixMeter2));
    SendSelectedChannelMeter(SELECTED_METER_2, value);
}
