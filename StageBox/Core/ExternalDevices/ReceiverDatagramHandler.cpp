#include "StageBox/Core/ExternalDevices/ReceiverDatagramHandler.h"

#include "StageBox/Core/ExternalDevices/ReceiverManager.h"

void cReceiverDatagramHandler::OnAdvertise(const CCid& sender, const CCid& deviceClass)
{
    mReceivers.ComponentDiscovered(sender, deviceClass);
}

void cReceiverDatagramHandler::OnSessionMessage(const CCid& sender, eAcnVector vector, UWORD)
{
    switch (vector) {
    case eAcnVector::JoinAccepted: mReceivers.SessionEvent(sender, cReceiverManager::SessionConnected); return;
    case eAcnVector::JoinRefused: mReceivers.SessionEvent(sender, cReceiverManager::SessionRefused); return;
    case eAcnVector::MembershipExpired: mReceivers.SessionEvent(sender, cReceiverManager::SessionExpired); return;
    case eAcnVector::Leave: mReceivers.SessionEvent(sender, cReceiverManager::SessionLost); return;
    default: return;
    }
}

void cReceiverDatagramHandler::OnDmpProperty(const CCid& sender, UWORD, UBYTE command, ULONG address,
                                             const UBYTE* value, UWORD size)
{
    mReceivers.DmpProperty(sender, command, address, value, size);
}

UWORD cReceiverDatagramHandler::GetDataSize(ULONG address)
{
    return cReceiverManager::GetDataSize(address);
}
