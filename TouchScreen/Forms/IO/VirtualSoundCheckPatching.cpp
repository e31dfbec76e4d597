#include "TouchScreen/Forms/IO/VirtualSoundCheckPatching.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/IO/PatchingModel.h"

namespace {

void ReportVirtualFXSend(const cChannel* channel, const char* asking)
{
    if (channel != nullptr && channel->IsFXSend())
        DebugErrTrace(TRACE_HERE, "cQuickVirtualSoundCheckMatrix::%s incorrectly asking an FX for GetInputSource",
                      asking);
}

cSocketProxy* PlaybackSocket(int index)
{
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    const cSocketProxyList* list =
        proxies != nullptr ? proxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK) : nullptr;
    return list != nullptr ? list->At(index) : nullptr;
}

} // namespace

bool cVirtualSoundCheckPatching::CrosspointAssigned(const cChannel* channel, const cSocketProxy* proxy, int reports)
{
    if (channel == nullptr || proxy == nullptr)
        return false;
    if (channel->IsFXSend()) {
        for (int report = 0; report < reports; ++report)
            DebugErrTrace(TRACE_HERE,
                          "cQuickVirtualSoundCheckMatrix:CrosspointAssigned incorrectly asking an FX for GetInputSource");
    }
    const cSocket* socket = proxy->GetMappedSocket();
    return socket != nullptr && channel->GetVirtualInputSource() == socket->GetSendPoint();
}

void cVirtualSoundCheckPatching::UnpatchEverythingFedBy(const cSocketProxy* proxy)
{
    cAudioSendReceivePointManager* points = IOPatchingModel::Points();
    const cSocket* socket = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
    if (points == nullptr || socket == nullptr || socket->GetSendPoint() == nullptr)
        return;
    sASRPMTask task;
    task.mTaskKind = sASRPMTask::UNASSIGN_SEND_POINT;
    task.mSendPoint = socket->GetSendPoint();
    points->PerformTask(task);
}

bool cVirtualSoundCheckPatching::FeedsRightLegOfPair(const cSocketProxy* proxy)
{
    const cSocket* socket = proxy->GetMappedSocket();
    const cAudioSendPoint* source = socket != nullptr ? socket->GetSendPoint() : nullptr;
    if (source == nullptr)
        return false;
    const QList<cAudioReceivePoint*> targets = source->GetReceivePoints();
    if (targets.isEmpty() || targets.first() == nullptr)
        return false;
    const cAudioReceivePoint* first = targets.first();
    if (first->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return false;
    const cChannel* fed = dynamic_cast<const cChannel*>(first->GetParent());
    return fed != nullptr && fed->IsStereo() && !fed->IsLeftHand();
}

void cVirtualSoundCheckPatching::Assign(cChannel* channel, cSocketProxy* proxy, bool assign)
{
    if (channel == nullptr || proxy == nullptr)
        return;
    if (CrosspointAssigned(channel, proxy) == assign)
        return;
    int index = proxy->SocketIndex();
    const cSocket* socket = proxy->GetMappedSocket();
    if (socket != nullptr && socket->GetNumber() % 2 == 1) {
        if (channel->IsStereo()) {
            // A stereo channel takes a pair from its first socket.
            if (cSocketProxy* first = PlaybackSocket(index - 1)) {
                proxy = first;
                --index;
            }
        } else if (assign && FeedsRightLegOfPair(proxy)) {
            // Taking the right socket of a pair breaks the pair: its left socket goes too.
            UnpatchEverythingFedBy(PlaybackSocket(index - 1));
        }
    }
    if (!channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend())
        DebugErrTrace(TRACE_HERE, "cQuickVirtualSoundCheckMatrix::assign incorrectly asking an FX for GetInputSource");
    cAudioSendPoint* unassigned = IOPatchingModel::Unassigned();
    // After the pair adjustment the request decides, not a toggle: patching a pair onto the
    // sockets it has already must leave it alone.
    if (unassigned == nullptr || CrosspointAssigned(channel, proxy) == assign)
        return;
    if (assign) {
        // A playback socket feeds one channel only.
        UnpatchEverythingFedBy(proxy);
        if (channel->IsStereo())
            UnpatchEverythingFedBy(PlaybackSocket(index + 1));
    }
    channel->SetVirtualInputSource(assign ? IOPatchingModel::SendPointOf(proxy) : unassigned, unassigned);
}

cSocketProxy* cVirtualSoundCheckPatching::LookupChannelAssignment(const cChannel* channel, const char* asking)
{
    if (channel == nullptr || !channel->HasVirtualInputAssigned())
        return nullptr;
    ReportVirtualFXSend(channel, asking);
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    const cAudioSendPoint* source = channel->GetVirtualInputSource();
    if (proxies == nullptr || source == nullptr)
        return nullptr;
    return proxies->GetProxy(source->GetParent());
}

QString cVirtualSoundCheckPatching::LookupAssignmentString(const cChannel* channel)
{
    if (channel == nullptr || !channel->HasVirtualInputAssigned())
        return QString();
    ReportVirtualFXSend(channel, "lookupAssignmentString");
    const cAudioSendPoint* left = channel->GetVirtualInputSource();
    const QString leftText = left != nullptr ? left->GetDescription() : QString();
    if (!channel->IsStereo())
        return leftText;
    const cChannel* paired = channel->GetPairedChannel();
    const cAudioSendPoint* right = paired != nullptr ? paired->GetVirtualInputSource() : nullptr;
    return QStringLiteral("Left: %1\nRight: %2").arg(leftText, right != nullptr ? right->GetDescription() : QString());
}
