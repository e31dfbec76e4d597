// The rotary and fader editor of a remote controller and the key editor's layer select frame, on
// the offline rack with the rack side's Remta in slot 1.
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/IPCtlrSoftCCSettingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using tForm = cIPCtlrContinuousControllerAdvancedSetupForm;
using tSetting = cIPCtlrContinuousControllerSetting;

const sChannelStripKey kNone{};
const sChannelStripKey kInput3{CST_INPUT, 2};

TEST(IPCtlrRotaryEditorTitle, NamesTheLayerAndTheControllerOfEachModel)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        UBYTE mLayer;
        UWORD mIndex;
        const char* mTitle;
    };
    const sCase cases[] = {
        {IP_CONTROLLER_REMTA, 1, 2, "Layer 2 - Rotary 3"},
        {IP_CONTROLLER_REMTA, 1, 8, "Layer 2 - Rotary (Shift) 3"},
        {IP_CONTROLLER_REMTA, 0, 11, "Layer 1 - Rotary (Shift) 6"},
        {IP_CONTROLLER_REMVO, 0, 7, "Layer 1 - Fader 8"},
        {IP_CONTROLLER_REMKO, 3, 0, "Rotary 1"},
        {IP_CONTROLLER_REMKO, 3, 1, "Rotary (Shift) 1"},
        {IP_CONTROLLER_GPIO_UNIT, 0, 0, "Layer 1 - "},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(tForm::TitleFor(c.mType, c.mLayer, c.mIndex).toStdString(), c.mTitle) << c.mType << " " << c.mIndex;
}

TEST(IPCtlrRotaryEditorFunctions, OfferEachControllerItsOwnListAndGainToNone)
{
    const auto texts = [](eIPControllerManagerType type, UWORD index) {
        QStringList names;
        for (eIPCtlrContinuousControllerFunction function : tForm::FunctionsFor(type, index))
            names << cIPCtlrUIUtility::GetContinuousControllerFunctionName(function);
        return names.join(QLatin1Char(',')).toStdString();
    };
    const std::string main = "Unused,Input Level,Mix Level,DCA Level,Aux Send Level,FX Send Level,"
                             "Matrix Send Level,Source Selector Level";
    const std::string shifted = "Unused,Pan,Aux Send Pan,FX Send Pan,Matrix Send Pan,Source Selector Source,"
                                "Scene Select";
    EXPECT_EQ(texts(IP_CONTROLLER_REMTA, 2), main);
    EXPECT_EQ(texts(IP_CONTROLLER_REMTA, 8), shifted);
    EXPECT_EQ(texts(IP_CONTROLLER_REMKO, 0), main);
    EXPECT_EQ(texts(IP_CONTROLLER_REMKO, 1), shifted);
    EXPECT_EQ(texts(IP_CONTROLLER_REMVO, 7), "Unused,Input Level,Mix Level,DCA Level,Aux Send Level,FX Send Level,"
                                             "Matrix Send Level,Pan,Aux Send Pan,FX Send Pan,Matrix Send Pan");
    EXPECT_EQ(texts(IP_CONTROLLER_GPIO_UNIT, 0), "");
}

TEST(IPCtlrRotaryEditorPairing, SetsASourceSelectorOnBothHalvesOnly)
{
    const tSetting level(CCF_SOURCE_SELECTOR_LEVEL, kNone, kNone, 0x5000, 0x8000, false, 4, false);
    const std::unique_ptr<tSetting> source = tForm::BuildNewPairedSetting(level);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(*source == tSetting(CCF_SOURCE_SELECTOR_SOURCE, kNone, kNone, 0, 0, false, 4, false));

    const tSetting chosen(CCF_SOURCE_SELECTOR_SOURCE, kNone, kNone, 0, 0, false, 7, false);
    const std::unique_ptr<tSetting> levels = tForm::BuildNewPairedSetting(chosen);
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(*levels == tSetting(CCF_SOURCE_SELECTOR_LEVEL, kNone, kNone, 0x4500, 0x8A00, true, 7, true));

    EXPECT_EQ(tForm::BuildNewPairedSetting(tSetting(CCF_PAN, kInput3, kNone, 0, 74, false, 0, false)), nullptr);
}

