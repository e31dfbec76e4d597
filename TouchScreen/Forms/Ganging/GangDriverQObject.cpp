#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <cstdio>

namespace {

constexpr int kStripTypeByte = 0;
constexpr int kFirstMemberByte = 1;
constexpr int kFirstAttributeByte = kFirstMemberByte + cGangDriverQObject::kMaximumMembers;

bool sChannelGang::sAttributes::*const kAttributeFlags[cGangDriverQObject::kNumberOfAttributes] = {
    &sChannelGang::sAttributes::mTrim,       &sChannelGang::sAttributes::mPolarity,
    &sChannelGang::sAttributes::mFilter,     &sChannelGang::sAttributes::mGate,
    &sChannelGang::sAttributes::mPEQ,        &sChannelGang::sAttributes::mCompressor,
    &sChannelGang::sAttributes::mGEQ,        &sChannelGang::sAttributes::mUnused,
    &sChannelGang::sAttributes::mDelay,      &sChannelGang::sAttributes::mFader,
    &sChannelGang::sAttributes::mMute,       &sChannelGang::sAttributes::mPans,
    &sChannelGang::sAttributes::mRouting,
};

static_assert(kFirstAttributeByte + cGangDriverQObject::kNumberOfAttributes == cGangDriverQObject::kGangSettingsLength,
              "a gang travels as type, 16 members and 13 flags");

} // namespace

cGangDriverQObject::cGangDriverQObject(UBYTE gangNumber, const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, true, false)
    , mGangNumber(gangNumber)
{
    ResetGangToDefaults();
    MarkWholeValueParameter(kGangParameter);
    LinkToGangMaster();
}

cGangDriverQObject::~cGangDriverQObject()
{
    cMessagesPollLocker lock;
    Unregister();
}

bool& cGangDriverQObject::AttributeAt(sChannelGang::sAttributes& attributes, int index)
{
    return attributes.*kAttributeFlags[index];
}

bool cGangDriverQObject::AttributeAt(const sChannelGang::sAttributes& attributes, int index)
{
    return attributes.*kAttributeFlags[index];
}

sChannelGang::sAttributes cGangDriverQObject::DefaultAttributes()
{
    sChannelGang::sAttributes attributes = {};
    attributes.mFader = true;
    attributes.mMute = true;
    return attributes;
}

bool cGangDriverQObject::AttributesDiffer(const sChannelGang::sAttributes& first,
                                          const sChannelGang::sAttributes& second)
{
    for (int flag = 0; flag < kNumberOfAttributes; ++flag) {
        if (AttributeAt(first, flag) != AttributeAt(second, flag))
            return true;
    }
    return false;
}

void cGangDriverQObject::LinkToGangMaster()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link with", GetName());
        return;
    }
    char source[sParameterLinkingCommand::kPathSize];
    const int written = std::snprintf(source, sizeof(source), "%s%s", StageBoxUnitPrefix(), "Channel Ganging");
    if (written < 0 || written >= int(sizeof(source))) {
        DebugErrTrace(TRACE_HERE, "%s: the gang master's path is too long", GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = UWORD(kGangParameter + mGangNumber);
    command.mDestParam = kGangParameter;
    command.SetSourcePath(source);
    command.SetDestinationPath(GetName());
    command.mSync = 1;
    builder->AddLinkCommandToList(command, true);
}

void cGangDriverQObject::ResetGangToDefaults()
{
    std::lock_guard<std::mutex> dataLock(mDataMutex);
    mChannelStripType = CST_NONE;
    for (UBYTE& member : mMembers)
        member = kEmptySlot;
    mAttributes = DefaultAttributes();
    std::lock_guard<std::mutex> sendLock(mSendMutex);
    mDirty = false;
}

QList<sChannelStripKey> cGangDriverQObject::GetGangMembers() const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    QList<sChannelStripKey> members;
    if (mChannelStripType == CST_NONE)
        return members;
    for (UBYTE member : mMembers) {
        if (member != kEmptySlot)
            members.append(sChannelStripKey{mChannelStripType, member});
    }
    return members;
}

bool cGangDriverQObject::Contains(sChannelStripKey key) const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    if (key.mChannelStripType != mChannelStripType || key.mChannelStripTypeNumber == kEmptySlot)
        return false;
    for (UBYTE member : mMembers) {
        if (member == key.mChannelStripTypeNumber)
            return true;
    }
    return false;
}

