#include "StageBox/Core/MixEngine/MainPAFLGains.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"

#include <cstdint>
#include <cstring>

cMainPAFLGains::cMainPAFLGains(cNonVolatileStorageManager& storage)
    : cNetObject("Main PAFL Gains", kNumberOfParameters, false, false)
    , mStartSentinel(nullptr)
    , mGains(nullptr)
    , mEndSentinel(nullptr)
    , mUnstoredGains{}
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    UBYTE* table = storage.AllocateBBSRAM(sizeof(sGainTable));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool keep = storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName());
    if (table == nullptr || reinterpret_cast<std::uintptr_t>(table) % alignof(sGainTable) != 0) {
        DebugErrTrace(TRACE_HERE, "Main PAFL gains have no aligned storage block; they are kept in memory only");
        mGains = &mUnstoredGains;
        keep = false;
    } else {
        mGains = reinterpret_cast<sGainTable*>(table);
    }
    if (!keep) {
        std::memset(mGains, 0, sizeof(sGainTable));
        if (mStartSentinel != nullptr && mEndSentinel != nullptr) {
            *mStartSentinel = kStartSentinel;
            *mEndSentinel = kEndSentinel;
        }
    }
}

cMainPAFLGains::~cMainPAFLGains()
{
    Unregister();
}

UWORD& cMainPAFLGains::Gain(bool right, UBYTE mainChannel, UBYTE paflBus) const
{
    return mGains->mRows[2 * mainChannel + (right ? 1 : 0)][paflBus];
}

UWORD cMainPAFLGains::GetLeftGain(UBYTE mainChannel, UBYTE paflBus) const
{
    if (mainChannel >= kNumberOfMainChannels || paflBus >= kNumberOfPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "Main channel %d or PAFL bus %d out of range", int(mainChannel), int(paflBus));
        return 0;
    }
    return Gain(false, mainChannel, paflBus);
}

UWORD cMainPAFLGains::GetRightGain(UBYTE mainChannel, UBYTE paflBus) const
{
    if (mainChannel >= kNumberOfMainChannels || paflBus >= kNumberOfPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "Main channel %d or PAFL bus %d out of range", int(mainChannel), int(paflBus));
        return 0;
    }
    return Gain(true, mainChannel, paflBus);
}

void cMainPAFLGains::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    default: break;
    }
    if (method >= kLeftGain && method < kLeftGain + kNumberOfParameters) {
        if (StoreGain(message, method >= kRightGain))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cMainPAFLGains::SetMainPAFLLeftGain(const cKVNetMessage& message)
{
    if (message.mMethod < kLeftGain || message.mMethod >= kRightGain) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X is no left main PAFL gain", unsigned(message.mMethod));
        return false;
    }
    return StoreGain(message, false);
}

bool cMainPAFLGains::SetMainPAFLRightGain(const cKVNetMessage& message)
{
    if (message.mMethod < kRightGain || message.mMethod >= kLeftGain + kNumberOfParameters) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X is no right main PAFL gain", unsigned(message.mMethod));
        return false;
    }
    return StoreGain(message, true);
}

bool cMainPAFLGains::StoreGain(const cKVNetMessage& message, bool right)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UWORD index = UWORD(message.mMethod - (right ? kRightGain : kLeftGain));
    Gain(right, UBYTE(index / kNumberOfPAFLBuses), UBYTE(index % kNumberOfPAFLBuses)) = message.GetDataBufferUWORD(0);
    return true;
}

void cMainPAFLGains::SetStatus(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return;
    }
    if (message.GetLength() < kStatusLength) {
        DebugErrTrace(TRACE_HERE, "Main PAFL gains record refused: %d bytes, expected %d", int(message.GetLength()),
                      int(kStatusLength));
        return;
    }
    for (UBYTE p = 0; p < kNumberOfPAFLBuses; ++p) {
        for (UBYTE m = 0; m < kNumberOfMainChannels; ++m) {
            const int offset = 1 + 24 * p + 4 * m;
            Gain(false, m, p) = message.GetDataBufferUWORD(offset);
            Gain(true, m, p) = message.GetDataBufferUWORD(offset + 2);
        }
    }
    InformObjectsOfNewSettings();
}

void cMainPAFLGains::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusLength);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (UBYTE p = 0; p < kNumberOfPAFLBuses; ++p) {
        for (UBYTE m = 0; m < kNumberOfMainChannels; ++m) {
            const int offset = 1 + 24 * p + 4 * m;
            mMessage.SetDataBufferUWORD(Gain(false, m, p), offset);
            mMessage.SetDataBufferUWORD(Gain(true, m, p), offset + 2);
        }
    }
    ReplyOK(request);
}

void cMainPAFLGains::Inform(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cMainPAFLGains::InformObjectsOfNewSettings()
{
    for (UBYTE p = 0; p < kNumberOfPAFLBuses; ++p) {
        for (UBYTE m = 0; m < kNumberOfMainChannels; ++m) {
            const UWORD n = UWORD(10 * m + p);
            Inform(UWORD(kLeftGain + n), Gain(false, m, p));
            Inform(UWORD(kRightGain + n), Gain(true, m, p));
        }
    }
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < kLeftGain || sourceMethod >= kLeftGain + kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const bool right = sourceMethod >= kRightGain;
    const UWORD index = UWORD(sourceMethod - (right ? kRightGain : kLeftGain));
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(Gain(right, UBYTE(index / kNumberOfPAFLBuses), UBYTE(index % kNumberOfPAFLBuses)), 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