// The rack side's UI manager on the Remta of slot 1, linked to its manager on the rack; every case
// leaves layer 1's controllers unused.
class IPCtlrRotaryEditorTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        cProjectUIUtility::Init();
    }

    IPCtlrRotaryEditorTest()
    {
        Manager().SelectedSlotChanged(IP_CONTROLLER_REMTA, 0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                Flush();
                return Manager().IsLinked() && Manager().GetManagerType() == IP_CONTROLLER_REMTA &&
                       Manager().GetSoftContinuousControllerSettingCopy(0, 0) != nullptr;
            },
            5000));
        mEditor = new tForm(mForm, true, &Manager());
        Log().Clear();
    }
    ~IPCtlrRotaryEditorTest() override
    {
        delete mEditor;
        const tSetting unused(CCF_UNUSED, kNone, kNone, 0, 0xFFFF, false, 0, false);
        for (UWORD cc = 0; cc < 12; ++cc)
            Manager().SetContinuousControllerSetting(0, cc, &unused);
        Flush();
    }

    static cIPCtlrUIManager& Manager() { return Holder().GetIPCtlrUISetup()->GetUIManager(true); }
    static void Flush()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static std::unique_ptr<tSetting> Stored(UWORD cc) { return Manager().GetSoftContinuousControllerSettingCopy(0, cc); }
    // What the rack's manager of the unit holds for the controller.
    static const tSetting* OnTheRack(UWORD cc)
    {
        const auto* unit = dynamic_cast<const cIPCtlrManager*>(RackObject("StageBox Remta Manager 01"));
        const cIPCtlrSoftCCSettingManager* controller = unit != nullptr ? unit->GetSoftCCSettingManager(cc) : nullptr;
        return controller != nullptr ? &controller->GetSetting() : nullptr;
    }

    void Open(UWORD cc, int paired)
    {
        mEditor->ContinuousControllerWidgetPressed(0, cc, paired);
        mEditor->Display();
        Flush();
    }
    void Pick(const char* function)
    {
        cListboxWidget* rows = List()->GetListbox();
        for (int row = 0; row < rows->Count(); ++row) {
            if (rows->GetItemDescriptionAtIndex(row) == QLatin1String(function)) {
                List()->SetCurrentIndex(row);
                Flush();
                return;
            }
        }
        ADD_FAILURE() << "no function row " << function;
    }
    cListSelectionWidget* List() const { return mEditor->GetFunctionSelector(); }
    cSwitchWidget* Switch(const char* name) const
    {
        const QString which = QLatin1String(name);
        return which == QLatin1String("ApplySwitch")       ? mEditor->GetApplySwitch()
               : which == QLatin1String("CancelSwitch")    ? mEditor->GetCancelSwitch()
               : which == QLatin1String("CloseButton")     ? mEditor->GetCloseButton()
               : which == QLatin1String("CCUseAudioTaper") ? mEditor->GetAudioTaperSwitch()
                                                           : mEditor->GetMinusInfSwitch();
    }
    QString Title() const { return mEditor->GetMainPanel()->objectName(); }
    QStringList ShownFrames() const
    {
        QStringList names;
        for (const cSquishableWidget* frame : mEditor->GetAllFrames())
            if (frame->isVisibleTo(mEditor))
                names << frame->objectName();
        return names;
    }
    void Apply()
    {
        ASSERT_TRUE(Switch("ApplySwitch")->isEnabled());
        Touch(Switch("ApplySwitch"));
        Flush();
    }

    tForm* mEditor = nullptr;
};

