#include "StageBox/Core/Processing/DelaySettings.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UWORD kDelaySettingsStartSentinel = 54890;
constexpr UWORD kDelaySettingsEndSentinel = 30462;
constexpr UWORD kDelaySettingsTemperature = 6;

} // namespace

cDelaySettings::cDelaySettings(cNonVolatileStorageManager& storage)
    : cSingleRecordObject(kObjectName, kNumberOfParameters, false, sStoreMethods{true, false, true})
    , mSentinels(kDelaySettingsStartSentinel, kDelaySettingsEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    for (int kind = 0; kind < kKinds; ++kind) {
        mUnits[kind].Place(storage);
        mMute[kind].Place(storage);
    }
    mTemperature.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage)) {
        mSentinels.Write();
        LoadDefaults();
    }
}

cDelaySettings::~cDelaySettings()
{
    Unregister();
}

UWORD cDelaySettings::GetParameter(UWORD parameter) const
{
    if (parameter == kDelaySettingsTemperature)
        return mTemperature.Get();
    if (parameter >= kDelaySettingsTemperature)
        return 0;
    const int kind = parameter / 2;
    return parameter % 2 == 0 ? UWORD(UBYTE(mUnits[kind].Get())) : mMute[kind].Get();
}

void cDelaySettings::InformParameter(UWORD parameter)
{
    if (parameter == kDelaySettingsTemperature)
        InformOwnUWORD(UWORD(PARAMETER_BASE + parameter), mTemperature.Get());
    else
        InformOwnUBYTE(UWORD(PARAMETER_BASE + parameter), UBYTE(GetParameter(parameter)));
}

void cDelaySettings::SetUnits(UWORD parameter, ULONG units)
{
    mUnits[parameter / 2].Set(units);
    InformParameter(parameter);
}

void cDelaySettings::SetMute(UWORD parameter, bool mute)
{
    mMute[parameter / 2].Set(mute ? 1 : 0);
    InformParameter(parameter);
}

void cDelaySettings::SetTemperature(UWORD temperature)
{
    mTemperature.Set(temperature);
    InformParameter(kDelaySettingsTemperature);
}

void cDelaySettings::LoadDefaults()
{
    for (UWORD kind = 0; kind < kKinds; ++kind) {
        SetUnits(UWORD(kind * 2), DU_MILLISECONDS);
        SetMute(UWORD(kind * 2 + 1), false);
    }
    SetTemperature(kDefaultTemperature);
}

void cDelaySettings::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
        if (parameter == kDelaySettingsTemperature) {
            if (!CheckParameterPayloadLength(*this, message, 2))
                return;
            mTemperature.Set(message.GetDataBufferUWORD(0));
        } else {
            if (!CheckParameterPayloadLength(*this, message, 1))
                return;
            const UBYTE value = message.GetDataBufferUBYTE(0);
            if (parameter % 2 == 0)
                mUnits[parameter / 2].Set(value);
            else
                mMute[parameter / 2].Set(BoolToUBYTE(UBYTEToBool(value)));
        }
        InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cDelaySettings::SetStatus(const cKVNetMessage& message)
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
    for (UWORD kind = 0; kind < kKinds; ++kind) {
        SetUnits(UWORD(kind * 2), message.GetDataBufferUBYTE(1 + kind * 2));
        SetMute(UWORD(kind * 2 + 1), UBYTEToBool(message.GetDataBufferUBYTE(2 + kind * 2)));
    }
    SetTemperature(message.GetDataBufferUWORD(7));
}

void cDelaySettings::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UWORD parameter = 0; parameter < kDelaySettingsTemperature; ++parameter)
        mMessage.SetDataBufferUBYTE(UBYTE(GetParameter(parameter)), 1 + parameter);
    mMessage.SetDataBufferUWORD(mTemperature.Get(), 7);
    ReplyOK(request);
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    if (parameter == kDelaySettingsTemperature)
        AnswerUWORD(connectionId, handle, destinationMethod, mTemperature.Get());
    else
        AnswerUBYTE(connectionId, handle, destinationMethod, UBYTE(GetParameter(parameter)));
}
