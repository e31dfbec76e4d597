#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

namespace {
UBYTE CheckedBandCount(int numberOfBands)
{
    if (numberOfBands < 0 || numberOfBands > cPEQNetObject::kMaximumBands) {
        DebugErrTrace(TRACE_HERE, "EQ graph driver refuses %d bands (0 to %d)", numberOfBands,
                      cPEQNetObject::kMaximumBands);
        return 0;
    }
    return UBYTE(numberOfBands);
}
} // namespace

cPEQNetObject::cPEQNetObject(QObject* parent, const char* name, int numberOfBands)
    : cPEQDriverInterface(parent)
    , cNetObject(name, UWORD(8 * CheckedBandCount(numberOfBands) + 1), false, false)
    , mNumberOfBands(UBYTE(GetNumberOfParameters() / 8))
{
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
        mFirstParameter[group] = UWORD(kFullyBypassedParameter + 1 + group * mNumberOfBands);
    mGain.assign(mNumberOfBands, 0);
    mFreq.assign(mNumberOfBands, 0);
    mWidth.assign(mNumberOfBands, 0);
    mType.assign(mNumberOfBands, 0);
    mRangeMin.assign(mNumberOfBands, 0);
    mRangeMax.assign(mNumberOfBands, 0);
    mBypass.assign(mNumberOfBands, 0);
}

cPEQNetObject::~cPEQNetObject()
{
    Unregister();
}

UWORD cPEQNetObject::GroupParameter(eGroup group, int band) const
{
    return UWORD(mFirstParameter[group] + band);
}

bool cPEQNetObject::IsBand(uint band) const
{
    if (band < mNumberOfBands)
        return true;
    DebugErrTrace(TRACE_HERE, "Band index out of range");
    return false;
}

GAIN cPEQNetObject::GetGain(uint BandIndex)
{
    return IsBand(BandIndex) ? mGain[BandIndex] : GAIN(0);
}

UWORD cPEQNetObject::GetFreq(uint BandIndex)
{
    return IsBand(BandIndex) ? mFreq[BandIndex] : UWORD(0);
}

UWORD cPEQNetObject::GetWidth(uint BandIndex)
{
    return IsBand(BandIndex) ? mWidth[BandIndex] : UWORD(0);
}

UWORD cPEQNetObject::GetFreqMin(uint BandIndex)
{
    return IsBand(BandIndex) ? mRangeMin[BandIndex] : UWORD(0);
}

UWORD cPEQNetObject::GetFreqMax(uint BandIndex)
{
    return IsBand(BandIndex) ? mRangeMax[BandIndex] : UWORD(0);
}

UBYTE cPEQNetObject::GetType(uint BandIndex)
{
    return IsBand(BandIndex) ? mType[BandIndex] : UBYTE(0);
}

bool cPEQNetObject::IsBypassed(uint BandIndex)
{
    return IsBand(BandIndex) && mBypass[BandIndex] != 0;
}

