#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"
#include "TouchScreen/Core/CustomRotaryPopupLayout.h"
#include "TouchScreen/Forms/Scenes/RolesPanel.h"
#include "TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"
#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

constexpr eUserPermissions kControlSetup = eUserPermissions(1);
constexpr eUserPermissions kRoles = eUserPermissions(48);

// The surface preferences form and the MIDI form, each made by the case that needs it, in the
// suite's dialog on the offline rack and the VaroA surface. Every case puts back what it changed
// of the system: custom rotaries, layer links, preferences, the role and the MIDI block.
class ControlPreferencesFormsTest : public cOfflineFormSuiteTest
{
protected:
    // The program's custom rotary client and channel tables, before the system is built.
    static void SetUpTestSuite()
    {
        cProjectUIUtility::Init();
        cProjectUIConfigurationNames::Install();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_CUSTOM_ROTARY, [](cUIManagerHolder* holder) {
            auto rotaries = std::make_shared<cUICustomRotaryManager>(cUICustomRotaryManager::kObjectName);
            holder->SetCustomRotaryManager(rotaries.get());
            return rotaries;
        });
        cOfflineFormSuiteTest::SetUpTestSuite();
        System().PassReportsToTheHolder();
        // The surface model comes from its discovery, read once for the suite.
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        for (int i = 0; i < 200 && discovery->GetUnitType() == UNIT_TYPE_NONE; ++i)
            Settle();
        // The bank switcher client for the VaroA's banks, as the program makes it.
        sHardware.SetUnitType(UNIT_TYPE_VARO_A);
        {
            cMessagesPollLocker lock;
            sBanks = std::make_unique<cUIBankSwitcherManager>(&sHardware);
        }
        Holder().SetBankSwitcherManager(sBanks.get());
        Settle();
    }
    static void TearDownTestSuite()
    {
        Holder().SetBankSwitcherManager(nullptr);
        {
            cMessagesPollLocker lock;
            sBanks.reset();
        }
        cSurfaceDiscovery::DeleteInstance();
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_CUSTOM_ROTARY, nullptr);
        cUIManagerHolder::SetConfigurationNames(nullptr);
        cProjectUIUtility::CleanUp();
    }
    ~ControlPreferencesFormsTest() override
    {
        delete mPreferences;
        delete mMIDI;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        QCoreApplication::processEvents();
    }

    template <typename tForm>
    tForm* Show(tForm* form)
    {
        mForm->AddChildForm(form);
        form->move(0, 0);
        form->show();
        form->AboutToShowForm();
        Settle();
        return form;
    }
    cSurfacePreferencesForm* Preferences()
    {
        return Show(mPreferences = new cSurfacePreferencesForm(*mForm, mForm));
    }
    cMIDIForm* MIDI() { return Show(mMIDI = new cMIDIForm(*mForm, mForm)); }

    static cUICustomRotaryManager& Rotaries() { return *Holder().GetCustomRotaryManager(); }
    static cUIBankSwitcherManager& Banks() { return *sBanks; }
    static cKVNetTestSystem& Net() { return System().Rack().System(); }
    static void Withhold(eUserPermissions permission)
    {
        tUserPermissions permissions = AllPermissions();
        permissions[size_t(permission)] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        QCoreApplication::processEvents();
    }
    // What the surface holds for a custom rotary: mode, strip type, strip number, colour.
    static std::vector<UBYTE> SurfaceRotary(int rotary)
    {
        return RackParameter("Bank Switcher Manager", UWORD(cBankSwitcherManager::P_CUSTOM_ROTARY + rotary));
    }
    static sCustomRotaryDefinition Definition(eCustomRotaryMode mode, sChannelStripKey strip = {})
    {
        sCustomRotaryDefinition definition;
        definition.mMode = mode;
        definition.mSendStrip = strip;
        return definition;
    }
    static void PutBackRotaries()
    {
        for (int rotary = 0; rotary < cSurfacePreferencesForm::kNumberOfCustomRotaries; ++rotary)
            Rotaries().SetCustomRotarySetting(eCustomRotaryId(rotary), Definition(CUSTOM_ROTARY_MODE_UNUSED));
        Settle();
    }

    cSurfacePreferencesForm* mPreferences = nullptr;
    cMIDIForm* mMIDI = nullptr;

