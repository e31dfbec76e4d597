#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/LinxOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardObjectPath.h"
#include "TouchScreen/Forms/Setup/Audio/VelaOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <memory>

namespace {

// Card ids as the card discovery objects report them.
constexpr UBYTE kVelaID = 3;
constexpr UBYTE kWavesV3ID = 18;
constexpr UBYTE kLinxID = 27;
constexpr UBYTE kAES2In3OutID = 30;
constexpr UBYTE kDanteID = 11;

// The card manager is made in its row of the holder's start, as the program installs it.
struct sCardManagerInstalled
{
    sCardManagerInstalled()
    {
        cUIManagerHolder::SetOptionCardManagerMaker([] { return std::make_shared<cUIOptionCardManager>(); });
    }
};

// The card forms and the I/O port page in the suite's dialog, on the offline rack and surface. A
// case fits the cards it needs; the card objects of the units are stand-ins that record what the
// forms send.
class OptionCardFormsTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        static sCardManagerInstalled installed;
        cOfflineFormSuiteTest::SetUpTestSuite();
        // The surface's ports come from its discovery, read once for the suite.
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        for (int i = 0; i < 200 && discovery->GetUnitType() == UNIT_TYPE_NONE; ++i)
            Settle();
    }
    static void TearDownTestSuite()
    {
        cSurfaceDiscovery::DeleteInstance();
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetOptionCardManagerMaker(nullptr);
    }

    OptionCardFormsTest()
        : cOfflineFormSuiteTest(QSize(888, 530))
    {
    }
    ~OptionCardFormsTest() override
    {
        delete mShown;
        cMessagesPollLocker lock;
        mCardObject.reset();
    }

    static cUIOptionCardManager* Cards() { return Holder().GetUIOptionCardManager(); }
    static void FitCard(UBYTE port, UBYTE cardID)
    {
        Cards()->OptionCardIDReceived(port, cardID);
        Settle();
    }
    // A stand-in for the card object of a port, at the path the forms link to.
    cRecordingNetObject& CardObject(int port, const char* format)
    {
        const QByteArray path = OptionCardObjectPath(port, format);
        cMessagesPollLocker lock;
        mCardObject = std::make_unique<cRecordingNetObject>(path.constData(), 4);
        return *mCardObject;
    }
    static std::vector<UBYTE> LastSent(const cRecordingNetObject& object, UWORD parameter)
    {
        const std::vector<cKVNetMessage> sent = object.ReceivedWithMethod(parameter);
        return sent.empty() ? std::vector<UBYTE>() : PayloadOf(sent.back());
    }
    template <class tWidget>
    tWidget* Show(tWidget* widget)
    {
        delete mShown;
        mShown = widget;
        widget->show();
        Settle();
        QCoreApplication::processEvents();
        return widget;
    }

    // The screen with the page and each of its tabs in front, one picture each.
    static void SaveEveryTab(cOptionCardParentForm* page, const std::vector<const char*>& names)
    {
        const QList<cTab*>& tabs = page->TabGroup()->GetTabs();
        for (int index = 0; index < tabs.size() && index < int(names.size()); ++index) {
            page->TabWidget()->RequestTabChange(tabs.at(index));
            QCoreApplication::processEvents();
            SavePicture(&Dialog(), names[size_t(index)]);
        }
    }

    QWidget* mShown = nullptr;
    std::unique_ptr<cRecordingNetObject> mCardObject;
};

TEST(OptionCardPortRangeTest, GivesEachUnitTypeItsPorts)
{
    struct sCase
    {
        bool mSurface;
        int mUnitType;
        int mFirst;
        int mEnd;
    };
    const sCase cases[] = {
        {true, 9, 3, 5},   {true, 11, 3, 5}, {true, 12, 3, 4}, {true, 14, 3, 4}, {false, 1, 0, 3},
        {false, 3, 0, 3},  {false, 4, 0, 1}, {false, 6, 0, 1}, {false, 7, 0, 3}, {false, 9, 0, 0},
        {true, 3, 0, 0},   {true, 15, 0, 0}, {false, 0, 0, 0}, {false, 8, 0, 0},
    };
    for (const sCase& c : cases) {
        const cOptionCardParentForm::sPortRange range = cOptionCardParentForm::PortRange(c.mSurface, c.mUnitType);
        EXPECT_EQ(range.mFirst, c.mFirst) << c.mSurface << " type " << c.mUnitType;
        EXPECT_EQ(range.mEnd, c.mEnd) << c.mSurface << " type " << c.mUnitType;
    }
}

