// The remote controller key editor on the offline rack and surface: a key's title and lists, its
// stored setting shown and compared, Apply into the side's UI manager and the ways of closing.
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/LEDOnOffForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupFormUi.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QTest>

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(IPCtlrKeyEditorTitle, NamesTheKeyOfEachModel)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        UBYTE mLayer;
        UWORD mKey;
        const char* mTitle;
    };
    const sCase cases[] = {
        {IP_CONTROLLER_REMTA, 0, 0, "Layer 1 - Upper Strip Key 1"},
        {IP_CONTROLLER_REMTA, 0, 11, "Layer 1 - Lower Strip Key 6"},
        {IP_CONTROLLER_REMTA, 0, 12, "Layer 1 - Layer Key 1"},
        {IP_CONTROLLER_REMTA, 0, 18, "Layer 1 - View Key"},
        {IP_CONTROLLER_REMTA, 5, 19, "Layer 6 - View Key"},
        {IP_CONTROLLER_REMVO, 1, 9, "Layer 2 - Lower Strip Key 2"},
        {IP_CONTROLLER_REMVO, 0, 21, "Layer 1 - Layer Key 6"},
        {IP_CONTROLLER_REMVO, 0, 22, "Layer 1 - View Key"},
        {IP_CONTROLLER_GPIO_UNIT, 0, 3, "GPI In 4"},
        {IP_CONTROLLER_GPIO_UNIT, 0, 8, "GPO Out 1"},
        {IP_CONTROLLER_GPIO_UNIT, 0, 15, "GPO Out 8"},
        {IP_CONTROLLER_GPIO_UNIT, 0, 16, "GPI In 17"},
        {IP_CONTROLLER_REMKO, 0, 0, "Layer 1 - Invalid"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cIPCtlrSoftKeyAdvancedSetupForm::LabelFor(c.mType, c.mLayer, c.mKey), QString::fromLatin1(c.mTitle))
            << int(c.mType) << " " << int(c.mKey);
}

bool SameSetting(const cSoftSetting* a, const cSoftSetting* b)
{
    return a != nullptr && b != nullptr && *a == *b;
}

class IPCtlrKeyEditorTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        // The tables the channel and number lists offer, as the program fills them at start.
        cProjectUIUtility::Init();
    }

    cIPCtlrUIManager& Manager(bool rackSide) { return Holder().GetIPCtlrUISetup()->GetUIManager(rackSide); }

    // The side's UI manager on that unit, its layers built and linked.
    void SelectUnit(bool rackSide, eIPControllerManagerType type, UWORD slot)
    {
        cIPCtlrUIManager& manager = Manager(rackSide);
        manager.SelectedSlotChanged(type, slot);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Settle();
                return manager.GetManagerType() == type && manager.GetSlot() == slot && manager.IsLinked() &&
                       manager.GetSoftSwitchSettingCopy(0, 0) != nullptr;
            },
            5000));
    }

    cIPCtlrSoftKeyAdvancedSetupForm& MakeEditor(bool rackSide)
    {
        mEditor = std::make_unique<cIPCtlrSoftKeyAdvancedSetupForm>(mForm, rackSide, mForm);
        mEditor->hide();
        return *mEditor;
    }

    void Open(UBYTE layer, UWORD key)
    {
        mEditor->SwitchWidgetPressed(layer, key);
        mEditor->Display();
    }

    const Ui_cIPCtlrSoftKeyAdvancedSetupForm& Ui() const { return mEditor->GetUi(); }
    std::vector<QString> ShownFrames() const
    {
        std::vector<QString> names;
        for (cSquishableWidget* frame : mEditor->GetAllFrames()) {
            if (frame->isVisibleTo(mEditor.get()))
                names.push_back(frame->objectName());
        }
        return names;
    }

    ~IPCtlrKeyEditorTest() override
    {
        if (mEditor != nullptr && mEditor->IsDisplayed())
            mEditor->Close();
        mEditor.reset();
    }

    std::unique_ptr<cIPCtlrSoftKeyAdvancedSetupForm> mEditor;
};

const sChannelStripKey kKeyInput3{CST_INPUT, 2};
const sChannelStripKey kKeyInput4{CST_INPUT, 3};

