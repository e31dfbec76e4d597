#include "TouchScreen/Forms/Home/internal/HomeScreenStates.h"
#include "TouchScreen/Forms/Home/IOPortSystemNode.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/VeloxOptionCard.h"
#include "TouchScreen/Forms/Home/LinxSystemNode.h"

#include <QByteArray>
#include <QMetaObject>

namespace {

constexpr UBYTE kHubMode = 2;

cUIOptionCardManager* OptionCards()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIOptionCardManager() : nullptr;
}

} // namespace

cIOPortSystemNode::cIOPortSystemNode(UBYTE port, const char* netObjectName, cTouchScreenQSnakeStatusManager* manager,
                                     QObject* parent)
    : cNonLinxSystemNode(QStringLiteral("I/O Port %1").arg(port + 1), cOptionCard::GetOptionCardName(OPTION_CARD_NONE),
                         netObjectName, parent)
    , mPort(port)
    , mManager(manager)
{
    if (cUIOptionCardManager* cards = OptionCards())
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, &cIOPortSystemNode::UpdateIOPortType);
    if (mManager != nullptr)
        connect(mManager, &cTouchScreenQSnakeStatusManager::HasLinxHubsConnectedChanged, this,
                &cIOPortSystemNode::HubsChanged);
    UpdateIOPortType(mPort);
}

cIOPortSystemNode::~cIOPortSystemNode() = default;

void cIOPortSystemNode::UpdateIOPortType(UBYTE port)
{
    if (port != mPort)
        return;
    cUIOptionCardManager* cards = OptionCards();
    const eOptionCardType type = cards != nullptr ? cards->GetOptionCardType(mPort) : OPTION_CARD_NONE;
    if (type == mCardType)
        return;
    mCardType = type;
    setSubtitle(cOptionCard::GetOptionCardName(type));
    if (CarriesVeloxLink()) {
        AddStatus(GetLinkStatus());
        CreateStatusAssignments(0);
    }
    if (CarriesVeloxLink() || type == OPTION_CARD_LINX_LINK) {
        for (ULONG primary = QSNAKE_DEVICE_0; primary <= QSNAKE_DEVICE_6; primary += 2) {
            auto* node = new cLinxSystemNode(mManager, eQSnakeDevice(primary), this);
            node->AddChainedChild(new cLinxSystemNode(mManager, eQSnakeDevice(primary + 1), node));
            AddChild(node);
        }
    }
    Q_EMIT visibleChanged();
}

void cIOPortSystemNode::CreateStatusAssignments(UBYTE remove)
{
    QByteArray host;
    {
        if (mPort < kFirstSurfacePort) {
            if (const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
                host = rack->GetUnitPrefix();
        } else if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()) {
            host = surface->GetUnitPrefix();
        }
    }
    const QByteArray source = host + QByteArray("Port B Velox Status - Port ") + QByteArray::number(mPort + 1);
    const char* node = GetName();
    CreateAssignmentsUtility(source.constData(), 0x1000, node, P_LINK_A, false, remove, HomeScreenStates::kLinkSync);
    CreateAssignmentsUtility(source.constData(), 0x1001, node, P_LINK_B, false, remove, HomeScreenStates::kLinkSync);
    CreateAssignmentsUtility(source.constData(), 0x1004, node, P_HUB, false, remove, HomeScreenStates::kLinkSync);
    if (mCardType == OPTION_CARD_LUMVEL)
        CreateAssignmentsUtility(source.constData(), 0x1002, node, P_MODE, false, remove, HomeScreenStates::kLinkSync);
}

void cIOPortSystemNode::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case P_LINK_A:
        QueueFlag(GetLinkStatus(), "setStatusAFromBool", message);
        break;
    case P_LINK_B:
        QueueFlag(GetLinkStatus(), "setStatusBFromBool", message);
        break;
    case P_MODE:
        if (message.GetLength() >= 1)
            QMetaObject::invokeMethod(this, "setLumvelModeSwitch", Qt::QueuedConnection,
                                      Q_ARG(int, message.GetDataBufferUBYTE(0)));
        break;
    case P_HUB:
        if (message.GetLength() >= 1)
            QMetaObject::invokeMethod(this, "UpdateLinxHubPresence", Qt::QueuedConnection,
                                      Q_ARG(bool, message.GetDataBufferUBYTE(0) == kHubMode));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cIOPortSystemNode::setLumvelModeSwitch(int mode)
{
    switch (mode) {
    case LUMVEL_MODE_CONVERT:
        setDescription(QStringLiteral("Lumvel convert"));
        RemoveStatus(GetLinkStatus());
        break;
    case LUMVEL_MODE_LUMVEL:
        setDescription(QString());
        GetLinkStatus()->setName(QStringLiteral("Lumvel"));
        AddStatus(GetLinkStatus());
        break;
    case LUMVEL_MODE_VELOX:
        setDescription(QString());
        GetLinkStatus()->setName(QStringLiteral("Velox"));
        AddStatus(GetLinkStatus());
        break;
    default:
        break;
    }
}

void cIOPortSystemNode::UpdateLinxHubPresence(bool inHubMode)
{
    const QString card = cOptionCard::GetOptionCardName(mCardType);
    const bool hubs = inHubMode && mManager != nullptr && mManager->HasLinxHubsConnected();
    const QString subtitle = hubs ? QStringLiteral("%1 : Linx Hub").arg(card) : card;
    QMetaObject::invokeMethod(this, "setSubtitle", Qt::QueuedConnection, Q_ARG(QString, subtitle));
}

void cIOPortSystemNode::HubsChanged()
{
    // Only a Velox card model has a transmit format; any other port shows its card alone.
    cUIOptionCardManager* cards = OptionCards();
    const auto* velox = cards != nullptr ? dynamic_cast<const cVeloxOptionCard*>(cards->GetOptionCard(mPort)) : nullptr;
    UpdateLinxHubPresence(velox != nullptr && velox->GetTxFormat() != 0);
}

void cIOPortSystemNode::SetEditorOffline(bool offline)
{
    if (offline) {
        RemoveStatus(GetLinkStatus());
    } else {
        if (CarriesVeloxLink()) {
            AddStatus(GetLinkStatus());
            GetLinkStatus()->setStatusA(cStatus::DEVICE_UNKNOWN_REDUNDANT);
            GetLinkStatus()->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
        }
        clearMessages();
    }
    cSystemNode::SetEditorOffline(offline);
}

#include "moc_IOPortSystemNode.cpp"