TEST_F(IPCtlrRotaryEditorTest, InputLevelUsesTheFullTaperedRangeWhateverTheRangeControlsShow)
{
    Open(1, 7);
    EXPECT_EQ(Title(), QStringLiteral("Layer 1 - Rotary 2"));
    EXPECT_TRUE(mEditor->IsDisplayed());
    EXPECT_FALSE(Switch("ApplySwitch")->isEnabled());

    // Turned before the taper goes on, the range still goes out as the full one.
    Pick("Mix Level");
    Switch("CCUseAudioTaper")->SetState(0);
    mEditor->GetRangeMinimumDriver()->PostContinuousControllerValue(0x6000);
    Flush();
    Pick("Input Level");
    EXPECT_EQ(ShownFrames(), (QStringList{"ChannelSelectFrame", "CCRangeFrame"}));
    EXPECT_EQ(Switch("CCUseAudioTaper")->GetStateProperty(), 1u);
    EXPECT_EQ(Switch("CCUseAudioLevel")->GetStateProperty(), 0u);
    EXPECT_FALSE(mEditor->GetRangeMinimumControl()->isEnabled());
    EXPECT_FALSE(Switch("CCUseAudioLevel")->isEnabled());
    EXPECT_EQ(mEditor->mHelpTag, QStringLiteral("IPCtlrAdvancedSetupCCRangeFrame"));
    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(kInput3);
    Flush();

    QSignalSpy changed(mEditor, &tForm::SettingChanged);
    Apply();
    const std::unique_ptr<tSetting> stored = Stored(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(*stored == tSetting(CCF_INPUT_LEVEL, kInput3, kNone, 0x4500, 0x8A00, false, 0, true));
    const tSetting* rack = OnTheRack(1);
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(*rack == *stored);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(mEditor->mHelpTag, QString());
}

// Without the taper the range is the controls': the bound turned past the other takes it along.
TEST_F(IPCtlrRotaryEditorTest, KeepsAnUntaperedRangeInOrder)
{
    constexpr UWORD kMinus20dB = 0x8000 - 20 * 256;
    constexpr UWORD kZerodB = 0x8000;
    constexpr UWORD kPlus5dB = 0x8000 + 5 * 256;
    constexpr UWORD kMinus30dB = 0x8000 - 30 * 256;
    Open(1, 7);
    Pick("Mix Level");
    Switch("CCUseAudioTaper")->SetState(0);
    EXPECT_TRUE(mEditor->GetRangeMinimumControl()->isEnabled());
    EXPECT_TRUE(Switch("CCUseAudioLevel")->isEnabled());
    mEditor->GetRangeMaximumDriver()->PostContinuousControllerValue(kZerodB);
    Flush();
    mEditor->GetRangeMinimumDriver()->PostContinuousControllerValue(kMinus20dB);
    Flush();
    ASSERT_EQ(mEditor->GetRangeMin(), kMinus20dB);
    ASSERT_EQ(mEditor->GetRangeMax(), kZerodB);

    mEditor->GetRangeMinimumDriver()->PostContinuousControllerValue(kPlus5dB);
    Flush();
    EXPECT_EQ(mEditor->GetRangeMax(), kPlus5dB);
    mEditor->GetRangeMaximumDriver()->PostContinuousControllerValue(kMinus30dB);
    Flush();
    EXPECT_EQ(mEditor->GetRangeMin(), kMinus30dB);
    EXPECT_EQ(mEditor->GetRangeMax(), kMinus30dB);

    Switch("CCUseAudioLevel")->SetState(1);
    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 0});
    Flush();
    Apply();
    const std::unique_ptr<tSetting> stored = Stored(1);
    EXPECT_TRUE(*stored == tSetting(CCF_MIX_LEVEL, sChannelStripKey{CST_MONO_AUX, 0}, kNone, kMinus30dB, kMinus30dB,
                                    true, 0, false));

    // Opened again, the stored range is shown as it is and taken for no turn.
    Open(1, 7);
    EXPECT_EQ(mEditor->GetRangeMin(), kMinus30dB);
    EXPECT_EQ(mEditor->GetRangeMax(), kMinus30dB);
    EXPECT_EQ(Switch("CCUseAudioLevel")->GetStateProperty(), 1u);
    EXPECT_EQ(Switch("CCUseAudioTaper")->GetStateProperty(), 0u);
    EXPECT_FALSE(mEditor->IsDirty());
}