TEST_F(IPCtlrKeyEditorTest, TitlesTheKeyAndOffersTheListOfItsKind)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrSoftKeyAdvancedSetupForm& editor = MakeEditor(true);
    EXPECT_EQ(editor.size(), QSize(518, 500));
    Open(0, 12);
    EXPECT_EQ(Ui().mMainPanel->Title(), QStringLiteral("Layer 1 - Layer Key 1"));
    EXPECT_EQ(editor.GetDisplayRect(), QRect(395 - 259, 300 - 250, 518, 500));
    EXPECT_TRUE(Ui().mFunctionComponent->isVisibleTo(&editor));
    EXPECT_FALSE(Ui().mGPIFunctionComponent->isVisibleTo(&editor));
    EXPECT_FALSE(Ui().mGPOFunctionComponent->isVisibleTo(&editor));
    SavePicture(&mDialog, "key-editor-remta-layer-key");
    editor.SwitchWidgetPressed(0, 18);
    EXPECT_EQ(Ui().mMainPanel->Title(), QStringLiteral("Layer 1 - View Key"));

    // The rack's side has no "Sel" and "Mix" and recalls scenes only; the surface's has both.
    const QList<eSoftFunction>& rack = editor.GetSwitchFunctions();
    EXPECT_FALSE(rack.contains(SF_SEL) || rack.contains(SF_MIX));
    EXPECT_TRUE(rack.contains(SF_LAYER_CHANGE) && rack.contains(SF_LCD_VIEW));
    EXPECT_FALSE(rack.contains(SF_STATIC_OUTPUT));
    EXPECT_EQ(Ui().mFunctionList->Count(), rack.size());
    EXPECT_EQ(editor.GetSceneControlForm()->GetModeSelect()->Count(), 1);
    for (const QList<eSoftFunction>* list : {&editor.GetGPIFunctions(), &editor.GetGPOFunctions()})
        EXPECT_FALSE(list->contains(SF_LAYER_CHANGE) || list->contains(SF_LCD_VIEW));
    EXPECT_FALSE(editor.GetGPIFunctions().contains(SF_STATIC_OUTPUT));
    EXPECT_TRUE(editor.GetGPOFunctions().contains(SF_STATIC_OUTPUT));

    cIPCtlrSoftKeyAdvancedSetupForm surface(mForm, false, mForm);
    surface.hide();
    EXPECT_TRUE(surface.GetSwitchFunctions().contains(SF_SEL) && surface.GetSwitchFunctions().contains(SF_MIX));
    EXPECT_EQ(surface.GetSwitchFunctions().size(), 20);
    EXPECT_EQ(surface.GetSceneControlForm()->GetModeSelect()->Count(), 7);
}

// A stored "On" reads as an inverted "Mute"; a built "On" is always green, so another stored colour
// is an edit from the start.
TEST_F(IPCtlrKeyEditorTest, OpensCleanOnlyOnWhatItWouldBuild)
{
    SelectUnit(false, IP_CONTROLLER_REMVO, 0);
    cIPCtlrUIManager& manager = Manager(false);
    MakeEditor(false);
    struct sCase
    {
        eRGBLEDColours mColour;
        bool mDirty;
    };
    for (const sCase& c : {sCase{RGB_LED_GREEN, false}, sCase{RGB_LED_RED, true}}) {
        const cChannelBasedSoftSetting stored(SF_ON, c.mColour, kKeyInput3);
        manager.SetSoftSwitchSetting(0, 4, &stored);
        Open(0, 4);
        EXPECT_EQ(Ui().mFunctionList->GetSelectedItemText(), QStringLiteral("Mute"));
        EXPECT_EQ(mEditor->GetChannelSelectForm()->mSelectedChannelStripKey, kKeyInput3);
        EXPECT_TRUE(mEditor->GetInvertLEDForm()->GetLEDInvertState());
        EXPECT_EQ(ShownFrames(), (std::vector<QString>{"ChannelSelectFrame", "InvertLEDFrame"}));
        EXPECT_EQ(mEditor->IsDirty(), c.mDirty) << int(c.mColour);
        EXPECT_EQ(Ui().mApplySwitch->isEnabled(), c.mDirty);
        EXPECT_EQ(Ui().mCancelSwitch->isEnabled(), c.mDirty);
        mEditor->Close();
    }
}

