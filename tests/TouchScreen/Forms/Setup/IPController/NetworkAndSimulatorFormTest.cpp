#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Sim/SimCommon/IPCtlrSimObjectName.h"
#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>
#include <string>

namespace {

constexpr const char* kRackHolder = "StageBox IP Ctlr Manager Holder";

// The forms on the offline rack and surface, whose controller manager holders answer as a rack
// with no unit found does.
class IPCtlrNetworkFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetIPCtlrUISetupMaker(nullptr);
    }

    IPCtlrNetworkFormTest()
    {
        mManager = std::make_unique<cIPCtlrUINetworkSettingsManager>("Test IPCtlr Network Settings", kRackHolder);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                Settle();
                return mManager->IsHolderFound();
            },
            5000));
        mNetwork = new cIPCtlrNetworkForm(mForm, mManager.get(), mForm);
    }
    ~IPCtlrNetworkFormTest() override
    {
        delete mNetwork;
        mManager.reset();
        Settle();
    }

    // What the unit of the selected slot reports, as the holder's answer brings it.
    void Report(bool dhcp, quint32 address, quint32 mask, quint32 gateway)
    {
        cKVNetMessage answer;
        answer.SetLength(13);
        answer.SetDataBufferUBYTE(dhcp ? 1 : 0, 0);
        answer.SetDataBufferULONG(address, 1);
        answer.SetDataBufferULONG(mask, 5);
        answer.SetDataBufferULONG(gateway, 9);
        mManager->StoreNetworkSettings(answer);
        QCoreApplication::processEvents();
    }
    void EnterAddress(cSwitchWidget* button, const QStringList& octets)
    {
        Touch(button);
        cIPKeyboardForm* keypad = mNetwork->HostAddressKeyboard();
        ASSERT_TRUE(mNetwork->IsHostAddressKeyboardOpen());
        for (int i = 0; i < 4; ++i)
            keypad->Fields().at(i)->setText(octets.at(i));
        keypad->ReportPositiveAction();
    }
    bool Clean() const { return !mNetwork->ApplyButton()->isEnabled() && !mNetwork->CancelButton()->isEnabled(); }
    QString Shown() const
    {
        return QString::number(mNetwork->DHCPButton()->GetIsOn()) + " " + mNetwork->IPAddressButton()->GetLabelText() +
               " " + mNetwork->SubnetMaskButton()->GetLabelText() + " " + mNetwork->GatewayButton()->GetLabelText();
    }
    bool OnTheLayer() const { return mForm->LocalLayerWidgets().contains(mNetwork); }

    std::unique_ptr<cIPCtlrUINetworkSettingsManager> mManager;
    cIPCtlrNetworkForm* mNetwork = nullptr;
};

// Opened over the device manager it shows the unit's settings as they arrive, even over edits,
// and closes without a question while nothing is changed; a press on the form never closes it.
TEST_F(IPCtlrNetworkFormTest, ShowsTheReportedSettingsAndClosesCleanWithoutAQuestion)
{
    EXPECT_EQ(mNetwork->objectName(), "IPCtlrNetworkForm");
    EXPECT_EQ(mNetwork->size(), QSize(364, 334));
    EXPECT_EQ(mNetwork->MainPanel()->Title(), "Network Settings");
    EXPECT_EQ(mNetwork->CloseButton()->geometry(), QRect(289, 1, 60, 30));
    EXPECT_FALSE(OnTheLayer());

    mNetwork->SelectedManagerSlotChanged(IP_CONTROLLER_REMVO, 2);
    mNetwork->Display();
    EXPECT_EQ(mNetwork->DisplayRect(), QRect(395 - 182, 300 - 167, 364, 334));
    EXPECT_TRUE(OnTheLayer());
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return Shown() == "0 0.0.0.0 0.0.0.0 0.0.0.0"; }, 5000))
        << Shown().toStdString() << " is not what the offline holder's slot holds";

    EnterAddress(mNetwork->GatewayButton(), {"10", "0", "0", "9"});
    EXPECT_FALSE(Clean());
    Report(false, 0xC0A80105, 0xFFFFFF00, 0xC0A80101);
    EXPECT_EQ(Shown(), "0 192.168.1.5 255.255.255.0 192.168.1.1");
    EXPECT_TRUE(Clean()) << "the report replaces the edit";
    Report(true, 0, 0, 0);
    EXPECT_FALSE(mNetwork->IPAddressButton()->isEnabled()) << "addresses are kept while DHCP is on";
    EXPECT_TRUE(Clean());
    SavePicture(&Dialog(), "ipctlr-network-form");

    mNetwork->ExternalCloseRequest(mNetwork->DisplayRect().center());
    EXPECT_TRUE(OnTheLayer()) << "a press inside the form";
    mNetwork->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_FALSE(OnTheLayer());
    EXPECT_EQ(mNetwork->DisplayedPopup(), nullptr);

    mNetwork->Display();
    Touch(mNetwork->CloseButton());
    EXPECT_FALSE(OnTheLayer());
    EXPECT_EQ(mNetwork->DisplayedPopup(), nullptr);
}

