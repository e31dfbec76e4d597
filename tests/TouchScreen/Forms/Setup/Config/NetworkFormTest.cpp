#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QImage>
#include <QPalette>

#include <memory>

namespace {

// A unit's settings as its discovery object would hold them, and what the form sent.
class cRecordingNetworkSettings : public cUINetworkSettingsManager
{
public:
    explicit cRecordingNetworkSettings(bool rack)
        : cUINetworkSettingsManager(nullptr, rack)
    {
    }

    bool GetDHCPEnabled() const override { return mDHCP; }
    QString GetIPAddress() const override { return mIP; }
    QString GetSubnetMask() const override { return mMask; }
    QString GetGateway() const override { return mGateway; }
    QString GetUnitName() const override { return mName; }
    void SetUnitName(const QString& name) override
    {
        mName = name;
        mNamesSent.append(name);
    }
    bool SetNetworkSettings(bool dhcp, const QString& ip, const QString& mask, const QString& gateway) override
    {
        ++mSettingsSent;
        mDHCP = dhcp;
        mIP = ip;
        mMask = mask;
        mGateway = gateway;
        return true;
    }

    bool mDHCP = false;
    QString mIP = QStringLiteral("10.0.0.5");
    QString mMask = QStringLiteral("255.255.0.0");
    QString mGateway = QStringLiteral("10.0.0.1");
    QString mName = QStringLiteral("Korvo");
    QStringList mNamesSent;
    int mSettingsSent = 0;
};

// The network form holders in the suite's dialog on the offline rack's discovery object, with
// unit settings of the test's own.
class NetworkFormTest : public cOfflineFormSuiteTest
{
protected:
    NetworkFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mCounter = std::make_unique<cNetworkConnectionCounter>(cDiscovery::Instance()->GetStageBoxDiscoveryObject(),
                                                               "Test Network Connection Counter");
    }
    ~NetworkFormTest() override
    {
        delete mHolderForm;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        QCoreApplication::processEvents();
    }

    void MakeOneUnit(bool withObjects = true)
    {
        mHolderForm = new cNetworkFormParent(withObjects ? mCounter.get() : nullptr,
                                             withObjects ? &mRack : nullptr, mForm, true, false);
        mForm->AddChildForm(mHolderForm);
        mHolderForm->show();
        mHolderForm->AboutToShowForm();
    }
    cNetworkForm* Form() const { return mHolderForm->FirstNetworkForm(); }
    void Answer(cPopupMessage* popup, bool yes)
    {
        ASSERT_NE(popup, nullptr);
        if (yes)
            popup->ReportPositiveAction();
        else
            popup->ReportNegativeAction();
    }
    // An address typed on the keypad, field by field, and applied.
    void EnterAddress(cSwitchWidget* button, const QStringList& octets)
    {
        Touch(button);
        cIPKeyboardForm* keypad = Form()->HostAddressKeyboard();
        ASSERT_TRUE(Form()->IsHostAddressKeyboardOpen());
        for (int i = 0; i < 4; ++i)
            keypad->Fields().at(i)->setText(octets.at(i));
        keypad->ReportPositiveAction();
    }
    bool Clean() const { return !Form()->ApplyButton()->isEnabled() && !Form()->CancelButton()->isEnabled(); }

    std::unique_ptr<cNetworkConnectionCounter> mCounter;
    cRecordingNetworkSettings mRack{true};
    cRecordingNetworkSettings mSurface{false};
    cNetworkFormParent* mHolderForm = nullptr;
};

TEST_F(NetworkFormTest, ShowsTheUnitsSettingsAndFollowsItsConnectionCount)
{
    MakeOneUnit();
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(mHolderForm->objectName(), "NetworkFormParent");
    EXPECT_EQ(mHolderForm->mHelpTag, "Network");
    EXPECT_EQ(Form()->objectName(), "NetworkForm");
    EXPECT_EQ(Form()->size(), QSize(790, 511));
    EXPECT_EQ(Form()->IPAddressButton()->GetLabelText(), "10.0.0.5");
    EXPECT_EQ(Form()->SubnetMaskButton()->GetLabelText(), "255.255.0.0");
    EXPECT_EQ(Form()->GatewayButton()->GetLabelText(), "10.0.0.1");
    EXPECT_EQ(Form()->UnitNameButton()->GetLabelText(), "Korvo");
    EXPECT_EQ(Form()->IPAddressButton()->geometry(), QRect(220, 190, 150, 30));
    EXPECT_TRUE(Form()->ResetButton()->isVisibleTo(Form()));
    EXPECT_TRUE(Clean());
    for (UBYTE count : {UBYTE(3), UBYTE(0)}) {
        Q_EMIT mCounter->NumberOfConnectionsChanged(count);
        EXPECT_EQ(Form()->ConnectionCountText()->GetText(), QString::number(count));
    }
    SavePicture(&Dialog(), "network-form");
}