private:
    static inline cSurfaceHardwareDiscoveryBase sHardware;
    static inline std::unique_ptr<cUIBankSwitcherManager> sBanks;
};

// Send Level remembers its strip across another mode; what the widget sends reaches the surface.
TEST_F(ControlPreferencesFormsTest, ACustomRotaryRemembersItsSendStripAcrossModes)
{
    cCustomRotarySelectWidget* rotary = Preferences()->CustomRotary(0);
    ASSERT_NE(rotary, nullptr);
    EXPECT_EQ(rotary->objectName(), "CustomRotarySelectWidget0");
    ASSERT_EQ(rotary->ModeList()->Count(), cCustomRotarySelectWidget::kNumberOfModes);
    EXPECT_EQ(rotary->ModeList()->GetSelectedItemText(), "Unused");
    EXPECT_FALSE(rotary->SetupButton()->isVisibleTo(rotary));
    QSignalSpy sent(&Rotaries(), &cUICustomRotaryManager::CustomRotarySettingChanged);

    // A rotary stored with another mode offers aux 1 first.
    rotary->ModeList()->SetCurrentIndex(CUSTOM_ROTARY_MODE_SEND_LEVEL);
    EXPECT_EQ(Rotaries().GetCustomRotarySetting(CUSTOM_ROTARY_1).mSendStrip, (sChannelStripKey{CST_MONO_AUX, 0}));
    EXPECT_TRUE(rotary->SetupButton()->isVisibleTo(rotary));
    EXPECT_TRUE(rotary->RotaryAssignWidget()->isVisibleTo(rotary));

    Touch(rotary->SetupButton());
    ASSERT_TRUE(rotary->Popup()->IsShown());
    rotary->Popup()->ChannelNumberDriver()->SetSelectedData(2);
    Settle();
    ASSERT_EQ(rotary->Popup()->GetSelectedChannelStripKey(), (sChannelStripKey{CST_MONO_AUX, 2}));
    SavePicture(&Dialog(), "custom-rotary-channel-popup");
    Touch(rotary->Popup()->Layout().mApplyButton);
    EXPECT_FALSE(rotary->Popup()->IsShown());
    EXPECT_EQ(rotary->RotaryAssignWidget()->GetKey(), (sChannelStripKey{CST_MONO_AUX, 2}));
    Settle();
    EXPECT_EQ(SurfaceRotary(0), (std::vector<UBYTE>{2, UBYTE(CST_MONO_AUX), 2, 0}));

    rotary->ModeList()->SetCurrentIndex(CUSTOM_ROTARY_MODE_UNUSED);
    Settle();
    EXPECT_EQ(SurfaceRotary(0), (std::vector<UBYTE>{0, 0, 0, 0})) << "mode 0 with no strip";
    EXPECT_FALSE(rotary->SetupButton()->isVisibleTo(rotary));

    rotary->ModeList()->SetCurrentIndex(CUSTOM_ROTARY_MODE_SEND_LEVEL);
    Settle();
    EXPECT_EQ(SurfaceRotary(0), (std::vector<UBYTE>{2, UBYTE(CST_MONO_AUX), 2, 0})) << "the strip remembered";
    const int changes = sent.count();
    rotary->CustomRotaryModeChanged(CUSTOM_ROTARY_MODE_SEND_LEVEL);
    EXPECT_EQ(sent.count(), changes) << "the mode already shown sends nothing";
    EXPECT_EQ(changes, 4);

    SavePicture(&Dialog(), "surface-preferences-form");
    PutBackRotaries();
}

