#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/AMMSoftkeyForm.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/MuteGroupSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/LEDOnOffForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tSetting = std::unique_ptr<cSoftSetting>;

const sChannelStripKey kInput5{CST_INPUT, 4};

// The soft key form on the offline system with the UI soft control manager the program makes.
// Every case leaves all 26 keys unused.
class SoftkeySetupFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL, [](cUIManagerHolder*) {
            return std::make_shared<cUISoftControlManager>(cUISoftControlManager::kObjectName);
        });
        cOfflineFormSuiteTest::SetUpTestSuite();
        cProjectUIUtility::Init();
    }

    SoftkeySetupFormTest()
        : cOfflineFormSuiteTest(QSize(790, 500))
    {
        mSoftkeys = new cSoftkeySetupForm(cControlData(mRecord), mForm);
        mForm->AddChildForm(mSoftkeys);
        mSoftkeys->move(0, 0);
        mSoftkeys->show();
        Flush();
        Log().Clear();
    }
    ~SoftkeySetupFormTest() override
    {
        const cUnusedSoftSetting unused;
        for (UWORD key = 0; key < cUISoftControlManager::kNumberOfSoftKeys; ++key) {
            Manager()->SetSoftSwitchSetting(key, &unused);
            Manager()->SetSoftLEDSetting(key, &unused);
        }
        Flush();
    }

    static cUISoftControlManager* Manager()
    {
        return qobject_cast<cUISoftControlManager*>(
            Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL));
    }
    // The syscall thread's messages and the GUI thread's queued calls, both ways, twice over.
    static void Flush()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    void Store(UWORD key, const cSoftSetting& setting)
    {
        Manager()->SetSoftSwitchSetting(key, &setting);
        Flush();
    }
    QString FunctionText() const
    {
        return mSoftkeys->GetFunctionList()->GetListbox()->GetSelectedItemDescription();
    }
    void PickFunction(const QString& text)
    {
        cListboxWidget* rows = mSoftkeys->GetFunctionList()->GetListbox();
        for (int row = 0; row < rows->Count(); ++row) {
            if (rows->GetItemDescriptionAtIndex(row) == text) {
                mSoftkeys->GetFunctionList()->SetCurrentIndex(row);
                Flush();
                return;
            }
        }
        ADD_FAILURE() << "no function row " << text.toStdString();
    }
    void PickKey(int key)
    {
        mSoftkeys->findChild<cListboxWidget*>(QStringLiteral("SoftkeyListbox"))->SetSelectedIndex(key);
        Flush();
    }
    void PickChannelNumber(cChannelSelectForm* form, UWORD number)
    {
        form->GetNumberDriver()->SetSelectedData(number);
        Flush();
    }
    QStringList ShownFrames() const
    {
        QStringList names;
        for (const cSquishableWidget* frame : mSoftkeys->GetFrames())
            if (frame->isVisibleTo(mSoftkeys))
                names << frame->objectName();
        return names;
    }
    cSwitchWidget* Button(const char* name) const { return mSoftkeys->findChild<cSwitchWidget*>(QLatin1String(name)); }
    bool ApplyEnabled() const { return Button("ApplyButton")->isEnabled(); }
    bool CancelEnabled() const { return Button("ResetButton")->isEnabled(); }
    tSetting Built() const { return mSoftkeys->BuildNewSoftkeySettingFromUI(); }
    // A press on the edit, held while the value moves, so that the change is the user's.
    static void Drag(cValueWidget* edit, cUserControlDriverWrapper* driver, UWORD to)
    {
        const QPoint at = edit->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
        EXPECT_TRUE(edit->IsDragging());
        driver->PostContinuousControllerValue(to);
        Flush();
        QMouseEvent release(QEvent::MouseButtonRelease, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &release);
    }

    cSoftkeySetupForm* mSoftkeys = nullptr;
};

