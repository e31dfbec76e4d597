#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"

#include "KVNet/Core/DebugTrace.h"

cUIListenManager::cUIListenManager(QObject* parent)
    : QObject(parent)
{
}

void cUIListenManager::SetListenSwitch(bool on)
{
    if (on == mSwitchOn)
        return;
    mSwitchOn = on;
    if (!on)
        mHintShown = false;
    Q_EMIT ListenSwitchStatusChanged(on);
}

void cUIListenManager::SetCurrentSource(eMonitorSourcePoint point, sChannelStripKey channel, UBYTE dynamicsUnit)
{
    if (point < MONITOR_OFF || point > MONITOR_DYNEQ_BAND_4) {
        DebugErrTrace(TRACE_HERE, "Unkown eMonitorSourcePoint type: %d", static_cast<int>(point));
        point = MONITOR_OFF;
    }
    mPoint = point;
    mChannel = channel;
    mDynamicsUnit = dynamicsUnit;
    Q_EMIT CurrentPAFLSourceAndChannel(mPoint, mChannel, mDynamicsUnit);
}

void cUIListenManager::SelectChannel(cChannel* channel)
{
    Q_EMIT ChangeChannel(channel);
}

void cUIListenManager::ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel)
{
    if (!mSwitchOn)
        return;
    if (!IsChannelPoint(SourcePoint)) {
        DebugErrTrace(TRACE_HERE, "Unkown eMonitorSourcePoint type: %d", static_cast<int>(SourcePoint));
        return;
    }
    SetCurrentSource(SourcePoint, Channel, 0);
}

void cUIListenManager::DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber, bool)
{
    if (!mSwitchOn)
        return;
    if (!IsDynamicsPoint(SourcePoint)) {
        DebugErrTrace(TRACE_HERE, "Unkown eMonitorSourcePoint type: %d", static_cast<int>(SourcePoint));
        return;
    }
    SetCurrentSource(SourcePoint, sChannelStripKey(), DynamicsUnitNumber);
}

void cUIListenManager::HighlightWidgetIsVisible()
{
    if (!mSwitchOn || mHintShown)
        return;
    mHintShown = true;
    Q_EMIT ShowNotification(QStringLiteral("Touch highlighted area to listen..."));
}

void cUIListenManager::Reset()
{
    SetCurrentSource(MONITOR_OFF, sChannelStripKey(), 0);
}

void cUIListenManager::NotificationPopupManagerReady()
{
    if (mPoint != MONITOR_OFF)
        Q_EMIT CurrentPAFLSourceAndChannel(mPoint, mChannel, mDynamicsUnit);
}
