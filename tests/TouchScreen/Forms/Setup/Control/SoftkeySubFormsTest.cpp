#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/SceneLists/SceneListSelectionWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "TouchScreen/Forms/HexKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tBytes = std::vector<UBYTE>;

// The five sub-forms in a set-up form of the test's own, placed as a soft key editor's frames
// would hold them, every signal written down in order.
class SoftkeySubFormsTest : public cOfflineFormSuiteTest
{
protected:
    SoftkeySubFormsTest()
    {
        cProjectUIUtility::Init();
        // The editor's frame the sub-forms sit in.
        mFrame = new cStyledPanel(mForm);
        mFrame->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        mFrame->setGeometry(0, 0, 790, 598);
        mFrame->show();
        mScene = new cSceneControlForm(mForm, QStringLiteral("SoftkeySetupForm NextGoPrev"), gSoftkeySceneControlModes,
                                       mFrame, true);
        mScene->move(20, 20);
        mPAFL = new cPAFLChannelSelectForm(QStringLiteral("SoftkeySetupForm PAFL Channel"), cControlData(mRecord), mFrame);
        mPAFL->move(20, 180);
        mCombo = new cSelMixPAFLComboForm(mForm, QStringLiteral("SoftkeySetupForm SelMixPAFL"), mFrame);
        mCombo->move(20, 300);
        mFX = new cFXUnitSelectForm(QStringLiteral("SoftkeySetupForm FX Unit"), cControlData(mRecord), mFrame);
        mFX->move(400, 20);
        mMIDI = new cCustomMIDISoftkeyForm(mForm, mFrame);
        mMIDI->move(400, 220);
        for (QWidget* form : {static_cast<QWidget*>(mScene), static_cast<QWidget*>(mPAFL),
                              static_cast<QWidget*>(mCombo), static_cast<QWidget*>(mFX), static_cast<QWidget*>(mMIDI)})
            form->show();
        Record(mScene, &cSceneControlForm::FormControlsChanged, "Scene");
        Record(mPAFL, &cPAFLChannelSelectForm::FormControlsChanged, "PAFL");
        QObject::connect(mPAFL, &cPAFLChannelSelectForm::SelectionValidityChanged,
                         [this](bool valid) { mSignals << (valid ? "PAFL Valid" : "PAFL Invalid"); });
        Record(mCombo, &cSelMixPAFLComboForm::FormControlsChanged, "Combo");
        QObject::connect(mCombo, &cSelMixPAFLComboForm::PAFLComboTypeChanged,
                         [this](ePAFLComboType type) { mSignals << QStringLiteral("Combo Type %1").arg(int(type)); });
        Record(mFX, &cFXUnitSelectForm::FormControlsChanged, "FX");
        Record(mMIDI, &cCustomMIDISoftkeyForm::FormControlsChanged, "MIDI");
        // Every editor resets its sub-forms before it loads one.
        mScene->Reset();
        mPAFL->Reset();
        mCombo->Reset();
        mFX->Reset();
        mMIDI->Reset();
        Settle();
        mSignals.clear();
        Log().Clear();
    }

    // A mixer configuration sent to the rack's identity as the set-up form sends it.
    static void SendMixerConfiguration(const sMixerConfigurationSettings& settings)
    {
        const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
        cKVNetMessage message(UWORD(length + 1));
        settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        cRKBoxTestRack& rack = System().Rack();
        PostToObject(rack.System(), *rack.Root().GetIdentification(), cRKIdentification::kSetMixerConfiguration,
                     tBytes(message.GetDataBufferPointer(), message.GetDataBufferPointer() + length + 1));
        rack.DeliverAll();
        System().PassReportsToTheHolder();
        Settle();
    }

    template <typename tForm>
    void Record(tForm* form, void (tForm::*signal)(), const char* who)
    {
        QObject::connect(form, signal, [this, who]() { mSignals << QString::fromLatin1(who); });
    }
    static tBytes Press(const cCustomMIDISoftkeyForm* form, UBYTE maximum = 15)
    {
        tBytes bytes;
        form->GetPressMIDIString(bytes, maximum);
        return bytes;
    }
    static tBytes Release(const cCustomMIDISoftkeyForm* form)
    {
        tBytes bytes;
        form->GetReleaseMIDIString(bytes, 15);
        return bytes;
    }