TEST_F(IPCtlrRotaryEditorTest, AppliesASourceSelectorToBothHalvesAndTakesItAwayFromTheShiftedOne)
{
    Open(2, 8);
    Pick("Source Selector Level");
    EXPECT_EQ(ShownFrames(), (QStringList{"ZoneSelectFrame", "CCRangeFrame"}));
    mEditor->GetSourceSelectorDriver()->SetSelectedData(4);
    Flush();
    Apply();
    std::unique_ptr<tSetting> level = Stored(2);
    std::unique_ptr<tSetting> source = Stored(8);
    ASSERT_TRUE(level != nullptr && source != nullptr);
    EXPECT_TRUE(*level == tSetting(CCF_SOURCE_SELECTOR_LEVEL, kNone, kNone, 0x4500, 0x8A00, false, 4, true));
    EXPECT_TRUE(*source == tSetting(CCF_SOURCE_SELECTOR_SOURCE, kNone, kNone, 0, 0, false, 4, false));

    // Another function on the main rotary leaves its partner no source selector; a pan stays.
    Open(2, 8);
    Pick("Input Level");
    Apply();
    EXPECT_EQ(Stored(8)->GetFunction(), CCF_UNUSED);
    Manager().SetContinuousControllerSetting(0, 9, std::make_unique<tSetting>(CCF_PAN, kInput3, kNone, 0, 74, false, 0,
                                                                              false).get());
    Open(3, 9);
    Pick("Mix Level");
    Apply();
    EXPECT_EQ(Stored(9)->GetFunction(), CCF_PAN);
}

TEST_F(IPCtlrRotaryEditorTest, KeepsASceneRangeInOrderAndWithinTwentyScenes)
{
    struct sCase
    {
        UWORD mStart;
        UWORD mEnd;
        bool mTurnStart;
        UWORD mTurnedTo;
        UWORD mExpectedStart;
        UWORD mExpectedEnd;
    };
    const sCase cases[] = {
        {10, 60, true, 30, 30, 49},
        {30, 40, false, 10, 10, 10},
        {490, 490, true, 495, 495, 495},
        {0, 5, false, 40, 21, 40},
    };
    for (const sCase& c : cases) {
        const tSetting stored(CCF_SCENE_SELECT, kNone, kNone, UWORD(c.mStart * 100), UWORD(c.mEnd * 100), false, 0,
                              false);
        Manager().SetContinuousControllerSetting(0, 8, &stored);
        Open(8, 2);
        ASSERT_EQ(ShownFrames(), QStringList{"SceneRangeFrame"});
        ASSERT_EQ(mEditor->GetSceneStart(), c.mStart);
        ASSERT_EQ(mEditor->GetSceneEnd(), c.mEnd);
        (c.mTurnStart ? mEditor->GetSceneStartDriver() : mEditor->GetSceneEndDriver())->SetSelectedData(c.mTurnedTo);
        Flush();
        EXPECT_EQ(mEditor->GetSceneStart(), c.mExpectedStart) << c.mTurnedTo;
        EXPECT_EQ(mEditor->GetSceneEnd(), c.mExpectedEnd) << c.mTurnedTo;
        EXPECT_EQ(mEditor->GetSceneEndDriver()->GetText(), QString::number(c.mExpectedEnd + 1));
        Apply();
        const std::unique_ptr<tSetting> applied = Stored(8);
        EXPECT_EQ(applied->GetMinimum(), c.mExpectedStart * 100);
        EXPECT_EQ(applied->GetMaximum(), c.mExpectedEnd * 100);
    }
}