// Changes made elsewhere show on their own rotary only; a missing strip shows the cross; a mode
// the widget does not know is traced and kept out.
TEST_F(ControlPreferencesFormsTest, ACustomRotaryFollowsTheManagerAndRefusesUnknownModes)
{
    cSurfacePreferencesForm* form = Preferences();
    Rotaries().SetCustomRotarySetting(CUSTOM_ROTARY_2, Definition(CUSTOM_ROTARY_MODE_HPF_FREQUENCY));
    Rotaries().SetCustomRotarySetting(CUSTOM_ROTARY_3, Definition(CUSTOM_ROTARY_MODE_SEND_LEVEL, {CST_MONO_AUX, 60}));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->CustomRotary(0)->ModeList()->GetSelectedItemText(), "Unused");
    EXPECT_EQ(form->CustomRotary(1)->ModeList()->GetSelectedItemText(), "HPF Frequency");
    cCustomRotarySelectWidget* missing = form->CustomRotary(2);
    EXPECT_EQ(missing->ModeList()->GetSelectedItemText(), "Send Level");
    EXPECT_TRUE(missing->SetupButton()->isVisibleTo(missing));
    EXPECT_FALSE(missing->IsSelectionValid());
    EXPECT_TRUE(missing->ValidImage()->isVisibleTo(missing)) << "aux 61 is not in the configuration";
    EXPECT_FALSE(form->CustomRotary(1)->ValidImage()->isVisibleTo(form->CustomRotary(1)));

    const size_t entries = Log().EntryCount();
    form->CustomRotary(1)->CustomRotarySettingChanged(CUSTOM_ROTARY_2, Definition(eCustomRotaryMode(7)));
    EXPECT_EQ(Log().CountErrorsSince(entries, "Unknown Custom Rotary Mode 7"), 1);
    EXPECT_EQ(form->CustomRotary(1)->GetDefinition().mMode, CUSTOM_ROTARY_MODE_HPF_FREQUENCY);
    EXPECT_EQ(form->CustomRotary(1)->ModeList()->GetSelectedItemText(), "HPF Frequency");
    QSignalSpy sent(&Rotaries(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    form->CustomRotary(1)->CustomRotaryModeChanged(7);
    EXPECT_EQ(Log().CountErrorsSince(entries, "Unknown Custom Rotary Mode 7"), 2);
    EXPECT_EQ(sent.count(), 0) << "an unknown mode never reaches the surface";

    // A form made now starts from what the manager holds, the send strip with it.
    delete mPreferences;
    form = Preferences();
    EXPECT_EQ(form->CustomRotary(2)->GetSendLevelChannel(), (sChannelStripKey{CST_MONO_AUX, 60}));
    EXPECT_EQ(form->CustomRotary(2)->RotaryAssignWidget()->GetKey(), (sChannelStripKey{CST_MONO_AUX, 60}));
    PutBackRotaries();
}

// Both preferences of the surface's bank switcher, from the switch to the surface and back.
TEST_F(ControlPreferencesFormsTest, TheLCDAndFaderPreferencesLinkBothWaysToTheSurface)
{
    cSurfacePreferencesForm* form = Preferences();
    cBankSwitcherManager& surface = *System().Surface().GetBankSwitcherManager();
    struct sCase
    {
        cSwitchWidget* mSwitch;
        UWORD mParameter;
        bool (cBankSwitcherManager::*mRead)() const;
    };
    const sCase cases[] = {
        {form->ParameterOnLCDSwitch(), 0x1011, &cBankSwitcherManager::GetDisplayParameterValues},
        {form->NoSendsOnFadersSwitch(), 0x1013, &cBankSwitcherManager::GetNoSendsOnFaders},
    };
    for (const sCase& c : cases) {
        const bool before = (surface.*c.mRead)();
        EXPECT_EQ(c.mSwitch->GetIsOn(), before) << c.mParameter;
        Touch(c.mSwitch);
        Settle();
        EXPECT_EQ((surface.*c.mRead)(), !before) << c.mParameter;
        SendParameterBytes(Net(), surface, c.mParameter, {UBYTE(before ? 1 : 0)});
        Settle();
        EXPECT_EQ(c.mSwitch->GetIsOn(), before) << c.mParameter << " back from the surface";
        EXPECT_EQ((surface.*c.mRead)(), before);
    }
}

// On the VaroA the middle bank has no switch; each switch sets its bank's link and follows it
// without sending it back; a bank past the third is traced.
TEST_F(ControlPreferencesFormsTest, TheLayerLinkSwitchesFollowTheBanksOfTheSurface)
{
    cSurfacePreferencesForm* form = Preferences();
    EXPECT_TRUE(form->LayerLinkPanel()->isVisibleTo(form));
    EXPECT_FALSE(form->BankLinkSwitch(1)->isVisibleTo(form));
    EXPECT_EQ(form->BankLinkSwitch(0)->GetLabelText(), "Bank 1");
    EXPECT_EQ(form->BankLinkSwitch(2)->GetLabelText(), "Bank 2");

    Touch(form->BankLinkSwitch(0));
    EXPECT_TRUE(Banks().GetBankLayerLinked(0));
    Settle();
    EXPECT_EQ(RackParameter("Bank Switcher Manager", 0x1012), (std::vector<UBYTE>{1, 0, 0}));

    QSignalSpy links(&Banks(), &cUIBankSwitcherManager::LayerLinkChanged);
    Banks().SetBankLayerLinked(2, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->BankLinkSwitch(2)->GetIsOn());
    EXPECT_EQ(links.count(), 1) << "the switch sent nothing back";

    const size_t entries = Log().EntryCount();
    form->LayerLinkChanged(3, true);
    EXPECT_EQ(Log().CountErrorsSince(entries, "Unknown bank 3"), 1);

    Banks().SetBankLayerLinked(0, false);
    Banks().SetBankLayerLinked(2, false);
    Settle();
    EXPECT_FALSE(form->BankLinkSwitch(0)->GetIsOn());
}

// Each surface model's bank switches; an unknown one keeps every switch without a label.
TEST_F(ControlPreferencesFormsTest, EachSurfaceModelLabelsItsBankSwitches)
{
    using tLayout = cSurfacePreferencesForm::sBankLinkLayout;
    const struct
    {
        eUnitType mType;
        tLayout mLayout;
    } cases[] = {
        {UNIT_TYPE_VARO_A, {{1, -1, 2}, true, true}},   {UNIT_TYPE_VARO_B, {{1, 2, 3}, true, true}},
        {UNIT_TYPE_VARO_C, {{1, 2, 3}, true, true}},    {UNIT_TYPE_NIMO_A, {{0, 0, 0}, false, true}},
        {UNIT_TYPE_NIMO_B, {{1, -1, 2}, true, true}},   {UNIT_TYPE_NIMO_C, {{1, -1, 2}, true, true}},
        {UNIT_TYPE_RAKO_A, {{0, 0, 0}, true, false}},   {UNIT_TYPE_UNKNOWN_SURFACE, {{0, 0, 0}, true, false}},
    };
    for (const auto& c : cases) {
        const tLayout layout = cSurfacePreferencesForm::BankLinkLayoutFor(c.mType);
        EXPECT_EQ(layout.mLabels, c.mLayout.mLabels) << int(c.mType);
        EXPECT_EQ(layout.mPanelShown, c.mLayout.mPanelShown) << int(c.mType);
        EXPECT_EQ(layout.mKnownUnit, c.mLayout.mKnownUnit) << int(c.mType);
    }
}

// No role shows "No Role" alone; a role shows its number, name and 1-based range.
TEST_F(ControlPreferencesFormsTest, TheRolesAreaShowsTheCurrentRole)
{
    cSurfacePreferencesForm* form = Preferences();
    cUIRoleManager& roles = *Holder().GetRoleManager();
    ASSERT_EQ(roles.GetCurrentRoleID(), 0);
    EXPECT_EQ(form->RoleText("mLabelCurrentRole")->GetText(), "No Role");
    for (const char* hidden : {"mRoleNumber", "mRoleName", "mStartSceneNumber", "mEndSceneName"})
        EXPECT_FALSE(form->RoleText(hidden)->isVisibleTo(form)) << hidden;

    const cRoleProfile before = roles.GetRoleProfile(2);
    const struct
    {
        UWORD mFirst;
        UWORD mLast;
        const char* mShownFirst;
        const char* mShownLast;
    } cases[] = {{0, 499, " 1", " 500"}, {9, 19, " 10", " 20"}};
    roles.PostCurrentRoleID(2);
    for (const auto& c : cases) {
        cRoleProfile profile;
        profile.SetStartScene(c.mFirst);
        profile.SetEndScene(c.mLast);
        profile.SetRoleName("FOH");
        roles.PostRoleProfile(2, profile);
        Settle();
        EXPECT_EQ(form->RoleText("mLabelCurrentRole")->GetText(), "Current Role:");
        EXPECT_EQ(form->RoleText("mRoleNumber")->GetText(), " 2");
        EXPECT_EQ(form->RoleText("mRoleName")->GetText(), "FOH");
        EXPECT_EQ(form->RoleText("mStartSceneNumber")->GetText(), c.mShownFirst) << c.mFirst;
        EXPECT_EQ(form->RoleText("mEndSceneNumber")->GetText(), c.mShownLast) << c.mLast;
        EXPECT_TRUE(form->RoleText("mEndSceneName")->isVisibleTo(form));
    }
    SavePicture(&Dialog(), "surface-preferences-form-role");
    roles.PostRoleProfile(2, before);
    roles.PostCurrentRoleID(0);
    Settle();
    EXPECT_EQ(form->RoleText("mLabelCurrentRole")->GetText(), "No Role");
}

// Edit makes the roles popup once and shows it again; the permissions block the form and Edit.
TEST_F(ControlPreferencesFormsTest, EditMakesTheRolesPopupOnceUnderItsPermissions)
{
    cSurfacePreferencesForm* form = Preferences();
    EXPECT_EQ(form->RolesPanel(), nullptr);
    Touch(form->RolesEditButton());
    cRolesPanel* panel = form->RolesPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->RolesList()->GetSelectedItemText(), "No Role");
    SavePicture(&Dialog(), "roles-panel");
    Touch(panel->CloseButton());
    EXPECT_FALSE(panel->IsShown());
    Touch(form->RolesEditButton());
    EXPECT_EQ(form->RolesPanel(), panel);
    EXPECT_TRUE(panel->IsShown());
    panel->Close();

    EXPECT_FALSE(form->PermissionBlocker()->IsBlocking());
    Withhold(kRoles);
    EXPECT_TRUE(form->RolesEditBlocker()->IsBlocking());
    EXPECT_FALSE(form->PermissionBlocker()->IsBlocking());
    Withhold(kControlSetup);
    EXPECT_TRUE(form->PermissionBlocker()->IsBlocking());
    EXPECT_FALSE(form->RolesEditBlocker()->IsBlocking());
}

