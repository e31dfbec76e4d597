#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVEditor/RemoteConnection/RemoteLinkRequest.h"

#include <utility>

cRemoteOptionCardManager::cRemoteOptionCardManager(bool acceptFirstReport, QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 1, false, false)
    , mAcceptFirstReport(acceptFirstReport)
{
}

cRemoteOptionCardManager::~cRemoteOptionCardManager()
{
    Unregister();
}

void cRemoteOptionCardManager::CreateConnection(std::string hostPrefix, std::string remoteObjectName, UBYTE remove)
{
    sParameterLinkingCommand command;
    command.mRemove = remove;
    command.mSync = 1;
    if (!SetRemoteLinkPaths(command, hostPrefix + remoteObjectName, GetName()))
        return;
    command.mSourceParam = kOptionCardsParameter;
    command.mDestParam = kOptionCardsParameter;
    QueueRemoteLink(command, false);
}

UBYTE cRemoteOptionCardManager::OptionCardId(UBYTE slot) const
{
    std::lock_guard<std::mutex> lock(mOptionCardsMutex);
    const auto found = mOptionCards.find(slot);
    return found != mOptionCards.end() ? found->second : UBYTE(0);
}

void cRemoteOptionCardManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kOptionCardsParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (StoreReport(message))
        Q_EMIT OptionCardsReceived();
}

bool cRemoteOptionCardManager::StoreReport(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Option card report refused: empty message");
        return false;
    }
    const int count = message.GetDataBufferUBYTE(0);
    if (count > kNumberOfSlots || message.GetLength() != 1 + 2 * count) {
        DebugErrTrace(TRACE_HERE, "Option card report refused: %d slots in %d bytes", count, int(message.GetLength()));
        return false;
    }
    std::map<UBYTE, UBYTE> report;
    for (int i = 0; i < count; ++i) {
        const UBYTE slot = message.GetDataBufferUBYTE(1 + 2 * i);
        if (slot >= kNumberOfSlots) {
            DebugErrTrace(TRACE_HERE, "Option card report refused: slot %d", int(slot));
            return false;
        }
        report[slot] = message.GetDataBufferUBYTE(2 + 2 * i);
    }
    std::lock_guard<std::mutex> lock(mOptionCardsMutex);
    for (const auto& entry : report)
        mOptionCards[entry.first] = entry.second;
    return mAcceptFirstReport || mOptionCards.size() == size_t(kNumberOfSlots);
}

#include "moc_RemoteOptionCardManager.cpp"
