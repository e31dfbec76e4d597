#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

// A key from the strip type and number at the message's first two bytes.
sChannelStripKey KeyAt(const cKVNetMessage& message)
{
    return {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
}

cChannel* Lookup(const cUIManagerHolder& holder, const sChannelStripKey& key)
{
    const cChannelManager* channels = holder.GetChannelManager();
    return channels != nullptr ? channels->GetChannel(key) : nullptr;
}

// A stereo channel's left-hand partner, the channel itself when it is mono or the left hand.
cChannel* LeftHandChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->IsStereo() || channel->IsLeftHand())
        return channel;
    cChannel* left = channel->GetPairedChannel();
    return left != nullptr ? left : channel;
}

} // namespace

cUIChannelSelectListener::cUIChannelSelectListener(cUIManagerHolder* holder)
    : cNetObject(kObjectName, 4, false, false)
    , mHolder(holder)
{
    CreateAssignments();
}

cUIChannelSelectListener::~cUIChannelSelectListener()
{
    Unregister();
}

void cUIChannelSelectListener::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetLeftHandChannelLookup(LeftHandChannel);
    cUIManagerHolder::SetChannelListenersMaker([](cUIManagerHolder* holder) {
        // Made and destroyed under the messages-poll lock, as every net object off the syscall
        // thread.
        cMessagesPollLocker lock;
        cUIManagerHolder::sChannelListeners listeners;
        listeners.mSelect = std::shared_ptr<cUIChannelSelectListener>(
            new cUIChannelSelectListener(holder), [](cUIChannelSelectListener* listener) {
                cMessagesPollLocker deleting;
                delete listener;
            });
        listeners.mMapper = std::shared_ptr<cUIChannelMapperListener>(
            new cUIChannelMapperListener(holder), [](cUIChannelMapperListener* listener) {
                cMessagesPollLocker deleting;
                delete listener;
            });
        return listeners;
    });
}

void cUIChannelSelectListener::CreateAssignments()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const QByteArray path = (surface != nullptr ? QByteArray(surface->GetUnitPrefix()) : QByteArray()) +
                            kSurfaceObjectName;
    // The selection is the surface's.
    for (UWORD parameter : {P_SELECTED_CHANNEL, P_MIX_CHANNEL, P_SELECTED_STRIP, P_SPILL_CHANNEL})
        FollowLinkedSources(parameter);
    CreateAssignmentsUtility(path.constData(), 0x1005, GetName(), P_SELECTED_CHANNEL, true, 0, 1);
    CreateAssignmentsUtility(path.constData(), 0x1006, GetName(), P_MIX_CHANNEL, true, 0, 1);
    CreateAssignmentsUtility(path.constData(), 0x1014, GetName(), P_SELECTED_STRIP, true, 0, 1);
    CreateAssignmentsUtility(path.constData(), 0x101E, GetName(), P_SPILL_CHANNEL, false, 0, 1);
}

cUIManagerHolder* cUIChannelSelectListener::Holder() const
{
    return mHolder != nullptr ? mHolder : cUIManagerHolder::Instance();
}

sChannelStripKey cUIChannelSelectListener::GetSelectedKey() const
{
    std::lock_guard<std::mutex> lock(mSelectedKeyMutex);
    return mSelectedKey;
}

void cUIChannelSelectListener::SelectChannel(const sChannelStripKey& key)
{
    {
        std::lock_guard<std::mutex> lock(mSelectedKeyMutex);
        mSelectedKey = key;
    }
    {
        // Recursive: a caller on the syscall thread may hold it already.
        cMessagesPollLocker lock;
        PrepareOwnParameterMessage(P_SELECTED_CHANNEL, 3);
        mMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 1);
        mMessage.SetDataBufferUBYTE(0, 2);
        InformOtherObjects(mMessage);
    }
    cUIManagerHolder* holder = Holder();
    holder->SetCurrentlySelectedChannel(Lookup(*holder, key));
}

void cUIChannelSelectListener::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    cUIManagerHolder* holder = Holder();
    switch (message.mMethod) {
    case P_SELECTED_CHANNEL:
        holder->SetCurrentlySelectedChannel(Lookup(*holder, KeyAt(message)));
        break;
    case P_MIX_CHANNEL:
        holder->SetCurrentMixChannel(Lookup(*holder, KeyAt(message)));
        break;
    case P_SELECTED_STRIP:
        holder->SetCurrentlySelectedStrip(message.GetDataBufferUBYTE(0), eBank(message.GetDataBufferUBYTE(1)),
                                          message.GetDataBufferUBYTE(2));
        break;
    case P_SPILL_CHANNEL: {
        // Strip type 9: no channel is spilt.
        const sChannelStripKey key = KeyAt(message);
        holder->SetCurrentSpillChannel(key.mChannelStripType == CST_UNUSED ? nullptr : Lookup(*holder, key));
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

cUIChannelMapperListener::cUIChannelMapperListener(cUIManagerHolder* holder)
    : cNetObject(kObjectName, 1, false, false)
    , mHolder(holder)
{
}

cUIChannelMapperListener::~cUIChannelMapperListener()
{
    Unregister();
}

void cUIChannelMapperListener::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_TALKBACK) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cUIManagerHolder* holder = mHolder != nullptr ? mHolder : cUIManagerHolder::Instance();
    holder->SetTalkbackState(message.GetDataBufferUBYTE(0) != 0);
}
