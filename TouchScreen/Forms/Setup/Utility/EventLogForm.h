#pragma once

#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/HistoryFormOptions.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class cAbstractListItem;
class cEventLogAggregator;
class cEventLogListItem;
class cEventLogPacking;
class cFormContextMenu;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSortedListboxWidget;
class cSwitchWidget;
class cProgressBar;
struct Ui_cEventLogForm;

constexpr eEventFormType EVENT_FORM_TYPE_HISTORY = EVENT_FORM_HISTORY;
constexpr eEventFormType EVENT_FORM_TYPE_EVENT_LOGS = EVENT_FORM_EVENT_LOGS;

// The events every unit of the system has logged, newest first, in one of two views: the history
// (history entries, notifications, errors as "Internal Error" and explicit errors), which this
// screen can clear for itself, and the detailed event logs (every event), which can be deleted on
// every unit. Events arrive queued from the form's own aggregator, one by one or in batches that
// are held until their end. The view shown keeps at most 100 rows per source. The form also copies
// all logs with a system report to the USB drive. GUI thread only.
class cEventLogForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kSourceCount = 6;
    static constexpr int kMaximumRowsPerSource = 100;
    // How long the copy may take before the form stops waiting for the aggregator.
    static constexpr int kCopyTimeoutMs = 30000;

    cEventLogForm(const cControlData& controlData, QWidget* parent);
    ~cEventLogForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    eEventFormType GetFormType() const { return mFormType; }
    // The view's type and title together, for callers that name the view; the title is the
    // view's own and not stored.
    void ChangeFormType(eEventFormType type, const QString&) { ChangeFormType(type); }
    // The sources CentreOnMostRecentError was asked for, oldest first.
    const QList<eEventLogSources>& CentredSources() const { return mCentredSources; }

    // What the form is made of, for its page and its tests.
    cSortedListboxWidget* GetListbox() const;
    cSwitchWidget* GetCopyButton() const;
    cSwitchWidget* GetClearButton() const;
    cEventLogAggregator* GetAggregator() const { return mAggregator.get(); }
    // "Event Log Form" with the touch screen's prefix; a second form alive at once adds " 2".
    const QString& AggregatorName() const { return mAggregatorName; }
    cFormContextMenu* GetSetupMenu() const;
    cHistoryFormOptions* GetOptions() const { return mOptions; }
    cListboxControlDriverWrapper* GetListDriver() const;
    // The popup on display, null when none.
    cPopupMessage* DisplayedPopup() const;
    // The rows of a source's list of the current view, in list order; empty for other sources.
    QList<cEventLogListItem*> RowsOfView(eEventLogSources source) const;
    // The drive watcher the form follows in place of the application's; null follows none.
    void SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager);
    void SetCopyTimeout(int milliseconds) { mCopyTimer.setInterval(milliseconds); }
    // What packs a copy's archive onto the drive: EventLogExport::PackToDrive unless a test holds
    // it. Called on the packing worker.
    using tPacker = std::function<EventLogExport::ePackResult(
        const QString& exportFolder, const QString& archive, const cUSBHotPlugFileManager::sDriveIdentity& drive,
        cArchiveProgressListener* listener)>;
    void SetPacker(tPacker packer) { mPacker = std::move(packer); }

    // The text of a Korvo's boot status in the report, given by the screens that name them.
    using tHardwareStateText = std::function<QString(int bootStatus)>;
    static void SetHardwareStateText(tHardwareStateText text);

    // Writes the system information report into the export folder.
    void DumpSystemInfo();

public Q_SLOTS:
    void USBHotplugChanged(bool USBPresent);
    void ClearLogsButtonPressed();
    void CopyLogsToUSBPressed();
    void LogsFinishedCopyingToUSB(bool ReceivedRemoteLogs);
    void ClearLogs(eEventLogSources Source);
    void CentreOnMostRecentError(eEventLogSources Source);
    void ChangeFormType(eEventFormType FormType);
    void EventSlot(sTraceEvent Event, eEventLogSources Source, QString Prefix);
    void RecentEventsSlot(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                          QString Prefix);
    void HistoricEventsSlot(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                            QString Prefix);

Q_SIGNALS:
    void FormTypeChanged(eEventFormType FormType);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private Q_SLOTS:
    void CopyTimedOut();

