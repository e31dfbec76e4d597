#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphDriver.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"

namespace {
constexpr UWORD kCompBypass = 0x1000;
constexpr UWORD kCompType = 0x1001;
constexpr UWORD kCompMakeUpGain = 0x1002;
constexpr UWORD kCompThreshold = 0x1003;
constexpr UWORD kCompRatio = 0x1004;
constexpr UWORD kCompKnee = 0x1005;
constexpr UWORD kCompDepth = 0x1006;
constexpr UWORD kCompBriskRatio = 0x1007;
constexpr UWORD kCompBriskAB = 0x1008;
constexpr UWORD kCompBriskInGain = 0x1009;
constexpr UWORD kCompBriskOutGain = 0x100A;
} // namespace

cCompressorGraphDriver::cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget)
    : cDynamicsGraphDriverBase(name, kNumberOfParameters, widget)
    , mWidget(widget)
{
}

cCompressorGraphDriver::~cCompressorGraphDriver()
{
    Unregister();
}

void cCompressorGraphDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kCompBypass: CompGraphBypass(message); break;
    case kCompType: CompGraphType(message); break;
    case kCompMakeUpGain: CompGraphMakeUpGain(message); break;
    case kCompThreshold: CompGraphThreshold(message); break;
    case kCompRatio: CompGraphRatio(message); break;
    case kCompKnee: CompGraphKnee(message); break;
    case kCompDepth: CompGraphDepth(message); break;
    case kCompBriskRatio: CompGraphBRKRatio(message); break;
    case kCompBriskAB: CompGraphBRKABState(message); break;
    case kCompBriskInGain: CompGraphInGain(message); break;
    case kCompBriskOutGain: CompGraphOutGain(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cCompressorGraphDriver::CompGraphBypass(cKVNetMessage& message)
{
    UBYTE in = 0;
    if (ReadByte(message, in))
        mWidget->SetBypass(!UBYTEToBool(in));
}

void cCompressorGraphDriver::CompGraphType(cKVNetMessage& message)
{
    UBYTE type = 0;
    if (!ReadByte(message, type))
        return;
    mCompressType = type;
    mWidget->SetCompressType(type);
}

void cCompressorGraphDriver::CompGraphMakeUpGain(cKVNetMessage& message)
{
    if (ReadGain(message, mMakeUpGain))
        mWidget->SetGain(mMakeUpGain);
}

void cCompressorGraphDriver::CompGraphThreshold(cKVNetMessage& message)
{
    if (ReadGain(message, mThreshold))
        mWidget->SetThreshold(mThreshold);
}

void cCompressorGraphDriver::CompGraphRatio(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UWORD ratio = message.GetDataBufferUWORD(0);
    // The ratio lists have 41 entries; a larger index names nothing.
    if (ratio > kLastRatioIndex)
        return;
    mRatio = ratio;
    mWidget->SetRatio(ratio);
}

void cCompressorGraphDriver::CompGraphKnee(cKVNetMessage& message)
{
    UBYTE knee = 0;
    if (!ReadByte(message, knee))
        return;
    mSoftKnee = UBYTEToBool(knee);
    mWidget->SetSoftKnee(mSoftKnee);
}

void cCompressorGraphDriver::CompGraphDepth(cKVNetMessage& message)
{
    if (ReadGain(message, mDepth))
        mWidget->SetDepth(mDepth);
}

void cCompressorGraphDriver::CompGraphBRKRatio(cKVNetMessage& message)
{
    UBYTE button = 0;
    if (!ReadByte(message, button))
        return;
    mBriskAmpRatio = button;
    mWidget->SetBriskAmpRatio(button);
}

void cCompressorGraphDriver::CompGraphBRKABState(cKVNetMessage& message)
{
    UBYTE state = 0;
    if (!ReadByte(message, state))
        return;
    mBriskAmpABState = UBYTEToBool(state);
    mWidget->SetBriskAmpABState(mBriskAmpABState);
}

void cCompressorGraphDriver::CompGraphInGain(cKVNetMessage& message)
{
    if (ReadGain(message, mBriskAmpInGain))
        mWidget->SetBriskAmpInGain(mBriskAmpInGain);
}

void cCompressorGraphDriver::CompGraphOutGain(cKVNetMessage& message)
{
    if (ReadGain(message, mBriskAmpOutGain))
        mWidget->SetBriskAmpOutGain(mBriskAmpOutGain);
}

void cCompressorGraphDriver::FlushGraphDataToDisplayWin()
{
    mWidget->SetCompressType(mCompressType);
    mWidget->SetGain(mMakeUpGain);
    mWidget->SetThreshold(mThreshold);
    mWidget->SetRatio(mRatio);
    mWidget->SetSoftKnee(mSoftKnee);
    mWidget->SetDepth(mDepth);
    mWidget->SetBriskAmpRatio(mBriskAmpRatio);
    mWidget->SetBriskAmpABState(mBriskAmpABState);
    mWidget->SetBriskAmpInGain(mBriskAmpInGain);
    mWidget->SetBriskAmpOutGain(mBriskAmpOutGain);
}

void cCompressorGraphDriver::ActionTick()
{
    SendGainIfChanged(mWidget->IsMakeUpGainUntouched(), mWidget->MakeUpGain(), mMakeUpGain, kCompMakeUpGain);
    SendGainIfChanged(mWidget->IsThresholdUntouched(), mWidget->Threshold(), mThreshold, kCompThreshold);
    const UWORD ratio = mWidget->Ratio();
    if (!mWidget->IsRatioUntouched() && ratio != mRatio) {
        mRatio = ratio;
        PrepareOwnParameterMessage(kCompRatio, 2);
        mMessage.SetDataBufferUWORD(ratio, 0);
        InformOtherObjects(mMessage);
    }
    SendGainIfChanged(mWidget->IsDepthUntouched(), mWidget->Depth(), mDepth, kCompDepth);
    RestFromTicks();
}
