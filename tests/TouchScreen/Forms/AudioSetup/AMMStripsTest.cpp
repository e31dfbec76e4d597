#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelOverview.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr UBYTE kInput3 = 2;

} // namespace

// The window makes its font tables again when its size changes: a strip made after that must draw
// with the new table's fonts, not with those of a style kept from before (freed memory).
TEST(AMMStripStyleTest, AStripMadeAfterTheFontsWereRemadeTakesTheNewFonts)
{
    cTouchScreenFontManager::Init(1.0f);
    cFXGUIFontManager::Init(1.0f);
    const sChannelStripWidgetStyle& style = cChannelStripWidgetStyles::GetAMMChannelStripWidgetStyle();
    EXPECT_EQ(&cChannelStripWidgetStyles::GetAMMChannelStripWidgetStyle(), &style) << "one shared look";
    EXPECT_EQ(QSize(style.mMinimumWidth, style.mHeight), QSize(34, 90));
    EXPECT_EQ(style.mPanelStyle, QStringLiteral("AMM_CHANNEL_STRIP_PANEL"));
    const cAMMChannelStripWidget before(sChannelStripKey{CST_INPUT, 0}, style);
    EXPECT_EQ(before.GetStyle().mNameFontStyle.mFont, cFontManager::Instance()->mWhite8DemiBold.mFont);

    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
    cTouchScreenFontManager::Init(1.5f);
    cFXGUIFontManager::Init(1.5f);
    cAMMChannelStripWidget after(sChannelStripKey{CST_INPUT, 1},
                                 cChannelStripWidgetStyles::GetAMMChannelStripWidgetStyle());
    EXPECT_EQ(after.GetStyle().mNameFontStyle.mFont, cFontManager::Instance()->mWhite8DemiBold.mFont);
    after.resize(after.sizeHint().expandedTo(QSize(40, 90)));
    EXPECT_FALSE(after.grab().isNull());
}

// The strips and overview columns on the offline rack, linked through the touch screen's AMM
// manager, with input 3 in slot 0 of AMM 1.
class AMMStripsTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIAutoMicMixerManager>(); });
        cOfflineFormSuiteTest::SetUpTestSuite();
        cAMMImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetAMMImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }

    AMMStripsTest()
        : cOfflineFormSuiteTest(QSize(770, 502))
    {
    }

    static cUIAutoMicMixerManager* Mixers()
    {
        return qobject_cast<cUIAutoMicMixerManager*>(
            Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
    }
    static void WaitForLinks()
    {
        const auto idle = [] {
            Settle();
            cSystemBuilder* builder = gSystemBuilder.Load();
            return builder == nullptr || !builder->IsBusy();
        };
        EXPECT_TRUE(QTest::qWaitFor(idle, 2000)) << "the system builder stayed busy";
        Settle();
    }
    static void AssignInput3ToSlot0()
    {
        sChannelStripKey key;
        key.mChannelStripType = CST_INPUT;
        key.mChannelStripTypeNumber = kInput3;
        Mixers()->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 0, key);
        Mixers()->FlushChangesToNetwork();
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                Settle();
                return Mixers()->GetChannelStripKeyFromIndex(0).mChannelStripTypeNumber == kInput3 &&
                       Mixers()->GetChannelStripKeyFromIndex(0).mChannelStripType == CST_INPUT;
            },
            2000));
    }
    bool RackOn(UBYTE input) const
    {
        const std::vector<UBYTE> value =
            const_cast<AMMStripsTest*>(this)->RackParameter(cUIAutoMicMixerManager::kRackObjectName,
                                                            UWORD(0x1001 + input));
        return !value.empty() && value[0] != 0;
    }
};

