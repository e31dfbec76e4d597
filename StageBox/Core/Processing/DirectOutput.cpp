#include "StageBox/Core/Processing/DirectOutput.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"

#include <algorithm>

namespace {

constexpr UWORD kDirectOutputStartSentinel = 55709;
constexpr UWORD kDirectOutputEndSentinel = 47685;

} // namespace

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver& driver, UBYTE channel,
                             cNonVolatileStorageManager& storage)
    : cSingleRecordObject(name, kNumberOfParameters, false, kEveryStoreMethod)
    , mDriver(driver)
    , mChannel(channel)
    , mSentinels(kDirectOutputStartSentinel, kDirectOutputEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mTrim.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage)) {
        mSafe = false;
        mTrim.Set(0);
        mChanged = true;
        InformOwnUWORD(kTrimMethod, GainToUWORD(0));
        mSentinels.Write();
    }
    mSourcePoint = kDefaultSourcePoint;
    UpdateDriverSource();
    mStereo = IsPairedNow();
    CreateAssignments(0);
    mSafe = false;
    mFollowPreamp = false;
    mFirstPreampGainPending = true;
    mLastPreampGain = 0;
    mDriver.SetTrim(GAIN_OFF);
    mTrackingChanges = false;
    mChanged = false;
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

bool cDirectOutput::IsPairedNow() const
{
    return gRKIdentification != nullptr && gRKIdentification->GetInputStereoConfiguration().mIsStereo[mChannel / 2] != 0;
}

void cDirectOutput::CreateAssignments(UBYTE remove)
{
    // A stereo pair's right channel follows the left channel's fader and mute.
    const UBYTE followed = mStereo ? UBYTE(mChannel & ~1u) : mChannel;
    CreateAssignmentsUtility(kInputMixerName, UWORD(kInputMixerFaderBase + followed), GetName(), kFaderGainMethod, false,
                             remove, 1);
    CreateAssignmentsUtility(kInputMixerName, UWORD(kInputMixerMuteBase + followed), GetName(), kChannelMuteMethod,
                             false, remove, 1);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = IsPairedNow();
    if (stereo == mStereo)
        return;
    CreateAssignments(1);
    mStereo = stereo;
    CreateAssignments(0);
}

void cDirectOutput::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cDirectOutput::LoadDefaults()
{
    mTrim.Set(0);
    mChanged = true;
    UpdateDriverTrim();
    InformOwnUWORD(kTrimMethod, GainToUWORD(0));
}

void cDirectOutput::SetSource(ULONG sourcePoint)
{
    mSourcePoint = sourcePoint;
    UpdateDriverSource();
}

void cDirectOutput::UpdateDriverSource()
{
    mDriver.SetSource(mSourcePoint);
}

void cDirectOutput::SetTrim(GAIN trim)
{
    mTrim.Set(trim);
    mChanged = true;
    UpdateDriverTrim();
}

void cDirectOutput::UpdateDriverTrim()
{
    if (!mArmed)
        return;
    if (mFollowMute && mChannelMuted) {
        mDriver.SetTrim(GAIN_OFF);
        return;
    }
    if (!mFollowFader) {
        mDriver.SetTrim(GetTrim());
        return;
    }
    if (GetTrim() == GAIN_OFF || mFaderGain == GAIN_OFF) {
        mDriver.SetTrim(GAIN_OFF);
        return;
    }
    const int sum = int(GetTrim()) + int(mFaderGain);
    mDriver.SetTrim(sum < GAIN_OFF ? GAIN_OFF : GAIN(std::min(sum, 32767)));
}

// A preamp raised by 6 dB lowers the trim by 6 dB, so the direct output level stays.
void cDirectOutput::NewPreAmpGain(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (mFirstPreampGainPending) {
        mFirstPreampGainPending = false;
    } else if (mFollowPreamp) {
        const int trim = int(GetTrim()) - (int(gain) - int(mLastPreampGain));
        mTrim.Set(GAIN(std::clamp(trim, int(kLowestPreampTrim), int(kHighestPreampTrim))));
        InformOwnUWORD(kTrimMethod, GainToUWORD(GetTrim()));
        UpdateDriverTrim();
    }
    mLastPreampGain = gain;
}

bool cDirectOutput::ReadFlag(const cKVNetMessage& message, bool& flag)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
    return true;
}

void cDirectOutput::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kFaderGainMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        mFaderGain = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mFollowFader)
            UpdateDriverTrim();
        return;
    case kChannelMuteMethod:
        if (ReadFlag(message, mChannelMuted) && mFollowMute)
            UpdateDriverTrim();
        return;
    case kPreampGainMethod:
        NewPreAmpGain(message);
        return;
    case kSourcePointMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        SetSource(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case kTrimMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        SetTrim(UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        return;
    case kFollowFaderMethod:
        if (ReadFlag(message, mFollowFader))
            UpdateDriverTrim();
        return;
    case kFollowMuteMethod:
        if (ReadFlag(message, mFollowMute)) {
            mArmed = true;
            UpdateDriverTrim();
        }
        return;
    case kFollowPreampMethod:
        ReadFlag(message, mFollowPreamp);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cDirectOutput::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Direct output version mismatch");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const GAIN trim = message.GetDataBufferSWORD(1);
    if (trim != GetTrim()) {
        mTrim.Set(trim);
        UpdateDriverTrim();
        InformOwnUWORD(kTrimMethod, GainToUWORD(trim));
    }
    mChanged = true;
}

void cDirectOutput::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferSWORD(GetTrim(), 1);
    ReplyOK(request);
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kSourcePointMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, UBYTE(mSourcePoint));
        return;
    case kTrimMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(GetTrim()));
        return;
    case kFollowFaderMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mFollowFader));
        return;
    case kFollowMuteMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mFollowMute));
        return;
    case kFollowPreampMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mFollowPreamp));
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