TEST_F(SoftkeySetupFormTest, ListsTwentyFunctionsAndTwentySixKeysAndShowsEachFunctionsFrames)
{
    EXPECT_EQ(mSoftkeys->objectName(), QStringLiteral("SoftkeySetupForm"));
    EXPECT_EQ(mSoftkeys->mHelpTag, QStringLiteral("Softkeys"));
    cListboxWidget* keys = mSoftkeys->findChild<cListboxWidget*>(QStringLiteral("SoftkeyListbox"));
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->Count(), 26);
    EXPECT_EQ(keys->GetItemDescriptionAtIndex(0), QStringLiteral("Soft 1"));
    EXPECT_EQ(keys->GetItemDescriptionAtIndex(25), QStringLiteral("Soft 26"));
    EXPECT_EQ(keys->GetSelectedIndex(), 0);
    EXPECT_FALSE(keys->IsItemInactive(25)) << "the offline surface has all 26 keys";
    EXPECT_FALSE(mSoftkeys->findChild<cTextDisplay*>(QStringLiteral("SoftkeyInactiveLabel"))->isVisibleTo(mSoftkeys));
    EXPECT_EQ(Button("ApplyButton")->geometry(), QRect(212, 433, 100, 30));
    EXPECT_EQ(Button("ApplyButton")->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(Button("ResetButton")->GetLabelText(), QStringLiteral("Cancel"));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_EQ(FunctionText(), QStringLiteral("Unused"));
    EXPECT_TRUE(ShownFrames().isEmpty());
    SavePicture(mSoftkeys, "softkey-setup-form");

    const struct
    {
        const char* mFunction;
        QStringList mFrames;
        const char* mPicture;
    } kCases[] = {
        {"Mute", {"ChannelSelectFrame", "InvertLEDFrame"}, "softkey-mute"},
        {"Sel", {"ChannelSelectFrame"}, "softkey-sel"},
        {"PAFL", {"ChannelSelectWithMutesFrame", "PAFLChannelSelectFrame"}, "softkey-pafl"},
        {"PAFL Clear", {"PAFLChannelSelectFrame"}, "softkey-pafl-clear"},
        {"Sel Mix PAFL Scene",
         {"ChannelSelectFrame", "PAFLChannelSelectFrame", "SelMixPAFLComboFrame"},
         "softkey-sel-mix-pafl-scene"},
        {"Scene Controls", {"SceneControlFrame"}, "softkey-scene-controls"},
        {"Tap Tempo", {"FXUnitSelectFrame"}, "softkey-tap-tempo"},
        {"Custom MIDI", {"CustomMIDIFrame"}, "softkey-custom-midi"},
        {"Mute Group", {"InvertLEDFrame", "MuteGroupSelectFrame"}, "softkey-mute-group"},
        {"Level Up", {"ChannelSelectFrame", "MinMaxGainFrame"}, "softkey-level-up"},
        {"Send Level Down",
         {"MinMaxGainFrame", "SendChannelSelectFrame", "ReceiveChannelSelectFrame"},
         "softkey-send-level-down"},
        {"AMM Control", {"AMMSoftkeyFrame"}, "softkey-amm-control"},
        {"DCA Spill Active", {}, nullptr},
    };
    for (const auto& c : kCases) {
        PickFunction(QLatin1String(c.mFunction));
        EXPECT_EQ(ShownFrames(), c.mFrames) << c.mFunction;
        if (c.mPicture != nullptr)
            SavePicture(mSoftkeys, c.mPicture);
    }
    // Only "Mute" has help bubbles of its own.
    PickFunction(QStringLiteral("Mute"));
    EXPECT_EQ(mSoftkeys->mHelpSubTag, QStringLiteral("Softkeys-Mute"));
    PickFunction(QStringLiteral("Sel"));
    EXPECT_TRUE(mSoftkeys->mHelpSubTag.isEmpty());
}

