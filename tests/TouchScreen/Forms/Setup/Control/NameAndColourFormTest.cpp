#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEntry/NamePopup.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kNamedInputs = 8;
constexpr int kNamedGroups = 4;

cStageBoxDiscoveryObject& RackDiscovery()
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

cUINameColourManager& Names()
{
    return *cUIManagerHolder::Instance()->GetNameColourManager();
}

cLEDBrightnessNetObject& SurfaceBrightness(cSurface& surface)
{
    return surface.GetLEDBrightnessDriver()->GetNetObject();
}

// The name and colour form and the brightness form in a holder of the running window, whose
// external controller the rotaries and number boxes are bound to: one suite, one system and
// window. A case puts back the names, colours, input pairs and brightness values it changed.
class ControlSetupShellTest : public cOfflineShellSuiteTest
{
protected:
    ControlSetupShellTest()
    {
        cProjectUIUtility::Init();
        const cControlData& screen = Window();
        mOwner = new cFormBase(screen, nullptr);
        mOwner->setObjectName(QStringLiteral("ControlSetupTestForm"));
        mHolder = new cFormHolder(screen, mOwner, QSize(800, 600));
        mHolder->setObjectName(QStringLiteral("ControlSetupTestHolder"));
        for (int i = 0; i < kNamedInputs; ++i)
            mKept.push_back(Keep(CST_INPUT, i));
        for (int i = 0; i < kNamedGroups; ++i)
            mKept.push_back(Keep(CST_MONO_GROUP, i));
        for (UWORD value = 0; value < cLEDBrightnessNetObject::kNumberOfValues; ++value)
            mBrightness.push_back(SurfaceBrightness(System().Surface()).GetValue(value));
    }
    ~ControlSetupShellTest() override
    {
        delete mHolder;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        if (RackDiscovery().GetInputConfiguration() != sInputConfigurationSettings())
            SetInputPairs(sInputConfigurationSettings());
        QList<cUINameColourManager::sUINCMNameTask> names;
        QList<cUINameColourManager::sUINCMColourTask> colours;
        for (const sKept& kept : mKept) {
            names.append(cUINameColourManager::sUINCMNameTask(kept.mKey, kept.mName));
            colours.append(cUINameColourManager::sUINCMColourTask{kept.mKey, kept.mColour});
        }
        Names().PerformNameTasks(names);
        Names().PerformColourTasks(colours);
        for (UWORD value = 0; value < mBrightness.size(); ++value)
            SetSurfaceBrightness(value, mBrightness[value]);
        SettleShell();
    }

    struct sKept
    {
        sChannelStripKey mKey;
        QString mName;
        eLCDBacklightColours mColour;
    };
    static sKept Keep(eChannelStripType type, int number)
    {
        const sChannelStripKey key{type, UBYTE(number)};
        return {key, Names().GetName(key), Names().GetLCDBacklightColour(key)};
    }

    template <class tForm>
    tForm* Show()
    {
        auto* form = new tForm(*mOwner, mOwner);
        mOwner->AddChildForm(form);
        form->show();
        form->AboutToShowForm();
        Window().ShowForm(mHolder, FORM_POSITION_CENTRE);
        WaitForLinks();
        return form;
    }

    // The system builder's links made and every answer delivered; bounded.
    static bool WaitFor(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(
            [&done] {
                SettleShell();
                cSystemBuilder* builder = gSystemBuilder.Load();
                return (builder == nullptr || !builder->IsBusy()) && done();
            },
            3000);
    }
    static void WaitForLinks() { EXPECT_TRUE(WaitFor([] { return true; })); }

    // The rack takes a new input configuration, and its report reaches the UI.
    static void SetInputPairs(const sInputConfigurationSettings& pairs)
    {
        RackDiscovery().SendInputConfigurationSetMessage(&pairs, false);
        Settle();
        System().PassReportsToTheHolder();
        SettleShell();
    }
    static void PairInputs(int leftInput)
    {
        sInputConfigurationSettings pairs;
        pairs.mIsStereo[(leftInput - 1) / 2] = 1;
        SetInputPairs(pairs);
    }