// The field labels end right-aligned at x 150 beside their controls, each label shown whole; a
// label keeps the designer's 120 pixels from x 30 unless the label font needs more.
TEST_F(IPCtlrNetworkFormTest, TheFieldLabelsShowWholeRightAlignedBesideTheirControls)
{
    for (const char* name : {"DHCPLabel", "IPAddressLabel", "SubnetMaskLabel", "GatewayLabel"}) {
        auto* label = mNetwork->findChild<cTextDisplay*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->geometry().right() + 1, 150) << name;
        EXPECT_EQ(label->height(), 30) << name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << name << " is cut";
        if (label->sizeHint().width() <= 120)
            EXPECT_EQ(label->geometry(), QRect(30, label->y(), 120, 30)) << name;
    }
    mNetwork->Display();
    SavePicture(&Dialog(), "ipctlr-network-labels");
}

// The address keypad opens on the device manager's layer with the pressed address and only
// while DHCP is off; a popup torn down with the keypad open takes it off the layer with it.
TEST_F(IPCtlrNetworkFormTest, TheAddressKeypadLeavesTheLayerWithThePopup)
{
    mNetwork->SelectedManagerSlotChanged(IP_CONTROLLER_REMTA, 4);
    mNetwork->Display();
    Report(false, 0xC0A80105, 0xFFFFFF00, 0xC0A80101);
    QPointer<cIPKeyboardForm> keypad = mNetwork->HostAddressKeyboard();
    EXPECT_EQ(keypad->objectName(), "IPCtlrHostAddressKeyboard");
    Touch(mNetwork->SubnetMaskButton());
    ASSERT_TRUE(mNetwork->IsHostAddressKeyboardOpen());
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(keypad.data()));
    EXPECT_EQ(keypad->GetAddress().toString(), "255.255.255.0");
    keypad->ReportNegativeAction();
    EXPECT_FALSE(mForm->LocalLayerWidgets().contains(keypad.data()));
    EXPECT_EQ(mNetwork->SubnetMaskButton()->GetLabelText(), "255.255.255.0") << "Cancel keeps the address";

    Touch(mNetwork->GatewayButton());
    ASSERT_TRUE(mNetwork->IsHostAddressKeyboardOpen());
    delete mNetwork;
    mNetwork = nullptr;
    EXPECT_TRUE(keypad.isNull());
    EXPECT_TRUE(mForm->LocalLayerWidgets().isEmpty());
}