TEST_F(SoftkeySetupFormTest, StoredSettingsShowOnTheirRowAndBuildTheSameSettingAgain)
{
    const struct
    {
        const char* mWhat;
        std::function<tSetting()> mStored;
        const char* mRow;
        std::function<bool(cSoftkeySetupForm&)> mShown;
    } kCases[] = {
        {"On", [] { return std::make_unique<cChannelBasedSoftSetting>(SF_ON, RGB_LED_RED, kInput5); }, "Mute",
         [](cSoftkeySetupForm& form) {
             return form.GetInvertLEDForm()->GetLEDInvertState() &&
                    form.GetChannelSelectForm()->mSelectedChannelStripKey == kInput5;
         }},
        {"Mute", [] { return std::make_unique<cChannelBasedSoftSetting>(SF_MUTE, RGB_LED_RED, kInput5); }, "Mute",
         [](cSoftkeySetupForm& form) { return !form.GetInvertLEDForm()->GetLEDInvertState(); }},
        {"Mute Group On",
         [] { return std::make_unique<cChannelBasedSoftSetting>(SF_MUTE_GROUP_ON, RGB_LED_RED, sChannelStripKey{CST_DCA, 26}); },
         "Mute Group",
         [](cSoftkeySetupForm& form) {
             return form.GetInvertLEDForm()->GetLEDInvertState() &&
                    form.GetMuteGroupSelectForm()->mSelectedChannelStripKey == sChannelStripKey{CST_DCA, 26};
         }},
        {"Scene Recall", [] { return std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN, 4); }, "Scene Controls",
         [](cSoftkeySetupForm& form) {
             return form.GetSceneControlForm()->GetMode() == SCM_SPECIFIC_SCENE_RECALL &&
                    form.GetSceneControlForm()->mSelectedPatch == 5;
         }},
        {"Scene Go", [] { return std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, true); }, "Scene Controls",
         [](cSoftkeySetupForm& form) {
             return form.GetSceneControlForm()->GetMode() == SCM_GO && form.GetSceneControlForm()->GetAndNext();
         }},
        {"Scene Next", [] { return std::make_unique<cSceneControlSoftSetting>(RGB_LED_GREEN, SCENE_CONTROL_NEXT); },
         "Scene Controls", [](cSoftkeySetupForm& form) { return form.GetSceneControlForm()->GetMode() == SCM_NEXT; }},
        {"Sel Mix PAFL without a scene",
         [] {
             return std::make_unique<cPAFLComboSoftSetting>(kInput5, PAFL_COMBO_MIX_PAFL, cPAFLComboSoftSetting::kNoScene,
                                                            RGB_LED_YELLOW, 0, false);
         },
         "Sel Mix PAFL Scene",
         [](cSoftkeySetupForm& form) {
             return form.GetSelMixPAFLComboForm()->GetSelectedScene() == 0xFFFF &&
                    form.GetSelMixPAFLComboForm()->GetSelectedComboType() == PAFL_COMBO_MIX_PAFL;
         }},
        {"Level Up",
         [] { return std::make_unique<cLevelSoftSetting>(SF_LEVEL_UP, RGB_LED_GREEN, kInput5, 0x7000, 0x8000); },
         "Level Up",
         [](cSoftkeySetupForm& form) {
             return form.GetMinMaxGainForm()->GetMinGain() == 0x7000 && form.GetMinMaxGainForm()->GetMaxGain() == 0x8000;
         }},
        {"Send Level Down",
         [] {
             return std::make_unique<cSendLevelSoftSetting>(SF_SEND_LEVEL_DOWN, RGB_LED_BLUE,
                                                            sChannelStripKey{CST_MONO_GROUP, 1},
                                                            sChannelStripKey{CST_MONO_MATRIX, 0}, 0, 0x8A00);
         },
         "Send Level Down",
         [](cSoftkeySetupForm& form) {
             return form.GetSendChannelSelectForm()->mSelectedChannelStripKey == sChannelStripKey{CST_MONO_GROUP, 1} &&
                    form.GetReceiveChannelSelectForm()->mSelectedChannelStripKey == sChannelStripKey{CST_MONO_MATRIX, 0};
         }},
        {"Tap Tempo", [] { return std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, false, 3, false); }, "Tap Tempo",
         [](cSoftkeySetupForm& form) {
             return form.GetFXUnitSelectForm()->GetSelectedFXUnit() == 3 && !form.GetFXUnitSelectForm()->GetLeftSide();
         }},
        {"Custom MIDI",
         [] {
             return std::make_unique<cCustomMIDISoftSetting>(RGB_LED_WHITE, std::vector<UBYTE>{0x90, 0x40, 0x7F},
                                                             std::vector<UBYTE>{0x80, 0x40, 0x00});
         },
         "Custom MIDI", [](cSoftkeySetupForm&) { return true; }},
        {"AMM Channel Active",
         [] { return std::make_unique<cAMMSoftSetting>(RGB_LED_CYAN, AMM_MODE_CHANNEL_ACTIVE, AMM_1, 7); },
         "AMM Control",
         [](cSoftkeySetupForm& form) {
             return form.GetAMMSoftkeyForm()->GetMode() == AMM_MODE_CHANNEL_ACTIVE &&
                    form.GetAMMSoftkeyForm()->GetInputNumber() == 7;
         }},
        {"DCA Spill Active", [] { return std::make_unique<cSpillsSoftSetting>(RGB_LED_MAGENTA); }, "DCA Spill Active",
         [](cSoftkeySetupForm&) { return true; }},
    };
    for (const auto& c : kCases) {
        const tSetting stored = c.mStored();
        Store(0, *stored);
        EXPECT_EQ(FunctionText(), QLatin1String(c.mRow)) << c.mWhat;
        EXPECT_TRUE(c.mShown(*mSoftkeys)) << c.mWhat;
        const tSetting built = Built();
        EXPECT_EQ(built->GetFunction(), stored->GetFunction() == SF_SEL_MIX_PAFL ? SF_SEL_MIX_PAFL_SCENE
                                                                                : stored->GetFunction())
            << c.mWhat;
        EXPECT_TRUE(*built == *stored) << c.mWhat;
        EXPECT_FALSE(mSoftkeys->IsDirty()) << c.mWhat;
        EXPECT_FALSE(ApplyEnabled()) << c.mWhat;
    }

    // The combination form's scene 0 is no scene.
    PickFunction(QStringLiteral("Sel Mix PAFL Scene"));
    mSoftkeys->GetSelMixPAFLComboForm()->SetSelectedScene(0);
    auto* combo = dynamic_cast<cPAFLComboSoftSetting*>(Built().release());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetScene(), cPAFLComboSoftSetting::kNoScene);
    delete combo;
}

