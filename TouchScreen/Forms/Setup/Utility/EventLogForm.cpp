#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"

#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Setup/Memory/MemoryFormCommon.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogPacking.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSet>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <algorithm>

namespace {

constexpr eUserPermissions kUtilityPermission = eUserPermissions(5);

// The rows' looks: the list box's own for selected rows, others for normal and inactive rows, and
// the list box's font in red for the active row.
const QColor kActiveRowColour(255, 0, 0);
constexpr int kNormalRowStyle = 3;
constexpr int kSelectedRowStyle = 4;
constexpr int kInactiveRowStyle = 5;

// "Copy Logs To USB Key" needs a little more than 180 pixels even in the small label font.
constexpr int kButtonWidth = 200;

enum eButtonSet { BUTTONS_NONE, BUTTONS_OK, BUTTONS_YES_NO };

// The aggregator names of the event log forms alive: the Utility page and the unconnected screen
// each have one, and their clients are net objects, whose names must differ. The first form keeps
// the plain name the editor's remote links and the event log screens know.
QSet<QString>& AggregatorNamesInUse()
{
    // Never destroyed: a form may outlive the statics (one deleted at the program's exit).
    static QSet<QString>* names = new QSet<QString>;
    return *names;
}

QString FreeAggregatorName(const QString& base)
{
    QString name = base;
    for (int n = 2; AggregatorNamesInUse().contains(name); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    AggregatorNamesInUse().insert(name);
    return name;
}

struct sPopupDetail
{
    const char* mObjectName;
    const char* mTitle;
    const char* mText;
    bool mTranslated;
    eMessageIcon mIcon;
    eButtonSet mButtons;
    bool mProgress;
};

// In the order of the form's popup enumeration.
const sPopupDetail kPopups[] = {
    {"ClearLogsMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Clear Logs?"),
     QT_TRANSLATE_NOOP("cEventLogForm", "Clear logs.\nContinue?"), true, POPUP_ICON_QUESTION, BUTTONS_YES_NO, false},
    {"DeleteLogsMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Delete Logs?"),
     QT_TRANSLATE_NOOP("cEventLogForm", "Permanently delete logs.\nContinue?"), true, POPUP_ICON_QUESTION,
     BUTTONS_YES_NO, false},
    {"CopyingLogsMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Copying"), "This may take a few seconds...", false,
     POPUP_ICON_INFORMATION, BUTTONS_NONE, true},
    {"KorvoLogsMissingMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Error"),
     QT_TRANSLATE_NOOP("cEventLogForm", "There was a problem retrieving the\nlogs from the Korvo.\nOnly the Surface "
                                        "and TouchScreen\nlogs have been copied to USB"),
     true, POPUP_ICON_ERROR, BUTTONS_OK, false},
    {"WriteLogsFailedMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Error"),
     QT_TRANSLATE_NOOP("cEventLogForm", "There was a problem writing the logs to USB"), true, POPUP_ICON_ERROR,
     BUTTONS_OK, false},
    {"NoSpaceForLogsMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Error"),
     QT_TRANSLATE_NOOP("cEventLogForm", "There is not enough space on the USB drive\nto export the event logs"), true,
     POPUP_ICON_ERROR, BUTTONS_OK, false},
    {"ClearTimeNotSavedMessage", QT_TRANSLATE_NOOP("cEventLogForm", "Error"),
     QT_TRANSLATE_NOOP("cEventLogForm", "The logs are cleared until the next start:\n"
                                        "the time of the clear could not be saved"),
     true, POPUP_ICON_ERROR, BUTTONS_OK, false},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("cEventLogForm", text);
}

