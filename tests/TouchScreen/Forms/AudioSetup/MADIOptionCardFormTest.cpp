#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tBytes = std::vector<UBYTE>;

// The MADI card form of port 1 in the suite's test dialog, linked to a stand-in of the card object
// the rack publishes for the port.
class MADIOptionCardFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        const std::string name = std::string(UnitPrefixForIOPort(0)) + "MADI Set-up Option Card, 01";
        cMessagesPollLocker lock;
        sCard = std::make_unique<cRecordingNetObject>(name.c_str(), 7);
    }
    static void TearDownTestSuite()
    {
        {
            cMessagesPollLocker lock;
            sCard.reset();
        }
        cOfflineFormSuiteTest::TearDownTestSuite();
    }

    MADIOptionCardFormTest()
        : cOfflineFormSuiteTest(QSize(796, 521))
    {
        Settle();
        // On the port form's panel, as the I/O port page shows it.
        mPanel = new cStyledPanel(mForm);
        mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        mPanel->setGeometry(0, 0, 796, 521);
        mPanel->show();
        mCardForm = new cMADIOptionCardForm(0, mForm, mPanel);
        mCardForm->move(9, 25);
        mCardForm->show();
        SettleAll();
        sCard->ClearReceived();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // A change the card object reports, as the card does after a change made elsewhere.
    static void FromCard(UWORD parameter, UBYTE value)
    {
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = sCard->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUBYTE(value, 0);
        {
            cMessagesPollLocker lock;
            SyscallSendMessage(message);
        }
        SettleAll();
    }
    // What the form's objects sent the card; the test's own reports come from no object.
    static std::vector<tBytes> SentToCard(UWORD parameter)
    {
        std::vector<tBytes> sent;
        for (const cKVNetMessage& message : sCard->ReceivedWithMethod(parameter))
            if (message.mSource != INVALID_HANDLE)
                sent.push_back(PayloadOf(message));
        return sent;
    }
    UBYTE ButtonsShown() const
    {
        UBYTE shown = 0;
        for (int button = 0; button < mCardForm->RoutingButtons().size(); ++button)
            if (mCardForm->RoutingButtons()[button]->GetIsOn())
                shown = UBYTE(shown | (1u << button));
        return shown;
    }

    static inline std::unique_ptr<cRecordingNetObject> sCard;
    cStyledPanel* mPanel = nullptr;
    cMADIOptionCardForm* mCardForm = nullptr;
};

TEST_F(MADIOptionCardFormTest, RoutingButtonsSendTheRoutingByteAndFollowTheCard)
{
    FromCard(cMADIOptionCardForm::kInputRoutingParam, 0);
    ASSERT_EQ(ButtonsShown(), 0);
    sCard->ClearReceived();

    Touch(mCardForm->RoutingButtons()[0]);
    Touch(mCardForm->RoutingButtons()[7]);
    SettleAll();
    ASSERT_FALSE(SentToCard(cMADIOptionCardForm::kInputRoutingParam).empty());
    EXPECT_EQ(SentToCard(cMADIOptionCardForm::kInputRoutingParam).back(), tBytes{0x81});
    EXPECT_EQ(mCardForm->RoutingButtons()[7]->GetLabelText(), QStringLiteral("2"));

    // The card's routing lights exactly its blocks and goes nowhere.
    sCard->ClearReceived();
    FromCard(cMADIOptionCardForm::kInputRoutingParam, 0x42);
    EXPECT_EQ(ButtonsShown(), 0x42);
    EXPECT_TRUE(SentToCard(cMADIOptionCardForm::kInputRoutingParam).empty());
}

TEST_F(MADIOptionCardFormTest, RedundancyHidesTheRoutingAndTheAuxModeMapsToTheList)
{
    FromCard(cMADIOptionCardForm::kRedundancyParam, 0);
    EXPECT_TRUE(mCardForm->InputRoutingGroup()->isVisible());
    Touch(mCardForm->RedundantLinkSwitch());
    SettleAll();
    ASSERT_FALSE(SentToCard(cMADIOptionCardForm::kRedundancyParam).empty());
    EXPECT_EQ(SentToCard(cMADIOptionCardForm::kRedundancyParam).back(), tBytes{1});
    EXPECT_FALSE(mCardForm->InputRoutingGroup()->isVisible());
    FromCard(cMADIOptionCardForm::kRedundancyParam, 0);
    EXPECT_TRUE(mCardForm->InputRoutingGroup()->isVisible());

    cListSelectionWidget* list = mCardForm->AuxBNCModeList();
    ASSERT_EQ(list->Count(), 3);
    list->SetCurrentIndex(2);
    SettleAll();
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("Word Clock Out"));
    ASSERT_FALSE(SentToCard(cMADIOptionCardForm::kAuxBNCModeParam).empty());
    EXPECT_EQ(SentToCard(cMADIOptionCardForm::kAuxBNCModeParam).back(), tBytes{3});

    const struct
    {
        UBYTE mFromCard;
        const char* mShown;
    } modes[] = {{1, "Out 1 Mirror"}, {2, "In 1 Thru"}, {3, "Word Clock Out"}, {0, "In 1 Thru"}};
    for (const auto& mode : modes) {
        FromCard(cMADIOptionCardForm::kAuxBNCModeParam, mode.mFromCard);
        EXPECT_EQ(list->GetSelectedItemText(), QString::fromLatin1(mode.mShown)) << int(mode.mFromCard);
    }
}