TEST_F(SoftkeySetupFormTest, FunctionsWithoutARowAreTracedAndBuildAnUnusedSetting)
{
    PickFunction(QStringLiteral("Sel"));
    const cIPCtlrLayerSoftSetting layer(RGB_LED_GREEN, 1);
    const cIPCtlrLCDViewSoftSetting view(RGB_LED_GREEN);
    const cLEDOnlySoftSetting output(RGB_LED_GREEN);
    for (const cSoftSetting* setting : {static_cast<const cSoftSetting*>(&layer),
                                        static_cast<const cSoftSetting*>(&view), static_cast<const cSoftSetting*>(&output)})
        mSoftkeys->SetUIFromSoftkeySetting(*setting);
    EXPECT_EQ(FunctionText(), QStringLiteral("Sel")) << "the list stays where it was";
    for (const char* trace : {"Unknown Softkey function: 19", "Unknown Softkey function: 20",
                              "Unknown Softkey function: 27"})
        EXPECT_EQ(Log().CountErrors(trace), 1) << trace;

    // No row at all: nothing shown, an unused setting of LED colour off built.
    Log().Clear();
    mSoftkeys->GetFunctionList()->SetCurrentIndex(-1);
    mSoftkeys->FunctionSelectionChanged(-1);
    Flush();
    EXPECT_TRUE(ShownFrames().isEmpty());
    EXPECT_EQ(Log().CountErrors("Unknown function type"), 1);
    const tSetting built = Built();
    EXPECT_EQ(built->GetFunction(), SF_UNUSED);
    EXPECT_EQ(built->GetColour(), RGB_LED_OFF);
}

TEST_F(SoftkeySetupFormTest, EditsAreComparedWithTheStoredSettingAndApplyStoresSwitchAndLED)
{
    Store(0, cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, kInput5));
    cChannelSelectForm* channel = mSoftkeys->GetChannelSelectForm();
    PickChannelNumber(channel, 5);
    EXPECT_TRUE(mSoftkeys->IsDirty());
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    // Back to the stored input: clean again, whatever the controls showed before.
    PickChannelNumber(channel, 4);
    EXPECT_FALSE(mSoftkeys->IsDirty());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    // Cancel puts the stored setting back.
    PickChannelNumber(channel, 7);
    Touch(Button("ResetButton"));
    Flush();
    EXPECT_EQ(channel->mSelectedChannelStripKey, kInput5);
    EXPECT_FALSE(mSoftkeys->IsDirty());

    // Apply on key 3: switch and LED setting both, and the form reloads the stored copy clean. A new
    // key starts on the first channel type, the DCAs.
    PickKey(2);
    PickFunction(QStringLiteral("Sel"));
    PickChannelNumber(channel, 6);
    ASSERT_TRUE(ApplyEnabled());
    Touch(Button("ApplyButton"));
    Flush();
    const cChannelBasedSoftSetting expected(SF_SEL, RGB_LED_GREEN, sChannelStripKey{CST_DCA, 6});
    EXPECT_TRUE(*Manager()->GetSoftSwitchSetting(2) == expected);
    EXPECT_TRUE(*Manager()->GetSoftLEDSetting(2) == expected);
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(2)->GetColour(), RGB_LED_GREEN);
    EXPECT_FALSE(mSoftkeys->IsDirty());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(FunctionText(), QStringLiteral("Sel"));

    // A function change keeps the shared channel sub-form's choice.
    PickFunction(QStringLiteral("Mix"));
    EXPECT_EQ(channel->mSelectedChannelStripKey, (sChannelStripKey{CST_DCA, 6}));

    // A setting that arrives for the shown key replaces the edits.
    Store(2, cChannelBasedSoftSetting(SF_FADER_START, RGB_LED_RED, kInput5));
    EXPECT_EQ(FunctionText(), QStringLiteral("Fader Start"));
    EXPECT_EQ(channel->mSelectedChannelStripKey, kInput5);
    EXPECT_FALSE(mSoftkeys->IsDirty());
}