    cStyledPanel* mFrame = nullptr;
    cSceneControlForm* mScene = nullptr;
    cPAFLChannelSelectForm* mPAFL = nullptr;
    cSelMixPAFLComboForm* mCombo = nullptr;
    cFXUnitSelectForm* mFX = nullptr;
    cCustomMIDISoftkeyForm* mMIDI = nullptr;
    QStringList mSignals;
};

TEST_F(SoftkeySubFormsTest, EachSubFormStartsFromItsReset)
{
    EXPECT_EQ(mScene->size(), QSize(251, 125));
    EXPECT_EQ(mPAFL->size(), QSize(250, 90));
    EXPECT_EQ(mCombo->size(), QSize(250, 135));
    EXPECT_EQ(mFX->size(), QSize(350, 160));
    EXPECT_EQ(mMIDI->size(), QSize(350, 147));

    EXPECT_EQ(mScene->GetMode(), SCM_SPECIFIC_SCENE_RECALL);
    EXPECT_FALSE(mScene->GetAndNext());
    EXPECT_EQ(mScene->mSelectedPatch, 1);
    EXPECT_EQ(mScene->GetModeSelect()->Count(), 7);
    EXPECT_EQ(mScene->GetPatchSelect()->Count(), 500);
    EXPECT_TRUE(mScene->GetPatchSelect()->isVisible());
    EXPECT_FALSE(mScene->GetAndNextButton()->isVisible());

    EXPECT_EQ(mPAFL->mPAFLNumber, 0);
    EXPECT_EQ(mPAFL->mFollowSurfacePAFL, 0);
    EXPECT_EQ(mPAFL->GetNumberDriver()->GetValueInterpreter()->GetCurrentValue(), 1);
    EXPECT_TRUE(mPAFL->IsSelectionValid()) << "bus 1 is there from the start";
    EXPECT_FALSE(mPAFL->GetValidImage()->isVisible());

    EXPECT_EQ(mCombo->GetSelectedComboType(), PAFL_COMBO_SEL_MIX_PAFL);
    EXPECT_EQ(mCombo->GetSelectedScene(), cSelMixPAFLComboForm::kNoScene);
    EXPECT_EQ(mCombo->GetSceneSelect()->Count(), 501) << "\"No Scene\" and the 500 scenes";
    EXPECT_EQ(mCombo->GetSceneSelect()->GetSelectedItemText(), QStringLiteral("No Scene"));

    EXPECT_FALSE(mFX->GetGlobalMode());
    EXPECT_EQ(mFX->GetSelectedFXUnit(), 0);
    EXPECT_TRUE(mFX->GetLeftSide());
    EXPECT_EQ(mFX->GetFXUnitDriver()->GetValueInterpreter()->GetCurrentValue(), 1);

    EXPECT_TRUE(Press(mMIDI).empty());
    EXPECT_TRUE(Release(mMIDI).empty());
    SavePicture(&mDialog, "softkey-sub-forms");
}