const sButtonDetail* YesNoButtons()
{
    static const sButtonDetail buttons[4] = {
        {Translated(QT_TRANSLATE_NOOP("cEventLogForm", "Yes")), POPUP_RESULT_POSITIVE, 80,
         QStringLiteral("MOMENTARY_GREEN")},
        {Translated(QT_TRANSLATE_NOOP("cEventLogForm", "No")), POPUP_RESULT_NEGATIVE, 80,
         QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER, BUTTON_END_MARKER};
    return buttons;
}

const sButtonDetail* OkButtons()
{
    static const sButtonDetail buttons[4] = {{Translated(QT_TRANSLATE_NOOP("cEventLogForm", "OK")),
                                              POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")},
                                             BUTTON_END_MARKER, BUTTON_END_MARKER, BUTTON_END_MARKER};
    return buttons;
}

bool IsHistoryLevel(int level)
{
    return level == EventLogger::EVENT_LOG_HISTORY || level == EventLogger::EVENT_LOG_NOTIFICATION ||
           level == EventLogger::EVENT_LOG_ERROR || level == EventLogger::EVENT_LOG_EXPLICIT_ERROR;
}

bool IsErrorLevel(int level)
{
    return level == EventLogger::EVENT_LOG_ERROR || level == EventLogger::EVENT_LOG_EXPLICIT_ERROR;
}

} // namespace

struct Ui_cEventLogForm
{
    cSortedListboxWidget* mListbox = nullptr;
    QWidget* mLayoutWidget = nullptr;
    QHBoxLayout* mHorizontalLayout = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;
    cSwitchWidget* mClearLogsButton = nullptr;

    void setupUi(cFormBase* form)
    {
        form->resize(780, 527);
        mListbox = new cSortedListboxWidget(form->GetControlFlags(), form);
        mListbox->setObjectName(QStringLiteral("mListbox"));
        mListbox->setGeometry(7, 7, 757, 450);
        mLayoutWidget = new QWidget(form);
        mLayoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        mLayoutWidget->setGeometry(155, 460, 471, 34);
        mHorizontalLayout = new QHBoxLayout(mLayoutWidget);
        mHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        mHorizontalLayout->setSpacing(2);
        mHorizontalLayout->setContentsMargins(0, 3, 0, 0);
        mCopyToUSBButton = new cSwitchWidget(mLayoutWidget);
        mCopyToUSBButton->setObjectName(QStringLiteral("mCopyToUSBButton"));
        mCopyToUSBButton->setFixedSize(kButtonWidth, 30);
        mHorizontalLayout->addWidget(mCopyToUSBButton);
        mHorizontalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
        mClearLogsButton = new cSwitchWidget(mLayoutWidget);
        mClearLogsButton->setObjectName(QStringLiteral("mClearLogsButton"));
        mClearLogsButton->setFixedSize(kButtonWidth, 30);
        mHorizontalLayout->addWidget(mClearLogsButton);
    }
};

cEventLogForm::cEventLogForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent), mUi(std::make_unique<Ui_cEventLogForm>())
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    qRegisterMetaType<eEventFormType>("eEventFormType");
    setObjectName(QStringLiteral("EventLogForm"));
    mHelpTag = QStringLiteral("EventLogs");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    if (cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance()) {
        const sFontStyle& normal = fonts->Style(kNormalRowStyle);
        const sFontStyle active(nullptr, &kActiveRowColour);
        mUi->mListbox->SetFontStyles(fonts->Style(kSelectedRowStyle), normal, active, fonts->Style(kInactiveRowStyle));
    }
    mUi->mListbox->SetInverted(true);

    mFormType = EVENT_FORM_TYPE_HISTORY;
    InitialiseNodeEventLists();

    mAggregatorName = FreeAggregatorName(QString::fromLatin1(ApplyPrefix(GetTouchScreenType(), "Event Log Form").mName));
    // The program may have made this screen's clients already, for a live connection to link.
    mAggregator = cEventLogAggregator::TakeWaiting(mAggregatorName);
    if (mAggregator == nullptr)
        mAggregator = std::make_unique<cEventLogAggregator>(mAggregatorName);
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    cEventLogAggregator* aggregator = mAggregator.get();
    connect(aggregator, &cEventLogAggregator::EventOccurred, this, &cEventLogForm::EventSlot, queued);
    connect(aggregator, &cEventLogAggregator::RecentEventsOccurred, this, &cEventLogForm::RecentEventsSlot, queued);
    connect(aggregator, &cEventLogAggregator::HistoricEventsOccurred, this, &cEventLogForm::HistoricEventsSlot,
            queued);
    connect(aggregator, &cEventLogAggregator::EventLogsCleared, this, &cEventLogForm::ClearLogs, queued);
    connect(aggregator, &cEventLogAggregator::AllEventLogsCopied, this, &cEventLogForm::LogsFinishedCopyingToUSB,
            queued);
    aggregator->Link(true, true);

    if (IsHealthySurfaceFound(true)) {
        mListDriver = new cListboxControlDriverWrapper(mUi->mListbox,
                                                       ApplyPrefix(GetTouchScreenType(), "Event Log List").mName,
                                                       GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::DELTA_BACKED);
    } else {
        mUi->mClearLogsButton->hide();
    }

    SetUSBHotPlugFileManager(cUSBHotPlugFileManager::ApplicationInstance());

    for (cSwitchWidget* button : {mUi->mCopyToUSBButton, mUi->mClearLogsButton})
        SetSwitchStyleAndFonts(button, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mCopyToUSBButton->SetLabelText(tr("Copy Logs To USB Key"));
    // The long label fits its button on one line only in the small cut.
    MemoryFormCommon::UseSmallLabels(mUi->mCopyToUSBButton);
    mUi->mClearLogsButton->SetLabelText(tr("Clear Logs"));
    connect(mUi->mCopyToUSBButton, &cSwitchWidget::Released, this, &cEventLogForm::CopyLogsToUSBPressed);
    connect(mUi->mClearLogsButton, &cSwitchWidget::Released, this, &cEventLogForm::ClearLogsButtonPressed);

    CreatePopupMessages();

    for (cSwitchWidget* button : {mUi->mCopyToUSBButton, mUi->mClearLogsButton})
        new cPermissionBlockingWidget(button, this, kUtilityPermission, true);

    CreateSetupMenuPopup();

    mCopyTimer.setSingleShot(true);
    mCopyTimer.setInterval(kCopyTimeoutMs);
    connect(&mCopyTimer, &QTimer::timeout, this, &cEventLogForm::CopyTimedOut);
}

