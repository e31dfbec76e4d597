#include "TouchScreen/Forms/Setup/Utility/DateTimeForm.h"

#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/TouchScreen/Forms/Setup/Utility/UtilityFormInWindow.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A clock client that reads a clock the case sets and keeps what it is asked to set.
class cFixedClock : public cDateTimeNTPClient
{
public:
    cFixedClock()
        : cDateTimeNTPClient("Date Time Form Test Clock", "", false)
    {
    }
    QDateTime GetDateTime() override { return mNow; }
    void SetDateTime(ULONG secondsSince1970) override { mSet.push_back(secondsSince1970); }

    QDateTime mNow{QDate(2024, 3, 5), QTime(10, 20, 30), Qt::LocalTime};
    std::vector<ULONG> mSet;
};

// The date and time form in a holder of the running window, on a clock of the case's own in
// place of the UI's client.
class DateTimeFormTest : public cUtilityFormInWindowTest
{
protected:
    DateTimeFormTest()
        : mClock(std::make_unique<cFixedClock>())
        , mHoldersClock(Holder().GetDateTimeClient())
    {
        Holder().SetDateTimeClient(mClock.get());
        mForm = Show(new cDateTimeForm(Window(), nullptr), QSize(800, 518), "DateTimeTestHolder");
        SettleUntil([&] { return Value(cDateTimeForm::FIELD_HOUR) == 10; });
    }
    ~DateTimeFormTest() override
    {
        delete mHolder;
        mHolder = nullptr;
        Holder().SetDateTimeClient(mHoldersClock);
        mClock.reset();
        RebuildWindow();
    }

    int Value(cDateTimeForm::eField field) const
    {
        return int(mForm->GetDriver(field)->GetValueInterpreter()->GetCurrentValue());
    }
    // A value as the user turns it in: through the field's driver, heard back by the form.
    bool Edit(cDateTimeForm::eField field, int value)
    {
        mForm->GetDriver(field)->PostContinuousControllerValue(UWORD(value));
        return SettleUntil([&] { return Value(field) == value; });
    }
    bool Enabled() const
    {
        const bool apply = mForm->GetApplyButton()->isEnabled();
        EXPECT_EQ(mForm->GetResetButton()->isEnabled(), apply);
        return apply;
    }
    std::vector<int> Fields() const
    {
        return {Value(cDateTimeForm::FIELD_HOUR), Value(cDateTimeForm::FIELD_MINUTE),
                Value(cDateTimeForm::FIELD_SECOND)};
    }

    std::unique_ptr<cFixedClock> mClock;
    cDateTimeNTPClient* const mHoldersClock;
    cDateTimeForm* mForm = nullptr;
};

// Apply and Cancel follow whether the fields and the date differ from the clock as read, not
// whether they were touched; the calendar stops at 1970 and the fields at their ends.
TEST_F(DateTimeFormTest, ApplyFollowsADifferenceFromTheClockAndTheFieldsKeepTheirRanges)
{
    EXPECT_EQ(mForm->objectName(), "DateTimeForm");
    EXPECT_EQ(mForm->mHelpTag, "DateAndTime");
    EXPECT_EQ(Fields(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(mForm->GetCalendar()->SelectedDate(), QDate(2024, 3, 5));
    EXPECT_FALSE(Enabled());
    EXPECT_FALSE(mForm->IsFormDirty());
    SavePicture(&Window(), "DateTimeForm");

    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_HOUR, 11));
    EXPECT_TRUE(Enabled());
    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_HOUR, 10));
    EXPECT_FALSE(Enabled()) << "back to the clock's hour";

    mForm->GetCalendar()->SetSelectedDate(QDate(2024, 3, 6));
    EXPECT_TRUE(Enabled());
    SavePicture(&Window(), "DateTimeFormEdited");
    mForm->GetCalendar()->SetSelectedDate(QDate(2024, 3, 5));
    EXPECT_FALSE(Enabled());

    EXPECT_EQ(mForm->GetCalendar()->MinimumDate(), QDate(1970, 1, 1));
    mForm->GetCalendar()->SetSelectedDate(QDate(1969, 12, 31));
    EXPECT_GE(mForm->GetCalendar()->SelectedDate(), QDate(1970, 1, 1));
    mForm->GetCalendar()->SetSelectedDate(QDate(2024, 3, 5));
    struct sCase
    {
        cDateTimeForm::eField mField;
        UWORD mUpper;
    };
    for (const sCase& c : {sCase{cDateTimeForm::FIELD_HOUR, 23}, sCase{cDateTimeForm::FIELD_MINUTE, 59},
                           sCase{cDateTimeForm::FIELD_SECOND, 59}}) {
        EXPECT_EQ(mForm->GetDriver(c.mField)->GetControllerRangeLower(), 0);
        EXPECT_EQ(mForm->GetDriver(c.mField)->GetControllerRangeUpper(), c.mUpper);
    }
}

// A new clock report drops an edit, and one the form cannot show leaves the fields alone; Apply
// sets the chosen time, logs it and disables both buttons at once; without the "Utility" right
// the whole form is covered.
TEST_F(DateTimeFormTest, AClockReportDropsAnEditAndApplySetsTheTimeChosen)
{
    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_MINUTE, 50));
    EXPECT_TRUE(Enabled());
    mClock->mNow = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0), Qt::LocalTime);
    Q_EMIT mClock->TimeUpdated();
    ASSERT_TRUE(SettleUntil([&] { return Value(cDateTimeForm::FIELD_MINUTE) == 21; }));
    EXPECT_EQ(Fields(), (std::vector<int>{10, 21, 0}));
    EXPECT_FALSE(Enabled());

    for (const QDateTime& unshowable : {QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0), Qt::LocalTime), QDateTime()}) {
        mClock->mNow = unshowable;
        Q_EMIT mClock->TimeUpdated();
        Settle();
        QCoreApplication::processEvents();
        EXPECT_EQ(Fields(), (std::vector<int>{10, 21, 0}));
        EXPECT_EQ(mForm->GetCalendar()->SelectedDate(), QDate(2024, 3, 5));
    }

    mForm->GetCalendar()->SetSelectedDate(QDate(2024, 3, 6));
    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_HOUR, 14));
    ASSERT_TRUE(Enabled());
    mForm->ApplyButtonPressed();
    EXPECT_FALSE(Enabled());
    const QDateTime chosen(QDate(2024, 3, 6), QTime(14, 21, 0), Qt::LocalTime);
    EXPECT_EQ(mClock->mSet, (std::vector<ULONG>{ULONG(chosen.toTime_t())}));
    EXPECT_EQ(Log().CountEntries(cRecordingEventLogger::eLevel::History,
                                 "User set date/time to " + chosen.toString(Qt::TextDate).toStdString()),
              1);

    cPermissionBlockingWidget* block = mForm->GetPermissionBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsBlocking());
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(5), false);
    SettleShell();
    EXPECT_TRUE(block->IsBlocking());
    SavePicture(&Window(), "DateTimeFormBlocked");
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(5), true);
    SettleShell();
    EXPECT_FALSE(block->IsBlocking());
}

} // namespace
