#include "StageBox/Core/MIDI/SceneCustomMIDI.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

cSceneCustomMIDI::cSceneCustomMIDI(const char* midiManagerName)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    CreateAssignments(midiManagerName);
}

cSceneCustomMIDI::~cSceneCustomMIDI()
{
    Unregister();
}

void cSceneCustomMIDI::CreateAssignments(const char* midiManagerName)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr || midiManagerName == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s is linked to no MIDI manager", GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = kMIDIOutParameter;
    command.mDestParam = kMIDIOutParameter;
    command.SetSourcePath(GetName());
    command.SetDestinationPath(midiManagerName);
    builder->AddLinkCommandToList(command, false);
}

void cSceneCustomMIDI::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kSetStringMethod:
        // Editing: the string is kept for the next store; nothing is sent.
        TakeString(message, 0);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        SendStatus(message);
        return;
    case kMIDIOutParameter:
        DebugErrTrace(TRACE_HERE, "%s: its MIDI is sent, never received", GetName());
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

bool cSceneCustomMIDI::TakeString(const cKVNetMessage& message, int offset)
{
    if (!message.IsInPayload(offset, 1)) {
        DebugErrTrace(TRACE_HERE, "%s: MIDI string without its length", GetName());
        return false;
    }
    const UBYTE length = message.GetDataBufferUBYTE(offset);
    if (length > kMaximumLength) {
        DebugErrTrace(TRACE_HERE, "Length %d greater max allowed MIDI string length", int(length));
        return false;
    }
    std::array<UBYTE, kMaximumLength> bytes = {};
    if (!message.GetDataBufferBytes(bytes.data(), length, offset + 1)) {
        DebugErrTrace(TRACE_HERE, "%s: MIDI string of %d bytes with fewer behind it", GetName(), int(length));
        return false;
    }
    mLength = length;
    mBytes = bytes;
    return true;
}

void cSceneCustomMIDI::SetStatus(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "%s: empty status record", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "cSceneCustomMIDI::SetStatus() - Mismatched version numbers: %d", int(version));
        return;
    }
    // A refused record sends nothing: the string still held belongs to another scene.
    if (!TakeString(message, 1) || mLength == 0)
        return;
    PrepareOwnParameterMessage(kMIDIOutParameter, mLength);
    mMessage.SetDataBufferBytes(mBytes.data(), mLength, 0);
    InformOtherObjects(mMessage);
}

void cSceneCustomMIDI::SendStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(UWORD(mLength + 2));
    mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(mLength, 1);
    if (mLength > 0)
        mMessage.SetDataBufferBytes(mBytes.data(), mLength, 2);
    ReplyOK(request);
}
