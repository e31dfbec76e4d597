#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneHeader.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kNoName = "No Name";

// The text of a field of at most room bytes, up to its NUL.
QByteArray FieldText(const UBYTE* field, int room)
{
    const void* nul = std::memchr(field, '\0', size_t(room));
    const int length = nul != nullptr ? int(static_cast<const UBYTE*>(nul) - field) : room;
    return QByteArray(reinterpret_cast<const char*>(field), length);
}

} // namespace

cEmbeddedPatchRecallPatchNameInt::cEmbeddedPatchRecallPatchNameInt(const char* name,
                                                                   cEmbeddedPatchRecallOwner* owner,
                                                                   const QByteArray& unitName, eBoxType kind)
    : cSeekObject(name, 2, true, 0)
    , mOwner(owner)
    , mKind(kind)
    , mUnitName(unitName.left(cEmbeddedRecallRecords::kMaxUnitNameLength))
{
    // Until the unit sends its order, a scene's name is the one at its own position.
    for (int index = 0; index < kTornelNames; ++index)
        mOrder[size_t(index)] = UBYTE(index);
    if (mKind == BOX_TYPE_TORNEL_STAGEBOX)
        CreateAssignments();
    else
        FindPatchManager();
}

cEmbeddedPatchRecallPatchNameInt::~cEmbeddedPatchRecallPatchNameInt()
{
    Unregister();
}

void cEmbeddedPatchRecallPatchNameInt::CallBackFunction(sParameterLinkingCommand*)
{
    DebugErrTrace(TRACE_HERE, "Could not Connect to Unit");
}

void cEmbeddedPatchRecallPatchNameInt::CreateAssignments()
{
    const struct
    {
        const char* mObject;
        UWORD mSource;
        UWORD mDestination;
    } links[] = {
        {"Patch Order Manager", 0x8000, kOrderParameter},
        {"Patch Name Description Manager", 0x8001, kNamesParameter},
    };
    for (const auto& link : links) {
        sParameterLinkingCommand command;
        char path[sParameterLinkingCommand::kPathSize];
        std::snprintf(path, sizeof(path), "%s/%s", mUnitName.constData(), link.mObject);
        command.SetSourcePath(path);
        command.SetDestinationPath(GetName());
        command.mSourceParam = link.mSource;
        command.mDestParam = link.mDestination;
        command.mSync = 1;
        command.mCallBackObject = this;
        command.mCallBackFunction = &cEmbeddedPatchRecallPatchNameInt::CallBackFunction;
        HandLinkCommandToSystemBuilder(command, false);
    }
}

void cEmbeddedPatchRecallPatchNameInt::FindPatchManager()
{
    char path[128];
    switch (mKind) {
    case BOX_TYPE_LOCAL:
        std::snprintf(path, sizeof(path), "%s%s", cEmbeddedRecallUnits::RackPrefix().constData(),
                      "StageBox Scene Manager");
        break;
    case BOX_TYPE_QRV:
        std::snprintf(path, sizeof(path), "%s/%s", mUnitName.constData(), "StageBox Scene Manager");
        break;
    case BOX_TYPE_PELLIX:
    case BOX_TYPE_PNX:
        std::snprintf(path, sizeof(path), "%s/%s", mUnitName.constData(), "Patch Manager");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Box Type");
        return;
    }
    SeekObject(path);
}

void cEmbeddedPatchRecallPatchNameInt::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        DebugErrTrace(TRACE_HERE, "Failed To Find %s", path);
        return;
    }
    mConnectionId = connectionId;
    mHandle = handle;
    mFound = true;
}

void cEmbeddedPatchRecallPatchNameInt::ClearCurrentPatch()
{
    mLastSceneHandled = kNoScene;
    WakeForTicks();
}

void cEmbeddedPatchRecallPatchNameInt::SendName(const QString& name)
{
    if (mOwner != nullptr)
        mOwner->SetAddPatchName(name);
}

