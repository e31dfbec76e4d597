#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QSnakeDeviceStatus.h"
#include "QRVCommon/TouchScreen/UIManagers/QSnakeUtils.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <cstdio>

namespace {

constexpr UWORD kLinxLinkRedundancy = PARAMETER_BASE + 1;
constexpr UBYTE kNumberOfLinkDevices = 8;
constexpr UBYTE kFirstHub = 8;
constexpr UBYTE kSecondHub = 9;

bool IsHub(UBYTE deviceId)
{
    return deviceId == kFirstHub || deviceId == kSecondHub;
}

} // namespace

cTouchScreenQSnakeStatusManager::cTouchScreenQSnakeStatusManager(cQSnakeStatusManagerParent* parent,
                                                                 eQSnakeLocation location, const char* name,
                                                                 QList<cSocket::eSocketLocation> socketLocations,
                                                                 cSocketManager* socketManager)
    : QObject(nullptr)
    , cQSnakeStatusManager(parent, location, name, kNumberOfManagerParameters)
    , mSocketLocations(std::move(socketLocations))
    , mSocketManager(socketManager)
{
    qRegisterMetaType<eQSnakeUnitType>("eQSnakeUnitType");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    for (UBYTE id = 0; id < kNumberOfDevices; ++id)
        mDevices[id] = new cQSnakeDeviceStatus(this, GetQSnakeDeviceFromDeviceID(id), this);
    CreateRedundancyAssignments();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cSocketProxyManager* proxies = holder->GetSocketProxyManager()) {
        VeloxConnection = UBYTE(proxies->GetVeloxConnection());
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cTouchScreenQSnakeStatusManager::TopologyChanged);
    }
    if (cUIOptionCardManager* cards = holder->GetUIOptionCardManager()) {
        mCards = cards;
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this,
                &cTouchScreenQSnakeStatusManager::PortBCardIDDiscovered);
        if (IsIOPortLocation())
            cards->SetPortExpanderStatus(QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation()), this);
    }
}

cTouchScreenQSnakeStatusManager::~cTouchScreenQSnakeStatusManager()
{
    if (!mCards.isNull() && IsIOPortLocation())
        mCards->SetPortExpanderStatus(QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation()), nullptr);
    Unregister();
}

cQSnakeDeviceStatus* cTouchScreenQSnakeStatusManager::GetDeviceStatusObject(eQSnakeDevice device) const
{
    return device < kNumberOfDevices ? mDevices[device] : nullptr;
}

bool cTouchScreenQSnakeStatusManager::IsIOPortLocation() const
{
    const eQSnakeLocation location = GetLocation();
    return location != QSNAKE_LOCATION_RACK && location != QSNAKE_LOCATION_SURFACE && location <= QSNAKE_LOCATION_SURFACE_IO_PORT_5;
}

void cTouchScreenQSnakeStatusManager::InformAllDevices()
{
    for (UBYTE id = 0; id < kNumberOfLinkDevices; ++id)
        InformSockets(id);
}

QList<cSocket*> cTouchScreenQSnakeStatusManager::GetSocketsForDevice(UBYTE deviceId, cSocket::eDirection direction) const
{
    QList<cSocket*> sockets;
    if (mSocketManager == nullptr)
        return sockets;
    for (cSocket::eSocketLocation location : mSocketLocations)
        sockets.append(mSocketManager->GetSockets(location, direction));
    const eQSnakeDevice device = GetQSnakeDeviceFromDeviceID(deviceId);
    PruneSockets(sockets, device, CouldCascade(device));
    return sockets;
}

void cTouchScreenQSnakeStatusManager::PruneSockets(QList<cSocket*>& sockets, eQSnakeDevice device, bool couldCascade)
{
    if (device >= kNumberOfLinkDevices) {
        DebugErrTrace(TRACE_HERE, "Unknown or invalid QSnake port");
        return;
    }
    const int link = int(device) / 2;
    const bool secondary = (int(device) % 2) != 0;
    int first = link * kSocketsPerLink;
    int count = couldCascade ? kSocketsPerCascadedUnit : kSocketsPerLink;
    if (secondary) {
        first += kSocketsPerCascadedUnit;
        count = couldCascade ? kSocketsPerCascadedUnit : 0;
    }
    sockets = first < sockets.size() ? sockets.mid(first, count) : QList<cSocket*>();
}

bool cTouchScreenQSnakeStatusManager::CouldCascade(eQSnakeDevice device) const
{
    const eQSnakeDevice primary = GetPrimary(device);
    if (primary >= kNumberOfDevices)
        return false;
    const sQSnakeDeviceStatus status = GetDeviceStatus(UBYTE(primary));
    return status.mPresent && GetQSnakeUnitTypeFromBoardId(status.mBoardId) != QSNAKE_UNIT_FOUR_SLOTS;
}

eQSnakeDevice cTouchScreenQSnakeStatusManager::GetPrimary(eQSnakeDevice device)
{
    if (device < kNumberOfLinkDevices)
        return eQSnakeDevice(device & ~1u);
    if (device == kFirstHub || device == kSecondHub)
        return device;
    return QSNAKE_DEVICE_UNKNOWN;
}

bool cTouchScreenQSnakeStatusManager::HasLinxHubsConnected() const
{
    return GetDeviceStatus(kFirstHub).mPresent || GetDeviceStatus(kSecondHub).mPresent;
}

