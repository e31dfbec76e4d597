#include "Surface/Core/Services/SurfaceMeteringRepeater.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

namespace {

UWORD* AllocateWord(cNonVolatileStorageManager& storage)
{
    return reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

const cStageBoxDiscoveryObject* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

} // namespace

cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager& storage)
    : cMeteringRepeaterBase(name, false, kNumberOfParameters)
    , mStartSentinelBlock(AllocateWord(storage))
{
    mAttack = reinterpret_cast<SWORD*>(AllocateWord(storage));
    mDecay = reinterpret_cast<SWORD*>(AllocateWord(storage));
    mHold = AllocateWord(storage);
    mEndSentinelBlock = AllocateWord(storage);
    if (!storage.AreSentinelsCorrect(mStartSentinelBlock, kStartSentinel, mEndSentinelBlock, kEndSentinel, name)) {
        LoadDefaults();
        *mStartSentinelBlock = kStartSentinel;
        *mEndSentinelBlock = kEndSentinel;
    }
}

cSurfaceMeteringRepeater::~cSurfaceMeteringRepeater()
{
    Unregister();
}

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 3)) {
        DebugErrTrace(TRACE_HERE, "Channel selection of %d bytes refused", int(message.GetLength()));
        return;
    }
    const UBYTE type = message.GetDataBufferUBYTE(0);
    mSelectedChannel = message.GetDataBufferUBYTE(2);
    const cStageBoxDiscoveryObject* rack = Rack();
    mSelectedChannelMeterMode = kNoMeterMode;
    mSelectedChannelIsStereo = false;
    mFXReturnSelected = false;
    switch (type) {
    case CST_INPUT:
        mSelectedChannelMeterMode = kInputMeterMode;
        mSelectedChannelIsStereo = rack != nullptr && mSelectedChannel / 2 < NUMBER_OF_INPUT_PAIRS
                                   && rack->GetInputConfiguration().mIsStereo[mSelectedChannel / 2] != 0;
        break;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        mSelectedChannelMeterMode = kMixMeterMode;
        mSelectedChannelIsStereo = rack != nullptr && rack->GetMixerConfiguration().IsMixChannelStereo(mSelectedChannel);
        break;
    case CST_FX_RETURN:
        mSelectedChannelIsStereo = true;
        mFXReturnSelected = true;
        break;
    case CST_STEREO_IEM:
        mSelectedChannelIsStereo = true;
        break;
    default:
        break;
    }
    mInputSelected = mSelectedChannelMeterMode == kInputMeterMode;
    mMixSelected = mSelectedChannelMeterMode == kMixMeterMode;
    SendSelectedMeterReset(kSelectedInputMeter1ResetParam);
    SendSelectedMeterReset(kSelectedInputMeter2ResetParam);
}

void cSurfaceMeteringRepeater::SendSelectedMeterReset(UWORD param)
{
    PrepareOwnParameterMessage(param, kSelectedMeterResetLength);
    mMessage.SetDataBufferSWORD(0, 0);
    mMessage.SetDataBufferUBYTE(1, 2);
    InformOtherObjects(mMessage);
}

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE paflNumber)
{
    mPAFLNumber = paflNumber;
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    if (mPAFLNumber <= 1) {
        mPAFLPeakTable = kFirstPAFLTable;
        mPAFLLeftIndex = UBYTE(16 * mPAFLNumber);
        mPAFLRightIndex = UBYTE(mPAFLLeftIndex + 1);
        mPAFLLeftMonitorMeter = mPAFLLeftIndex;
        mPAFLRightMonitorMeter = mPAFLRightIndex;
        return;
    }
    const cStageBoxDiscoveryObject* rack = Rack();
    const sMixerConfigurationSettings configuration =
        rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings{};
    mPAFLPeakTable = kSecondPAFLTable;
    mPAFLLeftIndex = SecondTablePAFLIndex(mPAFLNumber, configuration);
    mPAFLRightIndex = UBYTE(mPAFLLeftIndex + 1);
}
