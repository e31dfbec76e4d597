#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/IPKeyboardForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