// Every function a controller key offers comes back as the setting it was shown from.
TEST_F(IPCtlrKeyEditorTest, ShowsAndBuildsEveryFunctionAlike)
{
    SelectUnit(false, IP_CONTROLLER_REMVO, 0);
    cIPCtlrUIManager& manager = Manager(false);
    manager.SetNumberOfLayers(4);
    MakeEditor(false);
    const std::vector<UBYTE> press{0x90, 0x40, 0x7F};
    const std::vector<UBYTE> release{0x80, 0x40, 0x00};
    std::vector<std::unique_ptr<cSoftSetting>> settings;
    settings.push_back(std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF));
    settings.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_MUTE, RGB_LED_RED, kKeyInput4));
    settings.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_SEL, RGB_LED_GREEN, kKeyInput3));
    settings.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_MIX, RGB_LED_BLUE, kKeyInput3));
    settings.push_back(std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, kKeyInput4, UBYTE(0), false));
    settings.push_back(std::make_unique<cLevelSoftSetting>(SF_LEVEL_UP, RGB_LED_GREEN, kKeyInput3, 0, 0x8A00));
    settings.push_back(std::make_unique<cSendLevelSoftSetting>(SF_SEND_LEVEL_DOWN, RGB_LED_GREEN, kKeyInput3,
                                                               sChannelStripKey{CST_MONO_AUX, 0}, 0, 0x8A00));
    settings.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_TALKBACK_ASSIGN, RGB_LED_BLUE,
                                                                  sChannelStripKey{CST_MONO_AUX, 1}));
    settings.push_back(std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, false, UBYTE(3), false));
    settings.push_back(std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN, UWORD(41)));
    settings.push_back(std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, true));
    settings.push_back(std::make_unique<cSceneControlSoftSetting>(RGB_LED_GREEN, SCENE_CONTROL_NEXT));
    settings.push_back(std::make_unique<cCustomMIDISoftSetting>(RGB_LED_WHITE, press, release));
    settings.push_back(std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, UBYTE(0), false));
    settings.push_back(std::make_unique<cIPCtlrLayerSoftSetting>(RGB_LED_GREEN, UBYTE(2)));
    settings.push_back(std::make_unique<cIPCtlrLCDViewSoftSetting>(RGB_LED_WHITE));
    settings.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_MUTE_GROUP_ON, RGB_LED_GREEN,
                                                                  sChannelStripKey{CST_DCA, 26}));
    settings.push_back(
        std::make_unique<cAMMSoftSetting>(RGB_LED_CYAN, AMM_MODE_CHANNEL_ACTIVE, eAMMNumber(1), UBYTE(5)));
    settings.push_back(std::make_unique<cChannelBasedSoftSetting>(SF_FADER_START, RGB_LED_RED, kKeyInput4));
    // The functions with frames of their own, as pictures.
    const std::map<eSoftFunction, const char*> pictures = {
        {SF_PAFL, "key-editor-pafl"},           {SF_SEND_LEVEL_DOWN, "key-editor-send-level"},
        {SF_TAP_TEMPO, "key-editor-tap-tempo"}, {SF_SCENE_RECALL, "key-editor-scene"},
        {SF_CUSTOM_MIDI, "key-editor-custom-midi"}, {SF_LAYER_CHANGE, "key-editor-layer-change"},
        {SF_MUTE_GROUP_ON, "key-editor-mute-group"}, {SF_AMM_CONTROL, "key-editor-amm"},
    };
    for (const std::unique_ptr<cSoftSetting>& setting : settings) {
        manager.SetSoftSwitchSetting(0, 0, setting.get());
        Open(0, 0);
        if (const auto picture = pictures.find(setting->GetFunction()); picture != pictures.end())
            SavePicture(&mDialog, picture->second);
        const std::unique_ptr<cSoftSetting> built = mEditor->BuildNewSoftkeySettingFromUI();
        EXPECT_TRUE(SameSetting(built.get(), setting.get())) << int(setting->GetFunction());
        EXPECT_FALSE(mEditor->IsDirty()) << int(setting->GetFunction());
        mEditor->Close();
    }
    EXPECT_EQ(mEditor->GetLayerSelectForm()->GetLayerList()->Count(), 4);
    manager.SetNumberOfLayers(1);
}