TEST_F(MADIOptionCardFormTest, StatusPagesShowTheirOwnLinkAndTheIgnoreSwitchReachesTheCard)
{
    tBytes status(cMADIOptionCardStatusNetObject::kStatusLength, 1);
    status[1] = 64;
    status[13] = 32;
    status[5] = 0; // link 1 stream lock lost
    for (int flag = 5; flag <= 10; ++flag) {
        status[size_t(2 + flag)] = 0;
        status[size_t(14 + flag)] = 0;
    }
    const std::string statusName = std::string(UnitPrefixForIOPort(0)) + "MADI Set-up Option Card, 01";
    {
        cKVNetMessage message(UWORD(status.size()));
        message.SetDataBufferBytes(status.data(), int(status.size()), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = sCard->GetHandle();
        message.mMethod = cMADIOptionCardStatusNetObject::kCardStatusParam;
        cMessagesPollLocker lock;
        sCard->InformOtherObjects(message);
    }
    SettleAll();
    // Display order: "MADI Signal", "MADI Clock", "Stream Lock", ...
    cMADIOptionCardStatusWidget* link1 = mCardForm->StatusPage(0);
    cMADIOptionCardStatusWidget* link2 = mCardForm->StatusPage(1);
    ASSERT_NE(link1, nullptr);
    ASSERT_NE(link2, nullptr);
    EXPECT_TRUE(link1->LEDs()[0]->GetState());
    EXPECT_FALSE(link1->LEDs()[2]->GetState());
    EXPECT_TRUE(link2->LEDs()[2]->GetState());
    EXPECT_TRUE(link2->LEDs()[4]->GetState()); // symbol error
    EXPECT_FALSE(link2->LEDs()[5]->GetState());

    // Beside the LEDs they cover: centred on Symbol Error, Valid inverted and Active inverted, and
    // Ignore parity between the parity rows, 8 above the bottom of the Parity inverted LED.
    const struct
    {
        cSwitchWidget* mSwitch;
        int mY;
    } ignores[] = {{link2->IgnoreSymbolErrorSwitch(), 132},
                   {link2->IgnoreParitySwitch(), 189},
                   {link2->IgnoreValidSwitch(), 247},
                   {link2->IgnoreActiveSwitch(), 270}};
    for (const auto& ignore : ignores)
        EXPECT_EQ(ignore.mSwitch->geometry(), cQRVScreenScaling::GetScaledGeometry(QRect(233, ignore.mY, 84, 22)))
            << ignore.mSwitch->objectName().toStdString();

    const QDir folder(QStringLiteral(PICTURES_DIR));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(mPanel->grab().save(folder.filePath(QStringLiteral("MADIOptionCardForm.png"))));

    sCard->ClearReceived();
    link2->setVisible(true);
    Touch(link2->IgnoreParitySwitch());
    SettleAll();
    const std::vector<tBytes> sent = SentToCard(cMADIOptionCardStatusNetObject::kCardConfigParam);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (tBytes{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(MADIOptionCardFormTest, EachSideNamesItsOwnCardAndAPortPastTheLastLinksNothing)
{
    const struct
    {
        UBYTE mPort;
        std::string mCard;
    } ports[] = {
        {2, std::string(StageBoxUnitPrefix()) + "MADI Set-up Option Card, 03"},
        {4, std::string(SurfaceUnitPrefix()) + "MADI Set-up Option Card, 05"},
        {5, ""},
    };
    for (const auto& port : ports) {
        auto* form = new cMADIOptionCardForm(port.mPort, mForm, mPanel);
        EXPECT_EQ(form->CardObjectName().toStdString(), port.mCard) << int(port.mPort);
        delete form;
    }
    SettleAll();
}

} // namespace