sChannelGang::sAttributes cGangDriverQObject::GetAttributes() const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    return mAttributes;
}

void cGangDriverQObject::StoreMembers(const QList<sChannelStripKey>& members)
{
    mChannelStripType = members.isEmpty() ? CST_NONE : members.first().mChannelStripType;
    for (int slot = 0; slot < kMaximumMembers; ++slot)
        mMembers[slot] = slot < members.size() ? members.at(slot).mChannelStripTypeNumber : kEmptySlot;
}

void cGangDriverQObject::MarkDirty()
{
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        mDirty = true;
    }
    WakeForTicksFromAnyThread();
}

bool cGangDriverQObject::IsDirty() const
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    return mDirty;
}

void cGangDriverQObject::SetGangMembersAndInform(const QList<sChannelStripKey>& members)
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    StoreMembers(members);
    MarkDirty();
}

void cGangDriverQObject::SetGangAttributesAndInform(const sChannelGang::sAttributes& attributes)
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    mAttributes = attributes;
    MarkDirty();
}

void cGangDriverQObject::SetGangAndInform(const QList<sChannelStripKey>& members,
                                          const sChannelGang::sAttributes& attributes)
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    StoreMembers(members);
    mAttributes = attributes;
    MarkDirty();
}

void cGangDriverQObject::SetGangMembers(const QList<sChannelStripKey>& members)
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    StoreMembers(members);
}

void cGangDriverQObject::FlushSettingsToNetwork()
{
    MarkDirty();
}

void cGangDriverQObject::SendSettingsToGangMaster()
{
    PrepareOwnParameterMessage(kGangParameter, kGangSettingsLength);
    mMessage.SetDataBufferUBYTE(UBYTE(mChannelStripType & 0xFF), kStripTypeByte);
    for (int slot = 0; slot < kMaximumMembers; ++slot)
        mMessage.SetDataBufferUBYTE(mMembers[slot], kFirstMemberByte + slot);
    for (int flag = 0; flag < kNumberOfAttributes; ++flag)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(AttributeAt(mAttributes, flag)), kFirstAttributeByte + flag);
    InformOtherObjects(mMessage);
}

bool cGangDriverQObject::NewGangSettings(const cKVNetMessage& message)
{
    // The message indexes 30 bytes: a shorter one would be read past its end.
    if (message.GetLength() < kGangSettingsLength) {
        DebugErrTrace(TRACE_HERE, "%s: gang settings of %d bytes refused, %d expected", GetName(),
                      int(message.GetLength()), int(kGangSettingsLength));
        return false;
    }
    const auto type = static_cast<eChannelStripType>(message.GetDataBufferUBYTE(kStripTypeByte));
    UBYTE members[kMaximumMembers];
    for (int slot = 0; slot < kMaximumMembers; ++slot)
        members[slot] = message.GetDataBufferUBYTE(kFirstMemberByte + slot);
    sChannelGang::sAttributes attributes = {};
    for (int flag = 0; flag < kNumberOfAttributes; ++flag)
        AttributeAt(attributes, flag) = UBYTEToBool(message.GetDataBufferUBYTE(kFirstAttributeByte + flag));

    std::lock_guard<std::mutex> lock(mDataMutex);
    mChannelStripType = type;
    for (int slot = 0; slot < kMaximumMembers; ++slot)
        mMembers[slot] = members[slot];
    mAttributes = attributes;
    ++mReceivedSettings;
    return true;
}

void cGangDriverQObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kGangParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (NewGangSettings(message))
        Q_EMIT ReceivedNewGangSettings();
}

void cGangDriverQObject::ActionTick()
{
    // The tick never waits: a change being written is sent on a later tick.
    std::unique_lock<std::mutex> sendLock(mSendMutex, std::try_to_lock);
    if (!sendLock.owns_lock())
        return;
    // The screen takes the data lock before the send lock, so the tick only tries it: a change
    // half written waits for the next tick rather than going out torn.
    if (mDirty) {
        std::unique_lock<std::mutex> dataLock(mDataMutex, std::try_to_lock);
        if (!dataLock.owns_lock())
            return;
        SendSettingsToGangMaster();
        mDirty = false;
    }
    // Until the screen's next change wakes it.
    RestFromTicks();
}

#include "moc_GangDriverQObject.cpp"