bool cTouchScreenQSnakeStatusManager::IsLinxLinkCard() const
{
    if (!IsIOPortLocation())
        return false;
    const cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
    return cards != nullptr
           && cards->GetOptionCardType(QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation())) == OPTION_CARD_LINX_LINK;
}

void cTouchScreenQSnakeStatusManager::CreateRedundancyAssignments()
{
    if (!IsLinxLinkCard())
        return;
    const UBYTE port = QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation());
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%sPort B Plus Linx Link Option Card, %02d", UnitPrefixForIOPort(port),
                  int(port) + 1);
    // The mode is the card's.
    FollowLinkedSources(kRedundantMode);
    CreateAssignmentsUtility(path, kLinxLinkRedundancy, GetName(), kRedundantMode, false, 0, 1);
}

void cTouchScreenQSnakeStatusManager::PortBCardIDDiscovered(UBYTE Port)
{
    if (!IsIOPortLocation())
        return;
    if (QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation()) == Port)
        CreateRedundancyAssignments();
}

void cTouchScreenQSnakeStatusManager::TopologyChanged(eVeloxConnection NewVeloxConnection)
{
    VeloxConnection = UBYTE(NewVeloxConnection);
}

void cTouchScreenQSnakeStatusManager::InformRedundancyModeChanged(eQSnakeDevice device)
{
    if (device < kNumberOfDevices)
        Q_EMIT mDevices[device]->RedundantModeChanged(mRedundantMode);
}

void cTouchScreenQSnakeStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod != kRedundantMode) {
        cQSnakeStatusManager::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const bool redundant = message.GetDataBufferUBYTE(0) != 0;
    if (redundant == mRedundantMode)
        return;
    mRedundantMode = redundant;
    for (UBYTE id = 0; id < kNumberOfLinkDevices; ++id)
        InformRedundancyModeChanged(eQSnakeDevice(id));
}

void cTouchScreenQSnakeStatusManager::InformSockets(UBYTE DeviceID)
{
    if (DeviceID >= kNumberOfDevices) {
        DebugErrTrace(TRACE_HERE, "Unknown or invalid QSnake port");
        return;
    }
    sQSnakeDeviceStatus status;
    {
        // The records change on the syscall thread.
        cMessagesPollLocker locker;
        status = GetDeviceStatus(DeviceID);
    }
    for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output}) {
        const QList<cSocket*> sockets = GetSocketsForDevice(DeviceID, direction);
        for (int index = 0; index < sockets.size(); ++index) {
            const int slot = index / kSocketsPerSlot;
            const int card = slot < kNumberOfSlots ? status.mCardTypes[slot] : 0;
            sockets[index]->QSnakeDeviceChanged(status.mPresent, card);
        }
    }
}

void cTouchScreenQSnakeStatusManager::InformPortOfHubChange() const
{
    cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
    if (cards != nullptr && !mSocketLocations.isEmpty())
        Q_EMIT cards->NotifyVeloxOptionCardTxFormatChanged(cSocket::LocationToIOPort(mSocketLocations.front()));
}

void cTouchScreenQSnakeStatusManager::DeviceChanged(UBYTE deviceId, bool presenceChanged)
{
    if (IsHub(deviceId)) {
        InformPortOfHubChange();
        if (presenceChanged)
            Q_EMIT HasLinxHubsConnectedChanged();
        return;
    }
    QMetaObject::invokeMethod(this, [this, deviceId] { InformSockets(deviceId); }, Qt::QueuedConnection);
}

void cTouchScreenQSnakeStatusManager::InformPresentChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->PresentChanged(GetDeviceStatus(deviceId).mPresent);
    DeviceChanged(deviceId, true);
}

void cTouchScreenQSnakeStatusManager::InformBoardIdChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->BoardIdChanged(GetQSnakeUnitType(deviceId));
    DeviceChanged(deviceId, false);
}

void cTouchScreenQSnakeStatusManager::InformIOCardsChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->IOCardsChanged(mDevices[deviceId]->GetIOCardTypes());
    DeviceChanged(deviceId, false);
}

void cTouchScreenQSnakeStatusManager::InformUpdateStateChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->UpdateStateChanged(GetDeviceStatus(deviceId).mUpdateState);
}

void cTouchScreenQSnakeStatusManager::InformLockedChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->LockedChanged(GetDeviceStatus(deviceId).mLocked);
}

void cTouchScreenQSnakeStatusManager::InformPSU1GoodChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->PSU1GoodChanged(GetDeviceStatus(deviceId).mPSU1Good);
}

void cTouchScreenQSnakeStatusManager::InformPSU2GoodChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->PSU2GoodChanged(GetDeviceStatus(deviceId).mPSU2Good);
}

void cTouchScreenQSnakeStatusManager::InformLinkAChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->LinkAChanged(GetDeviceStatus(deviceId).mLinkA);
}

void cTouchScreenQSnakeStatusManager::InformLinkBChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->LinkBChanged(GetDeviceStatus(deviceId).mLinkB);
}

void cTouchScreenQSnakeStatusManager::InformThruModeChanged(UBYTE deviceId)
{
    Q_EMIT mDevices[deviceId]->ThruModeChanged(GetDeviceStatus(deviceId).mThruMode);
}

#include "moc_TouchScreenQSnakeStatusManager.cpp"
