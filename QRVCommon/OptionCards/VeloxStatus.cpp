#include "QRVCommon/OptionCards/VeloxStatus.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

cVeloxStatus::cVeloxStatus(const char* name, cVeloxBase& base)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mBase(base)
    , mLinkAUp(base.IsLinkAUp())
    , mLinkBUp(base.IsLinkBUp())
    , mMisc(base.GetMiscBits())
    , mFarEndId(UBYTE(base.GetFarEndId()))
    , mTxFormat(UBYTE(base.GetTxFormat()))
{
}

cVeloxStatus::~cVeloxStatus()
{
    Unregister();
}

void cVeloxStatus::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != kLinkAMethod && method != kLinkBMethod && method != kFarEndIdMethod && method != kTxFormatMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (method) {
    case kLinkAMethod:
    case kLinkBMethod: {
        bool& up = method == kLinkAMethod ? mLinkAUp : mLinkBUp;
        if (UBYTEToBool(value) == up)
            return;
        up = UBYTEToBool(value);
        break;
    }
    case kFarEndIdMethod:
        if (value != mFarEndId) {
            const UBYTE old = mFarEndId;
            mFarEndId = value;
            mBase.SetFarEndId(eVeloxConnection(value));
            mBase.FarEndVeloxIdChanged(eVeloxConnection(old), eVeloxConnection(value));
        }
        break;
    default:
        if (value != mTxFormat) {
            mTxFormat = value;
            mBase.ReceivedTxFormatChanged(eVeloxTxFormat(value));
        }
        break;
    }
    InformOtherObjects(message);
}

void cVeloxStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UBYTE value = 0;
    switch (sourceMethod) {
    case kLinkAMethod:
        value = BoolToUBYTE(mLinkAUp);
        break;
    case kLinkBMethod:
        value = BoolToUBYTE(mLinkBUp);
        break;
    case kMiscMethod:
        value = mMisc;
        break;
    case kFarEndIdMethod:
        value = mFarEndId;
        break;
    case kTxFormatMethod:
        value = mTxFormat;
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mMessage);
}