// A form taken down with its channel popup and roles popup open takes both with it.
TEST_F(ControlPreferencesFormsTest, TheFormGoesWithItsPopupsOpen)
{
    cSurfacePreferencesForm* form = Preferences();
    cCustomRotarySelectWidget* rotary = form->CustomRotary(3);
    rotary->ModeList()->SetCurrentIndex(CUSTOM_ROTARY_MODE_SEND_LEVEL);
    Touch(rotary->SetupButton());
    QPointer<cCustomRotaryPopup> popup = rotary->Popup();
    ASSERT_TRUE(popup->IsShown());
    Touch(form->RolesEditButton());
    QPointer<cRolesPanel> roles = form->RolesPanel();
    ASSERT_TRUE(roles->IsShown());
    delete mPreferences;
    mPreferences = nullptr;
    Settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(roles.isNull());
    PutBackRotaries();
}

// The MIDI form: edit the block, apply it to the rack, cancel an edit, and lose an edit to the
// rack's own change.
TEST_F(ControlPreferencesFormsTest, TheMIDIBlockIsEditedAppliedAndCancelled)
{
    const cNetObject& manager = *RackObject("MIDI Manager");
    SendParameterBytes(Net(), manager, 0x1000, {0});
    cMIDIForm* form = MIDI();
    EXPECT_EQ(form->objectName(), "MIDIForm");
    EXPECT_EQ(form->mHelpTag, "MIDI");
    EXPECT_STREQ(form->GetName(), "Un MIDI Form Driver");
    auto dirty = [form] {
        EXPECT_EQ(form->ApplyButton()->isEnabled(), form->CancelButton()->isEnabled());
        return form->ApplyButton()->isEnabled();
    };
    auto move = [form](UWORD block) {
        form->ChannelDriver()->SetSelectedData(block);
        Settle();
    };
    EXPECT_EQ(form->ChannelDriver()->GetText(), "1 to 5");
    EXPECT_FALSE(dirty());

    move(2);
    EXPECT_EQ(form->ChannelDriver()->GetText(), "3 to 7");
    EXPECT_TRUE(dirty());
    SavePicture(&Dialog(), "midi-form");
    // The white "MIDI Channel" label stands on the panel's own dark look, not on a pale band.
    const QWidget* row = form->findChild<QWidget*>(QStringLiteral("layoutWidget1"));
    ASSERT_NE(row, nullptr);
    const QImage shot = form->grab().toImage();
    const QColor besideLabel = shot.pixelColor(row->mapTo(form, QPoint(5, row->height() / 2)));
    EXPECT_LT(besideLabel.lightness(), 128) << besideLabel.name().toStdString();
    Touch(form->ApplyButton());
    Settle();
    EXPECT_EQ(RackParameter("MIDI Manager", 0x1000), std::vector<UBYTE>{2});
    EXPECT_FALSE(dirty());

    move(5);
    EXPECT_TRUE(dirty());
    Touch(form->CancelButton());
    Settle();
    EXPECT_EQ(form->ChannelDriver()->GetText(), "3 to 7");
    EXPECT_EQ(form->GetPendingMIDIChannel(), 2);
    EXPECT_FALSE(dirty());
    EXPECT_EQ(RackParameter("MIDI Manager", 0x1000), std::vector<UBYTE>{2});

    move(4);
    EXPECT_TRUE(dirty());
    SendParameterBytes(Net(), manager, 0x1000, {7});
    Settle();
    EXPECT_FALSE(dirty()) << "the rack's block overwrites the edit";
    EXPECT_EQ(form->GetPendingMIDIChannel(), 7);
    EXPECT_EQ(form->ChannelDriver()->GetText(), "8 to 12");

    SendParameterBytes(Net(), manager, 0x1000, {11});
    Settle();
}

