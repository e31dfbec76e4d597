#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Clock/ClockWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/KVNetTestSystem.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class cClockWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
    }

    void TearDown() override
    {
        mClock.reset();
        mLooks.reset();
    }

    cClockWidget& MakeClock()
    {
        mClock = std::make_unique<cClockWidget>(nullptr, [this] { return mNow; });
        return *mClock;
    }

    QStringList Fields() const
    {
        return {mClock->HoursField()->GetText(), mClock->MinutesField()->GetText(), mClock->SecondsField()->GetText()};
    }

    QTime mNow{0, 0, 0};
    std::unique_ptr<cClockWidget> mClock;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(cClockWidgetTest, FirstUpdateWritesEveryFieldEvenAtMidnight)
{
    MakeClock();
    EXPECT_EQ(Fields(), QStringList({"00", "00", "00"}));
    EXPECT_EQ(mClock->objectName(), "cClockWidget");
    // Squishable widgets drop the member prefix "m" from their object names.
    const cStyledPanel* frame = mClock->findChild<cStyledPanel*>("Frame");
    const cTextDisplay* separator = mClock->findChild<cTextDisplay*>("Separator");
    const cTextDisplay* minutes = mClock->findChild<cTextDisplay*>("MinutesField");
    ASSERT_TRUE(frame != nullptr && separator != nullptr && minutes != nullptr);
    EXPECT_EQ(frame->BaseStyle(), "CLOCK_SILVER_BORDER");
    EXPECT_EQ(separator->GetText(), ":");
    EXPECT_EQ(separator->geometry(), QRect(53, 2, 22, 49));
    EXPECT_EQ(minutes->geometry(), QRect(75, 2, 44, 49));
}

TEST_F(cClockWidgetTest, FieldsArePaddedAndOnlyChangedOnesAreSet)
{
    MakeClock();
    QSignalSpy hours(mClock->HoursField(), &cTextDisplay::UpdateVisuals);
    QSignalSpy minutes(mClock->MinutesField(), &cTextDisplay::UpdateVisuals);
    QSignalSpy seconds(mClock->SecondsField(), &cTextDisplay::UpdateVisuals);
    mNow = QTime(9, 5, 7);
    mClock->UpdateTime();
    EXPECT_EQ(Fields(), QStringList({"09", "05", "07"}));
    mNow = QTime(9, 5, 8);
    mClock->UpdateTime();
    mClock->UpdateTime();
    EXPECT_EQ(Fields(), QStringList({"09", "05", "08"}));
    EXPECT_EQ(hours.count(), 1);
    EXPECT_EQ(minutes.count(), 1);
    EXPECT_EQ(seconds.count(), 2);

    mNow = QTime(23, 59, 59);
    mClock->UpdateTime();
    mNow = QTime(0, 0, 0);
    mClock->UpdateTime();
    EXPECT_EQ(Fields(), QStringList({"00", "00", "00"}));
}

// A client that has learned the server's clock runs two seconds ahead of 10:00:00.
class cAheadDateTimeClient : public cDateTimeNTPClient
{
public:
    cAheadDateTimeClient()
        : cDateTimeNTPClient("Test Date Time NTP Client", "", false)
    {
    }
    QDateTime GetDateTime() override { return QDateTime(QDate(2026, 1, 1), QTime(10, 0, 0)).addMSecs(2000); }
};

TEST_F(cClockWidgetTest, FollowsTheDateTimeClientWhileThereIsOne)
{
    cKVNetTestSystem system;
    {
        cAheadDateTimeClient client;
        cUIManagerHolder::Instance()->SetDateTimeClient(&client);
        EXPECT_EQ(cClockWidget::CurrentTime(), QTime(10, 0, 2));
        cClockWidget clock;
        EXPECT_EQ(clock.SecondsField()->GetText(), "02");
    }
    // The client is gone: the local clock again.
    const QTime before = QTime::currentTime();
    const QTime shown = cClockWidget::CurrentTime();
    EXPECT_LE(std::abs(before.msecsTo(shown)), 1000);
    cUIManagerHolder::DeleteInstance();
}

} // namespace