// Each tick does what the shown scene asks and rests: a message, a change of the popup's scene
// or a cleared patch wakes it for the next.
void cEmbeddedPatchRecallPatchNameInt::ActionTick()
{
    RestFromTicks();
    if (mOwner == nullptr)
        return;
    const UWORD scene = mOwner->GetAddSceneNumber();
    if (mKind == BOX_TYPE_TORNEL_STAGEBOX) {
        if (!mAllNamesReceived || scene == mLastSceneHandled || scene >= kTornelNames)
            return;
        const int position = mOrder[scene];
        SendName(position < mNames.size() ? mNames.at(position) : QString::fromLatin1(kNoName));
        mLastSceneHandled = scene;
        return;
    }
    if (!mFound || scene == mLastSceneHandled)
        return;
    switch (mKind) {
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_QRV:
        if (scene >= 500 || mWaitingForSceneHeader)
            return;
        mWaitingForSceneHeader = true;
        AddressMessageTo(mConnectionId, mHandle, kSceneHeader);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(scene, 0);
        break;
    case BOX_TYPE_PELLIX:
        if (scene + 1 > 250 || mWaitingForPatch)
            return;
        GetPatch(scene);
        mLastSceneHandled = scene;
        return;
    case BOX_TYPE_PNX:
        if (scene + 1 > 500 || mWaitingForPatchName)
            return;
        mWaitingForPatchName = true;
        AddressMessageTo(mConnectionId, mHandle, kPNXGetName);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UWORD(scene + 1), 0);
        break;
    default:
        return;
    }
    SyscallSendMessage(mMessage);
    mLastSceneHandled = scene;
}

void cEmbeddedPatchRecallPatchNameInt::EntrypointMessage(cKVNetMessage& message)
{
    // A found partner, an answer or a name can give the next tick a request.
    WakeForTicks();
    if (IsSeekPending()) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod) {
    case M_REPLY_OK:
        if (mWaitingForSceneHeader) {
            mWaitingForSceneHeader = false;
            cSceneHeader header;
            SendName(header.UnpackKVNetMessage(message) ? QString::fromUtf8(header.GetName())
                                                        : QString::fromLatin1(kNoName));
        } else if (mWaitingForPatchName) {
            mWaitingForPatchName = false;
            QString name;
            SendName(ReadPNXPatchName(message, name) ? name : QString::fromLatin1(kNoName));
        } else if (mWaitingForPatch) {
            if (mReplies++ == 0) {
                mBytesReceived = 0;
                ExtractPatchHeader(message);
                return;
            }
            mBytesReceived += message.GetLength();
            if (mBytesReceived >= mExpectedLength)
                mWaitingForPatch = false;
        } else {
            DebugErrTrace(TRACE_HERE, "Unexpected OK message");
        }
        return;
    case M_REPLY_FAIL:
        if (mWaitingForSceneHeader || mWaitingForPatchName || mWaitingForPatch) {
            mExpectedLength = 0;
            mWaitingForSceneHeader = mWaitingForPatchName = mWaitingForPatch = false;
            SendName(QString::fromLatin1(kNoName));
        } else {
            DebugErrTrace(TRACE_HERE, "Unexpected FAIL message");
        }
        return;
    case kNamesParameter:
        if (mKind == BOX_TYPE_TORNEL_STAGEBOX) {
            ReadTornelNames(message, mNames);
            if (mNames.size() == kTornelNames && !mAllNamesReceived) {
                mAllNamesReceived = true;
                mLastSceneHandled = kNoScene;
            }
        }
        return;
    case kOrderParameter:
        if (mKind == BOX_TYPE_TORNEL_STAGEBOX && ReadTornelOrder(message, mOrder))
            mLastSceneHandled = kNoScene;
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

// Only a unit of kind 1 sends its patch whole; the other kinds are asked for a name alone.
void cEmbeddedPatchRecallPatchNameInt::GetPatch(UWORD scene)
{
    switch (mKind) {
    case BOX_TYPE_PELLIX:
        AddressMessageTo(mConnectionId, mHandle, kPellixGetPatch);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(scene + 1), 0);
        SyscallSendMessage(mMessage);
        mWaitingForPatch = true;
        mReplies = 0;
        return;
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_TORNEL_STAGEBOX:
    case BOX_TYPE_PNX:
    case BOX_TYPE_QRV:
        DebugErrTrace(TRACE_HERE, "Box type handled elsewhere");
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown box type");
        return;
    }
}

