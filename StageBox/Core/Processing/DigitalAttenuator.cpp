#include "StageBox/Core/Processing/DigitalAttenuator.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"

#include <algorithm>

namespace {

constexpr UWORD kDigitalAttenuatorStartSentinel = 21555;
constexpr UWORD kDigitalAttenuatorEndSentinel = 4386;

} // namespace

cDigitalAttenuator::cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver& driver,
                                       cNonVolatileStorageManager& storage, bool loadDefaults)
    : cSingleRecordAudioObject(name, kNumberOfParameters, false)
    , mDriver(driver)
    , mSentinels(kDigitalAttenuatorStartSentinel, kDigitalAttenuatorEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mGain.Place(storage);
    mPolarity.Place(storage);
    mMute.Place(storage);
    mFollowPreamp.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage) || loadDefaults) {
        mFollowPreamp.Set(0);
        LoadDefaults();
        mSentinels.Write();
    } else {
        Refresh();
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
    mCompensationSum = GetGain();
}

cDigitalAttenuator::~cDigitalAttenuator()
{
    Unregister();
}

void cDigitalAttenuator::Refresh()
{
    if (GetMute())
        mDriver.ChangeDatt(GAIN_OFF, false);
    else
        mDriver.ChangeDatt(GetGain(), GetPolarity());
}

void cDigitalAttenuator::Reset()
{
    mSafe = false;
    mFollowPreamp.Set(0);
    LoadDefaults();
}

void cDigitalAttenuator::LoadDefaults()
{
    mGain.Set(0);
    mCompensationSum = 0;
    mPolarity.Set(0);
    mMute.Set(0);
    mChanged = true;
    Refresh();
    InformObjectsOfNewSettings();
}

void cDigitalAttenuator::InformObjectsOfNewSettings()
{
    InformOwnUWORD(kGainMethod, GainToUWORD(GetGain()));
    InformOwnUBYTE(kPolarityMethod, BoolToUBYTE(GetPolarity()));
    InformOwnUBYTE(kMuteMethod, BoolToUBYTE(GetMute()));
    InformOwnUBYTE(kFollowPreampMethod, BoolToUBYTE(GetFollowPreamp()));
}

void cDigitalAttenuator::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kGainMethod:
        SetAttenuation(message);
        return;
    case kPolarityMethod:
        SetPhase(message);
        return;
    case kMuteMethod:
        SetMute(message);
        return;
    case kFollowPreampMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mFollowPreamp.Set(BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0))));
        InformOtherObjects(message);
        return;
    case kPreampCompensationMethod:
        NewPreAmpCompensationDelta(message);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cAudioObject::EntrypointMessage(message);
}

void cDigitalAttenuator::SetAttenuation(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mChanged = true;
    mGain.Set(UWORDToGain(message.GetDataBufferUWORD(0)));
    mCompensationSum = GetGain();
    if (!GetMute())
        mDriver.ChangeDatt(GetGain(), GetPolarity());
    InformOtherObjects(message);
}

void cDigitalAttenuator::SetPhase(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mChanged = true;
    mPolarity.Set(message.GetDataBufferUBYTE(0) != 0 ? 1 : 0);
    if (!GetMute())
        mDriver.ChangeDatt(GetGain(), GetPolarity());
    InformOtherObjects(message);
}

void cDigitalAttenuator::SetMute(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mChanged = true;
    mMute.Set(BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0))));
    Refresh();
    InformOtherObjects(message);
}

// The sum keeps what lies beyond the limits, so a trim pushed against a limit by one preamp
// change comes back exactly when the preamp moves back.
void cDigitalAttenuator::NewPreAmpCompensationDelta(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2) || !GetFollowPreamp())
        return;
    mCompensationSum = GAIN(UWORD(mCompensationSum) + message.GetDataBufferUWORD(0));
    mGain.Set(std::clamp<GAIN>(mCompensationSum, -kCompensationLimit, kCompensationLimit));
    InformOwnUWORD(kGainMethod, GainToUWORD(GetGain()));
    if (!GetMute())
        mDriver.ChangeDatt(GetGain(), GetPolarity());
}

void cDigitalAttenuator::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const GAIN gain = message.GetDataBufferSWORD(1);
    const bool polarity = UBYTEToBool(message.GetDataBufferUBYTE(3));
    const bool mute = UBYTEToBool(message.GetDataBufferUBYTE(4));
    if (gain != GetGain() || polarity != GetPolarity() || mute != GetMute()) {
        mGain.Set(gain);
        mPolarity.Set(BoolToUBYTE(polarity));
        mMute.Set(BoolToUBYTE(mute));
        mCompensationSum = gain;
        Refresh();
        InformObjectsOfNewSettings();
    }
    mChanged = true;
}

void cDigitalAttenuator::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferSWORD(GetGain(), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPolarity()), 3);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetMute()), 4);
    mMessage.SetDataBufferUBYTE(0, 5);
    mMessage.SetDataBufferUBYTE(0, 6);
    ReplyOK(request);
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kGainMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(GetGain()));
        return;
    case kPolarityMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetPolarity()));
        return;
    case kMuteMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetMute()));
        return;
    case kFollowPreampMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetFollowPreamp()));
        return;
    default:
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