// The form's own slots open the keypad on their address and take its answer.
TEST_F(NetworkFormTest, TheAddressSlotsOpenTheKeypadOnTheirAddress)
{
    MakeOneUnit();
    const struct
    {
        const char* mSlot;
        cSwitchWidget* mButton;
    } slots[] = {{"IPAdressPressed", Form()->IPAddressButton()},
                 {"SubnetMaskPressed", Form()->SubnetMaskButton()},
                 {"GatewayPressed", Form()->GatewayButton()}};
    for (const auto& row : slots) {
        SCOPED_TRACE(row.mSlot);
        ASSERT_TRUE(QMetaObject::invokeMethod(Form(), row.mSlot));
        ASSERT_TRUE(Form()->IsHostAddressKeyboardOpen());
        EXPECT_EQ(Form()->HostAddressKeyboard()->GetAddress().toString(), row.mButton->GetLabelText());
        Form()->HostAddressKeyboardResult(Form()->HostAddressKeyboard(), POPUP_RESULT_NEGATIVE);
        EXPECT_FALSE(Form()->IsHostAddressKeyboardOpen());
    }
    EXPECT_TRUE(Clean());
}

// DHCP on disables the addresses and dirties the form; Apply asks "Enable DHCP?" only when the
// unit has DHCP off, and "Yes" sends all four values at once and leaves the form clean.
TEST_F(NetworkFormTest, AppliedSettingsReachTheUnitAfterTheQuestion)
{
    MakeOneUnit();
    Touch(Form()->DHCPButton());
    EXPECT_FALSE(Form()->IPAddressButton()->isEnabled());
    EXPECT_FALSE(Form()->GatewayButton()->isEnabled());
    EXPECT_TRUE(Form()->ApplyButton()->isEnabled());
    Touch(Form()->ApplyButton());
    EXPECT_EQ(Form()->DisplayedPopup(), Form()->DHCPPopup());
    EXPECT_EQ(Form()->DHCPPopup()->Title(), "Enable DHCP?");
    SavePicture(&Dialog(), "network-dhcp-question");
    Answer(Form()->DHCPPopup(), false);
    EXPECT_EQ(mRack.mSettingsSent, 0);
    Touch(Form()->DHCPButton());
    EXPECT_TRUE(Clean()) << "back as the unit has it";

    EnterAddress(Form()->IPAddressButton(), {"192", "168", "", "9"});
    EXPECT_EQ(Form()->IPAddressButton()->GetLabelText(), "192.168.0.9") << "an empty octet reads 0";
    EXPECT_FALSE(Form()->IsHostAddressKeyboardOpen());
    Touch(Form()->ApplyButton());
    EXPECT_EQ(Form()->DisplayedPopup(), Form()->ApplyPopup());
    EXPECT_EQ(Form()->ApplyPopup()->Title(), "Apply Changes?");
    SavePicture(&Dialog(), "network-apply-question");
    Answer(Form()->ApplyPopup(), true);
    EXPECT_EQ(mRack.mSettingsSent, 1);
    EXPECT_EQ(mRack.mIP, "192.168.0.9");
    EXPECT_EQ(mRack.mMask, "255.255.0.0");
    EXPECT_TRUE(Clean());

    // Reset shows the unit's defaults, sends nothing and leaves the user to apply them.
    Touch(Form()->ResetButton());
    EXPECT_EQ(Form()->IPAddressButton()->GetLabelText(), "192.168.1.70");
    EXPECT_EQ(Form()->SubnetMaskButton()->GetLabelText(), "255.255.255.0");
    EXPECT_EQ(Form()->GatewayButton()->GetLabelText(), "192.168.1.254");
    EXPECT_FALSE(Form()->DHCPButton()->GetIsOn());
    EXPECT_EQ(mRack.mSettingsSent, 1);
    Touch(Form()->CancelButton());
    EXPECT_EQ(Form()->IPAddressButton()->GetLabelText(), "192.168.0.9");
    EXPECT_TRUE(Clean());
}

