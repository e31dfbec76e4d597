#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QObject>
#include <QString>

class cChannel;

// The touch screen's model of listening on the monitor bus: whether the listen switch is on,
// which point is listened to, and the frames that let the user pick one. This client keeps the
// switch and the listened source; the rack's monitor manager behind it does the listening.
// GUI thread.
class cUIListenManager : public QObject
{
    Q_OBJECT

public:
    // A point that can be listened to: 1 to 11 are points of a channel's processing, 16 to 23
    // bands of a dynamics unit. The touch screen's own numbering, which the QML screens see.
    enum eMonitorSourcePoint : int
    {
        MONITOR_OFF = 0,
        MONITOR_HPF = 1,
        MONITOR_LPF = 2,
        MONITOR_PREAMP = 3,
        MONITOR_TRIM = 4,
        MONITOR_GATE_SC_FILTER = 5,
        MONITOR_GATE = 6,
        MONITOR_INSERT_RETURN = 7,
        MONITOR_PEQ = 8,
        MONITOR_GEQ = 9,
        MONITOR_COMP_SC_FILTER = 10,
        MONITOR_COMP = 11,
        MONITOR_FX_POINT_1 = 12,
        MONITOR_FX_POINT_2 = 13,
        MONITOR_FX_POINT_3 = 14,
        MONITOR_FX_POINT_4 = 15,
        MONITOR_MBC_BAND_1 = 16,
        MONITOR_MBC_BAND_2 = 17,
        MONITOR_MBC_BAND_3 = 18,
        MONITOR_MBC_BAND_4 = 19,
        MONITOR_DYNEQ_BAND_1 = 20,
        MONITOR_DYNEQ_BAND_2 = 21,
        MONITOR_DYNEQ_BAND_3 = 22,
        MONITOR_DYNEQ_BAND_4 = 23,
    };
    Q_ENUM(eMonitorSourcePoint)

    static bool IsChannelPoint(int point) { return point >= MONITOR_HPF && point <= MONITOR_COMP; }
    static bool IsDynamicsPoint(int point) { return point >= MONITOR_MBC_BAND_1 && point <= MONITOR_DYNEQ_BAND_4; }

    explicit cUIListenManager(QObject* parent = nullptr);

    bool IsListenSwitchOn() const { return mSwitchOn; }
    eMonitorSourcePoint CurrentPoint() const { return mPoint; }
    sChannelStripKey CurrentChannel() const { return mChannel; }
    UBYTE CurrentDynamicsUnit() const { return mDynamicsUnit; }

    // The listen switch was pressed or released; off ends the hint so it shows again next time.
    void SetListenSwitch(bool on);
    // The listened source changed (MONITOR_OFF: nothing is listened to).
    void SetCurrentSource(eMonitorSourcePoint point, sChannelStripKey channel, UBYTE dynamicsUnit);
    // The user selected another channel (null: none).
    void SelectChannel(cChannel* channel);
    // Nothing is listened to any more (a touch on the listen popup).
    void Reset();
    // A screen's notification popups are ready: the listened source is told again, so that its
    // popup shows on the new screen too. Nothing while nothing is listened to.
    void NotificationPopupManagerReady();

    // Wires a widget frame to the manager (a template, so that this layer needs no widget type)
    // and gives it the current listened source and switch state.
    template <class tFrame>
    void ConnectListenHighlightWidget(tFrame* frame)
    {
        connect(this, &cUIListenManager::ListenSwitchStatusChanged, frame, &tFrame::ListenSwitchStatusChanged);
        connect(this, &cUIListenManager::ChangeChannel, frame, &tFrame::ChannelChanged);
        connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, frame,
                &tFrame::HighlightIfMatchingSourceAndChannel);
        connect(frame, &tFrame::ChannelMonitorSourcePressed, this, &cUIListenManager::ChannelMonitorSourcePointClicked);
        connect(frame, &tFrame::DynamicsMonitorSourcePressed, this, &cUIListenManager::DynamicsMonitorSourcePressed);
        connect(frame, &tFrame::Visible, this, &cUIListenManager::HighlightWidgetIsVisible);
        frame->HighlightIfMatchingSourceAndChannel(mPoint, mChannel, mDynamicsUnit);
        frame->ListenSwitchStatusChanged(mSwitchOn);
    }

    // Wires a QML frame's back end (which takes no dynamics unit) and gives it the current
    // listened source and switch state.
    template <class tBackEnd>
    void ConnectListenHighlightBackEnd(tBackEnd* backEnd)
    {
        connect(this, &cUIListenManager::ListenSwitchStatusChanged, backEnd, &tBackEnd::ListenSwitchStatusChanged);
        connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, backEnd,
                &tBackEnd::HighlightIfMatchingSourceAndChannel);
        connect(backEnd, &tBackEnd::MousePressed, this, &cUIListenManager::ChannelMonitorSourcePointClicked);
        backEnd->HighlightIfMatchingSourceAndChannel(mPoint, mChannel);
        backEnd->ListenSwitchStatusChanged(mSwitchOn);
    }

Q_SIGNALS:
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void CurrentPAFLSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel, UBYTE DynamicsUnit);
    void ChangeChannel(cChannel* Channel);
    // A hint for the touch screen's notification popup.
    void ShowNotification(QString Text);

public Q_SLOTS:
    void ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber, bool DynamicsStereo);
    void HighlightWidgetIsVisible();

private:
    bool mSwitchOn = false;
    bool mHintShown = false;
    eMonitorSourcePoint mPoint = MONITOR_OFF;
    sChannelStripKey mChannel;
    UBYTE mDynamicsUnit = 0;
};