// The tap tempo form: sixteen units, shown one-based; in global mode the unit and side are hidden
// but kept, so a setting built then still carries them.
TEST_F(SoftkeySubFormsTest, TapTempoTakesSixteenUnitsAndKeepsThemInGlobalMode)
{
    mFX->SetSelectedFXUnit(15);
    Settle();
    EXPECT_EQ(mFX->GetSelectedFXUnit(), 15);
    EXPECT_EQ(mFX->GetFXUnitDriver()->GetValueInterpreter()->GetCurrentValue(), 16);
    mFX->SetLeftSide(false);
    mSignals.clear();

    mFX->SetSelectedFXUnit(16);
    Settle();
    EXPECT_EQ(Log().CountErrors("FX Unit 16 out of range"), 1);
    EXPECT_EQ(mFX->GetSelectedFXUnit(), 15);
    EXPECT_EQ(mFX->GetFXUnitDriver()->GetValueInterpreter()->GetCurrentValue(), 16);
    EXPECT_TRUE(mSignals.isEmpty());

    mFX->SetGlobalMode(true);
    mFX->SetGlobalMode(true);
    EXPECT_EQ(mSignals, QStringList{"FX"}) << "a selection it already has is no change";
    EXPECT_TRUE(mFX->GetGlobalMode());
    EXPECT_FALSE(mFX->GetFXUnitEdit()->isVisible());
    EXPECT_FALSE(mFX->findChild<cSwitchWidget*>(QStringLiteral("LeftButton"))->isVisible());
    EXPECT_EQ(mFX->GetSelectedFXUnit(), 15);
    EXPECT_FALSE(mFX->GetLeftSide());
    SavePicture(&mDialog, "softkey-sub-forms-global-tap-tempo");

    // The unit's driver moved as the screen's rotary moves it: the form follows.
    mFX->SetGlobalMode(false);
    mSignals.clear();
    mFX->GetFXUnitDriver()->PostContinuousControllerValue(7);
    Settle();
    EXPECT_EQ(mFX->GetSelectedFXUnit(), 6);
    EXPECT_EQ(mSignals, QStringList{"FX"});
    mFX->Reset();
    Settle();
    EXPECT_FALSE(mFX->GetGlobalMode());
    EXPECT_EQ(mFX->GetSelectedFXUnit(), 0);
    EXPECT_TRUE(mFX->GetLeftSide());
}

// A bus the rack's mixer configuration lacks may be chosen, but is reported invalid with a cross.
TEST_F(SoftkeySubFormsTest, APAFLBusPastTheConfiguredCountIsInvalid)
{
    const sMixerConfigurationSettings original = cProjectUIUtility::CurrentMixerConfiguration();
    sMixerConfigurationSettings twoBuses = original;
    twoBuses.mNumberOfPAFLs = 2;
    SendMixerConfiguration(twoBuses);
    struct sPutBack
    {
        sMixerConfigurationSettings mOriginal;
        ~sPutBack() { SendMixerConfiguration(mOriginal); }
    } putBack{original};
    ASSERT_EQ(cProjectUIUtility::CurrentMixerConfiguration().mNumberOfPAFLs, 2);
    EXPECT_TRUE(mPAFL->IsSelectionValid());
    EXPECT_FALSE(mPAFL->GetValidImage()->isVisible());
    mSignals.clear();

    mPAFL->SetSelectedPAFLNumber(1);
    Settle();
    EXPECT_EQ(mSignals, QStringList{"PAFL"}) << "bus 1 to 2: still valid";
    mSignals.clear();
    mPAFL->SetSelectedPAFLNumber(2);
    Settle();
    EXPECT_EQ(mPAFL->mPAFLNumber, 2);
    EXPECT_FALSE(mPAFL->IsSelectionValid());
    EXPECT_TRUE(mPAFL->GetValidImage()->isVisible());
    EXPECT_EQ(mSignals, (QStringList{"PAFL Invalid", "PAFL"}));
    SavePicture(&mDialog, "softkey-sub-forms-invalid-pafl");

    mSignals.clear();
    mPAFL->CheckValidity();
    Q_EMIT Holder().MixerConfigurationChanged(false);
    Settle();
    EXPECT_TRUE(mSignals.isEmpty()) << "a new check of the same state says nothing";

    mPAFL->SetSelectedPAFLNumber(1);
    Settle();
    EXPECT_EQ(mSignals, (QStringList{"PAFL Valid", "PAFL"}));
    EXPECT_FALSE(mPAFL->GetValidImage()->isVisible());

    // The driver keeps the bus within 1 to 10.
    mPAFL->SetSelectedPAFLNumber(12);
    Settle();
    EXPECT_EQ(mPAFL->GetNumberDriver()->GetValueInterpreter()->GetCurrentValue(), 10);
    EXPECT_EQ(mPAFL->mPAFLNumber, 9);

    // The rack's configuration loses the chosen bus: invalid, though the choice did not change.
    mPAFL->SetSelectedPAFLNumber(1);
    Settle();
    mSignals.clear();
    sMixerConfigurationSettings oneBus = twoBuses;
    oneBus.mNumberOfPAFLs = 1;
    SendMixerConfiguration(oneBus);
    EXPECT_EQ(mSignals, QStringList{"PAFL Invalid"});
    SendMixerConfiguration(twoBuses);

    mPAFL->SetFollowSurfacePAFL(true);
    EXPECT_EQ(mPAFL->mFollowSurfacePAFL, 0) << "a key always names its own bus";
    mPAFL->Reset();
    Settle();
    EXPECT_EQ(mPAFL->mPAFLNumber, 0);
    EXPECT_TRUE(mPAFL->IsSelectionValid());
}