// Addresses no unit can take are refused before the question, and nothing is sent.
TEST_F(NetworkFormTest, UnusableAddressesAreRefusedWithAMessage)
{
    MakeOneUnit();
    struct sCase
    {
        cSwitchWidget* (cNetworkForm::*mButton)() const;
        QStringList mOctets;
    };
    const sCase cases[] = {
        {&cNetworkForm::IPAddressButton, {"0", "0", "0", "0"}},
        {&cNetworkForm::IPAddressButton, {"255", "255", "255", "255"}},
        {&cNetworkForm::SubnetMaskButton, {"255", "0", "255", "0"}},
    };
    for (const sCase& refused : cases) {
        Touch(Form()->CancelButton());
        EnterAddress((Form()->*refused.mButton)(), refused.mOctets);
        Touch(Form()->ApplyButton());
        cPopupMessage* shown = Form()->DisplayedPopup();
        ASSERT_NE(shown, nullptr) << refused.mOctets.join('.').toStdString();
        EXPECT_EQ(shown->Title(), "Invalid Network Settings");
        EXPECT_TRUE(shown->Text().contains(refused.mOctets.join('.'))) << shown->Text().toStdString();
        if (&refused == &cases[2])
            SavePicture(&Dialog(), "network-invalid-address");
        Answer(shown, true);
        EXPECT_EQ(mRack.mSettingsSent, 0);
    }
}

TEST_F(NetworkFormTest, UnitNamesAreCheckedAndSentAtOnce)
{
    struct sRule
    {
        const char* mName;
        bool mValid;
    };
    // The keyboard's character set keeps "/" and "." out; a hardware keyboard or a paste might not.
    for (const sRule& rule : {sRule{"ABCDEFGHIJKLMNOPQ", false}, sRule{"Korvo/1", false}, sRule{"Korvo.1", false},
                              sRule{"1234", false}, sRule{"", false}, sRule{"K\u00f6rvo", false},
                              sRule{"Front Of House A", true}, sRule{"FOH-2_[a]{b}=+", true}})
        EXPECT_EQ(cNetworkForm::IsValidUnitName(QString::fromUtf8(rule.mName)), rule.mValid) << rule.mName;

    MakeOneUnit();
    struct sCase
    {
        const char* mName;
        const char* mPopup;
    };
    const sCase cases[] = {
        {"ABCDEFGHIJKLMNOPQ", "InvalidUnitNamePopup"},
        {"1234", "InvalidUnitNamePopup"},
        {"", "BlankUnitNamePopup"},
        {"Front Of House A", nullptr},
    };
    Touch(Form()->UnitNameButton());
    cKeyboardForm* keyboard = Form()->UnitNameKeyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    for (const sCase& name : cases) {
        keyboard->SetMaxLength(32);
        keyboard->SetText(QString::fromLatin1(name.mName));
        Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
        cPopupMessage* shown = Form()->DisplayedPopup();
        if (name.mPopup == nullptr) {
            EXPECT_EQ(shown, nullptr) << name.mName;
            continue;
        }
        ASSERT_NE(shown, nullptr) << name.mName;
        EXPECT_EQ(shown->objectName(), name.mPopup) << name.mName;
        EXPECT_TRUE(keyboard->IsOpen()) << name.mName;
        if (QLatin1String(name.mName).isEmpty())
            SavePicture(&Dialog(), "network-blank-unit-name");
        Answer(shown, true);
    }
    EXPECT_EQ(mRack.mNamesSent, QStringList{"Front Of House A"}) << "only the good name, without Apply";
    EXPECT_EQ(Form()->UnitNameButton()->GetLabelText(), "Front Of House A");
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(mRack.mSettingsSent, 0);
}

// Offline the tab shows the notice; the unit's objects bring a fresh form, their loss the notice.
TEST_F(NetworkFormTest, TheHolderSwapsFormAndNoticeWithTheNetworkObjects)
{
    MakeOneUnit(false);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_NE(mHolderForm->UnavailableForm(), nullptr);
    EXPECT_EQ(mHolderForm->UnavailableForm()->objectName(), "cUnavailableNetworkForm");
    EXPECT_EQ(mHolderForm->UnavailableForm()->Label()->GetText(), "Network settings unavailable when offline");
    SavePicture(&Dialog(), "network-unavailable");

    mHolderForm->SetNetworkObjects(mCounter.get(), &mRack, true);
    QPointer<cNetworkForm> first = Form();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mHolderForm->UnavailableForm(), nullptr);
    Touch(first->DHCPButton());
    mHolderForm->SetNetworkObjects(mCounter.get(), &mRack, true);
    EXPECT_TRUE(first.isNull()) << "replaced, its edit lost";
    EXPECT_FALSE(Form()->DHCPButton()->GetIsOn());

    // A question open when the unit goes away goes with its form.
    Touch(Form()->DHCPButton());
    Touch(Form()->ApplyButton());
    QPointer<cPopupMessage> question = Form()->DisplayedPopup();
    ASSERT_FALSE(question.isNull());
    mHolderForm->SetNetworkObjects(nullptr, &mRack, true);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(question.isNull());
    EXPECT_NE(mHolderForm->UnavailableForm(), nullptr);

    // So do its keyboards, open on this form's layer.
    mHolderForm->SetNetworkObjects(mCounter.get(), &mRack, true);
    Touch(Form()->UnitNameButton());
    QPointer<cKeyboardForm> keyboard = Form()->UnitNameKeyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    mHolderForm->SetNetworkObjects(mCounter.get(), nullptr, true);
    EXPECT_TRUE(keyboard.isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(mHolderForm->NetworkObjectsSetCount(), 5);
}