    // As the surface's own value changes: a message to "LED Brightness" from no linked object.
    void SetSurfaceBrightness(UWORD value, UWORD brightness)
    {
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = SurfaceBrightness(System().Surface()).GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = UWORD(cBrightnessSetupForm::kFirstBrightnessParameter + value);
        message.SetDataBufferUWORD(brightness, 0);
        {
            cMessagesPollLocker lock;
            SyscallSendMessage(message);
        }
        SettleShell();
    }
    UWORD SurfaceValue(int value) const { return SurfaceBrightness(System().Surface()).GetValue(UWORD(value)); }

    static void TakePermission(int permission)
    {
        tUserPermissions permissions = AllPermissions();
        permissions[size_t(permission)] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        SettleShell();
    }

    // The name and colour form on its first type, inputs.
    void ShowNames() { mForm = Show<cNameAndColourForm>(); }
    // The range as a turn of the number boxes gives it.
    void Pick(int typeIndex, int firstData, int lastData)
    {
        if (mForm->TypeList()->CurrentIndex() != typeIndex) {
            mForm->TypeList()->SetCurrentIndex(typeIndex);
            SettleShell();
        }
        mForm->StartDriver()->SetSelectedData(UWORD(firstData));
        EXPECT_TRUE(WaitFor([&] { return mForm->StartChannel() == firstData; })) << "start " << firstData;
        mForm->EndDriver()->SetSelectedData(UWORD(lastData));
        EXPECT_TRUE(WaitFor([&] { return mForm->EndChannel() == lastData; })) << "end " << lastData;
    }
    static QString RackInputName(int number) { return QString::fromLocal8Bit(RackInputs().GetChannelName(UWORD(number))); }
    static eLCDBacklightColours InputColour(int number)
    {
        return Names().GetLCDBacklightColour(sChannelStripKey{CST_INPUT, UBYTE(number)});
    }

    cFormBase* mOwner = nullptr;
    cFormHolder* mHolder = nullptr;
    std::vector<sKept> mKept;
    std::vector<UWORD> mBrightness;
    cNameAndColourForm* mForm = nullptr;
};

TEST_F(ControlSetupShellTest, ShowsTheTypesAndTheSingleChannelsNameAndColour)
{
    ShowNames();
    EXPECT_EQ(mForm->objectName(), "NameAndColourForm");
    EXPECT_EQ(mForm->mHelpTag, "NameAndColour");
    EXPECT_EQ(mForm->RangeStartEdit()->objectName(), "Start");
    EXPECT_EQ(mForm->RangeEndEdit()->objectName(), "End");
    EXPECT_EQ(mForm->TypeList()->parentWidget()->objectName(), "Type");
    QStringList types;
    for (int row = 0; row < mForm->TypeList()->Count(); ++row) {
        mForm->TypeList()->SetCurrentIndex(row);
        types << mForm->TypeList()->GetSelectedItemText();
    }
    EXPECT_EQ(types, (QStringList{"Input", "Mono Group", "Stereo Group", "Mono Aux", "Stereo Aux", "Mono FX Send",
                                  "Stereo FX Send", "Main", "Mono Matrix", "Stereo Matrix", "FX Return", "DCA",
                                  "Mono Wedge", "Stereo IEM", "MIDI"}));
    mForm->TypeList()->SetCurrentIndex(0);
    SettleShell();

    // Input 2 alone: its name on the button, its colour glowing, a change on the rack followed.
    Pick(0, 1, 1);
    const sChannelStripKey input2{CST_INPUT, 1};
    EXPECT_TRUE(mForm->IsListening());
    EXPECT_EQ(mForm->NameEditButton()->GetLabelText(), Names().GetName(input2));
    EXPECT_TRUE(mForm->NameEditButton()->isEnabled());
    {
        cMessagesPollLocker lock;
        auto& rack = const_cast<cNameColourManager&>(RackInputs());
        rack.SetChannelName(1, "Vox");
        rack.SetChannelColour(1, LCD_BACKLIGHT_PURPLE);
    }
    SettleShell();
    EXPECT_EQ(mForm->NameEditButton()->GetLabelText(), "Vox");
    EXPECT_EQ(mForm->ColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_PURPLE);
    EXPECT_EQ(mForm->SelectedChannelsString(), "Input Channel 2");
    SavePicture(&Window(), "name-and-colour-form");
    // A change of another channel, handed over late, does not show on this one.
    mForm->NameChanged(sChannelStripKey{CST_INPUT, 0}, QStringLiteral("Other"));
    mForm->ColourChanged(sChannelStripKey{CST_INPUT, 0}, LCD_BACKLIGHT_WHITE);
    SettleShell();
    EXPECT_EQ(mForm->NameEditButton()->GetLabelText(), "Vox");
    EXPECT_EQ(mForm->ColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_PURPLE);
    EXPECT_EQ(Log().CountErrors("Listening to wrong channel strip key"), 2);

    // A range: no name, the type's default colour, nobody listened to.
    Pick(4, 0, 7);
    EXPECT_EQ(mForm->SelectedChannelsString(), "Stereo Aux Channels 1 to 8");
    EXPECT_EQ(mForm->NameEditButton()->GetLabelText(), "");
    EXPECT_FALSE(mForm->NameEditButton()->isEnabled());
    EXPECT_FALSE(mForm->IsListening());
    EXPECT_EQ(mForm->ColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_LIGHT_BLUE);
}

