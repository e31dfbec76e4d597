#include "TouchScreen/Forms/Ganging/GangingForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/BlockingWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <set>
#include <vector>

namespace {

constexpr UWORD kGang = cGangDriverQObject::kGangParameter;
constexpr const char* kGangMaster = "Channel Ganging";

std::vector<UBYTE> GangBytes(UBYTE type, std::vector<UBYTE> members, std::vector<UBYTE> flags = {})
{
    std::vector<UBYTE> bytes{type};
    members.resize(16, 255);
    bytes.insert(bytes.end(), members.begin(), members.end());
    if (flags.empty()) {
        flags.assign(13, 0);
        flags[9] = 1;
        flags[10] = 1;
    }
    bytes.insert(bytes.end(), flags.begin(), flags.end());
    return bytes;
}

QList<sChannelStripKey> Keys(eChannelStripType type, std::initializer_list<int> numbers)
{
    QList<sChannelStripKey> keys;
    for (int number : numbers)
        keys.append(sChannelStripKey{type, UBYTE(number)});
    return keys;
}

// The ganging screen on the offline rack, in a holder of the suite's dialog. Every gang a case
// sets on the rack is emptied again when it ends.
class GangingTest : public cOfflineFormSuiteTest
{
protected:
    ~GangingTest() override
    {
        delete mGanging;
        delete mDriver;
        delete mRecorder;
        for (int gang : mTouchedGangs)
            ToRack(UBYTE(gang), GangBytes(0, {}));
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        SettleAll();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static cKVNetTestSystem& Net() { return System().Rack().System(); }

    // Gang g set on the rack as another screen would.
    void ToRack(UBYTE gang, const std::vector<UBYTE>& bytes)
    {
        mTouchedGangs.insert(gang);
        PostToObject(Net(), *RackObject(kGangMaster), UWORD(kGang + gang), bytes);
        SettleAll();
    }
    std::vector<UBYTE> RackGang(UBYTE gang)
    {
        mTouchedGangs.insert(gang);
        return RackParameter(kGangMaster, UWORD(kGang + gang));
    }

    // A settings object of the case's own, linked to the rack's gang, with a recorder of what it
    // sends.
    cGangDriverQObject* MakeDriver(UBYTE gang)
    {
        mTouchedGangs.insert(gang);
        {
            cMessagesPollLocker lock;
            mDriver = new cGangDriverQObject(gang, "Test Gang Driver", nullptr);
            mRecorder = new cRecordingNetObject("Test Gang Recorder", 1);
        }
        SettleAll();
        AddListener(Net(), *mDriver, kGang, *mRecorder, kGang, false);
        return mDriver;
    }
    void Deliver(const std::vector<UBYTE>& bytes)
    {
        PostToObject(Net(), *mDriver, kGang, bytes);
        QCoreApplication::processEvents();
    }
    std::vector<std::vector<UBYTE>> Sent() const
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const cKVNetMessage& message : mRecorder->ReceivedWithMethod(kGang))
            sent.push_back(PayloadOf(message));
        return sent;
    }

    cGangingForm* MakeForm()
    {
        mGanging = new cGangingForm(cControlData(mRecord), mForm);
        mGanging->setGeometry(0, 0, 790, 598);
        mForm->AddChildForm(mGanging);
        mGanging->show();
        mGanging->AboutToShowForm();
        SettleAll();
        return mGanging;
    }
    cGangMemberAssignmentForm* Members() const { return mGanging->MemberForm(); }
    cGangAttributeAssignmentForm* Attributes() const { return mGanging->AttributeForm(); }
    cChannelStripWidget* Strip(eChannelStripType type, int number) const
    {
        return Members()->Strip(sChannelStripKey{type, UBYTE(number)});
    }
    void TouchStrip(eChannelStripType type, int number)
    {
        cChannelStripWidget* strip = Strip(type, number);
        ASSERT_NE(strip, nullptr) << type << " " << number;
        Touch(strip);
    }
    void TouchGangTab(int tab)
    {
        cTabBar* bar = mGanging->GangTabBar();
        ASSERT_LT(tab, bar->GetShownTabs().size());
        Touch(bar->GetShownTabs().at(tab));
    }
    bool TabHighlighted(int tab) const { return mGanging->GangTabBar()->GetShownTabs().at(tab)->IsHighlighted(); }
    bool ApplyEnabled() const { return mGanging->ApplyButton()->isEnabled(); }
    bool CancelEnabled() const { return mGanging->ResetButton()->isEnabled(); }
    cSwitchWidget* AttributeSwitch(int index) const { return Attributes()->Switch(index); }
    QStringList ShownAttributePanels() const
    {
        QStringList shown;
        for (int i = 0; i < cGangAttributeAssignmentForm::kNumberOfSwitches; ++i) {
            if (!Attributes()->Panel(i)->isHidden())
                shown << Attributes()->Panel(i)->objectName();
        }
        return shown;
    }
    void TakePermission(int permission)
    {
        tUserPermissions permissions = AllPermissions();
        permissions[size_t(permission)] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        SettleAll();
    }