TEST_F(NetworkFormTest, WithoutTheConfigurationPermissionAPressRaisesThePermissionPopup)
{
    MakeOneUnit();
    tUserPermissions permissions = AllPermissions();
    permissions[4] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mHolderForm->PermissionBlocker()->IsBlocking());
    const QPoint dhcp = Form()->DHCPButton()->mapTo(&Dialog(), Form()->DHCPButton()->rect().center());
    TouchDialogAt(dhcp);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form()->DHCPButton()->GetIsOn());
    EXPECT_EQ(Form()->IPAddressButton()->GetLabelText(), "10.0.0.5") << "the values still show";
}

// The unconnected screens' two forms: the surface over the rack, each with its keyboards where
// its half of the screen is, and each acting on its own popups only.
TEST_F(NetworkFormTest, TheTwoUnitHolderStacksTheSurfaceOverTheRack)
{
    mSurface.mName = QStringLiteral("Surface");
    cNetworkConnectionCounter surfaceCounter(cDiscovery::Instance()->GetStageBoxDiscoveryObject(),
                                             "Test Surface Connection Counter");
    mHolderForm = new cNetworkFormParent(&surfaceCounter, &mSurface, mCounter.get(), &mRack,
                                         QStringLiteral("Korvo Network Settings"), mForm, true, true);
    mForm->AddChildForm(mHolderForm);
    mHolderForm->show();
    mHolderForm->AboutToShowForm();
    EXPECT_TRUE(mHolderForm->IsTwoUnitForm());
    EXPECT_EQ(mHolderForm->mHelpTag, "UnconnectedNetworkKorvoSurface");
    EXPECT_EQ(mHolderForm->size(), QSize(790, 690));
    cNetworkForm* upper = mHolderForm->FirstNetworkForm();
    cNetworkForm* lower = mHolderForm->SecondNetworkForm();
    EXPECT_EQ(upper->objectName(), "NetworkForm1");
    EXPECT_EQ(lower->objectName(), "NetworkForm2");
    EXPECT_EQ(lower->geometry(), QRect(0, 365, 790, 324));
    EXPECT_EQ(mHolderForm->GetTitle(), "Korvo Network Settings");
    EXPECT_EQ(mHolderForm->TitleText()->y(), 330);
    const int middle = int(1024 * cScreenScaling::GetScalingFactor() / 2);
    EXPECT_EQ(upper->UnitNameKeyboardRect().topLeft(), QPoint(middle - 367, 65));
    EXPECT_EQ(upper->HostAddressKeyboardRect().topLeft(), QPoint(middle - 150, 108));
    EXPECT_EQ(lower->UnitNameKeyboardRect().topLeft(), QPoint(middle - 367, 430));
    EXPECT_EQ(lower->HostAddressKeyboardRect().topLeft(), QPoint(middle - 150, 473));
    // The unconnected screens lie on a dark background, which the heading's white text needs.
    mForm->setAutoFillBackground(true);
    QPalette dark = mForm->palette();
    dark.setColor(QPalette::Window, QColor(30, 36, 40));
    mForm->setPalette(dark);
    mForm->resize(mHolderForm->size());
    SavePicture(mForm, "network-two-units");
    const QImage shot = mForm->grab().toImage();
    const QRect heading = mHolderForm->TitleText()->geometry();
    bool lit = false;
    for (int x = heading.left(); x <= heading.right() && !lit; ++x)
        lit = qGray(shot.pixel(x, heading.center().y())) > 200;
    EXPECT_TRUE(lit) << "the heading's white text";

    Touch(upper->DHCPButton());
    Touch(lower->DHCPButton());
    Touch(lower->ApplyButton());
    ASSERT_EQ(lower->DisplayedPopup(), lower->DHCPPopup());
    Answer(lower->DHCPPopup(), true);
    EXPECT_EQ(mRack.mSettingsSent, 1);
    EXPECT_TRUE(mRack.mDHCP);
    EXPECT_EQ(mSurface.mSettingsSent, 0) << "the upper form's edit stays its own";
    EXPECT_TRUE(upper->ApplyButton()->isEnabled());
}

} // namespace