TEST_F(SoftkeySetupFormTest, LeavingAnEditedKeyAsksFirst)
{
    Store(0, cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, kInput5));
    cChannelSelectForm* channel = mSoftkeys->GetChannelSelectForm();
    cListboxWidget* keys = mSoftkeys->findChild<cListboxWidget*>(QStringLiteral("SoftkeyListbox"));
    cPopupMessage* unsaved = mSoftkeys->GetUnsavedChangesPopup();
    EXPECT_EQ(unsaved->Title(), QStringLiteral("Unsaved Changes"));
    EXPECT_EQ(unsaved->Text(), QStringLiteral("Settings for this softkey have not been applied.\nApply now?"));

    // Cancel: back on the edited key, the edits kept.
    PickChannelNumber(channel, 5);
    PickKey(1);
    EXPECT_TRUE(unsaved->IsDisplaying());
    EXPECT_EQ(mSoftkeys->GetCurrentSoftKey(), 0);
    // The picked key's stored setting changing meanwhile leaves the edits of the edited key alone.
    Store(1, cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, sChannelStripKey{CST_INPUT, 9}));
    EXPECT_EQ(FunctionText(), QStringLiteral("Mute"));
    EXPECT_EQ(channel->mSelectedChannelStripKey, (sChannelStripKey{CST_INPUT, 5}));
    EXPECT_TRUE(mSoftkeys->IsDirty());
    mSoftkeys->ActionPopupResult(unsaved, POPUP_RESULT_NO_ACTION);
    Flush();
    EXPECT_EQ(keys->GetSelectedIndex(), 0);
    EXPECT_EQ(mSoftkeys->GetCurrentSoftKey(), 0);
    EXPECT_EQ(channel->mSelectedChannelStripKey, (sChannelStripKey{CST_INPUT, 5}));
    EXPECT_TRUE(mSoftkeys->IsDirty());

    // Apply: the edits go to the edited key, then the picked key shows.
    PickKey(1);
    mSoftkeys->ActionPopupResult(unsaved, POPUP_RESULT_POSITIVE);
    Flush();
    EXPECT_TRUE(*Manager()->GetSoftSwitchSetting(0) ==
                cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, sChannelStripKey{CST_INPUT, 5}));
    EXPECT_EQ(mSoftkeys->GetCurrentSoftKey(), 1);
    EXPECT_EQ(FunctionText(), QStringLiteral("Sel"));
    EXPECT_EQ(channel->mSelectedChannelStripKey, (sChannelStripKey{CST_INPUT, 9}));
    EXPECT_FALSE(mSoftkeys->IsDirty());

    // Discard: the edits are dropped, the stored setting of the edited key is untouched.
    PickFunction(QStringLiteral("Mix"));
    ASSERT_TRUE(mSoftkeys->IsDirty());
    PickKey(0);
    mSoftkeys->ActionPopupResult(unsaved, POPUP_RESULT_NEGATIVE);
    Flush();
    EXPECT_EQ(mSoftkeys->GetCurrentSoftKey(), 0);
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(1)->GetFunction(), SF_SEL);
    EXPECT_EQ(FunctionText(), QStringLiteral("Mute"));
    EXPECT_FALSE(mSoftkeys->IsDirty());
}