private:
    enum ePopup : int {
        POPUP_CLEAR,
        POPUP_DELETE,
        POPUP_COPYING,
        POPUP_KORVO_LOGS_MISSING,
        POPUP_WRITE_FAILED,
        POPUP_NO_SPACE,
        POPUP_CLEAR_TIME_NOT_SAVED,
        POPUP_COUNT
    };
    using tRows = QList<cEventLogListItem*>;
    using tTable = std::array<tRows, kSourceCount>;

    void InitialiseNodeEventLists();
    void CreateSetupMenuPopup();
    void CreatePopupMessages();
    // The view's list of the source; null for a view or source the form has no list for.
    tRows* ViewList(int source);
    void PruneList(eEventLogSources source, bool sort);
    void SyncToMainList(eEventLogSources source);
    void SyncRecentHistoryComplete(eEventLogSources source);
    void SyncHistoryComplete(eEventLogSources source);
    // False, traced, when the stamp could not be written.
    bool ClearLogsTimeStamp();
    // The time of the last clear; the start of 1970 without a readable one.
    QDateTime ReadClearTime() const;
    static bool CompareLessThan(cAbstractListItem* a, cAbstractListItem* b);
    static void DeleteEventLogEnteries(tTable& table);
    static cEventLogListItem* HistoryRow(const sTraceEvent& event, const QString& prefix);
    static bool IsKnownSource(int source);
    // The surface this screen belongs to passed its firmware check (and, when asked, started
    // without a hardware failure).
    static bool IsHealthySurfaceFound(bool withBootStatus);
    void ShowPopup(ePopup popup);
    // Ends a copy that cannot finish: the copying popup gives way to the failure popup.
    void AbandonCopy();
    // Back on the GUI thread once the worker packed the logs: takes its result.
    void PackingEnded();
    void LogsPacked(int result, bool receivedRemoteLogs);
    // On the GUI thread: the latest progress the packing worker left, to the bar.
    void ShowPackingProgress();

    eEventFormType mFormType = EVENT_FORM_TYPE_HISTORY;
    std::unique_ptr<Ui_cEventLogForm> mUi;
    QString mAggregatorName;
    std::unique_ptr<cEventLogAggregator> mAggregator;
    QPointer<cListboxControlDriverWrapper> mListDriver;
    QPointer<cUSBHotPlugFileManager> mUSBManager;
    QPointer<cFormContextMenu> mSetupMenu;
    QPointer<cHistoryFormOptions> mOptions;
    QPointer<cPopupMessage> mPopups[POPUP_COUNT];
    QTimer mCopyTimer;
    bool mCopyUnderWay = false;
    // The drive told present when the copy was asked for.
    cUSBHotPlugFileManager::sDriveIdentity mCopyDrive;
    // The job packing the last copy's archive, until its end is taken; let go, not waited for,
    // when the form goes first.
    std::shared_ptr<cEventLogPacking> mPacking;
    bool mPackingReceivedRemoteLogs = false;
    tPacker mPacker = EventLogExport::PackToDrive;

    // An event the server sends live may also be in the recent list it sends as the link is
    // made: the events that arrived live before a source's recent list ended, each to take the
    // place of one copy in that list.
    struct sLiveEventKey
    {
        qint64 mTime;
        int mLevel;
        int mValue;
        QByteArray mText;
        bool operator==(const sLiveEventKey& other) const;
    };
    using tEventKeys = QList<sLiveEventKey>;
    static sLiveEventKey LiveEventKey(const sTraceEvent& event);
    // The event's key kept among the newest kMaximumRowsPerSource; and true, with the key taken,
    // when the event is among them (the copy that came the other road).
    static void RememberEvent(tEventKeys& keys, const sTraceEvent& event);
    static bool TakeEvent(tEventKeys& keys, const sTraceEvent& event);
    std::array<tEventKeys, kSourceCount> mLiveBeforeRecent;
    std::array<bool, kSourceCount> mRecentEnded = {};
    // The recent list's events, newest kept: one whose live copy comes only after the list (its
    // signal and the list take different roads) is listed once.
    std::array<tEventKeys, kSourceCount> mListedByRecent;

    tTable mHistoryList;
    tTable mHistoryRecentPending;
    tTable mHistoryHistoricPending;
    tTable mEventLogList;
    tTable mEventLogRecentPending;
    tTable mEventLogHistoricPending;

    QList<eEventLogSources> mCentredSources;
};
