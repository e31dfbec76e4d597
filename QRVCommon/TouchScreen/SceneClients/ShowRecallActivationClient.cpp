#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

namespace {
constexpr UWORD kManagerReady = PARAMETER_BASE + 2;
constexpr UWORD kManagerComplete = PARAMETER_BASE + 4;
} // namespace

cShowRecallActivationClient::cShowRecallActivationClient(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 2, false, false)
{
    FollowLinkedSources(kRecallPending, 2);
}

cShowRecallActivationClient::~cShowRecallActivationClient()
{
    Unregister();
}

void cShowRecallActivationClient::CreateAssignments(const char* rackHostName)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", rackHostName, kManagerName);
    CreateAssignmentsUtility(path, kManagerComplete, GetName(), kRecallComplete, true, 0, 0);
    // Synchronised, so that a screen connecting during a recall takes part in it.
    CreateAssignmentsUtility(path, kManagerReady, GetName(), kRecallPending, true, 0, 1);
}

void cShowRecallActivationClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod == kRecallPending) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) == 1)
            ShowRecallActivationPending();
    } else if (message.mMethod == kRecallComplete) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) == 1 && mAwaitingRecallComplete.exchange(false))
            Q_EMIT ShowRecallComplete();
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

void cShowRecallActivationClient::ShowRecallActivationPending()
{
    if (mShowRecallPending.exchange(true))
        return;
    mAwaitingRecallComplete = true;
    Q_EMIT ShowRecallPending();
}

void cShowRecallActivationClient::ShowRecallActivationReady()
{
    if (!mShowRecallPending.exchange(false))
        return;
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kRecallPending, 0);
    InformOtherObjects(mMessage);
}

#include "moc_ShowRecallActivationClient.cpp"
