#include "TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"

#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

namespace {

// The external screen form in the suite's dialog (the unified screen), over a settings object of
// the case's own.
class ExternalScreenFormTest : public cOfflineFormSuiteTest
{
protected:
    ExternalScreenFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mScreen = new cExternalScreenForm(*mForm, mForm, &mSettings);
        mForm->AddChildForm(mScreen);
        mScreen->show();
        mScreen->AboutToShowForm();
    }
    ~ExternalScreenFormTest() override { delete mScreen; }

    bool ButtonsEnabled() const
    {
        EXPECT_EQ(mScreen->ApplyButton()->isEnabled(), mScreen->CancelButton()->isEnabled());
        return mScreen->ApplyButton()->isEnabled();
    }

    cUIExternalScreenNetObject mSettings{"Test External Screen", nullptr};
    cExternalScreenForm* mScreen = nullptr;
};

TEST_F(ExternalScreenFormTest, EditsTheViewAndAppTypeAgainstTheAppliedOnes)
{
    EXPECT_EQ(mScreen->objectName(), "ExternalScreenForm");
    ASSERT_EQ(mScreen->ViewTypeList()->Count(), 2) << "one unified touch screen";
    EXPECT_EQ(mScreen->ViewTypeList()->GetSelectedItemText(), "Mirror Touchscreen");
    EXPECT_EQ(mScreen->AppTypeList()->Count(), 9);
    EXPECT_FALSE(mScreen->AppComponent()->isVisible());
    EXPECT_FALSE(ButtonsEnabled());

    // Offset 1 (the right screen) is the one screen's mirror here.
    mSettings.SetViewportOffsetAndAppType(VIEWPORT_OFFSET_RIGHT, EXTERNAL_APP_SCENES);
    Settle();
    EXPECT_EQ(mScreen->AppliedViewType(), 0);
    EXPECT_EQ(mScreen->AppliedAppType(), 3);
    EXPECT_EQ(mScreen->ViewTypeList()->GetSelectedItemText(), "Mirror Touchscreen");
    EXPECT_EQ(mScreen->AppTypeList()->GetSelectedItemText(), "Scenes");
    EXPECT_FALSE(ButtonsEnabled());

    mScreen->ViewTypeList()->SetCurrentIndex(1);
    EXPECT_TRUE(mScreen->AppComponent()->isVisible());
    EXPECT_TRUE(ButtonsEnabled());
    SavePicture(&Dialog(), "external-screen-form");
    mScreen->AppTypeList()->SetCurrentIndex(8);
    mScreen->ViewTypeList()->SetCurrentIndex(0);
    EXPECT_FALSE(mScreen->AppComponent()->isVisible());
    EXPECT_TRUE(ButtonsEnabled()) << "the app type still counts";
    mScreen->AppTypeList()->SetCurrentIndex(3);
    EXPECT_FALSE(ButtonsEnabled()) << "changed and back";

    mScreen->ViewTypeList()->SetCurrentIndex(1);
    mScreen->AppTypeList()->SetCurrentIndex(8);
    Touch(mScreen->CancelButton());
    EXPECT_EQ(mScreen->SelectedViewType(), 0);
    EXPECT_EQ(mScreen->SelectedAppType(), 3);
    EXPECT_FALSE(ButtonsEnabled());

    mScreen->ViewTypeList()->SetCurrentIndex(1);
    mScreen->AppTypeList()->SetCurrentIndex(8);
    Touch(mScreen->ApplyButton());
    EXPECT_EQ(mSettings.GetViewportOffset(), 2);
    EXPECT_EQ(mSettings.GetExternalAppType(), 8);
    Settle();
    EXPECT_FALSE(ButtonsEnabled()) << "the settings' report makes the form clean";
}

TEST_F(ExternalScreenFormTest, ValuesOutsideTheListsAreTracedAndApplyWithoutSettingsOnlyTraces)
{
    size_t entries = Log().EntryCount();
    mSettings.SetViewportOffsetAndAppType(eViewPortOffset(7), eExternalAppType(12));
    Settle();
    EXPECT_EQ(Log().CountErrorsSince(entries, "Viewport offset value 7 invalid!"), 1);
    EXPECT_EQ(Log().CountErrorsSince(entries, "Could not find app type in combo"), 1);
    EXPECT_EQ(mScreen->AppliedViewType(), 0);

    auto* alone = new cExternalScreenForm(*mForm, mForm);
    alone->ViewTypeList()->SetCurrentIndex(1);
    entries = Log().EntryCount();
    Touch(alone->ApplyButton());
    EXPECT_EQ(Log().CountErrorsSince(entries, "ScreenSettingsNetObject Invalid"), 1);
    delete alone;
}

} // namespace