void cEmbeddedPatchRecallPatchNameInt::ExtractPatchHeader(const cKVNetMessage& message)
{
    switch (mKind) {
    case BOX_TYPE_PELLIX: {
        QString name;
        UWORD length = 0;
        if (!ReadPellixPatchHeader(message, name, length)) {
            mWaitingForPatch = false;
            SendName(QString::fromLatin1(kNoName));
            return;
        }
        mExpectedLength = length;
        SendName(name);
        if (mExpectedLength == 0)
            mWaitingForPatch = false;
        return;
    }
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_TORNEL_STAGEBOX:
    case BOX_TYPE_PNX:
    case BOX_TYPE_QRV:
        DebugErrTrace(TRACE_HERE, "Box type handled elsewhere");
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown box type");
        return;
    }
}

bool cEmbeddedPatchRecallPatchNameInt::ReadPellixPatchHeader(const cKVNetMessage& message, QString& name,
                                                             UWORD& dataLength)
{
    if (message.GetLength() < kPellixNameLength + 2) {
        DebugErrTrace(TRACE_HERE, "Patch header of %d bytes too short", int(message.GetLength()));
        return false;
    }
    name = QString::fromLatin1(FieldText(message.GetDataBufferPointer(), kPellixNameLength));
    dataLength = message.GetDataBufferUWORD(kPellixNameLength);
    return true;
}

bool cEmbeddedPatchRecallPatchNameInt::ReadPNXPatchName(const cKVNetMessage& message, QString& name)
{
    if (message.GetLength() < kPNXNameLength) {
        DebugErrTrace(TRACE_HERE, "Patch name of %d bytes too short", int(message.GetLength()));
        return false;
    }
    name = QString::fromLatin1(FieldText(message.GetDataBufferPointer(), kPNXNameLength));
    return true;
}

bool cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(const cKVNetMessage& message, QList<QString>& names)
{
    const int length = message.GetLength();
    if (length < 2) {
        DebugErrTrace(TRACE_HERE, "Patch names of %d bytes too short", length);
        return false;
    }
    const UBYTE* payload = message.GetDataBufferPointer();
    const int count = payload[0];
    const int first = payload[1];
    int offset = 2;
    for (int pair = 0; pair < count; ++pair) {
        const int position = first + pair;
        const void* nameEnd = offset < length ? std::memchr(payload + offset, '\0', size_t(length - offset)) : nullptr;
        if (nameEnd == nullptr) {
            DebugErrTrace(TRACE_HERE, "Patch name %d runs past the message", position);
            return false;
        }
        const int nameLength = int(static_cast<const UBYTE*>(nameEnd) - (payload + offset));
        const int descriptionOffset = offset + nameLength + 1;
        const void* descriptionEnd = descriptionOffset < length
                                         ? std::memchr(payload + descriptionOffset, '\0', size_t(length - descriptionOffset))
                                         : nullptr;
        if (descriptionEnd == nullptr) {
            DebugErrTrace(TRACE_HERE, "Patch description %d runs past the message", position);
            return false;
        }
        const int descriptionLength = int(static_cast<const UBYTE*>(descriptionEnd) - (payload + descriptionOffset));
        if (position > names.size() || names.size() >= kTornelNames) {
            DebugErrTrace(TRACE_HERE, "Patch name position %d beyond the %d names held", position, int(names.size()));
            return false;
        }
        names.insert(position, QString::fromLatin1(reinterpret_cast<const char*>(payload + offset), nameLength));
        offset += nameLength + descriptionLength + 2;
    }
    return true;
}

bool cEmbeddedPatchRecallPatchNameInt::ReadTornelOrder(const cKVNetMessage& message,
                                                       std::array<UBYTE, kTornelNames>& order)
{
    if (message.GetLength() < kTornelNames) {
        DebugErrTrace(TRACE_HERE, "Patch order of %d bytes too short", int(message.GetLength()));
        return false;
    }
    std::memcpy(order.data(), message.GetDataBufferPointer(), order.size());
    return true;
}