// Each type guards its name and colour controls with its own permission; the single-channel
// monitors lose the range and the names.
TEST_F(ControlSetupShellTest, EachTypeGuardsItsControlsWithItsPermission)
{
    ShowNames();
    const struct
    {
        int mIndex;
        int mPermission;
        bool mRange;
    } cases[] = {{0, 9, true},  {2, 9, true},  {3, 16, true},  {7, 16, true}, {9, 16, true},
                 {5, 25, true}, {10, 25, true}, {11, 23, true}, {12, 0, false}, {13, 0, false}, {14, 37, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mIndex);
        mForm->TypeList()->SetCurrentIndex(c.mIndex);
        SettleShell();
        EXPECT_EQ(mForm->CurrentType(), cNameAndColourForm::kTypes[c.mIndex]);
        for (int blocker = 0; blocker < 4; ++blocker)
            EXPECT_EQ(int(mForm->ControlBlocker(blocker)->GetPermission()), c.mPermission) << blocker;
        EXPECT_EQ(mForm->RangeStartEdit()->isVisible(), c.mRange);
        EXPECT_EQ(mForm->RangeEndEdit()->isVisible(), c.mRange);
        EXPECT_EQ(mForm->SelectAllButton()->isVisible(), c.mRange);
        EXPECT_EQ(mForm->NameEditButton()->isEnabled(), c.mRange);
        EXPECT_EQ(mForm->NameResetButton()->isEnabled(), c.mRange);
    }
    mForm->TypeList()->SetCurrentIndex(12);
    TakePermission(0);
    EXPECT_TRUE(mForm->ControlBlocker(2)->IsBlocking()) << "the wedge's colours need Audio Settings";
    SavePicture(&Window(), "name-and-colour-form-wedge");
}

