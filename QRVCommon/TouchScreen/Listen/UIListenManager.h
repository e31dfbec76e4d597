#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>

class cChannel;

// "TouchScreen Listen Manager": listening on the PAFL bus to a point of a channel's processing
// or a band of a dynamics unit by touching it. While the surface's listen switch is on, every
// control that stands for such a point carries a listen frame; a touch sets the rack's active
// monitor source of the PAFL bus the surface uses, and the listened source is shown in a popup
// and marked on the frames. The rack's source reaches this object through its own queue, as a
// touch here does, so both take the same road.
//
// Threads: messages (also this object's own) on the syscall thread, which emits the signals;
// touches on the GUI thread only build and queue messages. The state is guarded by one mutex,
// released before any signal.
class cUIListenManager : public QObject, public cNetObject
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

    // The rack's kinds of channel in an active monitor source.
    enum eAudioChannelType : UBYTE
    {
        AUDIO_CHANNEL_INPUT = 0,
        AUDIO_CHANNEL_FX_RETURN = 1,
        AUDIO_CHANNEL_MIX = 2,
        AUDIO_CHANNEL_WEDGE_OR_IEM = 3,
        AUDIO_CHANNEL_NONE = 4,
    };

    static constexpr const char* kObjectName = "TouchScreen Listen Manager";
    static constexpr UWORD P_MONITOR_SOURCE_BUS_0 = 0x1000;
    static constexpr UWORD P_MONITOR_SOURCE_BUS_1 = 0x1001;
    static constexpr UWORD P_LISTEN_SWITCH = 0x1002;
    static constexpr UWORD P_LISTEN_CANCEL = 0x1003;
    static constexpr UWORD P_PAFL_NUMBER = 0x1004;
    static constexpr UBYTE kNumberOfPAFLBuses = 2;

    // Links to the surface the surface discovery found and the rack the rack discovery found
    // (those in this process before that).
    explicit cUIListenManager(const char* name = kObjectName);
    // Has the UI manager holder make this client in its start-up row and hand it in.
    static void InstallInUIManagerHolder();
    ~cUIListenManager() override;

    static QString GetMonitorSourcePointName(eMonitorSourcePoint point);
    static eAudioChannelType GetAudioChannelType(sChannelStripKey key);

    bool IsListenSwitchOn() const;
    UBYTE GetPAFLNumber() const;
    eMonitorSourcePoint CurrentPoint() const;
    sChannelStripKey CurrentChannel() const;
    UBYTE CurrentDynamicsUnit() const;

    // The surface's listen switch changed; an on is ignored while the surface has no PAFL bus.
    void ListenSwitchStateChanged(bool on);
    void SetListenSwitch(bool on) { ListenSwitchStateChanged(on); }
    // The source of the bus in use, as the rack reports it (MONITOR_OFF: nothing is listened to).
    void SetCurrentSource(eMonitorSourcePoint point, sChannelStripKey channel, UBYTE dynamicsUnit);
    // The user selected another channel (null: none).
    void SelectChannel(cChannel* channel) { ChannelChanged(channel); }
    // Turns the surface's listen switch off and listens to nothing (a touch on the listen popup).
    void Reset();
    void SendToListenSwitch(bool on);
    // Queues the source as this object's own message; nothing without a PAFL bus, and an FX
    // point is refused with a trace.
    void SendActiveMonitorSource(eMonitorSourcePoint point, eAudioChannelType type, UBYTE number, bool stereo);
    // The message steps, also callable alone. A source short for its point or of an unknown
    // channel type is refused (false) with a trace.
    void StorePAFLNumber(const cKVNetMessage& message);
    bool MonitorSourceInfoFromMessage(const cKVNetMessage& message, UBYTE bus);

    void EntrypointMessage(cKVNetMessage& message) override;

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
        frame->HighlightIfMatchingSourceAndChannel(CurrentPoint(), CurrentChannel(), CurrentDynamicsUnit());
        frame->ListenSwitchStatusChanged(IsListenSwitchOn());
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
        backEnd->HighlightIfMatchingSourceAndChannel(CurrentPoint(), CurrentChannel());
        backEnd->ListenSwitchStatusChanged(IsListenSwitchOn());
    }

Q_SIGNALS:
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void CurrentPAFLSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel, UBYTE DynamicsUnit);
    void ChangeChannel(cChannel* Channel);

public Q_SLOTS:
    // Redraws the popup and the frames from the bus in use (the listened FX unit runs it again
    // when it changes its program).
    void HighlightSourcePoint();
    void ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber, bool DynamicsStereo);
    void ChannelChanged(cChannel* Channel);
    // A screen's notification popups are ready: the listened source's popup is shown again.
    void NotificationPopupManagerReady();
    void HighlightWidgetIsVisible();

private:
    // The rack's active monitor source of one PAFL bus.
    struct sBusSource
    {
        eMonitorSourcePoint mPoint = MONITOR_OFF;
        eAudioChannelType mType = AUDIO_CHANNEL_NONE;
        UBYTE mFirst = 0;
        UBYTE mSecond = 0;
        UBYTE mFXUnit = 0;
        sChannelStripKey mKey;
    };

    void CreateStaticAssignments();
    // The bus in use, or none (false) with a PAFL number above 1.
    bool BusInUse(sBusSource& source) const;
    static sChannelStripKey KeyOf(eAudioChannelType type, UBYTE number);
    QString SourceText(const sBusSource& source);
    void ShowSourcePopup(const QString& text);

    mutable std::mutex mStateMutex;
    std::array<sBusSource, kNumberOfPAFLBuses> mBuses;
    UBYTE mPAFLNumber = 0;
    bool mSwitchOn = false;
    bool mPromptShown = false;
    QString mSourceText;
    // The FX unit whose program names the listened FX point; guarded by the state mutex.
    QMetaObject::Connection mWatchedFXUnit;
};