// The current role's range limits a clamped choice and the first scene of a reset; an unclamped
// stored scene is shown as it is.
TEST_F(SoftkeySubFormsTest, SceneChoicesFollowTheCurrentRolesRange)
{
    cUIRoleManager* roles = Holder().GetRoleManager();
    const UBYTE oldRole = roles->GetCurrentRoleID();
    const UBYTE role = 2;
    const cRoleProfile oldProfile = roles->GetRoleProfile(role);
    cRoleProfile limited;
    limited.SetStartScene(100);
    limited.SetEndScene(199);
    roles->PostRoleProfile(role, limited);
    roles->PostCurrentRoleID(role);
    Settle();
    struct sPutBack
    {
        cUIRoleManager* mRoles;
        UBYTE mRole, mOldRole;
        cRoleProfile mProfile;
        ~sPutBack()
        {
            mRoles->PostCurrentRoleID(mOldRole);
            mRoles->PostRoleProfile(mRole, mProfile);
            Settle();
        }
    } putBack{roles, role, oldRole, oldProfile};
    ASSERT_EQ(roles->GetCurrentRoleAllowedScenesStartNumber(), 100);
    EXPECT_EQ(mScene->GetAllowedSceneStart(), 100);
    EXPECT_EQ(mScene->GetAllowedSceneEnd(), 199);

    const struct
    {
        UWORD mNumber;
        bool mClamp;
        int mIndex;
        UWORD mSelected;
    } cases[] = {
        {5, true, 100, 101},
        {150, true, 149, 150},
        {300, true, 199, 200},
        {5, false, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.mNumber).arg(c.mClamp).toStdString());
        mScene->SetSelectedPatch(c.mNumber, c.mClamp);
        EXPECT_EQ(mScene->GetPatchSelect()->CurrentIndex(), c.mIndex);
        EXPECT_EQ(mScene->mSelectedPatch, c.mSelected);
    }
    mScene->Reset();
    EXPECT_EQ(mScene->GetPatchSelect()->CurrentIndex(), 100);
    EXPECT_EQ(mScene->mSelectedPatch, 101);
    EXPECT_EQ(mScene->GetPatchSelect()->GetSelectedItemText().left(4), QStringLiteral("101)"));

    // Another role's profile is not this form's business.
    cRoleProfile other;
    other.SetStartScene(10);
    roles->PostRoleProfile(1, other);
    Settle();
    EXPECT_EQ(mScene->GetAllowedSceneStart(), 100);
    roles->PostRoleProfile(1, cRoleProfile());
}

