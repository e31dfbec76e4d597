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

#include <gtest/gtest.h>

namespace {

// The date and time form in a holder of the running window, on the UI's clock client.
class DateTimeFormTest : public cUtilityFormInWindowTest
{
protected:
    DateTimeFormTest()
    {
        mForm = Show(new cDateTimeForm(Window(), nullptr), QSize(800, 518), "DateTimeTestHolder");
        Settle();
        QCoreApplication::processEvents();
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

    cDateTimeForm* mForm = nullptr;
};

// Apply and Cancel follow whether the fields and the date differ from the clock as read, not
// whether they were touched; the calendar stops at 1970 and the fields at their ends.
TEST_F(DateTimeFormTest, ApplyFollowsADifferenceFromTheClockAndTheFieldsKeepTheirRanges)
{
    EXPECT_EQ(mForm->objectName(), "DateTimeForm");
    EXPECT_EQ(mForm->mHelpTag, "DateAndTime");
    ASSERT_NE(Holder().GetDateTimeClient(), nullptr);
    EXPECT_FALSE(Enabled());
    EXPECT_FALSE(mForm->IsFormDirty());
    const QDate shown = mForm->GetCalendar()->SelectedDate();
    EXPECT_LE(std::abs(shown.daysTo(Holder().GetDateTimeClient()->GetDateTime().date())), 1);
    SavePicture(&Window(), "DateTimeForm");

    const int hour = Value(cDateTimeForm::FIELD_HOUR);
    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_HOUR, (hour + 1) % 24));
    EXPECT_TRUE(Enabled());
    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_HOUR, hour));
    EXPECT_FALSE(Enabled()) << "back to the clock's hour";

    mForm->GetCalendar()->SetSelectedDate(shown.addDays(shown.day() > 1 ? -1 : 1));
    EXPECT_TRUE(Enabled());
    SavePicture(&Window(), "DateTimeFormEdited");
    mForm->GetCalendar()->SetSelectedDate(shown);
    EXPECT_FALSE(Enabled());

    EXPECT_EQ(mForm->GetCalendar()->MinimumDate(), QDate(1970, 1, 1));
    mForm->GetCalendar()->SetSelectedDate(QDate(1969, 12, 31));
    EXPECT_GE(mForm->GetCalendar()->SelectedDate(), QDate(1970, 1, 1));
    mForm->GetCalendar()->SetSelectedDate(shown);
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

// A new clock report drops an edit; Apply logs the chosen time and disables both buttons at once;
// without the "Utility" right the whole form is covered.
TEST_F(DateTimeFormTest, AClockReportDropsAnEditAndApplyLogsTheTimeSet)
{
    const int minute = Value(cDateTimeForm::FIELD_MINUTE);
    ASSERT_TRUE(Edit(cDateTimeForm::FIELD_MINUTE, (minute + 30) % 60));
    EXPECT_TRUE(Enabled());
    Q_EMIT Holder().GetDateTimeClient()->TimeUpdated();
    ASSERT_TRUE(SettleUntil([&] { return Value(cDateTimeForm::FIELD_MINUTE) != (minute + 30) % 60; }));
    EXPECT_FALSE(Enabled());
    EXPECT_FALSE(mForm->IsFormDirty());

    const QDate shown = mForm->GetCalendar()->SelectedDate();
    mForm->GetCalendar()->SetSelectedDate(shown.addDays(shown.day() > 1 ? -1 : 1));
    ASSERT_TRUE(Enabled());
    mForm->ApplyButtonPressed();
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Log().CountEntries(cRecordingEventLogger::eLevel::History, "User set date/time to "), 1);

    cPermissionBlockingWidget* block = mForm->GetPermissionBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsBlocking());
    Holder().GetUserProfileManager()->SetCurrentUserPermission(eUserPermissions(5), false);
    SettleShell();
    EXPECT_TRUE(block->IsBlocking());
    SavePicture(&Window(), "DateTimeFormBlocked");
    Holder().GetUserProfileManager()->SetCurrentUserPermission(eUserPermissions(5), true);
    SettleShell();
    EXPECT_FALSE(block->IsBlocking());
}

} // namespace