// A name goes to the left leg of a stereo input and its right leg; an empty one is refused.
TEST_F(ControlSetupShellTest, RenamingAStereoInputRenamesBothLegsEvenToAnEmptyName)
{
    ShowNames();
    Pick(0, 4, 4);
    Touch(mForm->NameEditButton());
    EXPECT_TRUE(mForm->NamePopup()->isVisible());
    mForm->NamePopup()->ApplyButtonPressed(QStringLiteral("Snare"));
    SettleShell();
    EXPECT_EQ(RackInputName(4), "Snare");
    EXPECT_NE(RackInputName(5), "Snare") << "5 and 6 are two mono inputs";

    PairInputs(5);
    Pick(0, 4, 4);
    Touch(mForm->NameEditButton());
    mForm->NamePopup()->ApplyButtonPressed(QStringLiteral("Kick"));
    SettleShell();
    EXPECT_EQ(RackInputName(4), "Kick");
    EXPECT_EQ(RackInputName(5), "Kick");
    EXPECT_EQ(mForm->NameEditButton()->GetLabelText(), "Kick");

    // An empty name is sent like any other, to both legs.
    Touch(mForm->NameEditButton());
    mForm->NamePopup()->ApplyButtonPressed(QString());
    SettleShell();
    EXPECT_EQ(RackInputName(4), "");
    EXPECT_EQ(RackInputName(5), "");
    EXPECT_FALSE(mForm->NamePopup()->isVisible());

    // Reset: the pair takes the default name of its left leg.
    Touch(mForm->NameResetButton());
    ASSERT_NE(mForm->NameResetPopup(), nullptr);
    EXPECT_EQ(mForm->NameResetPopup()->Title(), "Reset Name?");
    // The number is the box's text of the pair's entry.
    EXPECT_TRUE(mForm->NameResetPopup()->Text().startsWith("Reset the name of Input Channel 5"));
    EXPECT_TRUE(mForm->NameResetPopup()->Text().endsWith(" to default.\nContinue?"));
    mForm->NameResetPopup()->ReportPositiveAction();
    SettleShell();
    EXPECT_EQ(RackInputName(4), "5");
    EXPECT_EQ(RackInputName(5), "5");
    EXPECT_EQ(mForm->NameEditButton()->GetLabelText(), "5");

    // Left open: the form goes with its name popup and a question on display.
    Touch(mForm->NameEditButton());
    Touch(mForm->ColourResetButton());
    EXPECT_TRUE(mForm->ColourResetPopup()->IsDisplaying());
}

// A colour goes to the whole range at once; the right leg of a stereo pair the range ends on
// comes with it.
TEST_F(ControlSetupShellTest, AColourTakesTheRangeAndTheRightLegOfAPairItEndsOn)
{
    ShowNames();
    PairInputs(3);
    Pick(0, 0, 2);
    Touch(mForm->ColourSelect()->Button(LCD_BACKLIGHT_RED));
    SettleShell();
    for (int input = 0; input < 4; ++input)
        EXPECT_EQ(RackInputs().GetChannelColour(UWORD(input)), LCD_BACKLIGHT_RED) << input + 1;
    EXPECT_NE(RackInputs().GetChannelColour(4), LCD_BACKLIGHT_RED);
    EXPECT_EQ(mForm->ColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_RED);

    // Inputs 5 to 7 are mono: 8 keeps its colour.
    SetInputPairs(sInputConfigurationSettings());
    Pick(0, 4, 6);
    Touch(mForm->ColourSelect()->Button(LCD_BACKLIGHT_WHITE));
    SettleShell();
    EXPECT_EQ(InputColour(6), LCD_BACKLIGHT_WHITE);
    EXPECT_NE(InputColour(7), LCD_BACKLIGHT_WHITE);
}

// The reset asks first, naming the range and the type's default colour; only Yes acts.
TEST_F(ControlSetupShellTest, ResettingAColourAsksAndOnlyYesResetsTheRange)
{
    ShowNames();
    Pick(1, 0, 3);
    Touch(mForm->ColourSelect()->Button(LCD_BACKLIGHT_RED));
    SettleShell();
    Touch(mForm->ColourResetButton());
    cPopupMessage* question = mForm->ColourResetPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsDisplaying());
    EXPECT_EQ(question->Title(), "Reset Colour?");
    EXPECT_EQ(question->Text(), "Reset the colour of Mono Group Channels 1 to 4 to Blue.\nContinue?");
    SavePicture(&Window(), "name-and-colour-reset-colour");
    question->ReportNegativeAction();
    SettleShell();
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(Names().GetLCDBacklightColour(sChannelStripKey{CST_MONO_GROUP, UBYTE(group)}), LCD_BACKLIGHT_RED);

    // A second press replaces the question.
    const QPointer<cPopupMessage> first = question;
    Touch(mForm->ColourResetButton());
    ASSERT_NE(mForm->ColourResetPopup(), nullptr);
    EXPECT_TRUE(first.isNull());
    mForm->ColourResetPopup()->ReportPositiveAction();
    SettleShell();
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(Names().GetLCDBacklightColour(sChannelStripKey{CST_MONO_GROUP, UBYTE(group)}), LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(Names().GetLCDBacklightColour(sChannelStripKey{CST_MONO_GROUP, 4}),
              Names().GetLCDBacklightColour(sChannelStripKey{CST_MONO_GROUP, 5}));
    EXPECT_EQ(mForm->ColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_BLUE);
}