    cGangingForm* mGanging = nullptr;
    cGangDriverQObject* mDriver = nullptr;
    cRecordingNetObject* mRecorder = nullptr;
    std::set<int> mTouchedGangs;
};

// --- The settings object -------------------------------------------------------------------------

TEST_F(GangingTest, SettingsObjectSendsTheFirstSixteenKeysUnderTheFirstKeysType)
{
    struct sCase
    {
        const char* mName;
        QList<sChannelStripKey> mKeys;
        std::vector<UBYTE> mSent;
    };
    QList<sChannelStripKey> seventeen = Keys(CST_MONO_AUX, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    QList<sChannelStripKey> mixed = Keys(CST_MONO_AUX, {3});
    mixed.append(sChannelStripKey{CST_STEREO_AUX, 5});
    const sCase cases[] = {
        {"17 keys keep 16", seventeen, GangBytes(4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {"mixed types take the first key's", mixed, GangBytes(4, {3, 5})},
        {"no key is no strip type", {}, GangBytes(0, {})},
    };
    cGangDriverQObject* driver = MakeDriver(9);
    for (const sCase& c : cases) {
        mRecorder->ClearReceived();
        driver->SetGangMembersAndInform(c.mKeys);
        SettleAll();
        ASSERT_EQ(Sent().size(), 1u) << c.mName;
        EXPECT_EQ(Sent().front(), c.mSent) << c.mName;
        EXPECT_EQ(RackGang(9), c.mSent) << c.mName;
    }
}

TEST_F(GangingTest, SettingsObjectMergesChangesAndNeverEchoesTheRack)
{
    cGangDriverQObject* driver = MakeDriver(10);
    EXPECT_TRUE(driver->GetGangMembers().isEmpty());
    EXPECT_FALSE(driver->Contains(sChannelStripKey{CST_NONE, 255}));

    // Two changes before a tick: one message with both.
    sChannelGang::sAttributes attributes = cGangDriverQObject::DefaultAttributes();
    attributes.mTrim = true;
    {
        cMessagesPollLocker lock;
        driver->SetGangMembersAndInform(Keys(CST_INPUT, {4, 5}));
        driver->SetGangAttributesAndInform(attributes);
    }
    SettleAll();
    std::vector<UBYTE> expected = GangBytes(1, {4, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front(), expected);
    // Sent, the driver rests until the screen changes the gang again.
    EXPECT_TRUE(driver->IsRestingFromTicks());

    // The rack's settings, with an empty slot between members and a flag byte of 2: stored,
    // announced, not sent back.
    mRecorder->ClearReceived();
    QSignalSpy received(driver, &cGangDriverQObject::ReceivedNewGangSettings);
    Deliver(GangBytes(1, {0, 255, 2, 3}, {0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}));
    SettleAll();
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(driver->GetGangMembers(), Keys(CST_INPUT, {0, 2, 3}));
    EXPECT_TRUE(driver->Contains(sChannelStripKey{CST_INPUT, 2}));
    EXPECT_FALSE(driver->Contains(sChannelStripKey{CST_INPUT, 255}));
    EXPECT_FALSE(driver->Contains(sChannelStripKey{CST_MONO_GROUP, 2}));
    EXPECT_TRUE(driver->GetAttributes().mPolarity);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(driver->IsRestingFromTicks());

    // Settings arriving while a change waits for its tick are what the tick sends.
    {
        cMessagesPollLocker lock;
        driver->SetGangMembersAndInform(Keys(CST_INPUT, {7}));
        cKVNetMessage message = MessageWithPayload(GangBytes(1, {8, 9}));
        message.mMethod = kGang;
        driver->EntrypointMessage(message);
    }
    SettleAll();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front(), GangBytes(1, {8, 9}));
}

TEST_F(GangingTest, SettingsObjectRefusesShortSettings)
{
    cGangDriverQObject* driver = MakeDriver(11);
    QSignalSpy received(driver, &cGangDriverQObject::ReceivedNewGangSettings);
    std::vector<UBYTE> shortSettings = GangBytes(1, {1, 2});
    shortSettings.pop_back();
    Deliver(shortSettings);
    EXPECT_EQ(received.count(), 0);
    EXPECT_TRUE(driver->GetGangMembers().isEmpty());
    EXPECT_TRUE(Log().HasError("gang settings of 29 bytes refused"));
}

// --- The ganging form ----------------------------------------------------------------------------

TEST_F(GangingTest, InputsTouchedAndAppliedReachTheRacksGang)
{
    MakeForm();
    EXPECT_EQ(mGanging->objectName(), QLatin1String("GangingForm"));
    EXPECT_EQ(mGanging->GangTabBar()->GetShownTabs().size(), 16);
    EXPECT_EQ(mGanging->GetCurrentGang(), 0);
    EXPECT_TRUE(Members()->SelectedStrips().isEmpty());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_FALSE(TabHighlighted(0));

    for (int input = 0; input < 3; ++input)
        TouchStrip(CST_INPUT, input);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    // The first input hid every other strip type.
    EXPECT_TRUE(Strip(CST_MONO_AUX, 0)->isHidden());
    SavePicture(mGanging, "GangingForm");

    Touch(mGanging->ApplyButton());
    SettleAll();
    EXPECT_EQ(RackGang(0), GangBytes(1, {0, 1, 2}));
    EXPECT_TRUE(TabHighlighted(0));
    EXPECT_FALSE(ApplyEnabled());

    // Another screen's gang 5 highlights its tab and leaves the shown gang alone.
    ToRack(4, GangBytes(4, {1, 2}));
    EXPECT_TRUE(TabHighlighted(4));
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_INPUT, {0, 1, 2}));

    // Applying no member empties the gang and keeps its attributes.
    for (int input = 0; input < 3; ++input)
        TouchStrip(CST_INPUT, input);
    Touch(mGanging->ApplyButton());
    SettleAll();
    EXPECT_EQ(RackGang(0), GangBytes(0, {}));
    EXPECT_FALSE(TabHighlighted(0));
}

TEST_F(GangingTest, ARackChangeOfTheShownGangReplacesItsEdits)
{
    MakeForm();
    TouchStrip(CST_INPUT, 0);
    ToRack(0, GangBytes(1, {6, 7}));
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_INPUT, {6, 7}));
    EXPECT_FALSE(Strip(CST_INPUT, 0)->IsSelected());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(TabHighlighted(0));
}