// With edits a close asks "Unsaved Changes": Cancel keeps them, Discard restores the unit's
// values and closes, and Apply still asks the apply question (or the DHCP one) before anything
// is sent; a Yes sends to the holder and closes at once.
TEST_F(IPCtlrNetworkFormTest, UnsavedChangesAreAskedForAndApplyStillNeedsItsYes)
{
    mNetwork->SelectedManagerSlotChanged(IP_CONTROLLER_REMTA, 4);
    mNetwork->Display();
    Report(false, 0xC0A80105, 0xFFFFFF00, 0xC0A80101);

    EnterAddress(mNetwork->IPAddressButton(), {"192", "168", "1", "77"});
    Touch(mNetwork->CloseButton());
    ASSERT_EQ(mNetwork->DisplayedPopup(), mNetwork->UnsavedPopup());
    EXPECT_EQ(mNetwork->UnsavedPopup()->objectName(), "IPCtlrNetworkFormUnsavedChangesPopup");
    SavePicture(&Dialog(), "ipctlr-network-unsaved");
    mNetwork->UnsavedPopup()->ReportNoAction();
    EXPECT_TRUE(OnTheLayer());
    EXPECT_EQ(mNetwork->IPAddressButton()->GetLabelText(), "192.168.1.77");

    mNetwork->ExternalCloseRequest(QPoint(5, 5));
    ASSERT_EQ(mNetwork->DisplayedPopup(), mNetwork->UnsavedPopup());
    mNetwork->UnsavedPopup()->ReportNegativeAction();
    EXPECT_FALSE(OnTheLayer());
    EXPECT_EQ(Shown(), "0 192.168.1.5 255.255.255.0 192.168.1.1");

    // An address no unit can take is refused with a message before any question.
    mNetwork->Display();
    EnterAddress(mNetwork->IPAddressButton(), {"0", "0", "0", "0"});
    Touch(mNetwork->ApplyButton());
    ASSERT_NE(mNetwork->DisplayedPopup(), nullptr);
    EXPECT_EQ(mNetwork->DisplayedPopup()->Title(), "Invalid Network Settings");
    mNetwork->DisplayedPopup()->ReportPositiveAction();
    EXPECT_TRUE(OnTheLayer());
    EXPECT_EQ(mManager->GetIPAddress(), "192.168.1.5");
    Touch(mNetwork->CancelButton());
    EXPECT_TRUE(Clean());
    Touch(mNetwork->CloseButton());

    struct sCase
    {
        bool mDHCP;
        cPopupMessage* (cIPCtlrNetworkForm::*mQuestion)() const;
        const char* mTitle;
    };
    const sCase cases[] = {
        {false, &cIPCtlrNetworkForm::ApplyPopup, "Apply Changes?"},
        {true, &cIPCtlrNetworkForm::DHCPPopup, "Enable DHCP?"},
    };
    for (const sCase& c : cases) {
        mNetwork->Display();
        if (c.mDHCP)
            Touch(mNetwork->DHCPButton());
        else
            EnterAddress(mNetwork->IPAddressButton(), {"192", "168", "1", "77"});
        Touch(mNetwork->CloseButton());
        mNetwork->UnsavedPopup()->ReportPositiveAction();
        cPopupMessage* question = (mNetwork->*c.mQuestion)();
        ASSERT_EQ(mNetwork->DisplayedPopup(), question) << c.mTitle;
        EXPECT_EQ(question->Title(), c.mTitle);
        EXPECT_EQ(mManager->GetIPAddress(), c.mDHCP ? "192.168.1.77" : "192.168.1.5") << "nothing sent yet";
        if (c.mDHCP)
            SavePicture(&Dialog(), "ipctlr-network-dhcp-question");
        question->ReportPositiveAction();
        EXPECT_FALSE(OnTheLayer()) << c.mTitle;
        EXPECT_TRUE(Clean());
    }

    // The holder's slot took them: asked again, it reports what was sent.
    Report(false, 0, 0, 0);
    mNetwork->SelectedManagerSlotChanged(IP_CONTROLLER_REMTA, 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return Shown() == "1 192.168.1.77 255.255.255.0 192.168.1.1"; },
                                5000))
        << Shown().toStdString();
}

const cNetObject* Find(const std::string& name)
{
    return gRegistryRouter->FindObjectByName(name.c_str());
}