TEST_F(OptionCardFormsTest, PathOfAPortPastTheLastNamesNoObject)
{
    EXPECT_TRUE(OptionCardObjectPath(5, "Port B Plus AES Option Card, %02d").isEmpty());
    EXPECT_TRUE(OptionCardObjectPath(-1, "Port B Plus AES Option Card, %02d").isEmpty());
    EXPECT_TRUE(OptionCardObjectPath(0, QByteArray(130, 'x').constData()).isEmpty());
    EXPECT_TRUE(OptionCardObjectPath(3, "Port B Plus Linx Link Option Card, %02d")
                    .endsWith("Port B Plus Linx Link Option Card, 04"));
}

TEST_F(OptionCardFormsTest, AESXLRCardShowsTheInputsOfItsTypeCentred)
{
    struct sCase
    {
        eOptionCardType mType;
        std::vector<int> mShownAt;
    };
    const sCase cases[] = {
        {OPTION_CARD_AES_0_IN_5_OUT, {}},
        {OPTION_CARD_AES_1_IN_4_OUT, {317}},
        {OPTION_CARD_AES_2_IN_3_OUT, {233, 400}},
        {OPTION_CARD_AES_3_IN_2_OUT, {150, 317, 485}},
    };
    for (const sCase& c : cases) {
        cOptionCard card(c.mType, "Test AES Card", 1, false);
        cAESXLROptionCardForm form(1, &card, mForm, nullptr);
        std::vector<int> shownAt;
        for (int input = 0; input < cAESXLROptionCardForm::kInputCount; ++input) {
            cLabeledComponent* component = form.SrcBypassComponent(input);
            ASSERT_NE(component, nullptr);
            if (!component->isHidden())
                shownAt.push_back(component->x());
            EXPECT_EQ(form.SrcBypassDriver(input) != nullptr, !component->isHidden()) << c.mType << " " << input;
        }
        EXPECT_EQ(shownAt, c.mShownAt) << c.mType;
        EXPECT_EQ(form.SrcBypassHeading()->isHidden(), c.mShownAt.empty()) << c.mType;
        ASSERT_NE(form.SampleRateDriver(), nullptr);
        EXPECT_STREQ(form.SampleRateDriver()->GetObjectName(),
                     cControlData::ApplyPrefix(form.GetTouchScreenType(), "AES XLR Port 1 Sample Rate Switch").mName);
    }
}

TEST_F(OptionCardFormsTest, AESXLRCardTypeOutsideTheFamilyMakesNoDrivers)
{
    cOptionCard card(OPTION_CARD_DANTE, "Test Dante Card", 1, false);
    cAESXLROptionCardForm form(1, &card, mForm, nullptr);
    EXPECT_EQ(form.SampleRateDriver(), nullptr);
    for (int input = 0; input < cAESXLROptionCardForm::kInputCount; ++input)
        EXPECT_EQ(form.SrcBypassDriver(input), nullptr);
}

TEST_F(OptionCardFormsTest, AESXLRSampleRateAndBypassFollowTheCardBothWays)
{
    cRecordingNetObject& object = CardObject(1, "Port B Plus AES Option Card, %02d");
    cOptionCard card(OPTION_CARD_AES_2_IN_3_OUT, "Test AES Card", 1, false);
    auto* form = Show(new cAESXLROptionCardForm(1, &card, mForm, mForm));
    cListSelectionWidget* list = form->SampleRateList();

    // The card reports 44.1 kHz.
    form->SampleRateDriver()->WriteSwitch(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("44.1kHz"));

    // A rate the card does not have leaves the list alone.
    form->SampleRateDriver()->WriteSwitch(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("44.1kHz"));

    list->SetCurrentIndex(0);
    Settle();
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("96kHz"));
    EXPECT_EQ(LastSent(object, cAESXLROptionCardForm::kSampleRate).back(), 3);

    Touch(form->Ui().mSrcBypass2);
    Settle();
    const std::vector<UBYTE> bypass = LastSent(object, UWORD(cAESXLROptionCardForm::kSrcBypass1 + 1));
    ASSERT_FALSE(bypass.empty());
    EXPECT_EQ(bypass.back(), 1);

    form->SrcBypassDriver(0)->WriteSwitch(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Ui().mSrcBypass1->GetStateProperty(), 1u);
}

