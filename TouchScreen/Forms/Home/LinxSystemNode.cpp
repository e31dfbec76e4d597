#include "TouchScreen/Forms/Home/internal/HomeScreenStates.h"
#include "TouchScreen/Forms/Home/LinxSystemNode.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/QSnakeDeviceStatus.h"
#include "QRVCommon/TouchScreen/UIManagers/QSnakeUtils.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"

#include <QStringList>

cLinxSystemNode::cLinxSystemNode(cTouchScreenQSnakeStatusManager* manager, eQSnakeDevice device, QObject* parent)
    : cSystemNode(QString(), QString(), parent)
    , mManager(manager)
    , mDevice(device)
    , mLinkStatus(new cStatus(QStringLiteral("Link"), QStringLiteral("A"), QStringLiteral("B"), HomeScreenStates::kNoScreenChange, this,
                              QStringLiteral("down"), QStringLiteral("active"), true))
    , mPowerStatus(new cStatus(QStringLiteral("Power"), QStringLiteral("1"), QStringLiteral("2"), HomeScreenStates::kNoScreenChange,
                               this, QStringLiteral("offline"), QStringLiteral("online"), true))
    , mSyncStatus(new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, HomeScreenStates::kNoScreenChange, this,
                              QStringLiteral("lost"), QStringLiteral("recovered"), false))
    , mUpdatingStatus(new cStatus(QStringLiteral("Updating...  "), HomeScreenStates::kNoScreenChange, this, QString(), QString(), false))
    , mDeviceStatus(new cStatus(QStringLiteral("Device"), HomeScreenStates::kNoScreenChange, this, QStringLiteral("disconnected"),
                                QStringLiteral("reconnected"), true))
    , mFirmwareUpdatedStatus(
          new cStatus(QStringLiteral("Firmware Updated"), cStatus::DEVICE_OK, HomeScreenStates::kNoScreenChange, this))
    , mFirmwareUpdateFailedStatus(
          new cStatus(QStringLiteral("Firmware update failed"), cStatus::DEVICE_ERROR, HomeScreenStates::kNoScreenChange, this))
{
    setExistance(DoesntExist);
    connect(this, &cSystemNode::existanceChanged, this, &cSystemNode::visibleChanged);
    connect(this, &cSystemNode::existanceChanged, this, &cSystemNode::combinedStatusChanged);
    mReconnectTimer.setSingleShot(true);
    mReconnectTimer.setInterval(kReconnectAfterUpdateMs);
    connect(&mReconnectTimer, &QTimer::timeout, this, &cLinxSystemNode::DidntReconnectAfterUpdate);

    cQSnakeDeviceStatus* status = mManager != nullptr ? mManager->GetDeviceStatusObject(device) : nullptr;
    if (status == nullptr) {
        DebugErrTrace(TRACE_HERE, "No expander status for device %u", unsigned(device));
        return;
    }
    setName(UnitTypeName());
    setSubtitle(QSnakeUtils::GetQSnakeDeviceString(mManager->GetLocation(), device));
    // The device's signals come from the message thread: they arrive queued.
    connect(status, &cQSnakeDeviceStatus::PresentChanged, this, &cLinxSystemNode::PresentChanged);
    connect(status, &cQSnakeDeviceStatus::BoardIdChanged, this, &cLinxSystemNode::BoardIdChanged);
    connect(status, &cQSnakeDeviceStatus::UpdateStateChanged, this, &cLinxSystemNode::UpdateStateChanged);
    connect(status, &cQSnakeDeviceStatus::LockedChanged, mSyncStatus, &cStatus::setStatusAFromBool);
    connect(status, &cQSnakeDeviceStatus::PSU1GoodChanged, mPowerStatus, &cStatus::setStatusAFromBool);
    connect(status, &cQSnakeDeviceStatus::PSU2GoodChanged, mPowerStatus, &cStatus::setStatusBFromBool);
    connect(status, &cQSnakeDeviceStatus::LinkAChanged, mLinkStatus, &cStatus::setStatusAFromBool);
    connect(status, &cQSnakeDeviceStatus::LinkBChanged, mLinkStatus, &cStatus::setStatusBFromBool);
    connect(status, &cQSnakeDeviceStatus::IOCardsChanged, this, &cLinxSystemNode::IOCardsChanged);
    connect(status, &cQSnakeDeviceStatus::ThruModeChanged, this, &cLinxSystemNode::ThruModeChanged);

    UpdateStatuses();
    const cQSnakeStatusManager::sQSnakeDeviceStatus current = CurrentDevice();
    mSyncStatus->setStatusAFromBool(current.mLocked);
    mPowerStatus->setStatusAFromBool(current.mPSU1Good);
    mPowerStatus->setStatusBFromBool(current.mPSU2Good);
    mLinkStatus->setStatusAFromBool(current.mLinkA);
    mLinkStatus->setStatusBFromBool(current.mLinkB);
    UpdateDescription();
    PresentChanged(current.mPresent);
}

