#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/Surface.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QSignalSpy>

#include <memory>

namespace {

constexpr UWORD kConfirmReassign = 0x1010;
constexpr UWORD kAssignMode = 0x1011;
constexpr UWORD kFullScreen = 0x1012;
constexpr UWORD kRadioMode = 0x1013;

// The options form inside a form of the test's own, with the surface's preferences behind it. The
// system and dialog are the suite's: every case makes its own options form and puts the surface's
// options back as the surface starts with them.
class IOOptionsFormTest : public cOfflineFormSuiteTest
{
protected:
    IOOptionsFormTest()
        : cOfflineFormSuiteTest(QSize(400, 350))
    {
        mOptions = new cIOOptionsForm(*mForm, mForm);
        mOptions->show();
        Settle();
    }
    ~IOOptionsFormTest() override
    {
        SetOnSurface(kConfirmReassign, 0);
        SetOnSurface(kAssignMode, 0);
        SetOnSurface(kFullScreen, 0);
        SetOnSurface(kRadioMode, 1);
    }

    cSwitchWidget* Switch(const char* name) const { return mOptions->findChild<cSwitchWidget*>(name); }
    static const cPreferencesManager& Preferences() { return *System().Surface().GetPreferencesManager(); }
    // The surface's preference changed from elsewhere (another screen, a show load).
    static void SetOnSurface(UWORD parameter, UBYTE value)
    {
        PostToObject(System().Rack().System(), Preferences(), parameter, {value});
        Settle();
    }

    cIOOptionsForm* mOptions = nullptr;
};

TEST_F(IOOptionsFormTest, StartsFromTheSurfacesDefaultsWithTheRadioSwitchShowingMultipleTabsOff)
{
    for (const char* name : {"WarnReassigningSwitch", "AssignModeButtonSwitch", "FullScreenSwitch"}) {
        ASSERT_NE(Switch(name), nullptr) << name;
        EXPECT_FALSE(Switch(name)->GetIsOn()) << name;
        EXPECT_EQ(Switch(name)->size(), QSize(40, 28)) << name;
    }
    cSwitchWidget* radio = Switch("RadioModeSwitch");
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(mOptions->GetRadioMode());
    EXPECT_EQ(radio->DisplayedState(), 0) << "\"Allow multiple tabs\" reads Off while the radio mode is on";
    EXPECT_FALSE(mOptions->GetWarnReassign());
    EXPECT_FALSE(mOptions->GetAssignMode());
    EXPECT_FALSE(mOptions->GetFullScreen());
    EXPECT_EQ(mOptions->objectName(), "IOOptionsForm");
    EXPECT_NE(mOptions->findChild<QWidget*>("RadioModeLabel"), nullptr);
}

TEST_F(IOOptionsFormTest, EveryLabelReadsItsOptionInTheWhiteTenPointStyle)
{
    const struct
    {
        const char* mName;
        const char* mText;
    } labels[] = {
        {"WarnReassigningLabel", "Confirm when reassigning"},
        {"AssignModeButtonLabel", "Only patch when the \"Patch\" button is pressed"},
        {"FullScreenLabel", "Use full screen for Input/Output patching"},
        {"RadioModeLabel", "Allow multiple tabs"},
    };
    for (const auto& label : labels) {
        const auto* text = mOptions->findChild<cTextDisplay*>(label.mName);
        ASSERT_NE(text, nullptr) << label.mName;
        EXPECT_EQ(text->GetText(), QString::fromUtf8(label.mText)) << label.mName;
        EXPECT_TRUE(text->FontStyle() == cTouchScreenFontManager::Instance()->White10()) << label.mName;
    }
}

TEST_F(IOOptionsFormTest, PressingAllowMultipleTabsTurnsTheSurfacesRadioModeOff)
{
    QSignalSpy radio(mOptions, &cIOOptionsForm::RadioModeChanged);
    Touch(Switch("RadioModeSwitch"));
    Settle();
    EXPECT_EQ(Preferences().GetValue(kRadioMode), 0);
    ASSERT_EQ(radio.count(), 1);
    EXPECT_FALSE(radio.at(0).at(0).toBool());
    EXPECT_FALSE(mOptions->GetRadioMode());
    EXPECT_EQ(Switch("RadioModeSwitch")->DisplayedState(), 1);
}

TEST_F(IOOptionsFormTest, ChangesOnTheSurfaceMoveTheSwitchesAndAreToldOnce)
{
    struct sCase
    {
        UWORD mParameter;
        const char* mSwitch;
        void (cIOOptionsForm::*mSignal)(bool);
        bool (cIOOptionsForm::*mGetter)() const;
    };
    const sCase cases[] = {
        {kConfirmReassign, "WarnReassigningSwitch", &cIOOptionsForm::WarnReassignChanged,
         &cIOOptionsForm::GetWarnReassign},
        {kAssignMode, "AssignModeButtonSwitch", &cIOOptionsForm::AssignModeChanged, &cIOOptionsForm::GetAssignMode},
        {kFullScreen, "FullScreenSwitch", &cIOOptionsForm::FullScreenChanged, &cIOOptionsForm::GetFullScreen},
    };
    for (const sCase& c : cases) {
        QSignalSpy told(mOptions, c.mSignal);
        SetOnSurface(c.mParameter, 1);
        EXPECT_TRUE(Switch(c.mSwitch)->GetIsOn()) << c.mSwitch;
        EXPECT_TRUE((mOptions->*c.mGetter)()) << c.mSwitch;
        ASSERT_EQ(told.count(), 1) << c.mSwitch;
        EXPECT_TRUE(told.at(0).at(0).toBool());
        // The same value again, and the switch's own echo, are not told again.
        SetOnSurface(c.mParameter, 1);
        EXPECT_EQ(told.count(), 1) << c.mSwitch;
        EXPECT_EQ(Preferences().GetValue(c.mParameter), 1);
    }
}

} // namespace