TEST_F(OptionCardFormsTest, VelaModeListEditsTheCardModelOfItsPortOnly)
{
    FitCard(1, kVelaID);
    FitCard(2, kVelaID);
    cVelaOptionCard* other = Cards()->GetVelaOptionCard(1);
    cVelaOptionCard* card = Cards()->GetVelaOptionCard(2);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(other, nullptr);
    const eVelaMode otherMode = other->GetMode();

    auto* form = Show(new cVelaOptionCardForm(2, mForm, mForm));
    cListSelectionWidget* list = form->Ui().mModeListSelection;
    EXPECT_EQ(list->CurrentIndex(), int(card->GetMode()));
    // The model starts at the split mode until the card reports.
    if (card->GetMode() == VELA_MODE_SPLIT_INPUTS) {
        EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"));
        EXPECT_TRUE(form->Ui().mDescriptionLabel->toPlainText().startsWith(QStringLiteral("Link 1 (inputs 1-32):\n")));
    }
    EXPECT_TRUE(form->Ui().mDescriptionLabel->isReadOnly());

    list->SetCurrentIndex(1);
    for (int pass = 0; pass < 20 && card->GetMode() != VELA_MODE_LINK_1_INPUTS; ++pass)
        Settle();
    EXPECT_EQ(card->GetMode(), VELA_MODE_LINK_1_INPUTS);
    EXPECT_EQ(other->GetMode(), otherMode);
    EXPECT_EQ(form->Ui().mDescriptionLabel->toPlainText(),
              cVelaOptionCard::GetModeInfo(VELA_MODE_LINK_1_INPUTS).mDescription);
}

TEST_F(OptionCardFormsTest, LinxSwitchSendsRedundancyAndFollowsTheCard)
{
    cRecordingNetObject& object = CardObject(3, "Port B Plus Linx Link Option Card, %02d");
    auto* form = Show(new cLinxOptionCardForm(3, mForm, mForm));
    EXPECT_STREQ(form->RedundancyDriver()->GetAudioObject()->GetName(),
                 cControlData::ApplyPrefix(form->GetTouchScreenType(),
                                           "Port B Plus Linx Link Option Card Dual Redundancy Switch, 4")
                     .mName);
    Touch(form->RedundancySwitch());
    Settle();
    const std::vector<UBYTE> sent = LastSent(object, cLinxOptionCardForm::kDualRedundancy);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), 1);

    // The card's value as its link brings it: one byte on the driver's state.
    const cNetObject& driver = *form->RedundancyDriver()->GetAudioObject();
    PostToObject(System().Rack().System(), driver, 0x1000, {0});
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->RedundancySwitch()->GetStateProperty(), 0u);
    PostToObject(System().Rack().System(), driver, 0x1000, {1});
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->RedundancySwitch()->GetStateProperty(), 1u);
}

TEST_F(OptionCardFormsTest, WavesLogoKeepsItsAspectAtTheWidgetsWidth)
{
    auto* form = Show(new cWavesOptionCardForm(mForm));
    cImageWidget* logo = form->Ui().mImageWidget;
    const QPixmap shown = logo->grab();
    EXPECT_EQ(logo->geometry(), QRect(50, 50, 267, 138));
    EXPECT_FALSE(shown.isNull());
}

TEST_F(OptionCardFormsTest, PortPageShowsEachKorvoPortWithItsCard)
{
    FitCard(0, kAES2In3OutID);
    FitCard(1, kVelaID);
    FitCard(2, kDanteID);
    auto* page = Show(new cOptionCardParentForm(false, *mForm, mForm));
    EXPECT_EQ(page->objectName(), QStringLiteral("OptionCardParentForm"));
    ASSERT_EQ(page->TabGroup()->GetTabs().size(), 3);
    const char* const names[] = {"AES XLR 2 In 3 Out", "Vela", "Dante"};
    for (int port = 0; port < 3; ++port) {
        cTab* tab = page->TabGroup()->GetTabs().at(port);
        EXPECT_EQ(tab->GetLabel(), QStringLiteral("I/O Port %1").arg(port + 1));
        auto* portForm = page->findChild<cOptionCardForm*>(QStringLiteral("OptionCard%1Form").arg(port + 1));
        ASSERT_NE(portForm, nullptr);
        EXPECT_EQ(portForm->TypeLabel()->GetText(), QLatin1String(names[port]));
    }
    auto* aes = page->findChild<cOptionCardForm*>(QStringLiteral("OptionCard1Form"));
    EXPECT_NE(qobject_cast<cAESXLROptionCardForm*>(aes->CardWidget()), nullptr);
    auto* vela = page->findChild<cOptionCardForm*>(QStringLiteral("OptionCard2Form"));
    EXPECT_NE(qobject_cast<cVelaOptionCardForm*>(vela->CardWidget()), nullptr);
    auto* dante = page->findChild<cOptionCardForm*>(QStringLiteral("OptionCard3Form"));
    EXPECT_EQ(dante->CardWidget(), nullptr);
    SaveEveryTab(page, {"IOPort1AESXLR", "IOPort2Vela", "IOPort3Dante"});
}

