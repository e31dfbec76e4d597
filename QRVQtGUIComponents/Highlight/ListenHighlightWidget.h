#pragma once

#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"

class cChannel;

// The orange "Listen" frame over a control of a widget form while the listen switch is on: one
// point of the selected (or a locked) channel's processing, or one band of a dynamics unit.
// Touching it makes that point the listened source; while it is listened to the frame turns
// faint with a thicker border and no caption, and lets touches through to the control below.
// Forms register each frame with `cUIListenManager::ConnectListenHighlightWidget`.
class cListenHighlightWidget : public cHighlightWidget
{
    Q_OBJECT

public:
    using eMonitorSourcePoint = cUIListenManager::eMonitorSourcePoint;

    static const QColor kListenColour;

    cListenHighlightWidget(QWidget* parent, eMonitorSourcePoint sourcePoint, QString text);

    void SetMonitorSourcePoint(eMonitorSourcePoint sourcePoint) { mSourcePoint = sourcePoint; }
    eMonitorSourcePoint SourcePoint() const { return mSourcePoint; }
    void SetDynamicsUnit(unsigned char unit, bool stereo);

    // Whether the current user may listen to that point of the channel; points the touch screen
    // cannot listen to are traced and refused.
    static bool UserHasPermissionsForSourcePoint(const cChannel* channel, eMonitorSourcePoint point);
    bool SourcePointValidOnSelectedChannel(const cChannel* channel) const;

    void Highlight(bool highlight) override;
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

Q_SIGNALS:
    void ChannelMonitorSourcePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnit, bool Stereo);
    void Visible();

public Q_SLOTS:
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel,
                                             UBYTE DynamicsUnit);
    void ChannelChanged(cChannel* Channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool Allowed(const cChannel* channel) const;
    // Reports the touch; false when the frame has nothing to report, which ends the handling.
    bool ReportTouch();

    eMonitorSourcePoint mSourcePoint;
    bool mSwitchOn = false;
    sChannelStripKey mLastListenedKey;
    eMonitorSourcePoint mLastListenedPoint = cUIListenManager::MONITOR_OFF;
    UBYTE mDynamicsUnit = 0;
    bool mDynamicsStereo = false;
};