TEST_F(GangingTest, ATabTouchedWithEditsWaitsForTheAnswer)
{
    enum eAnswer { APPLY, DISCARD, CANCEL };
    struct sCase
    {
        eAnswer mAnswer;
        int mGangShown;
        std::vector<UBYTE> mRackGang0;
    };
    const sCase cases[] = {
        {APPLY, 1, GangBytes(1, {0})},
        {DISCARD, 1, GangBytes(0, {})},
        {CANCEL, 0, GangBytes(0, {})},
    };
    MakeForm();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mAnswer);
        mGanging->GangTabBar()->SetActiveTabIndex(0);
        mGanging->LoadGang(0);
        TouchStrip(CST_INPUT, 0);
        TouchGangTab(1);
        cPopupMessage* popup = mGanging->UnsavedChangesPopup();
        ASSERT_TRUE(popup->IsDisplaying());
        EXPECT_EQ(popup->Title(), QLatin1String("Unsaved Changes"));
        EXPECT_EQ(mGanging->GetCurrentGang(), 0);
        EXPECT_EQ(mGanging->GangTabBar()->GetActiveTab(), mGanging->GangTabBar()->GetShownTabs().at(0)->GetTab());
        if (c.mAnswer == APPLY)
            SavePicture(mGanging->GetFormHolder(), "UnsavedChangesPopup");
        if (c.mAnswer == APPLY)
            popup->ReportPositiveAction();
        else if (c.mAnswer == DISCARD)
            popup->ReportNegativeAction();
        else
            popup->ReportNoAction();
        SettleAll();
        EXPECT_EQ(mGanging->GetCurrentGang(), c.mGangShown);
        EXPECT_EQ(mGanging->GetBlockedTab(), cGangingForm::kNoBlockedTab);
        EXPECT_EQ(RackGang(0), c.mRackGang0);
        // Only Cancel stays on the edited gang.
        EXPECT_EQ(Strip(CST_INPUT, 0)->IsSelected(), c.mAnswer == CANCEL);
        // Put gang 0 back for the next answer.
        ToRack(0, GangBytes(0, {}));
        if (c.mAnswer == CANCEL)
            mGanging->LoadGang(0);
    }
}