// The simulator tabs of both sides on the offline rack and surface. The suite's system has no
// surface-side controller holder objects of its own: each side links only to its own names.
class IPCtlrSimulatorFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The offscreen platform has no OpenGL; the software scene graph draws the same scenes.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    // The simulator widgets' QML engine goes with what it loaded before the application does.
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cQMLEngineManager::DeleteInstance();
        cUIManagerHolder::SetIPCtlrUISetupMaker(nullptr);
    }
    IPCtlrSimulatorFormTest()
        : cOfflineFormSuiteTest(QSize(775, 520))
    {
    }
    ~IPCtlrSimulatorFormTest() override
    {
        if (gSystemBuilder != nullptr)
            gSystemBuilder->AbortAllLinksAndExitbusy();
        UIManager(true).SelectedSlotChanged(IP_CONTROLLER_REMTA, 0);
        UIManager(false).SelectedSlotChanged(IP_CONTROLLER_REMTA, 0);
        Settle();
    }

    static cIPCtlrUIManager& UIManager(bool rackSide) { return Holder().GetIPCtlrUISetup()->GetUIManager(rackSide); }
    static cKVNetTestSystem& Messages() { return System().Rack().System(); }

    // The form simulates the unit once the UI manager has taken it over and the links are made.
    static bool Simulates(const cIPCtlrSimulatorForm& form, eIPControllerManagerType kind, UBYTE slot)
    {
        return QTest::qWaitFor(
            [&] {
                Settle();
                return form.GetCurrentKind() == kind && form.GetCurrentSlot() == slot && !form.IsRelinkPending() &&
                       !gSystemBuilder->IsBusy();
            },
            5000);
    }
    static void Select(cIPCtlrSimulatorForm& form, eIPControllerManagerType kind, UBYTE slot)
    {
        UIManager(form.IsRackSide()).SelectedSlotChanged(kind, slot);
        EXPECT_TRUE(Simulates(form, kind, slot)) << int(kind) << " " << int(slot);
    }
    static std::string SimName(const cIPCtlrSimulatorForm& form, const char* prefix, const char* format, int number)
    {
        return SimObjectName(form, prefix, format, number).mName;
    }
    // The upper key (or its LED) of a strip of the shown model.
    static cQtSignalSlotSwitchDriver* UpperKey(const cIPCtlrSimulatorForm& form, int strip, bool led)
    {
        cIPCtlrSimChannelStripBackend* backend = form.GetCurrentWidget()->GetStrip(strip);
        EXPECT_NE(backend, nullptr);
        if (backend == nullptr)
            return nullptr;
        return static_cast<cQtSignalSlotSwitchDriver*>(led ? backend->upperLEDDriver() : backend->upperSwitchDriver());
    }
};

