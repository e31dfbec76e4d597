#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <cstring>

namespace {

constexpr int kObjectNameLength = 17; // "Scene Custom MIDI" without its terminator
constexpr UWORD kReadRequestLength = 2 + 1 + kObjectNameLength;
constexpr UWORD kStoreRequestLength = 22;

} // namespace

cUISceneCustomMIDI::cUISceneCustomMIDI(const char* name)
    : QObject(nullptr)
    , cSeekObject(name, 2, false, 0)
{
    static_assert(sizeof("Scene Custom MIDI") - 1 == kObjectNameLength, "the record's name is 17 characters");
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
    FindSceneCustomMIDISyscall();
}

cUISceneCustomMIDI::~cUISceneCustomMIDI()
{
    Unregister();
}

void cUISceneCustomMIDI::FindSceneCustomMIDISyscall()
{
    if (mState != STATE_DEFAULT) {
        DebugErrTrace(TRACE_HERE, "cUISceneCustomMIDI::FindSceneCustomMIDI(..) - mState != DEFAULT - Unexpected State");
        return;
    }
    mState = STATE_FINDING_CUSTOM_MIDI;
    SeekObject(RackObjectPath(kCustomMIDIObjectName).c_str());
}

void cUISceneCustomMIDI::FindStageboxManagerSyscall()
{
    mState = STATE_FINDING_SCENE_MANAGER;
    SeekObject(RackObjectPath(kSceneManagerName).c_str());
}

void cUISceneCustomMIDI::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    const bool exists = connectionId != 0xFFFF && handle != 0xFFFF;
    switch (mState) {
    case STATE_FINDING_CUSTOM_MIDI:
        if (exists) {
            mCustomMIDIConnectionId = connectionId;
            mCustomMIDIHandle = handle;
            mCustomMIDIFound = true;
        }
        FindStageboxManagerSyscall();
        return;
    case STATE_FINDING_SCENE_MANAGER:
        if (exists) {
            mSceneManagerConnectionId = connectionId;
            mSceneManagerHandle = handle;
            mSceneManagerFound = true;
        }
        mState = STATE_DEFAULT;
        return;
    default: return;
    }
}

void cUISceneCustomMIDI::PostToSelf(cKVNetMessage& message, UWORD method)
{
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cUISceneCustomMIDI::RequestMIDIString(UWORD scene)
{
    cKVNetMessage message(kReadRequestLength);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUBYTE(kObjectNameLength, 2);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(kCustomMIDIObjectName), kObjectNameLength, 3);
    PostToSelf(message, kRequestParam);
}

void cUISceneCustomMIDI::SetMIDIString(UWORD scene, const std::vector<UBYTE>& midi)
{
    // The length travels as one byte and the rack object keeps at most 50.
    if (midi.size() > size_t(kMaximumMIDIStringLength)) {
        DebugErrTrace(TRACE_HERE, "MIDI string of %d bytes refused, at most %d", int(midi.size()),
                      kMaximumMIDIStringLength);
        return;
    }
    const UBYTE length = UBYTE(midi.size());
    cKVNetMessage message(UWORD(length + 3));
    message.SetDataBufferUBYTE(length, 0);
    if (length != 0)
        message.SetDataBufferBytes(midi.data(), length, 1);
    message.SetDataBufferUWORD(scene, 1 + length);
    PostToSelf(message, kUpdateParam);
}

void cUISceneCustomMIDI::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kRequestParam: RequestMIDIStringSyscall(message); return;
    case kUpdateParam: UpdateMIDIStringSyscall(message); return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mState == STATE_WAITING_FOR_REPLY) {
            RequestReplySyscall(message);
            return;
        }
        break;
    default: break;
    }
    cSeekObject::EntrypointMessage(message);
}

void cUISceneCustomMIDI::RequestMIDIStringSyscall(cKVNetMessage& message)
{
    if (!mSceneManagerFound) {
        DebugErrTrace(TRACE_HERE, "cUISceneCustomMIDI::RequestMIDIString(..) - Missing Connection with SceneManager");
        return;
    }
    if (mState != STATE_DEFAULT) {
        DebugErrTrace(TRACE_HERE, "cUISceneCustomMIDI::RequestMIDIString(..) - mState != DEFAULT - Unexpectedly Busy");
        return;
    }
    mState = STATE_WAITING_FOR_REPLY;
    message.mConnectionId = mSceneManagerConnectionId;
    message.mDestination = mSceneManagerHandle;
    message.mSource = GetHandle();
    message.mMethod = kSceneManagerRecordRequest;
    SyscallSendMessage(message);
}

void cUISceneCustomMIDI::UpdateMIDIStringSyscall(cKVNetMessage& message)
{
    if (message.GetLength() < 3 || message.GetDataBufferUBYTE(0) + 3 != message.GetLength()) {
        DebugErrTrace(TRACE_HERE, "MIDI string update of %d bytes refused", int(message.GetLength()));
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(message.GetLength() - 2);
    if (mCustomMIDIFound) {
        message.mConnectionId = mCustomMIDIConnectionId;
        message.mDestination = mCustomMIDIHandle;
        message.mSource = GetHandle();
        message.mMethod = kSetCurrentString;
        SyscallSendMessage(message);
    }
    UpdateSceneDataSyscall(scene);
}

void cUISceneCustomMIDI::UpdateSceneDataSyscall(UWORD scene)
{
    if (!mSceneManagerFound)
        return;
    mMessage.SetLength(kStoreRequestLength);
    mMessage.mConnectionId = mSceneManagerConnectionId;
    mMessage.mDestination = mSceneManagerHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = kSceneManagerStoreRequest;
    mMessage.SetDataBufferUWORD(scene, 0);
    // The object's name with its terminator, then two zero bytes.
    for (int offset = 0; offset < 20; ++offset)
        mMessage.SetDataBufferUBYTE(offset < kObjectNameLength ? UBYTE(kCustomMIDIObjectName[offset]) : 0, 2 + offset);
    SyscallSendMessage(mMessage);
}

void cUISceneCustomMIDI::RequestReplySyscall(const cKVNetMessage& message)
{
    mMIDIString.clear();
    if (message.mMethod == M_REPLY_OK) {
        const int length = message.GetLength();
        const UBYTE version = length >= 1 ? message.GetDataBufferUBYTE(0) : 0;
        if (version != kRecordVersion) {
            DebugErrTrace(TRACE_HERE, "cUISceneCustomMIDI::SetStatus() - Mismatched version numbers: %d", int(version));
        } else if (length < 2) {
            DebugErrTrace(TRACE_HERE, "Custom MIDI record of %d bytes refused", length);
        } else {
            const int count = message.GetDataBufferUBYTE(1);
            if (count > kMaximumMIDIStringLength)
                DebugErrTrace(TRACE_HERE, "Length %d greater max allowed MIDI string length", count);
            else if (count + 2 > length)
                DebugErrTrace(TRACE_HERE, "Custom MIDI record of %d bytes is short of its %d", length, count);
            else
                for (int offset = 0; offset < count; ++offset)
                    mMIDIString.push_back(message.GetDataBufferUBYTE(2 + offset));
        }
    }
    mState = STATE_DEFAULT;
    Q_EMIT MIDIStringSetFromScene(mMIDIString);
}

#include "moc_UISceneCustomMIDI.cpp"