TEST_F(GangingTest, AStripOfAnotherGangIsRefused)
{
    ToRack(4, GangBytes(1, {5}));
    MakeForm();
    TouchStrip(CST_INPUT, 5);
    ASSERT_NE(mGanging->RivalGangPopup(), nullptr);
    EXPECT_TRUE(mGanging->RivalGangPopup()->IsDisplaying());
    EXPECT_EQ(mGanging->RivalGangPopup()->Text(), QLatin1String("This channel is already part of gang 5"));
    EXPECT_FALSE(Strip(CST_INPUT, 5)->IsSelected());
    EXPECT_FALSE(ApplyEnabled());
    SavePicture(mGanging->GetFormHolder(), "ChannelAlreadyInGangPopup");
    // A member of the gang being edited is never a rival.
    mGanging->GangTabBar()->SetActiveTabIndex(4);
    mGanging->LoadGang(4);
    EXPECT_FALSE(mGanging->PotentialMemberIsPartOfRivalGang(sChannelStripKey{CST_INPUT, 5}));
}

TEST_F(GangingTest, HiddenMembersEnableApplyWhichSendsTheShownOnes)
{
    const UBYTE auxes = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().mNumberOfMonoAuxes;
    ASSERT_GT(auxes, 1);
    ASSERT_LT(auxes, 64);
    ToRack(0, GangBytes(4, {0, auxes, 1}));
    MakeForm();
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_MONO_AUX, {0, 1}));
    EXPECT_TRUE(mGanging->GangHasHiddenMembersFrame()->isVisible());
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    // Hidden members alone do not hold a tab change.
    TouchGangTab(2);
    EXPECT_EQ(mGanging->GetCurrentGang(), 2);
    TouchGangTab(0);
    Touch(mGanging->ApplyButton());
    SettleAll();
    EXPECT_EQ(RackGang(0), GangBytes(4, {0, 1}));
    EXPECT_FALSE(mGanging->GangHasHiddenMembersFrame()->isVisible());
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(GangingTest, AttributesAreBlockedWithoutTheGangKindsRight)
{
    struct sCase
    {
        UBYTE mType;
        int mPermissionTaken;
        bool mBlocked;
    };
    const sCase cases[] = {
        {1, 15, true}, {2, 15, true}, {1, 22, false}, {4, 22, true},
        {8, 22, true}, {11, 22, true}, {4, 15, false}, {0, 15, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        ToRack(0, GangBytes(c.mType, c.mType == 0 ? std::vector<UBYTE>{} : std::vector<UBYTE>{0}));
        TakePermission(c.mPermissionTaken);
        MakeForm();
        EXPECT_EQ(mGanging->AttributeBlock()->GetBlockingEnabled(), c.mBlocked);
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        SettleAll();
        EXPECT_FALSE(mGanging->AttributeBlock()->GetBlockingEnabled());
        delete mGanging;
        mGanging = nullptr;
    }
}

// --- The attribute form --------------------------------------------------------------------------

TEST_F(GangingTest, AttributeSwitchesFollowTheStripType)
{
    MakeForm();
    const QStringList all = {"TrimPanel",  "FilterPanel", "GatePanel", "PEQPanel", "GEQPanel",    "CompPanel",
                             "DelayPanel", "FaderPanel",  "MutePanel", "PanPanel", "RoutingPanel"};
    struct sCase
    {
        eChannelStripType mType;
        QStringList mHidden;
    };
    const sCase cases[] = {
        {CST_INPUT, {"GEQPanel"}},
        {CST_MONO_AUX, {"FilterPanel", "GatePanel"}},
        {CST_MAIN, {"FilterPanel", "GatePanel"}},
        {CST_STEREO_MATRIX, {"FilterPanel", "GatePanel", "PanPanel"}},
        {CST_NONE, all},
    };
    for (const sCase& c : cases) {
        Attributes()->SetGangChannelStripType(c.mType);
        QStringList expected = all;
        for (const QString& hidden : c.mHidden)
            expected.removeAll(hidden);
        EXPECT_EQ(ShownAttributePanels(), expected) << c.mType;
    }
}

TEST_F(GangingTest, AttributeEditsCarryTheFlagsWithoutSwitches)
{
    // Polarity set, Filter set on an aux gang (hidden there).
    ToRack(0, GangBytes(4, {0}, {0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}));
    MakeForm();
    cSwitchWidget* fader = AttributeSwitch(7);
    ASSERT_EQ(fader->objectName(), QLatin1String("FaderInOutButton"));
    EXPECT_EQ(fader->GetStateProperty(), 1u);
    EXPECT_EQ(AttributeSwitch(8)->GetStateProperty(), 1u);
    EXPECT_EQ(AttributeSwitch(0)->GetStateProperty(), 0u);

    Touch(fader);
    EXPECT_TRUE(ApplyEnabled());
    Touch(fader);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(mGanging->StateIsDirty());

    Touch(AttributeSwitch(0));
    // On its panel: the form itself is transparent.
    SavePicture(Attributes()->parentWidget(), "GangAttributeAssignmentForm");
    Touch(mGanging->ApplyButton());
    SettleAll();
    EXPECT_EQ(RackGang(0), GangBytes(4, {0}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}));
}

