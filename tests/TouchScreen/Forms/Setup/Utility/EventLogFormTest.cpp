#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"

#include "QRVCommon/Archive/ArchiveProgressListener.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVEditor/FileLocations.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogPacking.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime kBase(QDate(2024, 3, 5), QTime(14, 0, 0));

sTraceEvent Event(int level, const char* text, const QDateTime& time)
{
    sTraceEvent event;
    event.mLevel = level;
    event.mDateTime = time;
    event.SetText(text);
    return event;
}

sTraceEvent At(int level, const char* text, int seconds)
{
    return Event(level, text, kBase.addSecs(seconds));
}

QStringList Descriptions(const QList<cEventLogListItem*>& rows)
{
    QStringList texts;
    for (cEventLogListItem* row : rows)
        texts << row->GetDescription();
    return texts;
}

QStringList Shown(cSortedListboxWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->Count(); ++i)
        texts << list->GetItemDescriptionAtIndex(i);
    return texts;
}

bool Until(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Rows and their order, without a form.
TEST(EventLogRowsTest, RowsCarryTheirLevelsIconAndTheSourcesTag)
{
    const struct
    {
        int mLevel;
        const char* mIcon;
    } cases[] = {{0, nullptr}, {1, "INFORMATION"}, {2, "CROSS"}, {3, nullptr}, {4, "CROSS"}, {9, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mLevel);
        const char* icon = cEventLogListItem::IconName(c.mLevel);
        EXPECT_EQ(QString::fromLatin1(icon), QString::fromLatin1(c.mIcon));
    }
    cEventLogListItem row(At(2, "", 0), QStringLiteral("Surface"));
    EXPECT_EQ(row.GetDescription(), QStringLiteral("Surface - ")) << "an empty text";
    cEventLogListItem named(At(1, "Fan", 3723), QStringLiteral("Korvo"));
    EXPECT_EQ(named.GetDescription(), QStringLiteral("Korvo - Fan"));
    EXPECT_EQ(named.GetClock(), QStringLiteral("15:02:03"));
    EXPECT_EQ(named.GetDay(), QLocale().dayName(2, QLocale::LongFormat)) << "5 March 2024 was a Tuesday";

    // A unit's record without its terminating NUL is read no further than the record.
    sTraceEvent full = At(3, "", 0);
    memset(full.mText, 'x', sizeof(full.mText));
    EXPECT_EQ(cEventLogListItem(full, QStringLiteral("Vantor")).GetDescription().size(), 9 + 512);
}

TEST(EventLogRowsTest, ColumnsFollowTheScreenScale)
{
    const double before = cScreenScaling::GetScalingFactor();
    const struct
    {
        double mScale;
        int mDay, mClock, mIcon;
    } cases[] = {{1.0, 70, 80, 28}, {1.5, 105, 120, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mScale);
        cScreenScaling::SetScalingFactor(c.mScale);
        const auto columns = cEventLogListItem::Columns(QRect(0, 0, 700, 40));
        EXPECT_EQ(columns.mDay.width(), c.mDay);
        EXPECT_EQ(columns.mClock.width(), c.mClock);
        EXPECT_EQ(columns.mIcon.size(), QSize(c.mIcon, c.mIcon));
        EXPECT_EQ(columns.mClock.left(), columns.mDay.right()) << "the text columns share a pixel";
        EXPECT_EQ(columns.mIcon.left(), columns.mClock.right());
        EXPECT_GT(columns.mText.left(), columns.mIcon.left());
    }
    cScreenScaling::SetScalingFactor(before);
}

// The editor's own event log server as far as the form's requests go: it records them and
// answers nothing.
class cQuietEventLogServer : public cRecordingNetObject
{
public:
    cQuietEventLogServer()
        : cRecordingNetObject("Event Log Server", 11)
    {
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The form on the offline system, its files in a folder of the case's own.
class EventLogFormTest : public cOfflineFormSuiteTest
{
protected:
    EventLogFormTest()
    {
        cFileLocations::SetRootDirectory(mHome.path());
        mServer = std::make_unique<cQuietEventLogServer>();
        Make();
    }
    ~EventLogFormTest() override
    {
        delete mLog.data();
        mUSB.reset();
        Settle();
        mServer.reset();
        cFileLocations::SetRootDirectory(QString());
        QCoreApplication::processEvents();
    }

    void Make()
    {
        delete mLog.data();
        mLog = new cEventLogForm(*mForm, mForm);
        mForm->AddChildForm(mLog);
        mLog->show();
        mLog->AboutToShowForm();
        Settle();
        QCoreApplication::processEvents();
        // Whatever the editor's own log sent on linking is not this case's.
        for (int source = 0; source < cEventLogForm::kSourceCount; ++source)
            mLog->ClearLogs(eEventLogSources(source));
    }
    void Plug()
    {
        mDrive = mDriveFolder.path() + "/";
        mUSB = std::make_unique<cUSBHotPlugFileManager>(mDrive, mDrive);
        mLog->SetUSBHotPlugFileManager(mUSB.get());
        ASSERT_TRUE(Until([&] { return mUSB->IsUSBPresent(); }, 3000));
    }
    QStringList View(eEventLogSources source) const { return Descriptions(mLog->RowsOfView(source)); }
    QStringList Listed() const { return Shown(mLog->GetListbox()); }
    QString Popup() const
    {
        cPopupMessage* popup = mLog->DisplayedPopup();
        return popup != nullptr ? popup->Title() + " / " + popup->Text() : QString();
    }
    void Answer(eMessageResult result)
    {
        cPopupMessage* popup = mLog->DisplayedPopup();
        ASSERT_NE(popup, nullptr);
        if (result == POPUP_RESULT_POSITIVE)
            popup->ReportPositiveAction();
        else
            popup->ReportNegativeAction();
        QCoreApplication::processEvents();
    }

    // The aggregator has brought in the units' logs.
    void Collected(bool receivedRemoteLogs)
    {
        Q_EMIT mLog->GetAggregator()->AllEventLogsCopied(receivedRemoteLogs);
        QCoreApplication::processEvents();
        // Packed on a worker: the copying popup stays until it hands the end back.
        Until([&] { return !Popup().startsWith("Copying"); });
    }

    QTemporaryDir mHome;
    QTemporaryDir mDriveFolder;
    std::unique_ptr<cQuietEventLogServer> mServer;
    QString mDrive;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    QPointer<cEventLogForm> mLog;
};

// The longest day name fits the day column at its size, where the list's font would cut it; a
// short one keeps the list's font.
TEST_F(EventLogFormTest, EveryDayNameFitsTheDayColumn)
{
    const QFont font = mLog->GetListbox()->font();
    const int width = cEventLogListItem::Columns(QRect(0, 0, 700, 40)).mDay.width();
    EXPECT_GT(QFontMetrics(font).horizontalAdvance(QLocale().dayName(3, QLocale::LongFormat)), width)
        << "the list's font fits the longest day name now";
    for (int day = 1; day <= 7; ++day) {
        const QString name = QLocale().dayName(day, QLocale::LongFormat);
        SCOPED_TRACE(name.toStdString());
        const QFont fitted = cEventLogListItem::FittedFont(font, name, width);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(name), width);
        if (QFontMetrics(font).horizontalAdvance(name) <= width)
            EXPECT_EQ(fitted, font);
    }
    mLog->EventSlot(Event(2, "Wednesday's error", QDateTime(QDate(2026, 12, 30), QTime(9, 30))), EVENT_LOG_SOURCE_LOCAL,
                    "Vantor");
    // And a reason too long for its row, wrapped whole into it.
    mLog->EventSlot(Event(2,
                          "Scene 3 was not stored: its scene file could not be written to /home/engineer/Library/"
                          "Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/StageBox/Scene 3.dat",
                          QDateTime(QDate(2026, 12, 29), QTime(18, 5))),
                    EVENT_LOG_SOURCE_LOCAL, "Vantor");
    SavePicture(&mDialog, "EventLogFormWednesday");
}

// A reason with a path reads whole in the History in the list's own font, on as many lines as it
// takes, its row as tall as they are. A touch anywhere on a tall row picks that row, and the rows
// below start below it.
TEST_F(EventLogFormTest, ALongReasonIsReadWholeInARowAsTallAsItNeeds)
{
    mLog->EventSlot(At(0, "Show stored", 1), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->EventSlot(At(0,
                       "PEQ library entry 'Lead Vocal' was not stored: /home/engineer/Library/Application Support/"
                       "Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Libraries/PEQ/Lead Vocal.peq could not be written",
                       2),
                    EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->EventSlot(At(0,
                       "The mixer's state was not stored: /home/engineer/Library/Application Support/Kelvane/Kelvane/"
                       "QRVV1.71/QRVData/Vantor/State/StageBox/Stored State.dat could not be written, and its copy "
                       "/home/engineer/Library/Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/State/"
                       "StageBox/Stored State Backup.dat could not be written either",
                       3),
                    EVENT_LOG_SOURCE_LOCAL, "Vantor");
    cSortedListboxWidget* list = mLog->GetListbox();
    ASSERT_EQ(list->Count(), 3);
    ASSERT_NE(list->NormalFontStyle().mFont, nullptr);
    const QFont rowFont = list->NormalFontStyle().mFont->mFont;
    const QRect usual = list->UsualRowRect();
    const int gap = list->GetItemHeight() - usual.height();
    for (int row = 0; row < list->Count(); ++row) {
        const QString description = list->GetItemDescriptionAtIndex(row);
        SCOPED_TRACE(description.toStdString());
        const QRect painted(0, list->RowTop(row), usual.width(), list->RowPitch(row) - gap);
        const QSize column = cEventLogListItem::Columns(painted).mText.size();
        const cEventLogListItem::sWrappedText wrapped =
            cEventLogListItem::WrapToColumn(rowFont, description, column, cEventLogListItem::SmallestBodyFont());
        EXPECT_EQ(wrapped.mLines.join(QString()), description);
        EXPECT_LE(wrapped.mHeight, column.height()) << "every line inside the row";
        EXPECT_EQ(wrapped.mFont, rowFont);
        EXPECT_EQ(list->RowPitch(row) > list->GetItemHeight(), wrapped.mLines.size() > 1);
    }
    EXPECT_GT(list->RowPitch(0), list->RowPitch(1)) << "the state's two paths";
    EXPECT_GT(list->RowPitch(1), list->GetItemHeight()) << "the library's path";
    EXPECT_EQ(list->RowPitch(2), list->GetItemHeight()) << "a short reason";
    EXPECT_EQ(list->RowTop(1), list->RowPitch(0));
    EXPECT_EQ(list->RowTop(2), list->RowPitch(0) + list->RowPitch(1));
    SavePicture(&mDialog, "EventLogFormLongReasons");

    // Near the foot of the tall row, well below where a row of the usual height would end.
    const QPoint body = list->GetListboxBoxWidget()->pos();
    const QPoint foot(list->width() / 2, body.y() + list->RowPitch(0) - gap - 4);
    ASSERT_TRUE(TouchAt(&mDialog, list->mapTo(&mDialog, foot)));
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    ASSERT_TRUE(TouchAt(&mDialog, list->mapTo(&mDialog, foot + QPoint(0, gap + 8))));
    EXPECT_EQ(list->GetSelectedIndex(), 1);
}

TEST_F(EventLogFormTest, TheListSortsNewestFirstStablyWithInvalidTimesLast)
{
    cSortedListboxWidget list(cControlData::ControlFlags(), nullptr);
    list.SortList();
    EXPECT_EQ(list.Count(), 0);
    std::vector<std::unique_ptr<cEventLogListItem>> rows;
    const struct
    {
        const char* mText;
        QDateTime mTime;
    } added[] = {{"bad 1", QDateTime()}, {"old", kBase}, {"same 1", kBase.addSecs(5)}, {"bad 2", QDateTime()},
                 {"same 2", kBase.addSecs(5)}, {"new", kBase.addSecs(9)}};
    for (const auto& a : added) {
        rows.push_back(std::make_unique<cEventLogListItem>(Event(1, a.mText, a.mTime), QStringLiteral("Vantor")));
        list.AddItemLater(rows.back().get());
    }
    list.SortList();
    EXPECT_EQ(Shown(&list), (QStringList{"Vantor - new", "Vantor - same 1", "Vantor - same 2", "Vantor - old",
                                         "Vantor - bad 1", "Vantor - bad 2"}));
    list.SetSelectedIndex(3);
    list.DeSelect();
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetPixelsOffset(), 0);
    list.RemoveAllItems();
}

TEST_F(EventLogFormTest, EachViewShowsItsLevelsNewestFirst)
{
    EXPECT_EQ(mLog->objectName(), QStringLiteral("EventLogForm"));
    EXPECT_EQ(mLog->mHelpTag, QStringLiteral("EventLogs"));
    EXPECT_EQ(mLog->GetAggregator()->objectName().isEmpty() ? QString() : QString(), QString());
    EXPECT_EQ(mLog->GetClearButton()->GetLabelText(), QStringLiteral("Clear Logs"));
    EXPECT_EQ(mLog->GetCopyButton()->GetLabelText(), QStringLiteral("Copy Logs To USB Key"));
    EXPECT_FALSE(mLog->GetCopyButton()->isEnabled()) << "no drive";

    mLog->EventSlot(At(0, "Show stored", 1), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->EventSlot(At(2, "DSP lost\t(StageBox/Core/AudioCore/DSP.cpp:12)", 2), EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    mLog->EventSlot(At(3, "Scene 4 recalled", 3), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->EventSlot(At(4, "Fan stopped", 4), EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    mLog->EventSlot(At(1, "USB drive found", 5), EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN, "TouchScreen");
    const QStringList history{"TouchScreen - USB drive found", "Surface - Fan stopped", "Korvo - Internal Error: DSP lost",
                              "Vantor - Show stored"};
    EXPECT_EQ(Listed(), history);
    SavePicture(&mDialog, "EventLogFormHistory");

    QSignalSpy types(mLog.data(), &cEventLogForm::FormTypeChanged);
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    EXPECT_EQ(Listed(), (QStringList{"TouchScreen - USB drive found", "Surface - Fan stopped",
                                     "Vantor - Scene 4 recalled", "Korvo - DSP lost\t(StageBox/Core/AudioCore/DSP.cpp:12)", "Vantor - Show stored"}));
    EXPECT_EQ(mLog->GetClearButton()->GetLabelText(), QStringLiteral("Delete Logs"));
    EXPECT_EQ(mLog->GetOptions()->GetButton()->GetLabelText(), QStringLiteral("Show history"))
        << "the menu offers the other view, whoever chose this one";
    SavePicture(&mDialog, "EventLogFormEventLogs");
    Touch(mLog->GetOptions()->GetButton());
    EXPECT_EQ(mLog->GetFormType(), EVENT_FORM_TYPE_HISTORY) << "one press goes back";
    EXPECT_EQ(Listed().size(), 4);
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    // The same view again still tells and refills.
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    mLog->ChangeFormType(EVENT_FORM_TYPE_HISTORY);
    ASSERT_EQ(types.count(), 5);
    EXPECT_EQ(types.at(4).at(0).value<eEventFormType>(), EVENT_FORM_TYPE_HISTORY);
    EXPECT_EQ(Listed(), history);
    // A view the form does not know shows nothing and keeps the label.
    mLog->ChangeFormType(eEventFormType(7));
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(mLog->GetClearButton()->GetLabelText(), QStringLiteral("Clear Logs"));
    mLog->ClearLogsButtonPressed();
    EXPECT_EQ(mLog->DisplayedPopup(), nullptr);
    mLog->ChangeFormType(EVENT_FORM_TYPE_HISTORY);
}

TEST_F(EventLogFormTest, TheViewShownKeepsAHundredRowsPerSource)
{
    for (int i = 0; i < 101; ++i)
        mLog->EventSlot(At(1, QByteArray::number(i).constData(), i), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->EventSlot(At(1, "other", 0), EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    EXPECT_EQ(mLog->RowsOfView(EVENT_LOG_SOURCE_LOCAL).size(), 100);
    EXPECT_EQ(View(EVENT_LOG_SOURCE_LOCAL).first(), QStringLiteral("Vantor - 1")) << "the first row went";
    EXPECT_EQ(mLog->GetListbox()->Count(), 101);

    // A batch is sorted before it is trimmed: the oldest go, a row without a time first.
    QList<sTraceEvent> batch;
    batch << Event(1, "no time", QDateTime());
    for (int i = 0; i < 100; ++i)
        batch << At(1, "batch", 1000 - i);
    mLog->RecentEventsSlot(batch, false, EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    EXPECT_TRUE(View(EVENT_LOG_SOURCE_REMOTE_KORVO).isEmpty()) << "held until the batch ends";
    mLog->RecentEventsSlot({At(1, "last", 2000)}, true, EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    const QList<cEventLogListItem*> korvo = mLog->RowsOfView(EVENT_LOG_SOURCE_REMOTE_KORVO);
    ASSERT_EQ(korvo.size(), 100);
    EXPECT_FALSE(Descriptions(korvo).contains("Korvo - no time"));
    EXPECT_EQ(korvo.first()->GetTime(), kBase.addSecs(902));
    EXPECT_EQ(Listed().first(), QStringLiteral("Korvo - last"));

    // Arrivals in the other view leave the history untrimmed until it is shown again.
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    for (int i = 0; i < 20; ++i)
        mLog->EventSlot(At(0, "late", 3000 + i), EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    mLog->ChangeFormType(EVENT_FORM_TYPE_HISTORY);
    EXPECT_EQ(mLog->RowsOfView(EVENT_LOG_SOURCE_REMOTE_SURFACE).size(), 21);
    EXPECT_EQ(mLog->GetListbox()->Count(), 100 + 100 + 21);
}

// A login traced as the link to a unit is made reaches the form live and again in the recent
// list the unit sends for the link: it is one row. Two events alike stay two, and after the list
// ended every live event is new.
TEST_F(EventLogFormTest, AnEventSentLiveAndInTheRecentListIsListedOnce)
{
    cEventLogAggregator* aggregator = mLog->GetAggregator();
    const sTraceEvent login = At(0, "Admin logged in", 10);
    const sTraceEvent twice = At(1, "Fader touched", 11);
    Q_EMIT aggregator->EventOccurred(login, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    Q_EMIT aggregator->EventOccurred(twice, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    Q_EMIT aggregator->EventOccurred(At(0, "Live only", 12), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    Q_EMIT aggregator->RecentEventsOccurred({At(0, "Started", 1), login}, false, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    Q_EMIT aggregator->RecentEventsOccurred({twice, twice}, true, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    QCoreApplication::processEvents();
    EXPECT_EQ(Listed(), (QStringList{"Vantor - Live only", "Vantor - Fader touched", "Vantor - Fader touched",
                                     "Vantor - Admin logged in", "Vantor - Started"}));

    // The same event of another unit is that unit's own.
    Q_EMIT aggregator->RecentEventsOccurred({login}, true, EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    // A second login in the same millisecond, after the list, is a login of its own.
    Q_EMIT aggregator->EventOccurred(login, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    QCoreApplication::processEvents();
    EXPECT_EQ(Listed().count("Vantor - Admin logged in"), 2);
    EXPECT_EQ(Listed().count("Surface - Admin logged in"), 1);

    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    EXPECT_EQ(View(EVENT_LOG_SOURCE_LOCAL).count("Vantor - Fader touched"), 2) << "the detailed view alike";
    EXPECT_EQ(View(EVENT_LOG_SOURCE_LOCAL).count("Vantor - Admin logged in"), 2);
}

TEST_F(EventLogFormTest, BadEventsFromAUnitIndexNothingOutsideTheLists)
{
    mLog->EventSlot(At(7, "odd level", 1), EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    mLog->EventSlot(At(-3, "negative level", 2), EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    mLog->EventSlot(At(1, "no such unit", 3), eEventLogSources(9), "Korvo");
    mLog->RecentEventsSlot({At(1, "no such unit", 3)}, true, eEventLogSources(-1), "Korvo");
    mLog->HistoricEventsSlot({At(1, "no such unit", 3)}, true, eEventLogSources(6), "Korvo");
    mLog->ClearLogs(eEventLogSources(12));
    EXPECT_TRUE(Log().HasError("Event log source 9 out of range"));
    EXPECT_TRUE(Listed().isEmpty()) << "unknown levels are no history";
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    EXPECT_EQ(Listed(), (QStringList{"Korvo - negative level", "Korvo - odd level"}));
    mLog->ChangeFormType(EVENT_FORM_TYPE_HISTORY);
}

TEST_F(EventLogFormTest, ClearingTheHistoryHidesOlderHistoricEventsAfterARestart)
{
    mLog->EventSlot(At(1, "before", -7200), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->ClearLogsButtonPressed();
    EXPECT_EQ(Popup(), QStringLiteral("Clear Logs? / Clear logs.\nContinue?"));
    SavePicture(&mDialog, "EventLogFormClearQuestion");
    Answer(POPUP_RESULT_NEGATIVE);
    EXPECT_EQ(Listed().size(), 1) << "No keeps the rows";
    EXPECT_FALSE(QFile::exists(cFileLocations::ClearHistoryTimeStamp()));

    mLog->ClearLogsButtonPressed();
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(Listed().isEmpty());
    QFile stamp(cFileLocations::ClearHistoryTimeStamp());
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    const QDateTime cleared = QDateTime::fromString(QString::fromLatin1(stamp.readAll()), Qt::TextDate);
    stamp.close();
    EXPECT_LE(qAbs(cleared.secsTo(QDateTime::currentDateTime())), 5);

    // The program starts again: its servers send their history.
    Make();
    const QDateTime now = QDateTime::currentDateTime();
    const QList<sTraceEvent> historic{Event(1, "old", now.addSecs(-3600)), Event(1, "new", now.addSecs(60))};
    mLog->HistoricEventsSlot(historic, true, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->RecentEventsSlot({Event(1, "recent old", now.addSecs(-3600))}, true, EVENT_LOG_SOURCE_LOCAL, "Vantor");
    EXPECT_EQ(Listed(), (QStringList{"Vantor - new", "Vantor - recent old"})) << "recent events are not filtered";
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    EXPECT_EQ(Listed(), (QStringList{"Vantor - new", "Vantor - recent old", "Vantor - old"}));
    mLog->ChangeFormType(EVENT_FORM_TYPE_HISTORY);

    // A stamp that is no time hides nothing.
    ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stamp.write("next Tuesday-ish");
    stamp.close();
    mLog->HistoricEventsSlot({Event(1, "ancient", QDateTime(QDate(1999, 1, 1), QTime(0, 0)))}, true,
                             EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    EXPECT_TRUE(Log().HasError("Ignoring unreadable history clear time \"next Tuesday-ish\""));
    EXPECT_EQ(View(EVENT_LOG_SOURCE_REMOTE_KORVO), QStringList{"Korvo - ancient"});

    // A stamp that cannot be written is told, and the old one stays whole: a folder stands where
    // the stamp goes.
    ASSERT_TRUE(QFile::remove(cFileLocations::ClearHistoryTimeStamp()));
    ASSERT_TRUE(QDir().mkpath(cFileLocations::ClearHistoryTimeStamp()));
    mLog->ClearLogsButtonPressed();
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(Listed().isEmpty()) << "cleared for this run all the same";
    EXPECT_EQ(mLog->DisplayedPopup()->objectName(), QStringLiteral("ClearTimeNotSavedMessage"));
    EXPECT_EQ(Popup(), QStringLiteral("Error / The logs are cleared until the next start:\n"
                                      "the time of the clear could not be saved"));
    SavePicture(&mDialog, "EventLogFormClearTimeNotSaved");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(mLog->DisplayedPopup(), nullptr);
    QDir(cFileLocations::ClearHistoryTimeStamp()).removeRecursively();
}

TEST_F(EventLogFormTest, DeletingTheLogsAsksEveryServerAndDropsTheRowsItReports)
{
    mLog->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    mLog->EventSlot(At(3, "kept", 1), EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    mLog->EventSlot(At(3, "gone", 2), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->ClearLogsButtonPressed();
    EXPECT_EQ(Popup(), QStringLiteral("Delete Logs? / Permanently delete logs.\nContinue?"));
    SavePicture(&mDialog, "EventLogFormDeleteQuestion");
    Answer(POPUP_RESULT_NEGATIVE);
    Settle();
    EXPECT_TRUE(mServer->ReceivedWithMethod(0x1005).empty()) << "No asks nothing";
    mLog->ClearLogsButtonPressed();
    Answer(POPUP_RESULT_POSITIVE);
    Settle();
    EXPECT_EQ(mServer->ReceivedWithMethod(0x1005).size(), 1u) << "the editor's own server is asked";
    EXPECT_EQ(View(EVENT_LOG_SOURCE_LOCAL).size(), 1) << "rows stay until the server reports";

    Q_EMIT mLog->GetAggregator()->EventLogsCleared(EVENT_LOG_SOURCE_LOCAL);
    QCoreApplication::processEvents();
    EXPECT_TRUE(View(EVENT_LOG_SOURCE_LOCAL).isEmpty());
    EXPECT_EQ(View(EVENT_LOG_SOURCE_REMOTE_KORVO), QStringList{"Korvo - kept"});
    mLog->ChangeFormType(EVENT_FORM_TYPE_HISTORY);
    EXPECT_TRUE(View(EVENT_LOG_SOURCE_LOCAL).isEmpty()) << "its history went too";
}

// The Utility page and the unconnected screen each make a form; the second one's clients must not
// be refused as a second object of the first one's names, and its name goes free with it.
TEST_F(EventLogFormTest, ASecondFormAliveAtOnceLinksClientsOfItsOwn)
{
    const QString first = mLog->AggregatorName();
    EXPECT_TRUE(first.endsWith(QStringLiteral("Event Log Form"))) << first.toStdString();
    auto* second = new cEventLogForm(*mForm, mForm);
    mForm->AddChildForm(second);
    Settle();
    EXPECT_EQ(second->AggregatorName(), first + QStringLiteral(" 2"));
    second->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    second->ClearLogsButtonPressed();
    ASSERT_NE(second->DisplayedPopup(), nullptr);
    second->DisplayedPopup()->ReportPositiveAction();
    Settle();
    EXPECT_EQ(mServer->ReceivedWithMethod(0x1005).size(), 1u) << "the second form's own client asked the server";
    delete second;
    auto* third = new cEventLogForm(*mForm, mForm);
    EXPECT_EQ(third->AggregatorName(), first + QStringLiteral(" 2")) << "the name went free with its form";
    delete third;
}

// The program makes the unconnected screen's clients before the screen, for a live connection to
// link; the form made later takes them over instead of making a second set of the same names,
// which the registry would refuse.
TEST_F(EventLogFormTest, AFormTakesOverTheClientsMadeForItsScreen)
{
    const QString first = mLog->AggregatorName();
    const QString second = first + QStringLiteral(" 2");
    auto waiting = std::make_unique<cEventLogAggregator>(second);
    cEventLogAggregator* made = waiting.get();
    cEventLogAggregator::KeepWaiting(std::move(waiting));
    auto* form = new cEventLogForm(*mForm, mForm);
    EXPECT_EQ(form->AggregatorName(), second);
    EXPECT_EQ(form->GetAggregator(), made);
    EXPECT_EQ(cEventLogAggregator::TakeWaiting(second), nullptr) << "taken once";
    EXPECT_EQ(Log().CountErrors("Net object name is not unique"), 0);
    delete form;
    // What no screen takes goes with the program.
    cEventLogAggregator::KeepWaiting(std::make_unique<cEventLogAggregator>(QStringLiteral("Nobody's Event Log Form")));
    cEventLogAggregator::DropWaiting();
    EXPECT_EQ(cEventLogAggregator::TakeWaiting(QStringLiteral("Nobody's Event Log Form")), nullptr);
}

TEST_F(EventLogFormTest, CentresOnTheMostRecentErrorOfASource)
{
    mLog->EventSlot(At(2, "korvo error", 1), EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    mLog->EventSlot(At(1, "korvo note", 2), EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo");
    mLog->EventSlot(At(4, "own error", 3), EVENT_LOG_SOURCE_LOCAL, "Vantor");
    mLog->EventSlot(At(2, "surface error", 2), EVENT_LOG_SOURCE_SURFACE, "Surface");
    const struct
    {
        int mSource;
        const char* mSelected;
    } cases[] = {
        {0, nullptr},                   {1, "Vantor - own error"}, {2, "Vantor - own error"},
        {3, "Korvo - Internal Error: korvo error"},  {5, nullptr},              {6, nullptr},
        {7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSource);
        mLog->GetListbox()->SetSelectedIndex(0);
        mLog->CentreOnMostRecentError(eEventLogSources(c.mSource));
        EXPECT_EQ(mLog->GetListbox()->GetSelectedItemDescription(), QString::fromLatin1(c.mSelected));
        EXPECT_EQ(mLog->GetListbox()->GetSelectedIndex() >= 0, c.mSelected != nullptr);
    }
    EXPECT_EQ(mLog->CentredSources().size(), 7);

    // A new event keeps the selected position while the rows move under it.
    mLog->CentreOnMostRecentError(EVENT_LOG_SOURCE_REMOTE_KORVO);
    const int selected = mLog->GetListbox()->GetSelectedIndex();
    mLog->EventSlot(At(1, "newest", 10), EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    EXPECT_EQ(mLog->GetListbox()->GetSelectedIndex(), selected);
    mLog->AboutToHideForm();
    EXPECT_EQ(mLog->GetListbox()->GetSelectedIndex(), -1);
}

// The report, the archive's name and the folder copy.
TEST(EventLogExportTest, TheReportDescribesTheKorvo)
{
    EventLogExport::sSystemInfo info;
    info.mVersions = QStringLiteral("Vantor: V1.71\r\n");
    QString offline;
    QTextStream(&offline) << "";
    {
        QTextStream stream(&offline);
        EventLogExport::WriteSystemInfo(stream, info);
    }
    EXPECT_EQ(offline, QStringLiteral("System Info\r\n===========\r\nVantor connection: Not connected\r\n"
                                      "Vantor: V1.71\r\n\r\nCould not get Input or Mixer configuration\r\n"));

    info.mHasKorvo = true;
    info.mLiveKorvo = info.mKorvoIsLive = true;
    info.mKorvoHardwareState = QStringLiteral("Hardware okay");
    info.mMixer.mNumberOfPAFLs = 2;
    info.mMixer.mNumberOfMonoGroups = 12;
    info.mMixer.mMainMixMode = eMainMixMode(6);
    QString text;
    {
        QTextStream stream(&text);
        EventLogExport::WriteSystemInfo(stream, info);
    }
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Vantor connection: Korvo only"));
    EXPECT_EQ(lines.mid(5, 6), (QStringList{"Korvo Hardware State:", "Hardware okay", "", "Mixer Configuration",
                                            "===================", "Number of PAFLs: 2"}));
    EXPECT_TRUE(lines.contains("Number of Mono Groups: 12"));
    EXPECT_TRUE(lines.contains("Main Mix Mode: Unknown or Invalid"));
    EXPECT_TRUE(lines.contains("Main LR channels are Mono"));
    const int pairs = lines.indexOf("==========================") + 1;
    ASSERT_GT(pairs, 0);
    EXPECT_EQ(lines.size() - pairs, 64 + 1) << "64 pairs and the last line's end";
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE(lines.at(pairs + i).endsWith(" are mono")) << i;
    EXPECT_EQ(lines.at(pairs + 63), QStringLiteral("Inputs 127/128 are mono"));

    const char* const modes[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround", "Unknown or Invalid"};
    for (int mode = 0; mode < 7; ++mode)
        EXPECT_EQ(EventLogExport::MainMixModeName(mode), QString::fromLatin1(modes[mode]));
}

TEST(EventLogExportTest, TheArchiveIsNamedAfterTheTimeOfTheCopy)
{
    EXPECT_EQ(EventLogExport::ArchivePath(QStringLiteral("/media/usb/"),
                                          QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("/media/usb/Kelvane-Orvex/EventLogs/All Logs 2024-03-05 14-07-09.tar.gz"));
}

TEST(EventLogExportTest, TheFolderCopyMakesTheTreeAndNeverOverwritesOrLeavesItsSource)
{
    QTemporaryDir root;
    const QString source = root.filePath("from");
    QDir().mkpath(source + "/Sub/Deeper");
    for (const char* name : {"/a.log", "/Sub/b.log", "/Sub/Deeper/c.log"}) {
        QFile file(source + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    QDir().mkpath(root.filePath("outside"));
    QFile secret(root.filePath("outside/secret"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    ASSERT_TRUE(QFile::link(root.filePath("outside"), source + "/LinkedFolder"));
    ASSERT_TRUE(QFile::link(root.filePath("outside/secret"), source + "/linked.log"));

    QString error;
    const QString destination = root.filePath("to/Surface");
    ASSERT_TRUE(EventLogExport::CopyFolderRecursively(source, destination, error)) << qPrintable(error);
    for (const char* name : {"/a.log", "/Sub/b.log", "/Sub/Deeper/c.log"})
        EXPECT_TRUE(QFile::exists(destination + name)) << name;
    EXPECT_FALSE(QFileInfo::exists(destination + "/LinkedFolder"));
    EXPECT_FALSE(QFileInfo::exists(destination + "/linked.log"));

    EXPECT_FALSE(EventLogExport::CopyFolderRecursively(source, destination, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Failed to copy file '%1/Sub/Deeper/c.log' to '%2/Sub/Deeper/c.log'")
                                     .arg(source, destination)))
        << qPrintable(error);
}

// Records, at every step of the packing, what a person looking at the drive's folder finds, and
// passes the steps on.
class cDriveFolderWatcher : public cArchiveProgressListener
{
public:
    cDriveFolderWatcher(cArchiveProgressListener* job, const QString& archive)
        : mJob(job), mArchive(archive)
    {
    }
    void ProgressUpdate(qint64 bytesDone, qint64 bytesTotal) override
    {
        ++mSteps;
        if (QFileInfo::exists(mArchive))
            ++mArchiveSeen;
        mJob->ProgressUpdate(bytesDone, bytesTotal);
    }
    // The packed file is whole and written out here.
    void Finished() override
    {
        mArchiveAtEnd = QFileInfo::exists(mArchive);
        mFolderAtEnd = QFileInfo(mArchive).dir().entryList(QDir::Files | QDir::Hidden);
        mJob->Finished();
    }

    struct sSeen
    {
        int mSteps = 0;
        int mArchiveSeen = 0;
        bool mArchiveAtEnd = false;
        QStringList mFolderAtEnd;
    };
    sSeen Seen() const { return {mSteps, mArchiveSeen, mArchiveAtEnd, mFolderAtEnd}; }

private:
    cArchiveProgressListener* mJob;
    const QString mArchive;
    int mSteps = 0;
    int mArchiveSeen = 0;
    bool mArchiveAtEnd = false;
    QStringList mFolderAtEnd;
};

// The archive is packed under a hidden name and takes its own only once whole: the drive never
// shows a cut archive under the name a person opens, not even after a program killed while
// packing, whose hidden file goes at the next copy to that folder.
TEST_F(EventLogFormTest, CopiesTheLogsAndTheReportToTheDrive)
{
    Plug();
    EXPECT_TRUE(mLog->GetCopyButton()->isEnabled());
    const QString driveLogs = mDrive + "Kelvane-Orvex/EventLogs";
    ASSERT_TRUE(QDir().mkpath(driveLogs));
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    QFile left(driveLogs + QStringLiteral("/.storing-%1-00000000000000ab").arg(ended));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("cut");
    left.close();
    auto seen = std::make_shared<cDriveFolderWatcher::sSeen>();
    mLog->SetPacker([seen](const QString& exportFolder, const QString& archive,
                           const cUSBHotPlugFileManager::sDriveIdentity& drive, cArchiveProgressListener* listener) {
        cDriveFolderWatcher watcher(listener, archive);
        const EventLogExport::ePackResult result = EventLogExport::PackToDrive(exportFolder, archive, drive, &watcher);
        *seen = watcher.Seen();
        return result;
    });
    QDir().mkpath(cFileLocations::SurfaceEventLogDirectory());
    QFile surfaceLog(cFileLocations::SurfaceEventLogDirectory() + "SurfaceEventLog.log");
    ASSERT_TRUE(surfaceLog.open(QIODevice::WriteOnly));
    surfaceLog.write("surface\n");
    surfaceLog.close();

    Touch(mLog->GetCopyButton());
    EXPECT_EQ(Popup(), QStringLiteral("Copying / This may take a few seconds..."));
    SavePicture(&mDialog, "EventLogFormCopying");
    Settle();
    EXPECT_EQ(mServer->ReceivedWithMethod(0x1006).size(), 1u) << "the editor's own server copies its logs";
    // What the servers copied into the export folder.
    const QString exportFolder = cFileLocations::EventExportParentDirectory();
    QDir().mkpath(exportFolder + "/Vantor");
    QFile own(exportFolder + "/Vantor/VantorEventLog.log");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("own\n");
    own.close();
    QStringList expected{"ExportedEventLogs/SystemInfo", "ExportedEventLogs/Vantor/VantorEventLog.log"};
    cSurfaceDiscovery* surfaces = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = surfaces != nullptr ? surfaces->GetSurfaceDiscoveryObject() : nullptr;
    if (surface == nullptr || !surface->IsVersionAccepted())
        expected << "ExportedEventLogs/Surface/SurfaceEventLog.log";
    Collected(false);
    EXPECT_EQ(Popup(), QStringLiteral("Error / There was a problem retrieving the\nlogs from the Korvo.\n"
                                      "Only the Surface and TouchScreen\nlogs have been copied to USB"));
    SavePicture(&mDialog, "EventLogFormKorvoLogsMissing");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(mLog->DisplayedPopup(), nullptr);
    EXPECT_FALSE(QDir(exportFolder).exists()) << "the export folder is gone";

    const QStringList archives = QDir(driveLogs).entryList({"All Logs *.tar.gz"}, QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_EQ(QDir(driveLogs).entryList(QDir::Files | QDir::Hidden), archives) << "nothing hidden stays";
    EXPECT_GT(seen->mSteps, 1);
    EXPECT_EQ(seen->mArchiveSeen, 0);
    EXPECT_FALSE(seen->mArchiveAtEnd) << "the archive's name appears only once it is whole";
    ASSERT_EQ(seen->mFolderAtEnd.size(), 1) << "packed under one hidden name, the killed copy's file gone";
    EXPECT_TRUE(seen->mFolderAtEnd.first().startsWith(QStringLiteral(".storing-%1-").arg(::getpid())));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^All Logs \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.tar\\.gz$"))
                    .match(archives.first())
                    .hasMatch());
    const QString archive = mDrive + "Kelvane-Orvex/EventLogs/" + archives.first();
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-tzf"), archive});
    ASSERT_TRUE(tar.waitForFinished(10000));
    QStringList members;
    for (const QString& member : QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        if (!member.endsWith('/'))
            members << member;
    members.sort();
    expected.sort();
    EXPECT_EQ(members, expected);

    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzOf"), archive, QStringLiteral("ExportedEventLogs/SystemInfo")});
    ASSERT_TRUE(tar.waitForFinished(10000));
    const QString report = QString::fromUtf8(tar.readAllStandardOutput());
    EXPECT_TRUE(report.startsWith("System Info\r\n===========\r\nVantor connection: Not connected\r\n"))
        << qPrintable(report.left(200));
    EXPECT_FALSE(report.contains("Korvo Hardware State:")) << "the local Korvo";
    const cStageBoxDiscoveryObject* korvo = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    ASSERT_NE(korvo, nullptr);
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nNumber of PAFLs: %1\r\n")
                                    .arg(korvo->GetMixerConfiguration().mNumberOfPAFLs)));
    const bool lastStereo = korvo->GetInputConfiguration().mIsStereo[63] != 0;
    EXPECT_TRUE(report.endsWith(lastStereo ? "Inputs 127/128 are stereo\r\n" : "Inputs 127/128 are mono\r\n"));
}

TEST_F(EventLogFormTest, ACopyThatCannotBeWrittenOrEndsWithoutADriveSaysSo)
{
    Plug();
    // The drive's folder cannot be made: the place of the archive's folder is a file.
    QFile blocker(mDrive + "Kelvane-Orvex");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Touch(mLog->GetCopyButton());
    Collected(true);
    EXPECT_EQ(Popup(), QStringLiteral("Error / There was a problem writing the logs to USB"));
    EXPECT_FALSE(QDir(cFileLocations::EventExportParentDirectory()).exists());
    SavePicture(&mDialog, "EventLogFormWriteFailed");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(mLog->DisplayedPopup(), nullptr);

    // The aggregator never answers: the wait ends.
    QObject::disconnect(mLog->GetAggregator(), &cEventLogAggregator::AllEventLogsCopied, mLog.data(), nullptr);
    mLog->SetCopyTimeout(50);
    Touch(mLog->GetCopyButton());
    ASSERT_TRUE(Until([&] { return Popup().startsWith("Error"); }));
    EXPECT_TRUE(Log().HasError("The event logs were not collected within 50 ms"));
    Answer(POPUP_RESULT_POSITIVE);

    // The drive goes during the copy.
    mLog->SetCopyTimeout(60000);
    Touch(mLog->GetCopyButton());
    EXPECT_EQ(mLog->DisplayedPopup()->objectName(), QStringLiteral("CopyingLogsMessage"));
    mUSB->SetUSBFileLocations(QString(), QString());
    EXPECT_EQ(Popup(), QStringLiteral("Error / There was a problem writing the logs to USB"));
    EXPECT_FALSE(mLog->GetCopyButton()->isEnabled());
    Answer(POPUP_RESULT_POSITIVE);
    // The copy that was asked for answers late and changes nothing.
    mLog->LogsFinishedCopyingToUSB(true);
    EXPECT_EQ(mLog->DisplayedPopup(), nullptr);
}

// A drive pulled out after Copy, before the logs are packed, or another put in its place, is
// never written: its folder is not made again on the local disk, and the failure is told.
TEST_F(EventLogFormTest, ADriveGoneOrReplacedBeforePackingIsNeverWritten)
{
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "pulled out");
        Plug();
        Touch(mLog->GetCopyButton());
        ASSERT_EQ(mLog->DisplayedPopup()->objectName(), QStringLiteral("CopyingLogsMessage"));
        ASSERT_TRUE(QDir(mDrive).removeRecursively());
        if (replaced)
            ASSERT_TRUE(QDir().mkpath(mDrive));
        Collected(true);
        EXPECT_EQ(Popup(), QStringLiteral("Error / There was a problem writing the logs to USB"));
        EXPECT_EQ(QFileInfo::exists(mDrive), replaced) << "the drive's folder is never made";
        EXPECT_FALSE(QFileInfo::exists(mDrive + "Kelvane-Orvex"));
        EXPECT_FALSE(QDir(cFileLocations::EventExportParentDirectory()).exists());
        Answer(POPUP_RESULT_POSITIVE);
        QDir().mkpath(mDrive);
    }
}

// A drive so slow that the copy is still packing when the form goes: the deletion does not wait
// for it; the worker ends on its own, tells nobody, still writes the archive and leaves no export
// folder, and no other copy takes that folder until it has ended.
TEST_F(EventLogFormTest, AFormDeletedWhilePackingNeitherWaitsNorIsTold)
{
    struct sGate
    {
        std::mutex mMutex;
        std::condition_variable mChanged;
        bool mEntered = false;
        bool mOpen = false;
        void Open()
        {
            {
                std::lock_guard<std::mutex> lock(mMutex);
                mOpen = true;
            }
            mChanged.notify_all();
        }
    };
    auto gate = std::make_shared<sGate>();
    Plug();
    mLog->SetPacker([gate](const QString& exportFolder, const QString& archive,
                           const cUSBHotPlugFileManager::sDriveIdentity& drive, cArchiveProgressListener* listener) {
        {
            std::unique_lock<std::mutex> lock(gate->mMutex);
            gate->mEntered = true;
            gate->mChanged.notify_all();
            gate->mChanged.wait(lock, [&] { return gate->mOpen; });
        }
        return EventLogExport::PackToDrive(exportFolder, archive, drive, listener);
    });
    Touch(mLog->GetCopyButton());
    Q_EMIT mLog->GetAggregator()->AllEventLogsCopied(true);
    QCoreApplication::processEvents();
    {
        std::unique_lock<std::mutex> lock(gate->mMutex);
        ASSERT_TRUE(gate->mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return gate->mEntered; }));
    }
    EXPECT_TRUE(cEventLogPacking::AnyUnderWay());

    // Were the deletion to wait for the worker, this opens the gate after a while, and says so.
    bool openedByWatchdog = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(gate->mMutex);
        if (!gate->mChanged.wait_for(lock, std::chrono::seconds(5), [&] { return gate->mOpen; })) {
            openedByWatchdog = true;
            gate->mOpen = true;
            gate->mChanged.notify_all();
        }
    });
    delete mLog.data();
    {
        std::lock_guard<std::mutex> lock(gate->mMutex);
        EXPECT_FALSE(openedByWatchdog) << "the deletion waited for the drive";
    }
    Make();
    Touch(mLog->GetCopyButton());
    EXPECT_EQ(mLog->DisplayedPopup(), nullptr) << "the export folder is the first copy's until it ends";
    gate->Open();
    watchdog.join();
    cEventLogPacking::WaitForAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(cEventLogPacking::AnyUnderWay());
    EXPECT_FALSE(QDir(cFileLocations::EventExportParentDirectory()).exists());
    EXPECT_EQ(QDir(mDrive + "Kelvane-Orvex/EventLogs").entryList({"All Logs *.tar.gz"}, QDir::Files).size(), 1);
}

TEST_F(EventLogFormTest, BothButtonsAreBlockedWithoutTheUtilityPermission)
{
    const QList<cPermissionBlockingWidget*> blockers = mLog->findChildren<cPermissionBlockingWidget*>();
    ASSERT_EQ(blockers.size(), 2);
    tUserPermissions permissions = AllPermissions();
    permissions[5] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    for (cPermissionBlockingWidget* blocker : blockers) {
        EXPECT_EQ(int(blocker->GetPermission()), 5);
        EXPECT_TRUE(blocker->IsBlocking());
    }
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    for (cPermissionBlockingWidget* blocker : blockers)
        EXPECT_FALSE(blocker->IsBlocking());
}

TEST_F(EventLogFormTest, TheOutcomePopupsAreLegible)
{
    // Every remaining popup of the form, pictured.
    const struct
    {
        const char* mName;
        const char* mPicture;
    } popups[] = {{"KorvoLogsMissingMessage", "EventLogFormKorvoLogsMissing"},
                  {"NoSpaceForLogsMessage", "EventLogFormNoSpace"}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.mName);
        auto* popup = mLog->findChild<cPopupMessage*>(QString::fromLatin1(p.mName));
        ASSERT_NE(popup, nullptr);
        popup->Display(UI_LAYER_13);
        QCoreApplication::processEvents();
        EXPECT_TRUE(popup->IsDisplaying());
        SavePicture(&mDialog, p.mPicture);
        Answer(POPUP_RESULT_POSITIVE);
        EXPECT_FALSE(popup->IsDisplaying());
    }
}

} // namespace
