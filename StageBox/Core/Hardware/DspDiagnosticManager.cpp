#include "StageBox/Core/Hardware/DspDiagnosticManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

namespace {

constexpr UBYTE kDspDiagnosticMemoryP = 0;
constexpr UBYTE kDspDiagnosticMemoryX = 1;
constexpr UBYTE kDspDiagnosticMemoryY = 2;

} // namespace

cDspDiagnosticManager::cDspDiagnosticManager(cDSPM5637x* const monitorCores[2], cDSPM5637x* const fxCores[8])
    : cNetObject(kObjectName, 0, false, false)
{
    for (UBYTE n = 0; n < 2; ++n)
        mCores[n] = monitorCores != nullptr ? monitorCores[n] : nullptr;
    for (UBYTE n = 0; n < 8; ++n)
        mCores[2 + n] = fxCores != nullptr ? fxCores[n] : nullptr;
}

cDspDiagnosticManager::~cDspDiagnosticManager()
{
    Unregister();
}

void cDspDiagnosticManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kGetDSPInfoMethod:
        GetDSPInfo(message);
        return;
    case kSetDSPValueMethod:
        SetDSPValue(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

cDSPM5637x* cDspDiagnosticManager::RequestedCore(const cKVNetMessage& message, UWORD length)
{
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "%s - request 0x%X refused: payload length %d", kObjectName, unsigned(message.mMethod),
                      int(message.GetLength()));
        return nullptr;
    }
    const UBYTE core = message.GetDataBufferUBYTE(0);
    if (core >= kNumberOfCores) {
        DebugErrTrace(TRACE_HERE, "DSP number out-of-range, DSP Number = %d", int(core));
        return nullptr;
    }
    const ULONG start = message.GetDataBufferUWORD(2);
    const ULONG count = message.GetDataBufferUWORD(4);
    if (start + count > cDSPM5637x::kMemorySize) {
        DebugErrTrace(TRACE_HERE, "%s - range past the memory, start %u, count %u", kObjectName, unsigned(start),
                      unsigned(count));
        return nullptr;
    }
    if (mCores[core] == nullptr)
        DebugErrTrace(TRACE_HERE, "%s - no DSP number %d", kObjectName, int(core));
    return mCores[core];
}

void cDspDiagnosticManager::GetDSPInfo(const cKVNetMessage& message)
{
    cDSPM5637x* core = RequestedCore(message, kRequestLength);
    if (core == nullptr)
        return;
    const UBYTE memory = message.GetDataBufferUBYTE(1);
    const UWORD start = message.GetDataBufferUWORD(2);
    const UWORD count = message.GetDataBufferUWORD(4);
    if (count > kMaximumReadCount) {
        DebugErrTrace(TRACE_HERE, "%s - %u words do not fit one reply", kObjectName, unsigned(count));
        ReplyFail(message);
        return;
    }
    mMessage.SetLength(UWORD(4 + 4 * count));
    mMessage.SetDataBufferUWORD(start, 0);
    mMessage.SetDataBufferUWORD(count, 2);
    for (UWORD n = 0; n < count; ++n) {
        const ULONG address = ULONG(start) + n;
        ULONG value = 0;
        if (memory == kDspDiagnosticMemoryP)
            value = core->ReadULONGPMem(address);
        else if (memory == kDspDiagnosticMemoryX)
            value = core->ReadULONGXMem(address);
        else if (memory == kDspDiagnosticMemoryY)
            value = core->ReadULONGYMem(address);
        mMessage.SetDataBufferULONG(value, 4 + 4 * n);
    }
    ReplyOK(message);
}

void cDspDiagnosticManager::SetDSPValue(const cKVNetMessage& message)
{
    cDSPM5637x* core = RequestedCore(message, kSetRequestLength);
    if (core == nullptr)
        return;
    const UBYTE memory = message.GetDataBufferUBYTE(1);
    const UWORD start = message.GetDataBufferUWORD(2);
    const UWORD count = message.GetDataBufferUWORD(4);
    const ULONG value = message.GetDataBufferULONG(6);
    for (UWORD n = 0; n < count; ++n) {
        const ULONG address = ULONG(start) + n;
        if (memory == kDspDiagnosticMemoryP)
            core->WriteULONGPMem(address, value);
        else if (memory == kDspDiagnosticMemoryX)
            core->WriteULONGXMem(address, value);
        else if (memory == kDspDiagnosticMemoryY)
            core->WriteULONGYMem(address, value);
        else {
            DebugErrTrace(TRACE_HERE, "%s - unknown memory %d", kObjectName, int(memory));
            return;
        }
    }
}