// --- The member form -----------------------------------------------------------------------------

// A range tab's strips are made on its first show, or with the gang whose members it holds; the
// strips of another type than the gang's come hidden.
TEST_F(GangingTest, RangeTabsMakeTheirStripsWhenShownOrWhenTheGangNeedsThem)
{
    MakeForm();
    auto strips = [](QWidget* frame) {
        return frame->findChildren<cChannelStripWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const QList<cTabLinkedWidget*>& inputs = Members()->InputFrames();
    ASSERT_EQ(inputs.size(), 4);
    EXPECT_EQ(strips(inputs[0]), 32);
    EXPECT_EQ(strips(inputs[1]), 0);
    ASSERT_FALSE(Members()->MixFrames().isEmpty());
    EXPECT_EQ(strips(Members()->MixFrames().first()), 0);

    ToRack(0, GangBytes(1, {40, 41}));
    EXPECT_EQ(strips(inputs[1]), 32);
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_INPUT, {40, 41}));
    EXPECT_TRUE(Strip(CST_INPUT, 41)->IsSelected());
    cTabBar* ranges = Members()->InputTabWidget()->GetTabBar();
    EXPECT_TRUE(ranges->GetShownTabs().at(1)->IsHighlighted());
    EXPECT_EQ(strips(inputs[2]), 0);

    Touch(ranges->GetShownTabs().at(2));
    SettleAll();
    EXPECT_EQ(strips(inputs[2]), 32);
    EXPECT_TRUE(Strip(CST_INPUT, 64)->isVisible());
    cChannelStripWidget* aux = Strip(CST_MONO_AUX, 0);
    ASSERT_NE(aux, nullptr);
    EXPECT_TRUE(aux->isHidden()) << "an input gang hides the mixes";
    EXPECT_EQ(strips(inputs[3]), 0);
}

