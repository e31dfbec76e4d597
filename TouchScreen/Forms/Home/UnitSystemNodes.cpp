#include "TouchScreen/Forms/Home/internal/HomeScreenStates.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <QByteArray>

namespace {

cStatus* MakeSyncStatus(cSystemNode* node)
{
    return new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, HomeScreenStates::kAudioSync, node,
                       QStringLiteral("lost"), QStringLiteral("recovered"), false);
}

bool IsCompactRack(eUnitType type)
{
    return type >= UNIT_TYPE_TELO_A && type <= UNIT_TYPE_TELO_C;
}

void Link(const QByteArray& host, const char* object, UWORD sourceParameter, const char* node, UWORD nodeParameter,
          UBYTE remove)
{
    const QByteArray source = host + object;
    CreateAssignmentsUtility(source.constData(), sourceParameter, node, nodeParameter, false, remove, HomeScreenStates::kLinkSync);
}

} // namespace

cKorvoSystemNode::cKorvoSystemNode(eUnitType unitType, QObject* parent)
    : cNonLinxSystemNode(QStringLiteral("Korvo"), UnitTypeStrings::GetUnitTypeString(unitType), kNetObjectName,
                         parent)
    , mUnitType(unitType)
    , mSyncStatus(MakeSyncStatus(this))
{
    setObjectName(QStringLiteral("Korvo Status"));
    AddStatus(GetLinkStatus());
    AddStatus(GetPowerStatus());
    AddStatus(mSyncStatus);
    static const char* const kJumperNames[kJumpers] = {"Reset Jumper1 Set", "User Jumper2 Set", "Jumper3 Set"};
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    for (int jumper = 0; jumper < kJumpers; ++jumper) {
        if (rack != nullptr && rack->GetJumperValue(jumper))
            AddStatus(new cStatus(QString::fromLatin1(kJumperNames[jumper]), cStatus::DEVICE_WARNING, HomeScreenStates::kNoScreenChange,
                                  this));
    }
    CreateStatusAssignments(0);
}

cKorvoSystemNode::~cKorvoSystemNode() = default;

void cKorvoSystemNode::CreateStatusAssignments(UBYTE remove)
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const QByteArray host = rack != nullptr ? QByteArray(rack->GetUnitPrefix()) : QByteArray();
    const char* node = GetName();
    if (IsCompactRack(mUnitType)) {
        // A compact rack reports its one link on the second parameter and one power supply.
        Link(host, "Korvo Velox Status", 0x1001, node, P_LINK_A, remove);
        Link(host, "Korvo PSU Status", 0x1000, node, P_POWER_A, remove);
    } else {
        Link(host, "Korvo Velox Status", 0x1000, node, P_LINK_A, remove);
        Link(host, "Korvo Velox Status", 0x1001, node, P_LINK_B, remove);
        Link(host, "Korvo PSU Status", 0x1000, node, P_POWER_A, remove);
        Link(host, "Korvo PSU Status", 0x1001, node, P_POWER_B, remove);
    }
    Link(host, "PLL Locked Source", 0x1000, node, P_SYNC, remove);
}

void cKorvoSystemNode::SetEditorOffline(bool offline)
{
    ShowLiveLines(offline);
    cNonLinxSystemNode::SetEditorOffline(offline);
}

void cKorvoSystemNode::EntrypointMessage(cKVNetMessage& message)
{
    if (!QueueUnitReport(message, mSyncStatus))
        cNetObject::EntrypointMessage(message);
}

cSurfaceSystemNode::cSurfaceSystemNode(eUnitType unitType, QObject* parent)
    : cNonLinxSystemNode(QStringLiteral("Surface"), UnitTypeStrings::GetUnitTypeString(unitType), kNetObjectName,
                         parent)
    , mSyncStatus(MakeSyncStatus(this))
{
    setObjectName(QStringLiteral("Surface Status"));
    AddStatus(GetLinkStatus());
    AddStatus(GetPowerStatus());
    AddStatus(mSyncStatus);
    CreateStatusAssignments(0);
}

cSurfaceSystemNode::~cSurfaceSystemNode() = default;

void cSurfaceSystemNode::CreateStatusAssignments(UBYTE remove)
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const QByteArray host = surface != nullptr ? QByteArray(surface->GetUnitPrefix()) : QByteArray();
    const bool compact = surface != nullptr && surface->GetSurfaceHardware().IsNimoSurface();
    const char* node = GetName();
    Link(host, "Surface Velox Status", 0x1000, node, P_LINK_A, remove);
    if (!compact)
        Link(host, "Surface Velox Status", 0x1001, node, P_LINK_B, remove);
    Link(host, "Surface PSU Status", 0x1000, node, P_POWER_A, remove);
    if (!compact)
        Link(host, "Surface PSU Status", 0x1001, node, P_POWER_B, remove);
    Link(host, "Surface PLL Locked", 0x1000, node, P_SYNC, remove);
}

void cSurfaceSystemNode::SetEditorOffline(bool offline)
{
    ShowLiveLines(offline);
    cNonLinxSystemNode::SetEditorOffline(offline);
}

void cSurfaceSystemNode::EntrypointMessage(cKVNetMessage& message)
{
    if (!QueueUnitReport(message, mSyncStatus))
        cNetObject::EntrypointMessage(message);
}

#include "moc_UnitSystemNodes.cpp"