cEventLogForm::~cEventLogForm()
{
    mCopyTimer.stop();
    // A copy still packing goes on to its end on its own and tells nobody: a slow drive must not
    // hold the window.
    if (mPacking != nullptr)
        mPacking->Release();
    mAggregator.reset();
    AggregatorNamesInUse().remove(mAggregatorName);
    // The list box only points at the rows; they are the form's.
    mUi->mListbox->RemoveAllItems();
    for (tTable* table : {&mHistoryList, &mHistoryRecentPending, &mHistoryHistoricPending, &mEventLogList,
                          &mEventLogRecentPending, &mEventLogHistoricPending})
        DeleteEventLogEnteries(*table);
}

cSortedListboxWidget* cEventLogForm::GetListbox() const { return mUi->mListbox; }
cSwitchWidget* cEventLogForm::GetCopyButton() const { return mUi->mCopyToUSBButton; }
cSwitchWidget* cEventLogForm::GetClearButton() const { return mUi->mClearLogsButton; }
cFormContextMenu* cEventLogForm::GetSetupMenu() const { return mSetupMenu; }
cListboxControlDriverWrapper* cEventLogForm::GetListDriver() const { return mListDriver; }

void cEventLogForm::InitialiseNodeEventLists()
{
    for (tTable* table : {&mHistoryList, &mHistoryRecentPending, &mHistoryHistoricPending, &mEventLogList,
                          &mEventLogRecentPending, &mEventLogHistoricPending})
        for (tRows& rows : *table)
            rows.clear();
}