// The start pulls the end along and holds it above; Select All takes the whole type, and a new
// type or mixer configuration starts again on the first channel.
TEST_F(ControlSetupShellTest, TheStartPullsTheEndAndSelectAllTakesTheWholeType)
{
    ShowNames();
    Pick(0, 3, 20);
    mForm->StartDriver()->SetSelectedData(9);
    ASSERT_TRUE(WaitFor([&] { return mForm->StartChannel() == 9; }));
    EXPECT_EQ(mForm->EndChannel(), 9);
    SettleShell();
    EXPECT_EQ(mForm->EndDriver()->GetSelectedData(), 9);
    EXPECT_EQ(mForm->EndDriver()->GetRangeLower(), 9) << "the end cannot go below the start";
    EXPECT_EQ(mForm->EndChannel(), 9) << "the boxes' own reports change nothing";

    Touch(mForm->SelectAllButton());
    SettleShell();
    EXPECT_EQ(mForm->StartChannel(), 0);
    EXPECT_EQ(mForm->EndChannel(), 127);
    EXPECT_EQ(mForm->EndDriver()->GetText(), "128");
    EXPECT_EQ(mForm->StartDriver()->GetText(), "1");

    mForm->MixerConfigurationChanged();
    SettleShell();
    EXPECT_EQ(mForm->EndChannel(), 0);
    EXPECT_TRUE(mForm->IsListening());
}

// Each brightness rotary is linked both ways to its value of the surface, within its range.
TEST_F(ControlSetupShellTest, SixBrightnessRotariesMoveTheSurfacesBrightnessBothWaysWithinTheirRanges)
{
    auto* form = Show<cBrightnessSetupForm>();
    EXPECT_EQ(form->objectName(), "BrightnessSetupForm");
    EXPECT_EQ(form->mHelpTag, "Brightness");
    const struct
    {
        int mRotary;
        const char* mLabel;
        UWORD mLower;
        UWORD mUpper;
    } cases[] = {
        {cBrightnessSetupForm::ROTARY_LEDS, "LEDs", 4, 1020},
        {cBrightnessSetupForm::ROTARY_SWITCH_BACKLIGHTS, "SwitchBacklights", 4, 200},
        {cBrightnessSetupForm::ROTARY_STRIP_LCDS, "StripLCDs", 4, 1020},
        {cBrightnessSetupForm::ROTARY_TOUCH_SCREEN, "Touchscreen", 0, 1020},
        {cBrightnessSetupForm::ROTARY_LED_STRIP, "LEDStrip", 0, 1024},
        {cBrightnessSetupForm::ROTARY_LED_STRIP_BALANCE, "LEDStripBalance", 0, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mLabel);
        cRotaryWidget* rotary = form->Rotary(c.mRotary);
        cUserControlDriverWrapper* driver = form->Driver(c.mRotary);
        ASSERT_NE(rotary, nullptr);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(rotary->parentWidget()->objectName(), c.mLabel);
        EXPECT_EQ(driver->GetValueInterpreter()->GetCurrentValue(), SurfaceValue(c.mRotary)) << "synchronised";
        rotary->SetCurrentPos(0.0f);
        EXPECT_TRUE(WaitFor([&] { return SurfaceValue(c.mRotary) == c.mLower; })) << SurfaceValue(c.mRotary);
        rotary->SetCurrentPos(1.0f);
        EXPECT_TRUE(WaitFor([&] { return SurfaceValue(c.mRotary) == c.mUpper; })) << SurfaceValue(c.mRotary);
        SetSurfaceBrightness(UWORD(c.mRotary), 150);
        EXPECT_TRUE(WaitFor([&] { return driver->GetValueInterpreter()->GetCurrentValue() == 150; }));
        EXPECT_FLOAT_EQ(rotary->CurrentPosition(), float(150 - c.mLower) / float(c.mUpper - c.mLower));
    }
    QStringList drivers;
    for (int rotary = 0; rotary < cBrightnessSetupForm::NUMBER_OF_ROTARIES; ++rotary)
        drivers << form->Rotary(rotary)->objectName();
    EXPECT_EQ(drivers.removeDuplicates(), 0) << drivers.join(", ").toStdString();
    SavePicture(&Window(), "brightness-setup-form");
}