// Every model's widget is centred in the form and linked one way to the selected slot's manager:
// a press of the model's first key reaches the manager, and the manager's LED lights the model.
// Another slot of the model relinks the same widget, another model swaps the widget.
TEST_F(IPCtlrSimulatorFormTest, LinksTheSelectedSlotAndFollowsTheSelection)
{
    cIPCtlrSimulatorForm form(true, cControlData(mRecord), mForm);
    EXPECT_EQ(form.objectName(), "IPCtlrSimulatorForm");
    EXPECT_EQ(form.mHelpTag, "IPCtrlrSimulation");
    EXPECT_EQ(form.size(), QSize(775, 520));
    EXPECT_EQ(form.GetPermissionBlocker()->GetPermission(), eUserPermissions(43));
    QWidget* frame = form.findChild<QWidget*>(QStringLiteral("mBackgroundFrame"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(frame, nullptr) << "the background panel's frame";
    EXPECT_EQ(frame->geometry(), QRect(7, 7, 758, 488));
    const struct
    {
        eIPControllerManagerType mKind;
        QRect mGeometry;
    } places[] = {
        {IP_CONTROLLER_REMTA, {132, 55, 510, 410}},
        {IP_CONTROLLER_REMVO, {67, 45, 640, 430}},
        {IP_CONTROLLER_REMKO, {292, 120, 190, 280}},
        {IP_CONTROLLER_GPIO_UNIT, {32, 160, 710, 200}},
    };
    for (const auto& place : places)
        EXPECT_EQ(form.GetSimWidget(place.mKind)->geometry(), place.mGeometry) << int(place.mKind);
    ASSERT_TRUE(Simulates(form, IP_CONTROLLER_REMTA, 0));
    EXPECT_EQ(form.GetCurrentWidget(), form.GetSimWidget(IP_CONTROLLER_REMTA));
    EXPECT_TRUE(form.GetCurrentWidget()->isVisibleTo(&form));
    EXPECT_EQ(gSystemBuilder->GetLinksSetAside(), 0UL) << "every simulated and managed object was found";

    const std::string firstKey = SimName(form, "SB Sim Remta ", kSimSoftSwitchName, 1);
    EXPECT_EQ(firstKey.substr(firstKey.find("SB Sim")), "SB Sim Remta IP Controller Soft Switch 01");
    cRecordingNetObject watcher("Simulated Key Watcher", 0x200);
    auto* manager = dynamic_cast<cIPCtlrManager*>(const_cast<cNetObject*>(RackObject("StageBox Remta Manager 01")));
    ASSERT_NE(manager, nullptr);
    AddListener(Messages(), *manager, 0x100B, watcher, PARAMETER_BASE, false);
    UpperKey(form, 0, false)->SetValue(1);
    Settle();
    ASSERT_FALSE(watcher.ReceivedWithMethod(PARAMETER_BASE).empty()) << "the first key reached the manager";
    EXPECT_EQ(PayloadOf(watcher.ReceivedWithMethod(PARAMETER_BASE).back()), (std::vector<UBYTE>{1}));
    UpperKey(form, 0, false)->SetValue(0);
    Settle();

    // A touch of the model's view key on screen: the manager hears the key go down and up.
    cRecordingNetObject viewWatcher("Simulated View Key Watcher", 0x200);
    AddListener(Messages(), *manager, UWORD(0x100B + 18), viewWatcher, PARAMETER_BASE, false);
    QQuickItem* viewKey = form.GetCurrentWidget()->rootObject()->findChild<QQuickItem*>("viewKey");
    ASSERT_NE(viewKey, nullptr);
    const QPoint centre = viewKey->mapToScene(QPointF(viewKey->width() / 2, viewKey->height() / 2)).toPoint();
    QTest::mousePress(form.GetCurrentWidget(), Qt::LeftButton, Qt::NoModifier, centre);
    Settle();
    QTest::mouseRelease(form.GetCurrentWidget(), Qt::LeftButton, Qt::NoModifier, centre);
    Settle();
    std::vector<std::vector<UBYTE>> states;
    for (const cKVNetMessage& message : viewWatcher.ReceivedWithMethod(PARAMETER_BASE))
        states.push_back(PayloadOf(message));
    EXPECT_EQ(states, (std::vector<std::vector<UBYTE>>{{1}, {0}}));

    manager->SetLEDState(2, eRGBLEDColours(4));
    Settle();
    EXPECT_EQ(UpperKey(form, 2, true)->GetIntegerValue(), 4);
    SavePicture(&form, "ipctlr-simulator-remta");

    // Slot 3 of the model: the same widget, now on manager 03 and no longer on 01.
    Select(form, IP_CONTROLLER_REMTA, 2);
    EXPECT_EQ(form.GetCurrentWidget(), form.GetSimWidget(IP_CONTROLLER_REMTA));
    EXPECT_EQ(UpperKey(form, 2, true)->GetIntegerValue(), 0) << "synchronised with slot 3's dark LED";
    manager->SetLEDState(2, eRGBLEDColours(6));
    Settle();
    EXPECT_EQ(UpperKey(form, 2, true)->GetIntegerValue(), 0) << "slot 1 is let go";
    auto* third = dynamic_cast<cIPCtlrManager*>(const_cast<cNetObject*>(RackObject("StageBox Remta Manager 03")));
    ASSERT_NE(third, nullptr);
    third->SetLEDState(2, eRGBLEDColours(5));
    Settle();
    EXPECT_EQ(UpperKey(form, 2, true)->GetIntegerValue(), 5);

    const struct
    {
        eIPControllerManagerType mKind;
        const char* mPicture;
    } models[] = {
        {IP_CONTROLLER_REMVO, "ipctlr-simulator-remvo"},
        {IP_CONTROLLER_REMKO, "ipctlr-simulator-remko"},
        {IP_CONTROLLER_GPIO_UNIT, "ipctlr-simulator-gpio"},
    };
    for (const auto& model : models) {
        Select(form, model.mKind, 1);
        EXPECT_EQ(form.GetCurrentWidget(), form.GetSimWidget(model.mKind));
        EXPECT_FALSE(form.GetSimWidget(IP_CONTROLLER_REMTA)->isVisibleTo(&form));
        EXPECT_EQ(gSystemBuilder->GetLinksSetAside(), 0UL) << model.mPicture;
        SavePicture(&form, model.mPicture);
    }
    EXPECT_FALSE(Log().HasError("Invalid Manager Type"));
}

// The two sides' simulators live side by side under their own names and managers; a builder that
// never idles holds a relink back only up to the bound, with a trace.
TEST_F(IPCtlrSimulatorFormTest, BothSidesCoexistAndABusyBuilderIsWaitedForWithABound)
{
    cIPCtlrSimulatorForm rack(true, cControlData(mRecord), mForm);
    cIPCtlrSimulatorForm surface(false, cControlData(mRecord), mForm);
    ASSERT_TRUE(Simulates(rack, IP_CONTROLLER_REMTA, 0));
    ASSERT_TRUE(Simulates(surface, IP_CONTROLLER_REMTA, 0));
    EXPECT_NE(Find(SimName(rack, "SB Sim Remta ", kSimSoftSwitchName, 1)), nullptr);
    EXPECT_NE(Find(SimName(surface, "SF Sim Remta ", kSimSoftSwitchName, 1)), nullptr);
    char path[sParameterLinkingCommand::kPathSize];
    ASSERT_TRUE(surface.GetSoftControlManagerPath(path, sizeof(path), IP_CONTROLLER_GPIO_UNIT, 7));
    EXPECT_STREQ(path, "Surface IP GPIO Manager 08");
    ASSERT_TRUE(rack.GetLCDScreenManagerPath(path, sizeof(path), IP_CONTROLLER_REMTA, 2, 1));
    EXPECT_STREQ(path, "Stagebox Remta - 3 LCD Screen Manager 01");
    EXPECT_FALSE(rack.GetLCDScreenManagerPath(path, sizeof(path), IP_CONTROLLER_GPIO_UNIT, 0, 1));
    EXPECT_FALSE(rack.GetSoftControlManagerPath(path, sizeof(path), 4, 0));
    EXPECT_TRUE(Log().HasError("Unknown Manager type"));

    // A link to an object of a unit that never answers keeps the builder busy.
    CreateAssignmentsUtility("Unit Never There/Object", 0x1000, "Simulated Key Watcher", 0x1000, false, 0, 1);
    Messages().DeliverAll();
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    rack.SetBuilderWaitLimitMs(20);
    rack.SelectedUnitChangedSlot();
    EXPECT_TRUE(rack.IsRelinkPending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rack.IsRelinkPending(); }, 5000));
    EXPECT_TRUE(Log().HasError("System builder still busy after 20 ms"));
    EXPECT_EQ(rack.GetCurrentWidget(), rack.GetSimWidget(IP_CONTROLLER_REMTA));
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

// Without the simulator permission the whole form is covered.
TEST_F(IPCtlrSimulatorFormTest, IsBlockedWithoutTheSimulatorPermission)
{
    cIPCtlrSimulatorForm form(true, cControlData(mRecord), mForm);
    tUserPermissions permissions = AllPermissions();
    permissions[43] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.GetPermissionBlocker()->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.GetPermissionBlocker()->IsBlocking());
}