void cEventLogForm::CreateSetupMenuPopup()
{
    const QColor colour = QColor(0, 0, 255, 190).darker(200);
    const QSize size = cQRVScreenScaling::GetScaledGeometry(0, 0, 300, 100).size();
    mSetupMenu = new cFormContextMenu(size, this, tr("Event Logs"), Qt::Vertical, colour, false);
    mSetupMenu->SetMenuPanelTitle(tr("Event Logs"));
    mSetupMenu->mHelpTag = QStringLiteral("Event Logs");
    SetContextMenu(mSetupMenu);
    mOptions = new cHistoryFormOptions(*this, mSetupMenu->mMenuPanel);
    AddChildForm(mOptions);
    mOptions->setGeometry(QRect(QPoint(0, 0), size));
    mSetupMenu->mCloseInterface = mOptions;
    connect(mOptions.data(), &cHistoryFormOptions::RequestClose, mSetupMenu.data(),
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    connect(mOptions.data(), &cHistoryFormOptions::ChangeFormState, this,
            qOverload<eEventFormType>(&cEventLogForm::ChangeFormType));
}

void cEventLogForm::CreatePopupMessages()
{
    static_assert(sizeof(kPopups) / sizeof(kPopups[0]) == POPUP_COUNT, "one entry per popup of the form");
    for (int index = 0; index < POPUP_COUNT; ++index) {
        const sPopupDetail& detail = kPopups[index];
        const sButtonDetail* buttons = detail.mButtons == BUTTONS_OK       ? OkButtons()
                                       : detail.mButtons == BUTTONS_YES_NO ? YesNoButtons()
                                                                           : POPUP_BUTTONS_NONE;
        const QString text = detail.mTranslated ? Translated(detail.mText) : QString::fromLatin1(detail.mText);
        auto* popup = new cPopupMessage(this, Translated(detail.mTitle), text, buttons, detail.mIcon, true, true,
                                        nullptr, detail.mProgress);
        popup->setObjectName(QString::fromLatin1(detail.mObjectName));
        mPopups[index] = popup;
    }
}

void cEventLogForm::ShowPopup(ePopup popup)
{
    if (mPopups[popup] != nullptr && !mPopups[popup]->IsDisplaying())
        mPopups[popup]->Display(UI_LAYER_13);
}

cPopupMessage* cEventLogForm::DisplayedPopup() const
{
    for (const QPointer<cPopupMessage>& popup : mPopups)
        if (popup != nullptr && popup->IsDisplaying())
            return popup;
    return nullptr;
}

void cEventLogForm::SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager)
{
    if (mUSBManager != nullptr)
        disconnect(mUSBManager.data(), nullptr, this, nullptr);
    mUSBManager = manager;
    if (mUSBManager != nullptr)
        connect(mUSBManager.data(), &cUSBHotPlugFileManager::USBHotplugChanged, this,
                &cEventLogForm::USBHotplugChanged);
    mUi->mCopyToUSBButton->setEnabled(mUSBManager != nullptr && mUSBManager->IsUSBPresent());
}

bool cEventLogForm::IsHealthySurfaceFound(bool withBootStatus)
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    if (surface == nullptr || !surface->IsVersionAccepted())
        return false;
    return !withBootStatus || int(surface->GetBootStatus()) == 0;
}

bool cEventLogForm::IsKnownSource(int source)
{
    if (source >= 0 && source < kSourceCount)
        return true;
    DebugErrTrace(TRACE_HERE, "Event log source %d out of range", source);
    return false;
}

cEventLogListItem* cEventLogForm::HistoryRow(const sTraceEvent& event, const QString& prefix)
{
    if (event.mLevel != EventLogger::EVENT_LOG_ERROR)
        return new cEventLogListItem(event, prefix);
    // The reason goes with the words the person knows, so that the history says what went wrong
    // without the detailed view; the place in the source, after a tab, stays in that view. The
    // row's design gives the words alone: an earlier issue asked that a History row tell what
    // went wrong, whole.
    const QByteArray text(event.mText, int(qstrnlen(event.mText, sizeof(event.mText))));
    const int place = text.indexOf('\t');
    const QByteArray reason = (place >= 0 ? text.left(place) : text).trimmed();
    sTraceEvent shown = event;
    QByteArray line(QT_TRANSLATE_NOOP("cEventLogForm", "Internal Error"));
    if (!reason.isEmpty())
        line += ": " + reason;
    shown.SetText(line);
    return new cEventLogListItem(shown, prefix);
}

cEventLogForm::tRows* cEventLogForm::ViewList(int source)
{
    if (source < 0 || source >= kSourceCount)
        return nullptr;
    switch (int(mFormType)) {
    case EVENT_FORM_HISTORY: return &mHistoryList[source];
    case EVENT_FORM_EVENT_LOGS: return &mEventLogList[source];
    default: return nullptr;
    }
}