TEST_F(IPCtlrRotaryEditorTest, AsksBeforeLeavingEditsAndDiscardsThemForAUserWithoutSetup)
{
    Manager().SetContinuousControllerSetting(0, 7, std::make_unique<tSetting>(CCF_PAN, kInput3, kNone, 0, 74, false,
                                                                              0, false).get());
    Open(7, 1);
    EXPECT_EQ(List()->GetSelectedItemText(), QStringLiteral("Pan"));
    EXPECT_FALSE(mEditor->IsDirty());

    // Back to what is stored: nothing to apply.
    Pick("Scene Select");
    EXPECT_TRUE(mEditor->IsDirty());
    EXPECT_TRUE(Switch("CancelSwitch")->isEnabled());
    Pick("Pan");
    mEditor->GetChannelSelectForm()->SetSelectedChannelStripKey(kInput3);
    Flush();
    EXPECT_FALSE(mEditor->IsDirty());
    EXPECT_FALSE(Switch("ApplySwitch")->isEnabled());
    EXPECT_FALSE(Switch("CancelSwitch")->isEnabled());

    Pick("Unused");
    Touch(Switch("CloseButton"));
    Flush();
    EXPECT_TRUE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_TRUE(mEditor->IsDisplayed());
    SavePicture(&mDialog, "rotary-editor-unsaved-changes");
    mEditor->ActionPopupResult(mEditor->GetUnsavedChangesPopup(), POPUP_RESULT_NO_ACTION);
    EXPECT_TRUE(mEditor->IsDisplayed());
    mEditor->ActionPopupResult(mEditor->GetUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
    Flush();
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(List()->GetSelectedItemText(), QStringLiteral("Pan"));
    EXPECT_EQ(Stored(7)->GetFunction(), CCF_PAN);
    mEditor->GetUnsavedChangesPopup()->Close();

    tUserPermissions permissions = AllPermissions();
    permissions[42] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    Open(7, 1);
    Pick("Unused");
    Touch(Switch("CloseButton"));
    Flush();
    EXPECT_FALSE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(Stored(7)->GetFunction(), CCF_PAN);
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
}

// No list offers Gain: a rotary holding it opens on "Unused", which Apply would store and Discard
// leaves as it was.
TEST_F(IPCtlrRotaryEditorTest, AStoredFunctionTheListLacksOpensAsAnEditToUnused)
{
    Manager().SetContinuousControllerSetting(0, 0, std::make_unique<tSetting>(CCF_GAIN, kInput3, kNone, 0x8500,
                                                                              0xBC00, false, 0, false).get());
    Open(0, 6);
    EXPECT_EQ(List()->GetSelectedItemText(), QStringLiteral("Unused"));
    EXPECT_TRUE(mEditor->IsDirty());
    EXPECT_TRUE(Switch("ApplySwitch")->isEnabled());
    mEditor->CloseButtonPressed();
    mEditor->ActionPopupResult(mEditor->GetUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
    mEditor->GetUnsavedChangesPopup()->Close();
    Flush();
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(Stored(0)->GetFunction(), CCF_GAIN);
}

// Indexes beyond the model are the UI manager's to refuse: the editor opens, reads and writes
// nothing out of range.
TEST_F(IPCtlrRotaryEditorTest, IndexesBeyondTheModelAreTracedAndChangeNothing)
{
    mEditor->ContinuousControllerWidgetPressed(0, 12, 40);
    mEditor->Display();
    Flush();
    Pick("Source Selector Source");
    Apply();
    EXPECT_GE(Log().CountErrors("ContinuousCtlr index 12 greater than total number of ContinuousCtlrs 12"), 1);
    EXPECT_GE(Log().CountErrors("ContinuousCtlr index 40 greater than total number of ContinuousCtlrs 12"), 1);

    mEditor->ContinuousControllerWidgetPressed(9, 0, 6);
    mEditor->Display();
    Flush();
    Pick("Input Level");
    mEditor->ApplySwitchPressed();
    Flush();
    EXPECT_GE(Log().CountErrors("LayerIndex 9 out of bounds"), 1);
    for (UWORD cc = 0; cc < 12; ++cc)
        EXPECT_EQ(Stored(cc)->GetFunction(), CCF_UNUSED) << cc;
}

TEST_F(IPCtlrRotaryEditorTest, Pictures)
{
    struct sPicture
    {
        UWORD mIndex;
        int mPaired;
        const char* mFunction;
        const char* mName;
    };
    const sPicture pictures[] = {
        {0, 6, "Input Level", "rotary-editor-input-level"},
        {1, 7, "Aux Send Level", "rotary-editor-aux-send-level"},
        {2, 8, "Source Selector Level", "rotary-editor-source-selector-level"},
        {8, 2, "Scene Select", "rotary-editor-scene-select"},
    };
    for (const sPicture& p : pictures) {
        Open(p.mIndex, p.mPaired);
        Pick(p.mFunction);
        const QRect shown = mEditor->geometry();
        EXPECT_EQ(shown, mEditor->GetDisplayRect());
        EXPECT_TRUE(mForm->rect().contains(shown)) << p.mName;
        SavePicture(&mDialog, p.mName);
        mEditor->ActionPopupResult(mEditor->GetUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
        Flush();
    }
}

// A fader has no partner: only the fader itself is written, whatever its function.
TEST_F(IPCtlrRotaryEditorTest, WritesARemvoFaderAlone)
{
    Manager().SelectedSlotChanged(IP_CONTROLLER_REMVO, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Flush();
            return Manager().IsLinked() && Manager().GetManagerType() == IP_CONTROLLER_REMVO &&
                   Manager().GetSoftContinuousControllerSettingCopy(0, 7) != nullptr;
        },
        5000));
    Open(7, -1);
    EXPECT_EQ(Title(), QStringLiteral("Layer 1 - Fader 8"));
    EXPECT_EQ(List()->GetListbox()->Count(), 11);
    // The offline mix has no stereo aux: nothing to apply, only to discard.
    Pick("Aux Send Pan");
    EXPECT_EQ(ShownFrames(), (QStringList{"SendChannelSelectFrame", "ReceiveChannelSelectFrame"}));
    EXPECT_FALSE(mEditor->IsChannelSelectionValid());
    EXPECT_FALSE(Switch("ApplySwitch")->isEnabled());
    EXPECT_TRUE(Switch("CancelSwitch")->isEnabled());
    SavePicture(&mDialog, "rotary-editor-remvo-fader-aux-send-pan");
    Touch(Switch("CloseButton"));
    Flush();
    EXPECT_TRUE(mEditor->GetInvalidUnsavedChangesPopup()->IsDisplaying());
    EXPECT_FALSE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
    SavePicture(&mDialog, "rotary-editor-invalid-unsaved-changes");
    mEditor->ActionPopupResult(mEditor->GetInvalidUnsavedChangesPopup(), POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(mEditor->IsDisplayed());
    mEditor->ActionPopupResult(mEditor->GetInvalidUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
    mEditor->GetInvalidUnsavedChangesPopup()->Close();
    Flush();
    EXPECT_FALSE(mEditor->IsDisplayed());
    EXPECT_EQ(Stored(7)->GetFunction(), CCF_UNUSED);

    Open(7, -1);
    Pick("Pan");
    Apply();
    EXPECT_EQ(Stored(7)->GetFunction(), CCF_PAN);
    EXPECT_EQ(Stored(7)->GetMaximum(), 74);
    for (UWORD fader = 0; fader < 7; ++fader)
        EXPECT_EQ(Stored(fader)->GetFunction(), CCF_UNUSED) << fader;
    EXPECT_EQ(Log().CountErrors("Invalid paired index"), 0);
    Manager().SetContinuousControllerSetting(
        0, 7, std::make_unique<tSetting>(CCF_UNUSED, kNone, kNone, 0, 0xFFFF, false, 0, false).get());
}

// The key editor's layer select frame on the same manager.
TEST_F(IPCtlrRotaryEditorTest, LayerSelectOffersTheControllersLayers)
{
    Manager().SetNumberOfLayers(4);
    Flush();
    cLayerSelectSubForm layers(mForm, true, mForm);
    const auto rows = [&] {
        QStringList texts;
        cListboxWidget* list = layers.GetLayerList()->GetListbox();
        for (int row = 0; row < list->Count(); ++row)
            texts << list->GetItemDescriptionAtIndex(row);
        return texts;
    };
    EXPECT_EQ(rows(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 0);

    QSignalSpy controls(&layers, &cLayerSelectSubForm::FormControlsChanged);
    layers.GetLayerList()->SetCurrentIndex(2);
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 2);
    EXPECT_GE(controls.count(), 1);

    // A new count while open: the list again from "1", and the popup hears of it.
    controls.clear();
    Manager().SetNumberOfLayers(2);
    Flush();
    EXPECT_EQ(rows(), (QStringList{"1", "2"}));
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 0);
    EXPECT_GE(controls.count(), 1);

    layers.SetSelectedLayerIndex(2);
    EXPECT_EQ(Log().CountErrors("Layer index 2 out of range"), 1);
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 0);
    layers.SetSelectedLayerIndex(1);
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 1);
    EXPECT_EQ(layers.objectName(), QStringLiteral("cLayerSelectSubForm"));

    Manager().SetNumberOfLayers(1);
    Flush();
}

} // namespace