// Blocks past the twelfth, from the control or the rack, are traced and change nothing.
TEST_F(ControlPreferencesFormsTest, TheMIDIFormRefusesBlocksOutOfRange)
{
    cMIDIForm* form = MIDI();
    ASSERT_EQ(form->GetAppliedMIDIChannel(), 11);
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
        UBYTE mPending;
        UBYTE mApplied;
    } cases[] = {
        {0x1000, {0, 12}, "MIDI channel 12 out of range", 11, 11},
        {0x1000, {0, 3}, nullptr, 3, 11},
        {0x1000, {0, 11}, nullptr, 11, 11},
        {0x1001, {12}, "MIDI channel 12 out of range", 11, 11},
        {0x1002, {0xF0}, "M_MIDI_FORM_OFF_NODE_MESSAGE not implemented", 11, 11},
    };
    for (const auto& c : cases) {
        const size_t entries = Log().EntryCount();
        PostToObject(Net(), *form, c.mMethod, c.mPayload);
        if (c.mTrace != nullptr)
            EXPECT_EQ(Log().CountErrorsSince(entries, c.mTrace), 1) << c.mTrace;
        EXPECT_EQ(form->GetPendingMIDIChannel(), c.mPending) << c.mMethod;
        EXPECT_EQ(form->GetAppliedMIDIChannel(), c.mApplied) << c.mMethod;
    }
}

// Play and pause take turns on the one button, for a user without "Control Setup" too, whose
// channel block is blocked.
TEST_F(ControlPreferencesFormsTest, ThePlayButtonAlternatesPlayAndPause)
{
    Withhold(kControlSetup);
    cMIDIForm* form = MIDI();
    for (cPermissionBlockingWidget* blocker : form->ChannelBlockers())
        EXPECT_TRUE(blocker->IsBlocking());
    const cNetObject& mediator = *RackObject("MIDI MMC Mediator");
    cRecordingNetObject commands("MMC Command Probe", 1);
    AddListener(Net(), mediator, 0x1006, commands, 0x1000, false);
    for (int press = 0; press < 3; ++press) {
        Touch(form->PlayPauseButton());
        Settle();
    }
    std::vector<UBYTE> sent;
    for (const cKVNetMessage& message : commands.ReceivedWithMethod(0x1000))
        sent.push_back(PayloadOf(message).at(4));
    EXPECT_EQ(sent, (std::vector<UBYTE>{0x02, 0x09, 0x02})) << "play, pause, play";
    EXPECT_TRUE(form->IsPlaying());
}

} // namespace