// Switching units over and over leaves one simulated slot: four widgets, each control once, every
// link found, and only the last slot's manager reaching the model.
TEST_F(IPCtlrSimulatorFormTest, SwitchingUnitsAHundredTimesLeavesNoStaleLinkOrQmlObject)
{
    cIPCtlrSimulatorForm form(true, cControlData(mRecord), mForm);
    ASSERT_TRUE(Simulates(form, IP_CONTROLLER_REMTA, 0));
    const eIPControllerManagerType kinds[] = {IP_CONTROLLER_REMTA, IP_CONTROLLER_REMVO, IP_CONTROLLER_REMKO,
                                              IP_CONTROLLER_GPIO_UNIT};
    for (int i = 1; i <= 100; ++i) {
        UIManager(true).SelectedSlotChanged(kinds[i % 4], UBYTE(i % 3));
        if (i % 10 == 0 || i == 100)
            ASSERT_TRUE(Simulates(form, kinds[i % 4], UBYTE(i % 3))) << i;
        else
            Settle();
    }
    ASSERT_TRUE(Simulates(form, IP_CONTROLLER_REMTA, 1));
    EXPECT_EQ(form.findChildren<cIPCtlrSimWidget*>().size(), 4);
    EXPECT_EQ(gSystemBuilder->GetLinksSetAside(), 0UL);
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0UL);

    auto* first = dynamic_cast<cIPCtlrManager*>(const_cast<cNetObject*>(RackObject("StageBox Remta Manager 01")));
    auto* second = dynamic_cast<cIPCtlrManager*>(const_cast<cNetObject*>(RackObject("StageBox Remta Manager 02")));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The selected slot's manager reaches the model: on a loaded machine its links may still be
    // on their way, and a value sent before a one-way link is made is not sent again, so the
    // manager changes its LED until the model shows one of its values.
    first->SetLEDState(0, eRGBLEDColours(7));
    int attempt = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            second->SetLEDState(0, eRGBLEDColours(++attempt % 2 == 0 ? 2 : 3));
            Settle();
            const int shown = UpperKey(form, 0, true)->GetIntegerValue();
            return shown == 2 || shown == 3;
        },
        5000))
        << UpperKey(form, 0, true)->GetIntegerValue();
}

} // namespace