TEST_F(OptionCardFormsTest, SurfacePortPageShowsTheFullSizeSurfacesTwoPorts)
{
    FitCard(3, kLinxID);
    FitCard(4, kWavesV3ID);
    auto* page = Show(new cOptionCardParentForm(true, *mForm, mForm));
    ASSERT_EQ(page->TabGroup()->GetTabs().size(), 2);
    EXPECT_EQ(page->TabGroup()->GetTabs().at(0)->GetLabel(), QStringLiteral("I/O Port 4"));
    EXPECT_EQ(page->TabGroup()->GetTabs().at(1)->GetLabel(), QStringLiteral("I/O Port 5"));
    auto* waves = page->findChild<cOptionCardForm*>(QStringLiteral("OptionCard5Form"));
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->PortIndex(), 4);
    SaveEveryTab(page, {"IOPort4Linx", "IOPort5WavesV3"});
}

TEST_F(OptionCardFormsTest, PortFormOfTheSurfacesFifthPortAsksForSlotFour)
{
    FitCard(3, kLinxID);
    FitCard(4, kWavesV3ID);
    auto* linx = Show(new cOptionCardForm(3, mForm));
    EXPECT_EQ(linx->TypeLabel()->GetText(), QStringLiteral("Linx Link"));
    EXPECT_NE(qobject_cast<cLinxOptionCardForm*>(linx->CardWidget()), nullptr);
    auto* waves = Show(new cOptionCardForm(4, mForm));
    EXPECT_EQ(waves->TypeLabel()->GetText(), QStringLiteral("Waves V3"));
    EXPECT_NE(qobject_cast<cWavesOptionCardForm*>(waves->CardWidget()), nullptr);
}

TEST_F(OptionCardFormsTest, PortFormTellsAnEmptySlotFromAnUnknownOne)
{
    FitCard(2, 0);
    auto* empty = Show(new cOptionCardForm(2, mForm));
    EXPECT_EQ(empty->TypeLabel()->GetText(), QStringLiteral("No I/O Port Card Fitted"));
    EXPECT_EQ(empty->CardWidget(), nullptr);
    // No manager has reported slot 5 and none ever will.
    auto* unknown = Show(new cOptionCardForm(5, mForm));
    EXPECT_EQ(unknown->TypeLabel()->GetText(), QStringLiteral("Not Detected"));
    EXPECT_EQ(unknown->CardPanel()->layout()->count(), 0);
}

TEST_F(OptionCardFormsTest, CardModelMadeAgainUnderAShownFormLeavesNothingDangling)
{
    FitCard(1, kVelaID);
    FitCard(0, kAES2In3OutID);
    auto* page = Show(new cOptionCardParentForm(false, *mForm, mForm));
    // A new report retires the card models the forms were built on.
    FitCard(1, kVelaID);
    FitCard(0, kAES2In3OutID);
    auto* vela = qobject_cast<cVelaOptionCardForm*>(
        page->findChild<cOptionCardForm*>(QStringLiteral("OptionCard2Form"))->CardWidget());
    ASSERT_NE(vela, nullptr);
    vela->Ui().mModeListSelection->SetCurrentIndex(0);
    for (int pass = 0; pass < 20 && Cards()->GetVelaOptionCard(1)->GetMode() != VELA_MODE_REDUNDANT; ++pass)
        Settle();
    EXPECT_EQ(Cards()->GetVelaOptionCard(1)->GetMode(), VELA_MODE_REDUNDANT) << "the link finds the new model";
}

} // namespace