cLinxSystemNode::~cLinxSystemNode() = default;

cQSnakeStatusManager::sQSnakeDeviceStatus cLinxSystemNode::CurrentDevice() const
{
    return mManager != nullptr ? mManager->GetDeviceStatus(UBYTE(mDevice))
                               : cQSnakeStatusManager::sQSnakeDeviceStatus();
}

QString cLinxSystemNode::UnitTypeName() const
{
    return QSnakeUtils::GetLinxUnitTypeString(mManager->GetQSnakeUnitType(UBYTE(mDevice)));
}

void cLinxSystemNode::PresentChanged(bool present)
{
    switch (existance()) {
    case DoesntExist:
        if (present) {
            DebugTrace(TRACE_HERE, "DoesntExist -> Exists");
            mDeviceStatus->setStatusAFromBool(true);
            ResetStatuses();
            setExistance(Exists);
        }
        break;
    case Exists:
        if (present) {
            if (mReconnectTimer.isActive()) {
                DebugTrace(TRACE_HERE, "Stopping timer");
                mReconnectTimer.stop();
            }
        } else if (mUpdating) {
            DebugTrace(TRACE_HERE, "Starting timer");
            mReconnectTimer.start();
        } else {
            DebugTrace(TRACE_HERE, "Exists -> Existed");
            mDeviceStatus->setStatusAFromBool(false);
            setExistance(Existed);
        }
        break;
    case Existed:
        if (present) {
            DebugTrace(TRACE_HERE, "Existed -> Exists");
            ResetStatuses();
            mDeviceStatus->setStatusAFromBool(true);
            setExistance(Exists);
        }
        break;
    }
    UpdateStatuses();
}

void cLinxSystemNode::BoardIdChanged(eQSnakeUnitType type)
{
    Q_UNUSED(type);
    UpdateStatuses();
}

void cLinxSystemNode::UpdateStateChanged(eUpdateState state)
{
    DebugTrace(TRACE_HERE, "cLinxSystemNode::UpdateStateChanged(%d)", int(state));
    switch (state) {
    case FIRMWARE_UPDATE_NONE:
        DebugTrace(TRACE_HERE, "FIRMWARE_UPDATE_NONE");
        RemoveStatus(mUpdatingStatus);
        mUpdating = false;
        break;
    case FIRMWARE_UPDATE_STARTED:
    case FIRMWARE_UPDATE_STARTED_AGAIN:
        DebugTrace(TRACE_HERE, "FIRMWARE_UPDATE_STARTED");
        mUpdatingStatus->setStatusA(cStatus::DEVICE_UPDATING);
        AddStatus(mUpdatingStatus);
        mUpdating = true;
        break;
    case FIRMWARE_UPDATE_COMPLETE:
        DebugTrace(TRACE_HERE, "FIRMWARE_UPDATE_COMPLETE");
        AddMessage(mFirmwareUpdatedStatus);
        mUpdating = false;
        break;
    case FIRMWARE_UPDATE_FAILED:
        DebugTrace(TRACE_HERE, "FIRMWARE_UPDATE_FAILED");
        AddMessage(mFirmwareUpdateFailedStatus);
        mUpdating = false;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown firmware update state %d", int(state));
        break;
    }
    UpdateStatuses();
}