// Without the role limit (the IP controller editors) every scene is allowed; the rack side offers
// the scene recall alone, and refuses the rest with a trace.
TEST_F(SoftkeySubFormsTest, SceneModesAndNumbersOutsideTheFormAreRefused)
{
    auto* rackSide = new cSceneControlForm(mForm, QStringLiteral("IP Ctlr StageBox AdvForm NextGoPrev"),
                                           gIPCtlrStageBoxSceneControlModes, mForm, false);
    rackSide->Reset();
    QSignalSpy changes(rackSide, &cSceneControlForm::FormControlsChanged);
    EXPECT_EQ(rackSide->GetModeSelect()->Count(), 1);
    rackSide->SetMode(SCM_GO);
    EXPECT_EQ(Log().CountErrors("Mode 1 not available for this device"), 1);
    EXPECT_EQ(rackSide->GetMode(), SCM_SPECIFIC_SCENE_RECALL);
    for (UWORD number : {UWORD(0), UWORD(501)}) {
        rackSide->SetSelectedPatch(number, false);
        EXPECT_EQ(rackSide->mSelectedPatch, 1) << number;
    }
    EXPECT_EQ(Log().CountErrors("not in range 1 to 500"), 2);
    EXPECT_EQ(changes.count(), 0);
    rackSide->SetSelectedPatch(500, false);
    EXPECT_EQ(rackSide->mSelectedPatch, 500);
    EXPECT_EQ(rackSide->GetPatchSelect()->CurrentIndex(), 499);
    EXPECT_EQ(changes.count(), 1);

    // Go shows the advance switch; a switch that does not move says nothing.
    mScene->SetMode(SCM_GO);
    EXPECT_EQ(mScene->GetMode(), SCM_GO);
    EXPECT_TRUE(mScene->GetAndNextButton()->isVisible());
    EXPECT_FALSE(mScene->GetPatchSelect()->isVisible());
    mSignals.clear();
    mScene->SetAndNext(true);
    mScene->SetAndNext(true);
    EXPECT_TRUE(mScene->GetAndNext());
    EXPECT_EQ(mSignals, QStringList{"Scene"});
    SavePicture(&mDialog, "softkey-sub-forms-scene-go");
    mScene->SetMode(SCM_PREVIOUS);
    EXPECT_FALSE(mScene->GetAndNextButton()->isVisible());
    EXPECT_FALSE(mScene->GetPatchSelect()->isVisible());
    EXPECT_EQ(mScene->GetMode(), SCM_PREVIOUS);
}

TEST_F(SoftkeySubFormsTest, ComboSceneNumbersOutsideTheScenesMeanNoScene)
{
    const struct
    {
        UWORD mSet;
        UWORD mGot;
        int mIndex;
    } cases[] = {
        {1, 1, 1}, {500, 500, 500}, {0, 0xFFFF, 0}, {501, 0xFFFF, 0}, {0xFFFF, 0xFFFF, 0}, {37, 37, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSet);
        mSignals.clear();
        mCombo->SetSelectedScene(c.mSet);
        EXPECT_EQ(mCombo->GetSelectedScene(), c.mGot);
        EXPECT_EQ(mCombo->GetSceneSelect()->CurrentIndex(), c.mIndex);
        EXPECT_EQ(mSignals, QStringList{"Combo"});
    }

    mSignals.clear();
    mCombo->GetTypeSelect()->SetCurrentIndex(2);
    EXPECT_EQ(mSignals, (QStringList{"Combo Type 2", "Combo"}));
    EXPECT_EQ(mCombo->GetSelectedComboType(), PAFL_COMBO_SEL_PAFL);
    mCombo->SetSelectedComboType(PAFL_COMBO_MIX_PAFL);
    EXPECT_EQ(mCombo->GetTypeSelect()->GetSelectedItemText(), QStringLiteral("Mix PAFL"));
    mCombo->Reset();
    EXPECT_EQ(mCombo->GetSelectedComboType(), PAFL_COMBO_SEL_MIX_PAFL);
    EXPECT_EQ(mCombo->GetSelectedScene(), 0xFFFF);
}

// Press and release are two messages of at most 15 bytes; what the user applies on either is the
// sub-form's change.
TEST_F(SoftkeySubFormsTest, CustomMIDIKeepsFifteenBytesOfEachMessage)
{
    tBytes twenty;
    for (UBYTE byte = 0; byte < 20; ++byte)
        twenty.push_back(byte);
    mMIDI->SetPressMIDIString(twenty);
    mMIDI->SetReleaseMIDIString({0x90, 0x3C, 0x00});
    EXPECT_EQ(Press(mMIDI), tBytes(twenty.begin(), twenty.begin() + 15));
    EXPECT_EQ(Press(mMIDI, 4), tBytes(twenty.begin(), twenty.begin() + 4));
    EXPECT_EQ(Release(mMIDI), (tBytes{0x90, 0x3C, 0x00}));
    EXPECT_TRUE(mSignals.isEmpty()) << "a message loaded from a setting is no change";

    cCustomMIDIForm* release = mMIDI->GetReleaseMIDIBox();
    Touch(release->GetField());
    ASSERT_TRUE(release->IsKeyboardOpen());
    SavePicture(&mDialog, "softkey-sub-forms-midi-keyboard");
    cHexKeyboardForm* keyboard = release->GetKeyboard();
    keyboard->SetText(QStringLiteral("80,3C,40"));
    Touch(keyboard->ActionButtons().at(0));
    EXPECT_FALSE(release->IsKeyboardOpen());
    EXPECT_EQ(Release(mMIDI), (tBytes{0x80, 0x3C, 0x40}));
    EXPECT_EQ(mSignals, QStringList{"MIDI"});

    mMIDI->Reset();
    EXPECT_TRUE(Press(mMIDI).empty());
    EXPECT_TRUE(Release(mMIDI).empty());
    EXPECT_EQ(mMIDI->GetPressMIDIBox()->GetField()->GetLabelText(), QString()) << "an empty message shows nothing";
}