void cPEQNetObject::SetBandGain(uint BandIndex, GAIN Gain)
{
    if (!IsBand(BandIndex))
        return;
    mGain[BandIndex] = Gain;
    SendGainMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandFreq(uint BandIndex, UWORD Freq)
{
    if (!IsBand(BandIndex))
        return;
    mFreq[BandIndex] = Freq;
    SendFreqMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandWidth(uint BandIndex, UWORD Width)
{
    if (!IsBand(BandIndex))
        return;
    mWidth[BandIndex] = Width;
    SendQMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax)
{
    if (!IsBand(BandIndex))
        return;
    mRangeMin[BandIndex] = FreqMin;
    mRangeMax[BandIndex] = FreqMax;
    SendFreqRangeMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandType(uint BandIndex, UBYTE Type)
{
    if (!IsBand(BandIndex))
        return;
    mType[BandIndex] = Type;
    SendEQTypeMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetBandBypassed(uint BandIndex, bool Bypass)
{
    if (!IsBand(BandIndex))
        return;
    mBypass[BandIndex] = Bypass ? 1 : 0;
    SendBypassMessage(UBYTE(BandIndex));
}

void cPEQNetObject::SetFullyBypassed(bool Bypass)
{
    mFullyBypassed = Bypass;
    SendFullyBypassedMessage();
}

void cPEQNetObject::SendWord(UWORD parameter, UWORD value)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cPEQNetObject::SendByte(UWORD parameter, UBYTE value)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cPEQNetObject::SendRange(int band)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(GroupParameter(GROUP_FREQ_RANGE, band), 4);
    mMessage.SetDataBufferUWORD(mRangeMin[band], 0);
    mMessage.SetDataBufferUWORD(mRangeMax[band], 2);
    InformOtherObjects(mMessage);
}

void cPEQNetObject::SendGainMessage(UBYTE band)
{
    if (IsBand(band))
        SendWord(GroupParameter(GROUP_GAIN, band), GainToUWORD(mGain[band]));
}

void cPEQNetObject::SendFreqMessage(UBYTE band)
{
    if (IsBand(band))
        SendWord(GroupParameter(GROUP_FREQ, band), mFreq[band]);
}

void cPEQNetObject::SendQMessage(UBYTE band)
{
    if (IsBand(band))
        SendWord(GroupParameter(GROUP_WIDTH, band), mWidth[band]);
}

void cPEQNetObject::SendFreqRangeMessage(UBYTE band)
{
    if (IsBand(band))
        SendRange(band);
}

void cPEQNetObject::SendEQTypeMessage(UBYTE band)
{
    if (IsBand(band))
        SendByte(GroupParameter(GROUP_TYPE, band), mType[band]);
}

void cPEQNetObject::SendBypassMessage(UBYTE band)
{
    if (IsBand(band))
        SendByte(GroupParameter(GROUP_BYPASS, band), mBypass[band]);
}

void cPEQNetObject::SendFullyBypassedMessage()
{
    SendByte(kFullyBypassedParameter, mFullyBypassed ? 1 : 0);
}

void cPEQNetObject::ReSend()
{
    for (int band = 0; band < mNumberOfBands; ++band) {
        SendGainMessage(UBYTE(band));
        SendFreqMessage(UBYTE(band));
        SendQMessage(UBYTE(band));
        SendFreqRangeMessage(UBYTE(band));
    }
}

void cPEQNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kFullyBypassedParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == kFullyBypassedParameter) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "EQ graph bypass of \"%s\" without a payload", GetName());
            return;
        }
        mFullyBypassed = message.GetDataBufferUBYTE(0) != 0;
        Q_EMIT FullyBypassedChanged(mFullyBypassed);
        return;
    }
    const int offset = method - mFirstParameter[GROUP_GAIN];
    const int group = mNumberOfBands > 0 ? offset / mNumberOfBands : NUMBER_OF_GROUPS;
    if (group >= NUMBER_OF_GROUPS) {
        DebugErrTrace(TRACE_HERE, "EQ graph driver \"%s\" has no parameter 0x%X", GetName(), unsigned(method));
        return;
    }
    ReceiveBandValue(eGroup(group), offset % mNumberOfBands, message);
}

void cPEQNetObject::ReceiveBandValue(eGroup group, int band, const cKVNetMessage& message)
{
    static constexpr UWORD kPayloadLength[NUMBER_OF_GROUPS] = {2, 2, 2, 1, 0, 4, 0, 1};
    if (group == GROUP_CONSTANT_Q) {
        DebugErrTrace(TRACE_HERE, "EQ Graph Driver ConstQ. Handling NYI");
        return;
    }
    if (group == GROUP_WIDTH_RANGES) {
        DebugErrTrace(TRACE_HERE, "EQ Graph Driver QRanges. Handling NYI");
        return;
    }
    if (message.GetLength() < kPayloadLength[group]) {
        DebugErrTrace(TRACE_HERE, "EQ graph parameter 0x%X of \"%s\" refused: %d bytes, %d needed",
                      unsigned(message.mMethod), GetName(), int(message.GetLength()), int(kPayloadLength[group]));
        return;
    }
    const uint index = uint(band);
    switch (group) {
    case GROUP_GAIN:
        mGain[band] = UWORDToGain(message.GetDataBufferUWORD(0));
        Q_EMIT GainChanged(index, mGain[band]);
        break;
    case GROUP_FREQ:
        mFreq[band] = message.GetDataBufferUWORD(0);
        Q_EMIT FreqChanged(index, mFreq[band]);
        break;
    case GROUP_WIDTH:
        mWidth[band] = message.GetDataBufferUWORD(0);
        Q_EMIT WidthChanged(index, mWidth[band]);
        break;
    case GROUP_TYPE:
        mType[band] = message.GetDataBufferUBYTE(0);
        Q_EMIT TypeChanged(index, mType[band]);
        break;
    case GROUP_FREQ_RANGE:
        mRangeMin[band] = message.GetDataBufferUWORD(0);
        mRangeMax[band] = message.GetDataBufferUWORD(2);
        Q_EMIT FreqRangeChanged(index, mRangeMin[band], mRangeMax[band]);
        break;
    case GROUP_BYPASS:
        mBypass[band] = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
        Q_EMIT BypassChanged(index, mBypass[band] != 0);
        break;
    default:
        break;
    }
}