void cLinxSystemNode::IOCardsChanged(QList<UBYTE> cards)
{
    Q_UNUSED(cards);
    UpdateDescription();
}

void cLinxSystemNode::ThruModeChanged(bool thruMode)
{
    Q_UNUSED(thruMode);
    UpdateDescription();
}

void cLinxSystemNode::UpdateStatuses()
{
    if (mUpdating) {
        RemoveStatus(mLinkStatus);
        RemoveStatus(mPowerStatus);
        RemoveStatus(mSyncStatus);
    } else if (mManager != nullptr) {
        const cQSnakeStatusManager::sQSnakeDeviceStatus current = CurrentDevice();
        setName(current.mPresent ? UnitTypeName() : QStringLiteral("Disconnected"));
        AddStatus(mLinkStatus);
        // Only the modular model reports two power supplies; its power line comes before the lock.
        if (mManager->GetQSnakeUnitType(UBYTE(mDevice)) != QSNAKE_UNIT_FOUR_SLOTS) {
            RemoveStatus(mPowerStatus);
        } else {
            AddStatus(mPowerStatus);
            RemoveStatus(mSyncStatus);
        }
        AddStatus(mSyncStatus);
    }
    // A cascaded device reports its one link towards its primary.
    mLinkStatus->setHasRedundant(chainedParent() == nullptr);
}

void cLinxSystemNode::ResetStatuses()
{
    for (cStatus* status : {mLinkStatus, mPowerStatus}) {
        if (status->statusA() >= cStatus::DEVICE_INFORMATION)
            status->setStatusA(cStatus::DEVICE_UNKNOWN_REDUNDANT);
        if (status->statusB() >= cStatus::DEVICE_INFORMATION)
            status->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
    }
    if (mSyncStatus->statusA() >= cStatus::DEVICE_INFORMATION)
        mSyncStatus->setStatusA(cStatus::DEVICE_YET_TO_SYNC);
    clearMessages();
}

void cLinxSystemNode::UpdateDescription()
{
    if (mManager == nullptr)
        return;
    const eQSnakeUnitType type = mManager->GetQSnakeUnitType(UBYTE(mDevice));
    const bool fixedModel = type == QSNAKE_UNIT_TWO_SLOTS || type == QSNAKE_UNIT_TWO_SLOTS_COMPACT;
    const int slots = fixedModel ? 2 : 4;
    QString mode;
    if (fixedModel)
        mode = CurrentDevice().mThruMode ? QStringLiteral("\nMode: Cascade") : QStringLiteral("\nMode: Redundant");
    cQSnakeDeviceStatus* status = mManager->GetDeviceStatusObject(mDevice);
    const QList<UBYTE> cards = status != nullptr ? status->GetIOCardTypes() : QList<UBYTE>();
    QStringList lines;
    for (int slot = 1; slot <= slots; ++slot)
        lines << QStringLiteral("Slot %1: %2").arg(slot).arg(QSnakeUtils::GetQSnakeCardDescription(cards.value(slot - 1)));
    lines << mode;
    setDescription(lines.join(QLatin1Char('\n')));
}

void cLinxSystemNode::dismissDisconnectedNode()
{
    cSystemNode* node = this;
    while (node->existance() == Existed) {
        node->clearMessages();
        node->setExistance(DoesntExist);
        if (cLinxSystemNode* chained = node->chainedChild()) {
            node = chained;
            continue;
        }
        // The cascade link to the dropped secondary is no longer reported.
        if (cLinxSystemNode* parent = node->chainedParent())
            parent->GetLinkStatus()->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
        break;
    }
}

void cLinxSystemNode::DidntReconnectAfterUpdate()
{
    UpdateStateChanged(FIRMWARE_UPDATE_NONE);
    const bool present = CurrentDevice().mPresent;
    PresentChanged(present);
    if (!present)
        dismissDisconnectedNode();
}

#include "moc_LinxSystemNode.cpp"