TEST_F(IPCtlrKeyEditorTest, ApplyOnAControllerKeySetsItsSwitchAndItsLED)
{
    SelectUnit(false, IP_CONTROLLER_REMVO, 0);
    cIPCtlrUIManager& manager = Manager(false);
    const cChannelBasedSoftSetting stored(SF_MUTE, RGB_LED_RED, kKeyInput3);
    manager.SetSoftSwitchSetting(0, 9, &stored);
    manager.SetSoftLEDSetting(0, 9, &stored);
    MakeEditor(false);
    Open(0, 9);
    EXPECT_EQ(Ui().mMainPanel->Title(), QStringLiteral("Layer 1 - Lower Strip Key 2"));
    EXPECT_FALSE(Ui().mApplySwitch->isEnabled());

    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(kKeyInput4);
    EXPECT_TRUE(mEditor->IsDirty());
    ASSERT_TRUE(Ui().mApplySwitch->isEnabled());
    SavePicture(&mDialog, "key-editor-remvo-lower-key");
    Touch(Ui().mApplySwitch);

    const cChannelBasedSoftSetting expected(SF_MUTE, RGB_LED_RED, kKeyInput4);
    EXPECT_TRUE(SameSetting(manager.GetSoftSwitchSettingCopy(0, 9).get(), &expected));
    EXPECT_TRUE(SameSetting(manager.GetSoftLEDSettingCopy(0, 9).get(), &expected));
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_FALSE(mEditor->IsDirty());
}

// A Remgo's output is an LED setting only: its inputs' switch settings stay as they were.
TEST_F(IPCtlrKeyEditorTest, ApplyOnAGPIOOutputSetsOnlyItsLED)
{
    SelectUnit(true, IP_CONTROLLER_GPIO_UNIT, 0);
    cIPCtlrUIManager& manager = Manager(true);
    const cUnusedSoftSetting unused;
    manager.SetSoftLEDSetting(0, 0, &unused);
    const std::unique_ptr<cSoftSetting> input = manager.GetSoftSwitchSettingCopy(0, 0);
    MakeEditor(true);
    Open(0, 8);
    EXPECT_EQ(Ui().mMainPanel->Title(), QStringLiteral("GPO Out 1"));
    EXPECT_FALSE(Ui().mFunctionComponent->isVisibleTo(mEditor.get()));
    EXPECT_FALSE(Ui().mGPIFunctionComponent->isVisibleTo(mEditor.get()));
    EXPECT_TRUE(Ui().mGPOFunctionComponent->isVisibleTo(mEditor.get()));

    Ui().mGPOFunctionList->SetCurrentIndex(mEditor->GetGPOFunctions().indexOf(SF_STATIC_OUTPUT));
    EXPECT_EQ(ShownFrames(), std::vector<QString>{"LEDOnOffFrame"});
    EXPECT_TRUE(mEditor->GetLEDOnOffForm()->GetLEDState());
    SavePicture(&mDialog, "key-editor-remgo-output");
    ASSERT_TRUE(Ui().mApplySwitch->isEnabled());
    mEditor->Apply();

    const cLEDOnlySoftSetting active(RGB_LED_RED);
    EXPECT_TRUE(SameSetting(manager.GetSoftLEDSettingCopy(0, 0).get(), &active));
    EXPECT_TRUE(SameSetting(manager.GetSoftSwitchSettingCopy(0, 0).get(), input.get()));

    // An input's "Mute" has no LED to invert; an output's "Mute Group" has.
    Open(0, 2);
    EXPECT_TRUE(Ui().mGPIFunctionComponent->isVisibleTo(mEditor.get()));
    Ui().mGPIFunctionList->SetCurrentIndex(mEditor->GetGPIFunctions().indexOf(SF_MUTE));
    EXPECT_EQ(ShownFrames(), std::vector<QString>{"ChannelSelectFrame"});
    Open(0, 9);
    Ui().mGPOFunctionList->SetCurrentIndex(mEditor->GetGPOFunctions().indexOf(SF_MUTE_GROUP));
    EXPECT_EQ(ShownFrames(), (std::vector<QString>{"InvertLEDFrame", "MuteGroupSelectFrame"}));
    mEditor->Close();
    manager.SetSoftLEDSetting(0, 0, &unused);
}

