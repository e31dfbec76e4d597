#include "StageBox/Core/MixEngine/SendSourceSelect.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/AudioObjects/StoreMessageReading.h"

#include <cstring>

cSendSourceSelect::cSendSourceSelect(const char* name, cNonVolatileStorageManager& storage,
                                     cSendSourceSelectDriver& driver, bool unused)
    : cSingleRecordObject(name, kNumberOfParameters, false, false, false)
    , mDriver(driver)
    , mUnused(unused)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSourcePoint = storage.AllocateBBSRAM(sizeof(ULONG));
    mAMMPAFLInputSource = storage.AllocateBBSRAM(sizeof(ULONG));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        HandToDriver(GetSource(), false);
        HandToDriver(GetAMMPAFLInputSource(), true);
    } else {
        mSafe = false;
        LoadDefaults();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mTrackingChanges = false;
    mChanged = false;
    mSafe = false;
}

cSendSourceSelect::~cSendSourceSelect()
{
    Unregister();
}

void cSendSourceSelect::StorePoint(UBYTE* into, eInputChannelSourcePoint point)
{
    const ULONG value = point;
    std::memcpy(into, &value, sizeof(value));
}

eInputChannelSourcePoint cSendSourceSelect::LoadPoint(const UBYTE* from)
{
    ULONG value = 0;
    std::memcpy(&value, from, sizeof(value));
    return eInputChannelSourcePoint(value);
}

eInputChannelSourcePoint cSendSourceSelect::GetSource() const
{
    return LoadPoint(mSourcePoint);
}

eInputChannelSourcePoint cSendSourceSelect::GetAMMPAFLInputSource() const
{
    return LoadPoint(mAMMPAFLInputSource);
}

void cSendSourceSelect::HandToDriver(eInputChannelSourcePoint point, bool amm)
{
    if (!mUnused)
        mDriver.SetSource(point, amm);
}

void cSendSourceSelect::SetSource(eInputChannelSourcePoint point)
{
    mChanged = true;
    StorePoint(mSourcePoint, point);
    HandToDriver(point, false);
}

void cSendSourceSelect::SetAMMPAFLInputSource(eInputChannelSourcePoint point)
{
    mChanged = true;
    StorePoint(mAMMPAFLInputSource, point);
    HandToDriver(point, true);
}

void cSendSourceSelect::LoadDefaults()
{
    SetSource(kDefaultSourcePoint);
    SetAMMPAFLInputSource(kDefaultAMMPAFLInputSource);
}

void cSendSourceSelect::Reset()
{
    mSafe = false;
    LoadDefaults();
}

// --- Messages ------------------------------------------------------------------------------------

void cSendSourceSelect::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kSourcePointMethod:
        HandlePoint(message, false);
        return;
    case kAMMPAFLInputSourceMethod:
        HandlePoint(message, true);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        InformObjectsOfNewSourceSelectSettings();
        InformObjectsOfNewAMMPaflSourceSettings();
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cSendSourceSelect::HandlePoint(cKVNetMessage& message, bool amm)
{
    UBYTE value = 0;
    // A point past the table is kept and passed on; the driver takes it as the last tap.
    if (!ReadMixerByteMessage(*this, message, value))
        return;
    if (amm)
        SetAMMPAFLInputSource(eInputChannelSourcePoint(value));
    else
        SetSource(eInputChannelSourcePoint(value));
    InformOtherObjects(message);
}

void cSendSourceSelect::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != 1 && version != 2) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers: %d", int(version));
        return;
    }
    const UWORD length = version == 1 ? 2 : 3;
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: %d bytes, version %d has %d", GetName(),
                      int(message.GetLength()), int(version), int(length));
        return;
    }
    const UBYTE source = message.GetDataBufferUBYTE(1);
    const UBYTE amm = version == 2 ? message.GetDataBufferUBYTE(2) : UBYTE(GetAMMPAFLInputSource());
    if (source != GetSource()) {
        SetSource(eInputChannelSourcePoint(source));
        InformObjectsOfNewSourceSelectSettings();
    }
    if (amm != GetAMMPAFLInputSource()) {
        SetAMMPAFLInputSource(eInputChannelSourcePoint(amm));
        InformObjectsOfNewAMMPaflSourceSettings();
    }
    mChanged = true;
}

void cSendSourceSelect::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(GetSource()), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(GetAMMPAFLInputSource()), 2);
    ReplyOK(request);
}

void cSendSourceSelect::SendPoint(UWORD method, eInputChannelSourcePoint point)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(point), 0);
    InformOtherObjects(mMessage);
}

void cSendSourceSelect::InformObjectsOfNewSourceSelectSettings()
{
    SendPoint(kSourcePointMethod, GetSource());
}

void cSendSourceSelect::InformObjectsOfNewAMMPaflSourceSettings()
{
    SendPoint(kAMMPAFLInputSourceMethod, GetAMMPAFLInputSource());
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSourcePointMethod && sourceMethod != kAMMPAFLInputSourceMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const eInputChannelSourcePoint point = sourceMethod == kSourcePointMethod ? GetSource() : GetAMMPAFLInputSource();
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(point), 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