// A user without "Control Setup" still sets the surface's brightness, while the name and colour
// form is covered: a press there shows why and changes nothing.
TEST_F(ControlSetupShellTest, WithoutControlSetupOnlyTheNameAndColourFormIsBlocked)
{
    auto* brightness = Show<cBrightnessSetupForm>();
    TakePermission(1);
    EXPECT_EQ(brightness->findChild<cPermissionBlockingWidget*>(), nullptr);
    for (const auto& move : {std::make_pair(0.0f, 4), std::make_pair(1.0f, 1020)}) {
        brightness->Rotary(cBrightnessSetupForm::ROTARY_LEDS)->SetCurrentPos(move.first);
        EXPECT_TRUE(WaitFor([&] { return SurfaceValue(cBrightnessSetupForm::ROTARY_LEDS) == move.second; }))
            << SurfaceValue(cBrightnessSetupForm::ROTARY_LEDS);
    }
    delete brightness;

    auto* names = Show<cNameAndColourForm>();
    EXPECT_TRUE(names->FormBlocker()->IsBlocking());
    const eLCDBacklightColours before = Names().GetLCDBacklightColour(sChannelStripKey{CST_INPUT, 0});
    const QPoint red = names->ColourSelect()->Button(LCD_BACKLIGHT_RED)->rect().center();
    ASSERT_TRUE(TouchAt(&Window(), names->ColourSelect()->Button(LCD_BACKLIGHT_RED)->mapTo(&Window(), red)));
    SettleShell();
    EXPECT_EQ(Names().GetLCDBacklightColour(sChannelStripKey{CST_INPUT, 0}), before);
    ASSERT_NE(names->FormBlocker()->GetPopup(), nullptr);
    EXPECT_TRUE(names->FormBlocker()->GetPopup()->IsDisplaying());
    EXPECT_EQ(names->FormBlocker()->GetPopup()->Title(), "User Permissions");
    SavePicture(&Window(), "name-and-colour-blocked");
    names->FormBlocker()->GetPopup()->ReportPositiveAction();
}

// The brightness screen state through the window makes the dimmer form, turns the touch screen
// up and gives its rotary to the screen's external controller.
TEST_F(ControlSetupShellTest, ScreenStateOneMakesTheFormAndTurnsTheTouchScreenUp)
{
    SetSurfaceBrightness(cLEDBrightnessNetObject::TOUCH_SCREENS, 300);
    Window().SetScreenState(eScreenState(1));
    SettleShell();
    cBrightnessSetupForm* form = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* dimmer = qobject_cast<cBrightnessSetupForm*>(widget))
            form = dimmer;
    ASSERT_NE(form, nullptr);
    EXPECT_GE(form->BrightnessConnectCount(), 1);
    EXPECT_TRUE(WaitFor([&] { return SurfaceValue(cLEDBrightnessNetObject::TOUCH_SCREENS) == 1020; }))
        << SurfaceValue(cLEDBrightnessNetObject::TOUCH_SCREENS);
    cExternalControllerManagerBase* rotary = form->GetExternalControllerManager();
    ASSERT_NE(rotary, nullptr);
    EXPECT_EQ(rotary->ConnectedWidget(), form->Rotary(cBrightnessSetupForm::ROTARY_TOUCH_SCREEN));
    // The window keeps the form, whose drivers' names the other cases' forms would take.
    RebuildWindow();
}

} // namespace