// Closing an edit asks; each answer of the question, and a user who may not set controllers up.
TEST_F(IPCtlrKeyEditorTest, ClosingAnEditAsksUnlessTheUserMayNotApply)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrUIManager& manager = Manager(true);
    const cChannelBasedSoftSetting stored(SF_MUTE, RGB_LED_RED, kKeyInput3);
    const cChannelBasedSoftSetting edited(SF_MUTE, RGB_LED_RED, kKeyInput4);
    MakeEditor(true);
    struct sCase
    {
        eMessageResult mAnswer;
        bool mOpen;
        const cSoftSetting* mStored;
    };
    for (const sCase& c : {sCase{POPUP_RESULT_NO_ACTION, true, &stored}, sCase{POPUP_RESULT_NEGATIVE, false, &stored},
                           sCase{POPUP_RESULT_POSITIVE, false, &edited}}) {
        manager.SetSoftSwitchSetting(0, 1, &stored);
        Open(0, 1);
        mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(kKeyInput4);
        Touch(Ui().mCloseButton);
        ASSERT_TRUE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
        EXPECT_EQ(mEditor->GetUnsavedChangesPopup()->Title(), QStringLiteral("Unsaved Changes"));
        if (c.mAnswer == POPUP_RESULT_NEGATIVE)
            SavePicture(&mDialog, "key-editor-unsaved-changes");
        mEditor->GetUnsavedChangesPopup()->Close();
        mEditor->ActionPopupResult(mEditor->GetUnsavedChangesPopup(), c.mAnswer);
        EXPECT_EQ(mEditor->IsDisplayed(), c.mOpen) << int(c.mAnswer);
        EXPECT_EQ(mEditor->GetChannelSelectForm()->mSelectedChannelStripKey,
                  c.mAnswer == POPUP_RESULT_NEGATIVE ? kKeyInput3 : kKeyInput4);
        EXPECT_TRUE(SameSetting(manager.GetSoftSwitchSettingCopy(0, 1).get(), c.mStored)) << int(c.mAnswer);
        if (mEditor->IsDisplayed())
            mEditor->Close();
    }

    // Without the permission Apply is blocked and closing drops the edit without a question.
    manager.SetSoftSwitchSetting(0, 1, &stored);
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(42), false);
    Open(0, 1);
    EXPECT_TRUE(mEditor->GetApplyBlocker()->IsBlocking());
    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(kKeyInput4);
    ASSERT_TRUE(mEditor->IsDirty());
    Touch(Ui().mCloseButton);
    EXPECT_FALSE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(mEditor->GetChannelSelectForm()->mSelectedChannelStripKey, kKeyInput3);
    EXPECT_TRUE(SameSetting(manager.GetSoftSwitchSettingCopy(0, 1).get(), &stored));
}

// A stored key on a strip the mixer configuration lacks cannot be restored: no Cancel, and
// closing keeps the edit for the next look.
TEST_F(IPCtlrKeyEditorTest, AStoredStripTheConfigurationLacksAllowsNoCancel)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrUIManager& manager = Manager(true);
    sChannelStripKey missing{CST_NONE, 0};
    for (eChannelStripType type : {CST_MONO_MATRIX, CST_STEREO_MATRIX, CST_MONO_GROUP, CST_STEREO_GROUP}) {
        for (UBYTE number = 0; number < 32 && missing.mChannelStripType == CST_NONE; ++number) {
            if (!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey{type, number}))
                missing = sChannelStripKey{type, number};
        }
    }
    if (missing.mChannelStripType == CST_NONE)
        GTEST_SKIP() << "the offline configuration has every strip tried";
    const cChannelBasedSoftSetting stored(SF_MUTE, RGB_LED_RED, missing);
    manager.SetSoftSwitchSetting(0, 2, &stored);
    const cTapTempoSoftSetting tap(RGB_LED_YELLOW, true, UBYTE(0), true);
    EXPECT_FALSE(cIPCtlrSoftKeyAdvancedSetupForm::IsStoredSettingValid(stored));
    EXPECT_TRUE(cIPCtlrSoftKeyAdvancedSetupForm::IsStoredSettingValid(tap));

    MakeEditor(true);
    Open(0, 2);
    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(kKeyInput4);
    EXPECT_TRUE(mEditor->IsDirty());
    EXPECT_FALSE(mEditor->IsStoredValid());
    EXPECT_FALSE(Ui().mCancelSwitch->isEnabled());
    EXPECT_TRUE(Ui().mApplySwitch->isEnabled());
    Touch(Ui().mCloseButton);
    EXPECT_FALSE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_FALSE(mEditor->GetInvalidUnsavedChangesPopup()->IsDisplaying());
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(mEditor->GetChannelSelectForm()->mSelectedChannelStripKey, kKeyInput4);

    // The other way round, a valid stored key edited onto the missing strip: no Apply, and
    // closing offers only to discard.
    const cChannelBasedSoftSetting valid(SF_MUTE, RGB_LED_RED, kKeyInput3);
    manager.SetSoftSwitchSetting(0, 2, &valid);
    Open(0, 2);
    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(missing);
    ASSERT_EQ(mEditor->GetChannelSelectForm()->mSelectedChannelStripKey, missing);
    EXPECT_FALSE(mEditor->IsSelectionValid());
    EXPECT_FALSE(Ui().mApplySwitch->isEnabled());
    EXPECT_TRUE(Ui().mCancelSwitch->isEnabled());
    Touch(Ui().mCloseButton);
    ASSERT_TRUE(mEditor->GetInvalidUnsavedChangesPopup()->IsDisplaying());
    EXPECT_EQ(mEditor->GetInvalidUnsavedChangesPopup()->Title(), QStringLiteral("Invalid Unsaved Changes"));
    SavePicture(&mDialog, "key-editor-invalid-unsaved-changes");
    mEditor->GetInvalidUnsavedChangesPopup()->Close();
    mEditor->ActionPopupResult(mEditor->GetInvalidUnsavedChangesPopup(), POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(mEditor->IsDisplayed());
    mEditor->ActionPopupResult(mEditor->GetInvalidUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(mEditor->GetChannelSelectForm()->mSelectedChannelStripKey, kKeyInput3);
    const cUnusedSoftSetting unused;
    manager.SetSoftSwitchSetting(0, 2, &unused);
}

TEST_F(IPCtlrKeyEditorTest, APressOutsideClosesAndOneInsideDoesNothing)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    MakeEditor(true);
    Open(0, 0);
    mEditor->ExternalCloseRequest(mEditor->GetDisplayRect().center());
    EXPECT_TRUE(mEditor->IsDisplayed());
    TouchDialogAt(QPoint(20, 580));
    EXPECT_FALSE(mEditor->IsDisplayed());
}