QList<cEventLogListItem*> cEventLogForm::RowsOfView(eEventLogSources source) const
{
    tRows* rows = const_cast<cEventLogForm*>(this)->ViewList(int(source));
    return rows != nullptr ? *rows : tRows();
}

void cEventLogForm::EventSlot(sTraceEvent Event, eEventLogSources Source, QString Prefix)
{
    if (!IsKnownSource(int(Source)))
        return;
    if (mRecentEnded[Source]) {
        if (TakeEvent(mListedByRecent[Source], Event))
            return;
    } else {
        // Only the newest can still be in the recent list; a source whose list never comes
        // keeps no more.
        RememberEvent(mLiveBeforeRecent[Source], Event);
    }
    mEventLogList[Source].append(new cEventLogListItem(Event, Prefix));
    if (IsHistoryLevel(Event.mLevel))
        mHistoryList[Source].append(HistoryRow(Event, Prefix));
    PruneList(Source, false);
    SyncToMainList(Source);
    const int selected = mUi->mListbox->GetSelectedIndex();
    if (selected >= 0)
        mUi->mListbox->SetSelectedIndex(std::min(selected, mUi->mListbox->Count() - 1));
}

void cEventLogForm::RecentEventsSlot(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                                     QString Prefix)
{
    if (!IsKnownSource(int(Source)))
        return;
    for (const sTraceEvent& event : EventList) {
        // An event shown live as the link was made is listed once, not again from the list.
        if (TakeEvent(mLiveBeforeRecent[Source], event))
            continue;
        RememberEvent(mListedByRecent[Source], event);
        mEventLogRecentPending[Source].append(new cEventLogListItem(event, Prefix));
        if (IsHistoryLevel(event.mLevel))
            mHistoryRecentPending[Source].append(HistoryRow(event, Prefix));
    }
    if (EndOfRecentHistory) {
        mRecentEnded[Source] = true;
        mLiveBeforeRecent[Source].clear();
        SyncRecentHistoryComplete(Source);
    }
}

bool cEventLogForm::sLiveEventKey::operator==(const sLiveEventKey& other) const
{
    return mTime == other.mTime && mLevel == other.mLevel && mValue == other.mValue && mText == other.mText;
}

cEventLogForm::sLiveEventKey cEventLogForm::LiveEventKey(const sTraceEvent& event)
{
    return {event.mDateTime.isValid() ? event.mDateTime.toMSecsSinceEpoch() : -1, event.mLevel, event.mValue,
            QByteArray(event.mText, int(qstrnlen(event.mText, sizeof(event.mText))))};
}

void cEventLogForm::RememberEvent(tEventKeys& keys, const sTraceEvent& event)
{
    keys.append(LiveEventKey(event));
    if (keys.size() > kMaximumRowsPerSource)
        keys.removeFirst();
}

bool cEventLogForm::TakeEvent(tEventKeys& keys, const sTraceEvent& event)
{
    if (keys.isEmpty())
        return false;
    const int index = keys.indexOf(LiveEventKey(event));
    if (index < 0)
        return false;
    keys.removeAt(index);
    return true;
}

QDateTime cEventLogForm::ReadClearTime() const
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(0);
    QFile file(cFileLocations::ClearHistoryTimeStamp());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return start;
    QByteArray bytes = file.read(256);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(bytes).trimmed(), Qt::TextDate);
    if (!stamp.isValid()) {
        // A stamp nobody can read hides nothing.
        DebugErrTrace(TRACE_HERE, "Ignoring unreadable history clear time \"%s\"", bytes.left(64).constData());
        return start;
    }
    return stamp;
}

void cEventLogForm::HistoricEventsSlot(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                       QString Prefix)
{
    if (!IsKnownSource(int(Source)))
        return;
    for (const sTraceEvent& event : EventList)
        mEventLogHistoricPending[Source].append(new cEventLogListItem(event, Prefix));
    const QDateTime clearTime = ReadClearTime();
    for (const sTraceEvent& event : EventList) {
        if (!IsHistoryLevel(event.mLevel))
            continue;
        // Rows without a valid time cannot be placed after the clear and are left out with the
        // older ones.
        if (!event.mDateTime.isValid() || event.mDateTime < clearTime)
            continue;
        mHistoryHistoricPending[Source].append(HistoryRow(event, Prefix));
    }
    if (EndOfHistory)
        SyncHistoryComplete(Source);
}

