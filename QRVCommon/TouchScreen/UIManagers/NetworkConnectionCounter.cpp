#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"

#include <cstdio>

namespace {
constexpr UWORD kIdentityNumberOfConnections = PARAMETER_BASE + 1;
} // namespace

cNetworkConnectionCounter::cNetworkConnectionCounter(const cDiscoveryObjectBase* unit, const char* name,
                                                     QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
    // The count is the unit's identity's.
    FollowLinkedSources(kNumberOfConnections);
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", unit->GetUnitPrefix(), unit->GetIdentityObjectName());
    CreateAssignmentsUtility(path, kIdentityNumberOfConnections, GetName(), kNumberOfConnections, false, 0, 1);
}

cNetworkConnectionCounter::~cNetworkConnectionCounter()
{
    Unregister();
}

void cNetworkConnectionCounter::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod != kNumberOfConnections) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mNumberOfConnections = message.GetDataBufferUBYTE(0);
    Q_EMIT NumberOfConnectionsChanged(mNumberOfConnections);
}

#include "moc_NetworkConnectionCounter.cpp"