// A key at the model's key count: the UI manager refuses it and no key changes.
TEST_F(IPCtlrKeyEditorTest, AKeyPastTheModelsKeysChangesNothing)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrUIManager& manager = Manager(true);
    std::vector<std::unique_ptr<cSoftSetting>> before;
    for (UWORD key = 0; key < 19; ++key)
        before.push_back(manager.GetSoftSwitchSettingCopy(0, key));
    MakeEditor(true);
    Open(0, 19);
    EXPECT_EQ(Ui().mMainPanel->Title(), QStringLiteral("Layer 1 - View Key"));
    Ui().mFunctionList->SetCurrentIndex(mEditor->GetSwitchFunctions().indexOf(SF_LCD_VIEW));
    mEditor->Apply();
    for (UWORD key = 0; key < 19; ++key)
        EXPECT_TRUE(SameSetting(manager.GetSoftSwitchSettingCopy(0, key).get(), before[key].get())) << key;
}

// The receiving channel chooses the senders: a matrix also takes groups, auxes and the main.
TEST_F(IPCtlrKeyEditorTest, ASendKeysReceiverChoosesItsSenders)
{
    SelectUnit(false, IP_CONTROLLER_REMVO, 0);
    MakeEditor(false);
    Open(0, 1);
    Ui().mFunctionList->SetCurrentIndex(mEditor->GetSwitchFunctions().indexOf(SF_SEND_LEVEL_UP));
    EXPECT_EQ(ShownFrames(), (std::vector<QString>{"SendChannelSelectFrame", "ReceiveChannelSelectFrame"}));
    cChannelSelectForm* send = mEditor->GetSendChannelSelectForm();
    cChannelSelectForm* receive = mEditor->GetReceiveChannelSelectForm();
    receive->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 0});
    EXPECT_FALSE(send->HasChannelStripType(CST_MAIN));
    send->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_GROUP, 1});
    receive->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_MATRIX, 0});
    EXPECT_TRUE(send->HasChannelStripType(CST_MAIN) && send->HasChannelStripType(CST_MONO_AUX));
    EXPECT_FALSE(send->HasChannelStripType(CST_DCA));
    EXPECT_EQ(send->mSelectedChannelStripKey, (sChannelStripKey{CST_MONO_GROUP, 1}));

    // Of a longer MIDI string only its first 15 bytes are kept.
    Ui().mFunctionList->SetCurrentIndex(mEditor->GetSwitchFunctions().indexOf(SF_CUSTOM_MIDI));
    mEditor->GetCustomMIDIForm()->SetPressMIDIString(std::vector<UBYTE>(20, 0x42));
    QCoreApplication::processEvents();
    const std::unique_ptr<cSoftSetting> built = mEditor->BuildNewSoftkeySettingFromUI();
    auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(built.get());
    ASSERT_NE(midi, nullptr);
    EXPECT_EQ(midi->GetPressString(), std::vector<UBYTE>(15, 0x42));
}

} // namespace