// A press outside the keypad only closes it: the field keeps the last applied text, the message
// read is what was typed, and nothing is announced.
TEST_F(SoftkeySubFormsTest, APressOutsideTheKeypadOnlyClosesIt)
{
    mMIDI->SetPressMIDIString({0xB0, 0x07});
    cCustomMIDIForm* press = mMIDI->GetPressMIDIBox();
    EXPECT_EQ(press->GetKeyboard()->parent(), press);
    EXPECT_EQ(press->GetField()->GetLabelText(), QStringLiteral("B0,07"));
    Touch(press->GetField());
    ASSERT_TRUE(press->IsKeyboardOpen());
    // Centred in the form area on the host's local layer.
    const QSize keypadSize = press->GetKeyboard()->size();
    EXPECT_EQ(press->GetPopupRect(),
              QRect((790 - keypadSize.width()) / 2, (640 - keypadSize.height()) / 2, keypadSize.width(), keypadSize.height()));
    press->GetKeyboard()->SetText(QStringLiteral("C0,05"));
    press->ExternalCloseRequest(press->GetPopupRect().center());
    EXPECT_TRUE(press->IsKeyboardOpen()) << "a press on the keypad keeps it";
    press->ExternalCloseRequest(QPoint(-10, -10));
    EXPECT_FALSE(press->IsKeyboardOpen());
    EXPECT_EQ(Press(mMIDI), (tBytes{0xC0, 0x05}));
    EXPECT_EQ(press->GetField()->GetLabelText(), QStringLiteral("B0,07"));
    EXPECT_TRUE(mSignals.isEmpty());

    // Cancel puts the applied message back into the keypad.
    Touch(press->GetField());
    ASSERT_TRUE(press->IsKeyboardOpen());
    Touch(press->GetKeyboard()->ActionButtons().at(1));
    EXPECT_FALSE(press->IsKeyboardOpen());
    EXPECT_EQ(press->GetKeyboard()->GetByteList(), (QList<UBYTE>{0xB0, 0x07}));
    Touch(press->GetField());

    // Deleted with its keypad open: the window's layer lets the keypad go with it.
    QPointer<cHexKeyboardForm> keypad = press->GetKeyboard();
    delete mMIDI;
    mMIDI = nullptr;
    Settle();
    EXPECT_TRUE(keypad.isNull());
    TouchDialogAt(QPoint(400, 300));
}

// The surface's messages arrive on the syscall thread; both messages reach the boxes on the GUI
// thread.
TEST_F(SoftkeySubFormsTest, MessagesSetFromAnotherThreadArriveOnTheGUIThread)
{
    std::thread syscall([this]() {
        mMIDI->SetPressMIDIString({0xF0, 0x7F, 0xF7});
        mMIDI->SetReleaseMIDIString(tBytes(18, 0x11));
    });
    syscall.join();
    EXPECT_TRUE(Press(mMIDI).empty()) << "not before the GUI thread runs";
    Settle();
    EXPECT_EQ(Press(mMIDI), (tBytes{0xF0, 0x7F, 0xF7}));
    EXPECT_EQ(Release(mMIDI), tBytes(15, 0x11));
    EXPECT_TRUE(mSignals.isEmpty());
}

} // namespace
