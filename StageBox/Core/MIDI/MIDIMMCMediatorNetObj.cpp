#include "StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"

#include "KVNet/Core/DebugTrace.h"

namespace {
// The MMC command of each transport switch, from play (0x1000) to record strobe (0x1005).
constexpr UBYTE kMMCCommands[] = {0x02, 0x09, 0x01, 0x04, 0x05, 0x06};
} // namespace

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj()
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj()
{
    Unregister();
}

void cMIDIMMCMediatorNetObj::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kPlayParameter && method <= kRecordStrobeParameter) {
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Transport switch 0x%X without its state", unsigned(method));
            return;
        }
        if (message.GetDataBufferUBYTE(0) != 0)
            SendCommand(kMMCCommands[method - kPlayParameter]);
        InformOtherObjects(message);
        return;
    }
    switch (method) {
    case kDeviceIDParameter:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "MMC device ID without its byte");
            return;
        }
        mDeviceID = message.GetDataBufferUBYTE(0);
        if (mDeviceID >= kNumberOfDeviceIDs) {
            DebugErrTrace(TRACE_HERE, "MIDI Channel Out of range");
            mDeviceID = 0;
        }
        InformOtherObjects(message);
        return;
    case kMMCMessageParameter:
        DebugErrTrace(TRACE_HERE, "%s: the MMC message is sent, never received: no off-node message should come here",
                      GetName());
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cMIDIMMCMediatorNetObj::SendCommand(UBYTE command)
{
    // The universal real-time form: F0 7F device 06 command F7.
    const UBYTE bytes[6] = {0xF0, 0x7F, mDeviceID, 0x06, command, 0xF7};
    PrepareOwnParameterMessage(kMMCMessageParameter, sizeof(bytes));
    mMessage.SetDataBufferBytes(bytes, sizeof(bytes), 0);
    InformOtherObjects(mMessage);
}