void cPEQNetObject::LinkBand(int band, const char* sourcePath, UWORD bypassParameter, UWORD freqRangeParameter,
                             UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter,
                             UBYTE Remove, bool defaultBypass, UWORD defaultRangeMin, UWORD defaultRangeMax,
                             UWORD defaultFreq, UWORD defaultWidth, UWORD defaultGain, UBYTE defaultType)
{
    if (band < 0 || !IsBand(uint(band)))
        return;
    if (sourcePath == nullptr) {
        DebugErrTrace(TRACE_HERE, "EQ graph band %d of \"%s\" linked to no source", band, GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(GetName());
    command.mSync = 255;
    command.mRemove = Remove;
    const uint index = uint(band);
    auto link = [&](UWORD sourceParameter, eGroup group, bool bidirectional) {
        command.mSourceParam = sourceParameter;
        command.mDestParam = GroupParameter(group, band);
        QueueLinkCommand(command, bidirectional);
    };

    if (bypassParameter != 0) {
        link(bypassParameter, GROUP_BYPASS, true);
    } else if ((mBypass[band] != 0) != defaultBypass) {
        mBypass[band] = defaultBypass ? 1 : 0;
        Q_EMIT BypassChanged(index, defaultBypass);
    }
    if (freqRangeParameter != 0) {
        link(freqRangeParameter, GROUP_FREQ_RANGE, false);
    } else if (mRangeMin[band] != defaultRangeMin || mRangeMax[band] != defaultRangeMax) {
        mRangeMin[band] = defaultRangeMin;
        mRangeMax[band] = defaultRangeMax;
        Q_EMIT FreqRangeChanged(index, defaultRangeMin, defaultRangeMax);
    }
    if (freqParameter != 0) {
        link(freqParameter, GROUP_FREQ, true);
    } else if (mFreq[band] != defaultFreq) {
        mFreq[band] = defaultFreq;
        Q_EMIT FreqChanged(index, defaultFreq);
    }
    if (widthParameter != 0) {
        link(widthParameter, GROUP_WIDTH, true);
    } else if (mWidth[band] != defaultWidth) {
        mWidth[band] = defaultWidth;
        Q_EMIT WidthChanged(index, defaultWidth);
    }
    if (gainParameter != 0) {
        link(gainParameter, GROUP_GAIN, true);
    } else if (mGain[band] != GAIN(defaultGain)) {
        mGain[band] = GAIN(defaultGain);
        Q_EMIT GainChanged(index, mGain[band]);
    }
    if (typeParameter != 0) {
        link(typeParameter, GROUP_TYPE, false);
    } else if (mType[band] != defaultType) {
        mType[band] = defaultType;
        Q_EMIT TypeChanged(index, defaultType);
    }
}

void cPEQNetObject::LinkBypass(const char* sourcePath, UWORD sourceParameter, UBYTE Remove)
{
    if (sourcePath == nullptr) {
        DebugErrTrace(TRACE_HERE, "EQ graph bypass of \"%s\" linked to no source", GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(GetName());
    command.mSourceParam = sourceParameter;
    command.mDestParam = kFullyBypassedParameter;
    command.mSync = 255;
    command.mRemove = Remove;
    QueueLinkCommand(command, true);
}

void cPEQNetObject::QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the EQ graph's link of \"%s\" 0x%X is dropped",
                      command.mSourcePath, unsigned(command.mSourceParam));
        return;
    }
    builder->AddLinkCommandToList(command, bidirectional);
}

#include "moc_PEQNetObject.cpp"