// The On switch of a strip reaches the rack through the manager, the strip names its input, and
// an empty index reads "Empty" on the disabled background.
TEST_F(AMMStripsTest, TheOnSwitchReachesTheRackAndAnEmptyIndexReadsEmpty)
{
    ASSERT_NE(Mixers(), nullptr);
    AssignInput3ToSlot0();
    auto* strip = new cAMMChannelControls(0, cControlData(mRecord), mForm, mForm);
    strip->show();
    strip->SetAMMChannelIndex(0);
    WaitForLinks();
    EXPECT_EQ(strip->objectName(), QStringLiteral("AMMChannelControl0"));
    ASSERT_NE(strip->Channel(), nullptr);
    EXPECT_TRUE(strip->Description().startsWith(QStringLiteral("3: "))) << strip->Description().toStdString();
    EXPECT_LE(strip->Description().size(), 3 + 2 + 5);
    EXPECT_FALSE(strip->ActiveBackground()->isHidden());
    EXPECT_FALSE(strip->MeterBackground(0)->isHidden());
    EXPECT_TRUE(strip->MeterBackground(2)->isHidden());
    // The priority level's reset frame stands for this strip's input, in Vintra mode only.
    cCPRHighlightWidget* highlight = strip->PriorityHighlight();
    EXPECT_EQ(highlight->objectName(), QStringLiteral("CPRPriorityHighlightWidget"));
    EXPECT_EQ(highlight->Target(), AMM_PRIORITY_TARGET);
    EXPECT_TRUE(highlight->IsChannelLocked());
    EXPECT_EQ(highlight->LockedChannel().mChannelStripTypeNumber, kInput3);
    EXPECT_TRUE(highlight->isEnabled());

    const bool wasOn = strip->OnSwitch()->GetIsOn();
    Touch(strip->OnSwitch());
    WaitForLinks();
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return RackOn(kInput3) != wasOn; }, 2000))
        << "the rack's channel on did not follow the switch";
    // Off: chair and solo are disabled and the meter greyed.
    if (strip->OnSwitch()->GetIsOn())
        Touch(strip->OnSwitch());
    WaitForLinks();
    EXPECT_FALSE(strip->ChairSwitch()->isEnabled());
    EXPECT_TRUE(strip->Meter()->IsBypassed());
    EXPECT_FALSE(RackOn(kInput3));

    // The rack's own change lights the switch.
    const cNetObject* rack = RackObject(cUIAutoMicMixerManager::kRackObjectName);
    ASSERT_NE(rack, nullptr);
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(0x1001 + kInput3);
    message.SetDataBufferUBYTE(1, 0);
    SyscallSendMessage(message);
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return strip->OnSwitch()->GetIsOn(); }, 2000))
        << "the switch did not follow the rack";
    EXPECT_TRUE(strip->ChairSwitch()->isEnabled());
    Touch(strip->OnSwitch());
    WaitForLinks();

    SavePicture(strip, "AMMChannelStripVintra");
    strip->SetNOMMode(true);
    EXPECT_FALSE(strip->ChairSwitch()->isHidden());
    EXPECT_TRUE(strip->PriorityFader()->isHidden());
    EXPECT_EQ(strip->MeterHolder()->pos(), QPoint(36, 75));
    EXPECT_FALSE(highlight->isEnabled());
    SavePicture(strip, "AMMChannelStripNOM");

    strip->SetAMMChannelIndex(1);
    WaitForLinks();
    EXPECT_EQ(strip->Description(), QStringLiteral("Empty"));
    EXPECT_TRUE(strip->ActiveBackground()->isHidden());
    EXPECT_FALSE(strip->DisabledBackground()->isHidden());
}

// A strip's driver names carry the screen and the strip; one too long for a net object's name is
// refused whole rather than cut into another driver's name.
TEST_F(AMMStripsTest, DriverNamesTooLongForTheirFieldAreRefused)
{
    const std::string longest(32, 'x'); // with strip 7 and the screen: 63 characters and the terminator
    const struct
    {
        eTouchScreenType mType;
        UBYTE mStrip;
        std::string mWhat;
        std::string mExpected; // empty: refused
    } cases[] = {
        {TOUCH_SCREEN_UNIFIED, 0, "On", "Un AMMChannelControls 0 On Driver"},
        {TOUCH_SCREEN_PROCESSING, 255, "Priority", "Pr AMMChannelControls 255 Priority Driver"},
        {TOUCH_SCREEN_UNIFIED, 7, longest, "Un AMMChannelControls 7 " + longest + " Driver"},
        {TOUCH_SCREEN_UNIFIED, 7, longest + "x", ""},
        {TOUCH_SCREEN_SETTINGS, 100, longest, ""},
    };
    for (const auto& c : cases) {
        Log().Clear();
        const QByteArray name = cAMMChannelControls::DriverName(c.mType, c.mStrip, c.mWhat.c_str());
        EXPECT_EQ(name.toStdString(), c.mExpected) << int(c.mStrip) << " " << c.mWhat;
        EXPECT_EQ(Log().HasError("AMM strip " + std::to_string(c.mStrip) + " driver name too long"),
                  c.mExpected.empty())
            << int(c.mStrip) << " " << c.mWhat;
    }
}

// A column is black while its channel is off and green once on; an index without an input is
// translucent grey with its meter covered; an unchanged assignment does not relink.
TEST_F(AMMStripsTest, OverviewColumnsColourTheirChannelsState)
{
    ASSERT_NE(Mixers(), nullptr);
    AssignInput3ToSlot0();
    auto* group = new cAMMOverviewWidget(0, cControlData(mRecord), mForm);
    group->show();
    WaitForLinks();
    cAMMChannelOverview* assigned = group->Column(0);
    cAMMChannelOverview* empty = group->Column(1);
    ASSERT_NE(assigned, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(group->PressArea()->objectName(), QStringLiteral("AMMOvervewWidget0"));

    EXPECT_FALSE(empty->HasChannel());
    EXPECT_FALSE(empty->GreyCover()->isHidden());
    EXPECT_EQ(empty->OuterColour().alpha(), 150);

    auto* strip = new cAMMChannelControls(0, cControlData(mRecord), mForm, mForm);
    strip->SetAMMChannelIndex(0);
    WaitForLinks();
    if (strip->OnSwitch()->GetIsOn())
        Touch(strip->OnSwitch());
    WaitForLinks();
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return assigned->OuterColour() == QColor(0, 0, 0); }, 2000));
    Touch(strip->OnSwitch());
    WaitForLinks();
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return assigned->OuterColour() == QColor(32, 255, 32); }, 2000))
        << assigned->OuterColour().name().toStdString();
    EXPECT_FALSE(assigned->Meter()->IsBypassed());

    const int relinks = assigned->RelinkCount();
    assigned->AMMInputsChanged();
    EXPECT_EQ(assigned->RelinkCount(), relinks);
    empty->NumberOfAMMsChanged(1);
    EXPECT_EQ(empty->RelinkCount(), 1);

    QSignalSpy pressed(group, &cAMMOverviewWidget::Pressed);
    Touch(group->PressArea());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 0);
    if (strip->OnSwitch()->GetIsOn())
        Touch(strip->OnSwitch());
    WaitForLinks();
}
