#include "TouchScreen/Forms/Home/internal/HomeScreenStates.h"
#include "TouchScreen/Forms/Home/NonLinxSystemNode.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Forms/Home/EditorConnectionState.h"

#include <QMetaObject>

cNonLinxSystemNode::cNonLinxSystemNode(const QString& name, const QString& subtitle, const char* netObjectName,
                                       QObject* parent)
    : cSystemNode(name, subtitle, parent)
    , cNetObject(netObjectName, kNumberOfParameters, false, false)
    , mLinkStatus(new cStatus(QStringLiteral("Velox"), QStringLiteral("A"), QStringLiteral("B"), HomeScreenStates::kNoScreenChange, this,
                              QStringLiteral("down"), QStringLiteral("active"), true))
    , mPowerStatus(new cStatus(QStringLiteral("Power"), QStringLiteral("1"), QStringLiteral("2"), HomeScreenStates::kNoScreenChange,
                               this, QStringLiteral("offline"), QStringLiteral("online"), true))
    , mInternalErrorStatus(
          new cStatus(QStringLiteral("Internal Error"), cStatus::DEVICE_ERROR, HomeScreenStates::kEventLog, this))
{
    connect(cEditorConnectionState::Instance(), &cEditorConnectionState::StateChanging, this,
            &cSystemNode::clearMessages);
}

cNonLinxSystemNode::~cNonLinxSystemNode()
{
    Unregister();
}

void cNonLinxSystemNode::AddErrorNotification(eScreenState screenState)
{
    mInternalErrorStatus->setDesiredScreenState(screenState);
    AddStatus(mInternalErrorStatus);
}

void cNonLinxSystemNode::clearError()
{
    RemoveStatus(mInternalErrorStatus);
}

void cNonLinxSystemNode::QueueFlag(cStatus* status, const char* setter, const cKVNetMessage& message)
{
    if (message.GetLength() < 1)
        return;
    const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
    QMetaObject::invokeMethod(status, setter, Qt::QueuedConnection, Q_ARG(bool, flag));
}

bool cNonLinxSystemNode::QueueUnitReport(const cKVNetMessage& message, cStatus* syncStatus) const
{
    switch (message.mMethod) {
    case P_POWER_A:
        QueueFlag(mPowerStatus, "setStatusAFromBool", message);
        return true;
    case P_POWER_B:
        QueueFlag(mPowerStatus, "setStatusBFromBool", message);
        return true;
    case P_LINK_A:
        QueueFlag(mLinkStatus, "setStatusAFromBool", message);
        return true;
    case P_LINK_B:
        QueueFlag(mLinkStatus, "setStatusBFromBool", message);
        return true;
    case P_SYNC:
        if (syncStatus == nullptr)
            return false;
        QueueFlag(syncStatus, "setStatusAFromBool", message);
        return true;
    default:
        return false;
    }
}

void cNonLinxSystemNode::ShowLiveLines(bool offline)
{
    if (offline) {
        RemoveStatus(mLinkStatus);
        RemoveStatus(mPowerStatus);
    } else {
        AddStatus(mLinkStatus);
        AddStatus(mPowerStatus);
    }
    // Either way the reports the lines hold are stale: the last live unit's, or the editor's own
    // idle hardware's while hidden. Both lines wait for the next live unit's first reports.
    for (cStatus* line : {mLinkStatus, mPowerStatus}) {
        line->setStatusA(cStatus::DEVICE_UNKNOWN_REDUNDANT);
        line->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
    }
    if (!offline)
        clearMessages();
}

#include "moc_NonLinxSystemNode.cpp"