void cEventLogForm::SyncRecentHistoryComplete(eEventLogSources source)
{
    mHistoryList[source].append(mHistoryRecentPending[source]);
    mHistoryRecentPending[source].clear();
    mEventLogList[source].append(mEventLogRecentPending[source]);
    mEventLogRecentPending[source].clear();
    PruneList(source, true);
    SyncToMainList(source);
}

void cEventLogForm::SyncHistoryComplete(eEventLogSources source)
{
    mHistoryList[source].append(mHistoryHistoricPending[source]);
    mHistoryHistoricPending[source].clear();
    mEventLogList[source].append(mEventLogHistoricPending[source]);
    mEventLogHistoricPending[source].clear();
    PruneList(source, true);
    SyncToMainList(source);
}

bool cEventLogForm::CompareLessThan(cAbstractListItem* a, cAbstractListItem* b)
{
    const auto* first = static_cast<cEventLogListItem*>(a);
    const auto* second = static_cast<cEventLogListItem*>(b);
    if (!first->HasValidTime())
        return true;
    if (!second->HasValidTime())
        return false;
    return first->GetSortKey() < second->GetSortKey();
}

void cEventLogForm::PruneList(eEventLogSources source, bool sort)
{
    tRows* rows = ViewList(int(source));
    if (rows == nullptr)
        return;
    if (sort)
        std::stable_sort(rows->begin(), rows->end(), CompareLessThan);
    cSortedListboxWidget* list = mUi->mListbox;
    while (rows->size() > kMaximumRowsPerSource) {
        cEventLogListItem* oldest = rows->takeFirst();
        list->RemoveItemLater(oldest);
        delete oldest;
    }
    list->UpdateList();
}

void cEventLogForm::SyncToMainList(eEventLogSources source)
{
    tRows* rows = ViewList(int(source));
    if (rows == nullptr)
        return;
    cSortedListboxWidget* list = mUi->mListbox;
    // One look-up per row instead of a walk of the whole list for each.
    const QList<cAbstractListItem*>& listed = list->Items();
    const QSet<cAbstractListItem*> shown(listed.begin(), listed.end());
    for (cEventLogListItem* row : *rows)
        if (!shown.contains(row))
            list->AddItemLater(row);
    list->SortList();
    list->UpdateList();
}

void cEventLogForm::ChangeFormType(eEventFormType FormType)
{
    mFormType = FormType;
    if (FormType == EVENT_FORM_TYPE_HISTORY)
        mUi->mClearLogsButton->SetLabelText(tr("Clear Logs"));
    else if (FormType == EVENT_FORM_TYPE_EVENT_LOGS)
        mUi->mClearLogsButton->SetLabelText(tr("Delete Logs"));
    // A view chosen elsewhere (the unconnected screens' press, a page) must leave the menu's
    // switch offering the other view, or its next press would ask for the view already shown.
    if (mOptions != nullptr && (FormType == EVENT_FORM_TYPE_HISTORY || FormType == EVENT_FORM_TYPE_EVENT_LOGS) &&
        mOptions->GetState() != FormType) {
        const QSignalBlocker quiet(mOptions.data());
        mOptions->SwitchState();
    }
    Q_EMIT FormTypeChanged(FormType);
    mUi->mListbox->RemoveAllItems();
    for (int source = 0; source < kSourceCount; ++source)
        PruneList(eEventLogSources(source), true);
    for (int source = 0; source < kSourceCount; ++source)
        SyncToMainList(eEventLogSources(source));
}

void cEventLogForm::ClearLogsButtonPressed()
{
    if (mFormType == EVENT_FORM_TYPE_HISTORY)
        ShowPopup(POPUP_CLEAR);
    else if (mFormType == EVENT_FORM_TYPE_EVENT_LOGS)
        ShowPopup(POPUP_DELETE);
}

void cEventLogForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != POPUP_RESULT_POSITIVE || source == nullptr)
        return;
    if (source == mPopups[POPUP_CLEAR]) {
        mUi->mListbox->RemoveAllItems();
        for (tRows& rows : mHistoryList) {
            qDeleteAll(rows);
            rows.clear();
        }
        mUi->mListbox->UpdateList();
        if (!ClearLogsTimeStamp())
            ShowPopup(POPUP_CLEAR_TIME_NOT_SAVED);
    } else if (source == mPopups[POPUP_DELETE]) {
        mAggregator->RemoveAllEvents();
    } else if (source == mPopups[POPUP_KORVO_LOGS_MISSING] || source == mPopups[POPUP_WRITE_FAILED] ||
               source == mPopups[POPUP_NO_SPACE] || source == mPopups[POPUP_CLEAR_TIME_NOT_SAVED]) {
        source->Close();
    }
}

bool cEventLogForm::ClearLogsTimeStamp()
{
    // Written beside and renamed over the old stamp: a failed write keeps the old one whole.
    const QString path = cFileLocations::ClearHistoryTimeStamp();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(folder));
        return false;
    }
    return ReplaceFileContents(path, QDateTime::currentDateTime().toString(Qt::TextDate).toLatin1());
}

void cEventLogForm::ClearLogs(eEventLogSources Source)
{
    mUi->mListbox->RemoveAllItems();
    if (!IsKnownSource(int(Source))) {
        mUi->mListbox->UpdateList();
        return;
    }
    for (tRows* rows : {&mEventLogList[Source], &mHistoryList[Source]}) {
        qDeleteAll(*rows);
        rows->clear();
    }
    mUi->mListbox->UpdateList();
}

void cEventLogForm::DeleteEventLogEnteries(tTable& table)
{
    for (tRows& rows : table) {
        qDeleteAll(rows);
        rows.clear();
    }
}

void cEventLogForm::CentreOnMostRecentError(eEventLogSources Source)
{
    mCentredSources.append(Source);
    cSortedListboxWidget* list = mUi->mListbox;
    const int source = int(Source);
    if (source < 0 || source > kSourceCount || ViewList(0) == nullptr) {
        list->SetSelectedItem(nullptr);
        return;
    }
    auto lastError = [this](int of) -> cEventLogListItem* {
        const tRows* rows = ViewList(of);
        if (rows == nullptr)
            return nullptr;
        for (auto it = rows->crbegin(); it != rows->crend(); ++it)
            if (IsErrorLevel((*it)->GetLevel()))
                return *it;
        return nullptr;
    };
    cEventLogListItem* chosen = nullptr;
    if (Source == EVENT_LOG_SOURCE_SURFACE || Source == EVENT_LOG_SOURCE_LOCAL) {
        // The local surface and this screen's own log are one unit on a console.
        cEventLogListItem* surface = lastError(EVENT_LOG_SOURCE_SURFACE);
        cEventLogListItem* local = lastError(EVENT_LOG_SOURCE_LOCAL);
        if (surface != nullptr && local != nullptr)
            chosen = CompareLessThan(surface, local) ? local : surface;
        else
            chosen = surface != nullptr ? surface : local;
    } else {
        chosen = lastError(source);
    }
    list->SetSelectedItem(chosen);
}

void cEventLogForm::AboutToShowForm()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* home = holder != nullptr ? qobject_cast<cHomeScreen*>(holder->GetHomeScreenForm()) : nullptr;
    if (home != nullptr)
        home->GetSystemInfoPanel()->ClearErrorNotifications();
    cFormBase::AboutToShowForm();
}

void cEventLogForm::AboutToHideForm()
{
    mUi->mListbox->DeSelect();
    cFormBase::AboutToHideForm();
}

void cEventLogForm::USBHotplugChanged(bool USBPresent)
{
    mUi->mCopyToUSBButton->setEnabled(USBPresent);
    if (!USBPresent && mCopyUnderWay) {
        DebugErrTrace(TRACE_HERE, "USB drive removed while copying the event logs");
        AbandonCopy();
    }
}

#include "moc_EventLogForm.cpp"