TEST_F(SoftkeySetupFormTest, AChannelTheConfigurationLacksBlocksApplyAndCancel)
{
    // The last mono aux, which the offline mixer configuration does not have.
    const int lastAux = cProjectUIUtility::GetRepresentedData(CST_MONO_AUX)->mCount - 1;
    const sChannelStripKey missing{CST_MONO_AUX, UBYTE(lastAux)};
    ASSERT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(missing));
    cChannelSelectForm* channel = mSoftkeys->GetChannelSelectForm();

    // An edit to the missing aux: dirty, but Apply stays off and leaving offers Discard or Return.
    Store(0, cChannelBasedSoftSetting(SF_MIX, RGB_LED_BLUE, kInput5));
    channel->SetSelectedChannelStripKey(missing);
    Flush();
    EXPECT_TRUE(mSoftkeys->IsDirty());
    EXPECT_FALSE(mSoftkeys->IsSelectionValid());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    PickKey(1);
    cPopupMessage* invalid = mSoftkeys->GetInvalidUnsavedChangesPopup();
    EXPECT_TRUE(invalid->IsDisplaying());
    EXPECT_FALSE(mSoftkeys->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_EQ(invalid->Title(), QStringLiteral("Invalid Unsaved Changes"));
    EXPECT_EQ(invalid->Text(), QStringLiteral("Discard changes or Return and continue editing."));
    mSoftkeys->ActionPopupResult(invalid, POPUP_RESULT_POSITIVE);
    Flush();
    EXPECT_EQ(mSoftkeys->GetCurrentSoftKey(), 0) << "the invalid question has no Apply";
    mSoftkeys->ActionPopupResult(invalid, POPUP_RESULT_NO_ACTION);
    Flush();

    // A stored setting naming the missing aux: Cancel stays off while the controls differ.
    Store(0, cChannelBasedSoftSetting(SF_MIX, RGB_LED_BLUE, missing));
    EXPECT_FALSE(mSoftkeys->IsStoredSettingValid());
    PickChannelNumber(channel, 0);
    EXPECT_TRUE(mSoftkeys->IsDirty());
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

TEST_F(SoftkeySetupFormTest, TheSendersFollowTheReceiveTypeAndKeepAChoiceTheyStillOffer)
{
    PickFunction(QStringLiteral("Send Level Up"));
    cChannelSelectForm* send = mSoftkeys->GetSendChannelSelectForm();
    cChannelSelectForm* receive = mSoftkeys->GetReceiveChannelSelectForm();
    auto types = [](cChannelSelectForm* form) {
        QList<int> offered;
        for (int type = CST_NONE; type <= int(CST_DCA); ++type)
            if (form->HasChannelStripType(eChannelStripType(type)))
                offered << type;
        return offered;
    };
    EXPECT_EQ(receive->mSelectedChannelStripKey.mChannelStripType, CST_MONO_AUX);
    EXPECT_EQ(types(send), (QList<int>{CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_FX_RETURN}));
    send->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_GROUP, 1});
    Flush();

    receive->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_MATRIX, 0});
    Flush();
    EXPECT_EQ(types(send), (QList<int>{CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX,
                                       CST_MAIN, CST_FX_RETURN}));
    EXPECT_EQ(send->mSelectedChannelStripKey, (sChannelStripKey{CST_MONO_GROUP, 1}));

    // An aux sender has no place under an aux receive.
    send->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 0});
    Flush();
    receive->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 1});
    Flush();
    EXPECT_EQ(send->mSelectedChannelStripKey.mChannelStripType, CST_INPUT);
}