TEST_F(GangingTest, MemberPickerPagesInputsAndLimitsTheGang)
{
    MakeForm();
    cTabBar* ranges = Members()->InputTabWidget()->GetTabBar();
    QStringList labels;
    for (cStyledTab* tab : ranges->GetShownTabs())
        labels << tab->GetTab()->GetLabel();
    EXPECT_EQ(labels, QStringList({"1-32", "33-64", "65-96", "97-128"}));
    EXPECT_EQ(Members()->InputFrames().size(), 4);

    // The first touch fixes the type: mono and stereo auxes differ.
    TouchStrip(CST_MONO_AUX, 0);
    EXPECT_FALSE(Strip(CST_MONO_AUX, 1)->isHidden());
    EXPECT_TRUE(Strip(CST_INPUT, 0)->isHidden());
    if (cChannelStripWidget* stereo = Strip(CST_STEREO_AUX, 0))
        EXPECT_TRUE(stereo->isHidden());
    TouchStrip(CST_MONO_AUX, 0);

    for (int input = 0; input < 15; ++input)
        TouchStrip(CST_INPUT, input);
    EXPECT_FALSE(mGanging->GangFullFrame()->isVisible());
    TouchStrip(CST_INPUT, 15);
    EXPECT_TRUE(mGanging->GangFullFrame()->isVisible());
    EXPECT_TRUE(ranges->GetShownTabs().at(0)->IsHighlighted());
    EXPECT_FALSE(ranges->GetShownTabs().at(1)->IsHighlighted());
    SavePicture(mGanging->GetFormHolder(), "GangIsFull");
    TouchStrip(CST_INPUT, 40);
    EXPECT_EQ(Members()->SelectedStrips().size(), 16);
    EXPECT_FALSE(Strip(CST_INPUT, 40)->IsSelected());

    for (int input = 15; input > 0; --input)
        TouchStrip(CST_INPUT, input);
    EXPECT_FALSE(mGanging->GangFullFrame()->isVisible());

    // The last member's removal frees the type before the state change is reported.
    std::vector<QString> order;
    QObject::connect(Members(), &cGangMemberAssignmentForm::GangChannelStripTypeChanged, mGanging,
                     [&order](eChannelStripType type) { order.push_back(QStringLiteral("type %1").arg(type)); });
    QObject::connect(Members(), &cGangMemberAssignmentForm::StateChanged, mGanging,
                     [&order] { order.push_back(QStringLiteral("state")); });
    TouchStrip(CST_INPUT, 0);
    EXPECT_EQ(order, (std::vector<QString>{"type 0", "state"}));
    EXPECT_FALSE(Strip(CST_MONO_AUX, 0)->isHidden());
    SavePicture(mGanging->GetFormHolder(), "GangMemberAssignmentForm");
}

TEST_F(GangingTest, AConfigurationChangeReloadsTheEditedGang)
{
    ToRack(0, GangBytes(4, {2}));
    MakeForm();
    TouchStrip(CST_MONO_AUX, 3);
    EXPECT_TRUE(ApplyEnabled());
    Q_EMIT Holder().MixerConfigurationChanged(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_MONO_AUX, {2}));
    EXPECT_TRUE(Strip(CST_MONO_AUX, 2)->IsSelected());
    EXPECT_FALSE(Strip(CST_MONO_AUX, 3)->IsSelected());
    EXPECT_FALSE(ApplyEnabled());

    // An edit of an input gang on strips the change keeps goes as well, shown and listed.
    mGanging->GangTabBar()->SetActiveTabIndex(1);
    mGanging->LoadGang(1);
    TouchStrip(CST_INPUT, 5);
    Q_EMIT Holder().MixerConfigurationChanged(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Strip(CST_INPUT, 5)->IsSelected());
    EXPECT_TRUE(Members()->GetGangMembers().isEmpty());
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(GangingTest, AStereoPairIsOneStripAndTheRacksCorrectionReloadsTheGang)
{
    MakeForm();
    // Inputs 3 and 4 are a pair on the rack alone: the screen still offers input 4.
    sIPStereoConfigurationData rackPairs = {};
    rackPairs.mIsStereo[1] = 1;
    gRKIdentification->SetInputStereoConfiguration(rackPairs);
    SettleAll();
    TouchStrip(CST_INPUT, 0);
    TouchStrip(CST_INPUT, 3);
    Touch(mGanging->ApplyButton());
    SettleAll();
    EXPECT_EQ(RackGang(0), GangBytes(1, {0, 255}));
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_INPUT, {0}));
    EXPECT_FALSE(Strip(CST_INPUT, 3)->IsSelected());
    EXPECT_FALSE(ApplyEnabled());
    gRKIdentification->SetInputStereoConfiguration(sIPStereoConfigurationData{});

    // Inputs 1 and 2 paired on the screen: one strip, and the first range ends a channel later.
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[0] = 1;
    Holder().GetChannelManager()->NewInputConfiguration(pairs);
    Q_EMIT Holder().InputConfigurationChanged();
    SettleAll();
    EXPECT_EQ(Strip(CST_INPUT, 1), nullptr);
    EXPECT_NE(Strip(CST_INPUT, 0), nullptr);
    EXPECT_EQ(Members()->InputTabWidget()->GetTabBar()->GetShownTabs().at(0)->GetTab()->GetLabel(),
              QLatin1String("1-33"));
    EXPECT_EQ(Members()->GetGangMembers(), Keys(CST_INPUT, {0}));
    Holder().GetChannelManager()->NewInputConfiguration(sInputConfigurationSettings{});
    Q_EMIT Holder().InputConfigurationChanged();
    SettleAll();
}