TEST_F(SoftkeySetupFormTest, TheGainRangeKeepsTheMinimumUnderTheMaximumTheUserMoves)
{
    cMinMaxGainForm* gains = mSoftkeys->GetMinMaxGainForm();
    gains->Reset();
    Flush();
    EXPECT_EQ(gains->GetMaxGain(), 0x8A00);
    EXPECT_EQ(gains->GetMinGain(), 0) << "-40 dB reads as off";
    gains->SetMinGain(0);
    EXPECT_EQ(gains->GetMinGain(), 0);
    gains->SetMinGain(0x5801);
    EXPECT_EQ(gains->GetMinGain(), 0x5801);
    // The editor's own values are taken as they are.
    gains->SetMinGain(0x7600);
    gains->SetMaxGain(0x7000);
    Flush();
    EXPECT_EQ(gains->GetMinGain(), 0x7600);
    EXPECT_EQ(gains->GetMaxGain(), 0x7000);

    QStringList signals;
    QObject::connect(gains, qOverload<UWORD>(&cMinMaxGainForm::MinGainChanged),
                     [&](UWORD gain) { signals << QStringLiteral("Min %1").arg(gain, 0, 16); });
    QObject::connect(gains, qOverload<UWORD>(&cMinMaxGainForm::MaxGainChanged),
                     [&](UWORD gain) { signals << QStringLiteral("Max %1").arg(gain, 0, 16); });
    QObject::connect(gains, &cMinMaxGainForm::FormControlsChanged, [&] { signals << QStringLiteral("Changed"); });
    // -10 dB minimum, the maximum dragged to -20 dB: the minimum follows it down.
    gains->SetMaxGain(0x8000);
    Flush();
    Drag(gains->GetMaxGainEdit(), gains->GetMaxGainDriver(), 0x6C00);
    Flush();
    EXPECT_EQ(gains->GetMaxGain(), 0x6C00);
    EXPECT_EQ(gains->GetMinGain(), 0x6C00);
    EXPECT_EQ(gains->GetMinGainDriver()->GetValueInterpreter()->GetCurrentValue(), 0x6C00);
    ASSERT_FALSE(signals.isEmpty());
    EXPECT_EQ(signals.first(), QStringLiteral("Min 6c00"));
    EXPECT_EQ(signals.at(1), QStringLiteral("Changed"));

    // The minimum dragged above the maximum takes the maximum up.
    signals.clear();
    Drag(gains->GetMinGainEdit(), gains->GetMinGainDriver(), 0x7800);
    Flush();
    EXPECT_EQ(gains->GetMaxGain(), 0x7800);
    EXPECT_EQ(signals.first(), QStringLiteral("Max 7800"));
}

TEST_F(SoftkeySetupFormTest, TheLEDOptionSwitchesResetToTheirOwnStates)
{
    cInvertLEDForm* invert = mSoftkeys->GetInvertLEDForm();
    invert->SetLEDInvertState(true);
    EXPECT_TRUE(invert->GetLEDInvertState());
    invert->Reset();
    EXPECT_FALSE(invert->GetLEDInvertState());
    EXPECT_EQ(invert->findChild<cSwitchWidget*>()->GetLabelText(), QStringLiteral("Invert"));

    auto* gpo = new cLEDOnOffForm(mForm);
    gpo->setObjectName(QStringLiteral("GPOStateForm"));
    int changes = 0;
    QObject::connect(gpo, &cLEDOnOffForm::FormControlsChanged, [&] { ++changes; });
    cSwitchWidget* button = gpo->findChild<cSwitchWidget*>(QStringLiteral("SwitchWidget"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(gpo->size(), QSize(107, 31));
    EXPECT_FALSE(gpo->GetLEDState()) << "a new form starts off, until its editor sets or resets it";
    EXPECT_EQ(button->GetLabelText(), QStringLiteral("GPO Inactive"));
    gpo->SetLEDState(true);
    EXPECT_EQ(button->GetLabelText(), QStringLiteral("GPO Active"));
    gpo->SetLEDState(true);
    EXPECT_EQ(changes, 1) << "an unchanged state is no change";
    gpo->SetLEDState(false);
    gpo->Reset();
    EXPECT_TRUE(gpo->GetLEDState());
    EXPECT_EQ(button->GetLabelText(), QStringLiteral("GPO Active"));
    gpo->show();
    SavePicture(gpo, "gpo-state-form");
}

TEST_F(SoftkeySetupFormTest, WithoutControlSetupThePanelIsBlockedAndTheFormGoesWithAQuestionOpen)
{
    tUserPermissions permissions = AllPermissions();
    permissions[1] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    cPermissionBlockingWidget* blocker = mSoftkeys->GetPermissionBlocker();
    EXPECT_TRUE(blocker->IsBlocking());
    EXPECT_EQ(blocker->parentWidget(), mSoftkeys->findChild<QWidget*>(QStringLiteral("SetupPanel")));
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    EXPECT_FALSE(blocker->IsBlocking());

    // An edited key left: the question is open when the form goes.
    PickFunction(QStringLiteral("Sel"));
    PickKey(4);
    QPointer<cPopupMessage> question = mSoftkeys->GetUnsavedChangesPopup();
    ASSERT_TRUE(question->IsDisplaying());
    delete mSoftkeys;
    mSoftkeys = nullptr;
    Flush();
    EXPECT_TRUE(question.isNull());
    Store(4, cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, kInput5));
}

} // namespace