TEST_F(GangingTest, SettingsBeyondTheStripTablesAreSkipped)
{
    MakeForm();
    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mSettings;
    };
    const sCase cases[] = {
        {"a strip type above the last", GangBytes(20, {0, 1})},
        {"an input beyond the 128th", GangBytes(1, {200, 2})},
        {"a main beyond the sixth", GangBytes(8, {6, 7})},
    };
    for (const sCase& c : cases) {
        PostToObject(Net(), *mGanging->GangObject(0), kGang, c.mSettings);
        SettleAll();
        const QList<cChannelStripWidget*>& selected = Members()->SelectedStrips();
        EXPECT_LE(selected.size(), 1) << c.mName;
        for (cChannelStripWidget* strip : selected)
            EXPECT_EQ(strip->GetRequestedKey(), (sChannelStripKey{CST_INPUT, 2})) << c.mName;
    }
}

TEST_F(GangingTest, GangAndKindTabsKeepTheirLengthAtAnyScaling)
{
    // The case builds its own styles at its own scale; the suite's stay in place for its widgets.
    std::unique_ptr<sTabWidgetStyle>* const slots[] = {
        &cTabWidgetStyles::mFreeTabWidgetStyle,         &cTabWidgetStyles::mFreeFixedWidthTabWidgetStyle,
        &cTabWidgetStyles::mTitleTabWidgetStyle,        &cTabWidgetStyles::mGangingTitleTabWidgetStyle,
        &cTabWidgetStyles::mMainTabWidgetStyle,         &cTabWidgetStyles::mSubTabWidgetStyle,
        &cTabWidgetStyles::mMainFixedWidthTabWidgetStyle, &cTabWidgetStyles::mTopEdgeTabWidgetStyle,
        &cTabWidgetStyles::mLeftEdgeTabWidgetStyle,     &cTabWidgetStyles::mGangingLeftEdgeTabWidgetStyle,
        &cTabWidgetStyles::mTopEdgeShortTabWidgetStyle, &cTabWidgetStyles::mBottomEdgeShortTabWidgetStyle,
        &cTabWidgetStyles::mAMMTabWidgetStyle,
    };
    std::vector<std::unique_ptr<sTabWidgetStyle>> suiteStyles;
    for (std::unique_ptr<sTabWidgetStyle>* slot : slots)
        suiteStyles.push_back(std::move(*slot));
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(1.5);

    MakeForm();
    const sTabWidgetStyle gangs = *mGanging->GangTabBar()->GetStyle();
    const sTabWidgetStyle kinds = *Members()->OuterTabWidget()->GetTabBar()->GetStyle();
    const UWORD titleSpacing = cTabWidgetStyles::GetTitleTabWidgetStyle()->TabSpacing;
    delete mGanging;
    mGanging = nullptr;

    cScreenScaling::SetScalingFactor(factor);
    for (size_t i = 0; i < suiteStyles.size(); ++i)
        *slots[i] = std::move(suiteStyles[i]);
    EXPECT_EQ(gangs.Name, QLatin1String("MAIN"));
    EXPECT_EQ(gangs.TabLength, 35);
    EXPECT_EQ(gangs.TabSpacing, 4);
    EXPECT_EQ(gangs.FreeSize, 0);
    EXPECT_EQ(titleSpacing, 9) << "the title tabs themselves stay scaled";
    EXPECT_EQ(kinds.Name, QLatin1String("LEFT_EDGE"));
    EXPECT_EQ(kinds.TabLength, 46);
}

} // namespace
