#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/FX/FXManager.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSpecialBlock.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/ProgramImageCaches.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kGateThreshold = 0x1001;

sSoftControlBlock Block(eSoftRotaryBlockType type, eSoftRotaryBlockBehaviour behaviour,
                        sChannelStripKey channel = {})
{
    sSoftControlBlock block;
    block.BlockType = type;
    block.Behaviour = behaviour;
    block.Channel = channel;
    block.RotaryColours[0] = RGB_LED_RED;
    block.RotaryColours[1] = RGB_LED_GREEN;
    block.RotaryColours[2] = RGB_LED_BLUE;
    return block;
}

// East blocks on the offline rack and surface, in a column of the east panel's size, with the
// screen's soft rotary manager.
class EastComponentBlockTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        cProjectUIUtility::Init();
        // The coloured knobs, as the program has the holder make them.
        cRotaryImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
        sManager = new cTFTSoftRotaryManager(TOUCH_SCREEN_UNIFIED);
        Settle();
    }
    static void TearDownTestSuite()
    {
        delete sManager;
        sManager = nullptr;
        cUIManagerHolder::SetRotaryImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    EastComponentBlockTest()
        : cOfflineFormSuiteTest(QSize(112, 541))
    {
    }
    ~EastComponentBlockTest() override { SelectOnSurface(CST_INPUT, 0); }

    cEastComponentBlock* Make(const sSoftControlBlock& block, bool top = true)
    {
        auto* made = new cEastComponentBlock(0, top, block, cControlData(mRecord), mForm);
        made->setGeometry(0, top ? 1 : 271, 112, 269);
        made->show();
        Settle();
        return made;
    }
    // As the surface's select key does: the surface's channel selector follows, and the touch
    // screen is told.
    static void SelectOnSurface(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        Settle();
    }
    static UWORD RackWord(const char* object, UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    static void RackSets(const char* object, UWORD parameter, std::vector<UBYTE> bytes)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr);
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
        SyscallSendMessage(message);
        Settle();
    }
    static void Turn(cEastComponentBlock* block, UBYTE n, UWORD value)
    {
        ASSERT_NE(block->GetDriver(n), nullptr);
        block->GetDriver(n)->PostContinuousControllerValue(value);
        Settle();
    }
    static std::vector<bool> ShownRotaries(const cEastComponentBlock* block)
    {
        std::vector<bool> shown;
        for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n)
            shown.push_back(block->GetRotary(n)->isVisible());
        return shown;
    }
    // Every shown rotary group is whole: the knob at its images' size inside the block, its
    // label not elided, and the read-out's value and units inside the read-out, the read-out
    // inside the block.
    static void ExpectGroupsWhole(const cEastComponentBlock* block, QSize knob)
    {
        const QRect inside(QPoint(0, 0), block->size());
        for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n) {
            SCOPED_TRACE(int(n));
            if (!block->GetRotary(n)->isVisible())
                continue;
            EXPECT_EQ(block->GetRotary(n)->size(), knob);
            EXPECT_TRUE(inside.contains(block->GetRotary(n)->geometry()));
            const cTextDisplay* label = block->GetLabel(n);
            EXPECT_EQ(label->ShownText(), label->GetText());
            const QRect needed = QFontMetrics(label->FontStyle().mFont->mFont)
                                     .boundingRect(QRect(QPoint(0, 0), label->size()), Qt::TextWordWrap, label->GetText());
            EXPECT_LE(needed.height(), label->height()) << label->GetText().toStdString() << " on its lines";
            cValueWidget* readOut = block->GetValue(n);
            if (!readOut->isVisible())
                continue;
            EXPECT_TRUE(inside.contains(readOut->geometry())) << "the read-out inside the column";
            const QRect value = readOut->GetTextDisplay()->geometry();
            const QRect units = readOut->GetUnitsTextDisplay()->geometry();
            EXPECT_GE(value.left(), 0) << readOut->GetTextDisplay()->GetText().toStdString();
            EXPECT_LE(std::max(value.right(), units.right()), readOut->width() - 1)
                << (readOut->GetTextDisplay()->GetText() + readOut->GetUnitsTextDisplay()->GetText()).toStdString();
        }
    }
    static std::vector<eRGBLEDColours> Rings(bool top)
    {
        std::vector<eRGBLEDColours> colours;
        for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n)
            colours.push_back(sManager->GetRotaryLEDColour(top, n));
        return colours;
    }

    static inline cTFTSoftRotaryManager* sManager = nullptr;
};

TEST_F(EastComponentBlockTest, AFollowingGateThresholdMovesTheSelectedInputsGateBothWays)
{
    SelectOnSurface(CST_INPUT, 0);
    cEastComponentBlock* gate = Make(Block(SRBT_GATE_PART1, SRBB_FOLLOW_SEL));
    gate->Link();
    Settle();
    EXPECT_EQ(ShownRotaries(gate), (std::vector<bool>{false, true, true})) << "gate part 1 shows two groups";
    EXPECT_EQ(gate->GetLabel(1)->GetText(), QStringLiteral("Thres"));
    EXPECT_EQ(gate->GetLabel(2)->GetText(), QStringLiteral("Depth"));
    EXPECT_EQ(gate->GetTitleText()->GetText(), QStringLiteral("Gate"));
    EXPECT_EQ(Rings(true), (std::vector<eRGBLEDColours>{RGB_LED_OFF, RGB_LED_GREEN, RGB_LED_BLUE}));

    const char* input1 = "Gate, Input Channel 01 - Intermediate";
    Turn(gate, 1, GainToUWORD(-20 * 256));
    EXPECT_EQ(RackWord(input1, kGateThreshold), GainToUWORD(-20 * 256)) << "the rotary reaches the rack";
    RackSets(input1, kGateThreshold, {UBYTE(GainToUWORD(-30 * 256) >> 8), UBYTE(GainToUWORD(-30 * 256))});
    EXPECT_EQ(gate->GetDriver(1)->GetValueInterpreter()->GetCurrentValue(), GainToUWORD(-30 * 256))
        << "a rack change shows on the read-out";

    SelectOnSurface(CST_INPUT, 1);
    Turn(gate, 1, GainToUWORD(-10 * 256));
    EXPECT_EQ(RackWord("Gate, Input Channel 02 - Intermediate", kGateThreshold), GainToUWORD(-10 * 256))
        << "the block follows the selection";
    EXPECT_EQ(RackWord(input1, kGateThreshold), GainToUWORD(-30 * 256));

    gate->Unlink();
    Settle();
    EXPECT_EQ(Rings(true), (std::vector<eRGBLEDColours>(3, RGB_LED_OFF))) << "unlinking turns the rings off";
}

TEST_F(EastComponentBlockTest, UnlinkingARowTurnsItsInAndPeakLEDsOff)
{
    SelectOnSurface(CST_INPUT, 0);
    cRecordingNetObject in("East Test In LED", 1);
    cRecordingNetObject peak("East Test Peak LED", 1);
    CreateAssignmentsUtility(sManager->GetName(), cTFTSoftRotaryManager::kLowerInLED, in.GetName(), 0x1000, false, 0, 0);
    CreateAssignmentsUtility(sManager->GetName(), cTFTSoftRotaryManager::kLowerPeakLED, peak.GetName(), 0x1000, false,
                             0, 0);
    Settle();
    cEastComponentBlock* block = Make(Block(SRBT_COMP_PART1, SRBB_FOLLOW_SEL), false);
    block->Link();
    Settle();
    ASSERT_TRUE(block->IsInSwitchLinked());
    ASSERT_TRUE(block->IsPeakLinked());
    in.ClearReceived();
    peak.ClearReceived();
    ASSERT_TRUE(block->GetTitleText()->isVisible());

    block->Unlink();
    Settle();
    // The block leaves the screen as it was: its page, going, takes it away.
    EXPECT_TRUE(block->GetTitleText()->isVisible());
    ASSERT_FALSE(in.ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(in.ReceivedWithMethod(0x1000).back().GetDataBufferUBYTE(0), 0);
    ASSERT_FALSE(peak.ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(peak.ReceivedWithMethod(0x1000).back().GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(Rings(false), (std::vector<eRGBLEDColours>(3, RGB_LED_OFF)));
}

TEST(EastRightHandMeterPointTest, EachStereoTypeNamesItsRightLeg)
{
    const struct
    {
        sMeterPoint mLeft;
        sMeterPoint mRight;
    } cases[] = {
        {{1, 4}, {1, 5}},   {{16, 0}, {16, 1}}, {{19, 2}, {20, 2}}, {{24, 1}, {25, 1}}, {{26, 0}, {27, 0}},
        {{28, 3}, {27, 3}}, {{33, 5}, {34, 5}}, {{44, 1}, {45, 1}}, {{64, 2}, {64, 3}}, {{6, 0}, {0, 0}},
        {{20, 2}, {0, 0}},
    };
    for (const auto& c : cases) {
        const sMeterPoint right = c.mLeft.GetRHSMeterPoint();
        EXPECT_EQ(right, c.mRight) << c.mLeft.mMeterType << "/" << int(c.mLeft.mTypeNumber);
    }
}

TEST_F(EastComponentBlockTest, ATapOnAFollowingGateBlockOpensTheGateTabAndALockedOneDoesNot)
{
    SelectOnSurface(CST_INPUT, 0);
    cEastComponentBlock* following = Make(Block(SRBT_GATE_PART1, SRBB_FOLLOW_SEL));
    cEastComponentBlock* locked = Make(Block(SRBT_GATE_PART1, SRBB_CHANNEL_LOCKED, {CST_INPUT, 3}), false);
    mDialog.mProcessingRequests.clear();
    QTest::mouseClick(following, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mouseClick(locked, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_EQ(mDialog.mProcessingRequests, QList<int>{PROCESSING_STATE_GATE});

    // A swipe pages instead.
    int right = 0;
    QObject::connect(following, &cEastComponentBlock::PageRight, [&right] { ++right; });
    QTest::mousePress(following, Qt::LeftButton, Qt::NoModifier, QPoint(80, 20));
    // A drag carries its button, which QTest's moves do not.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(following, &move);
    QTest::mouseRelease(following, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(right, 1);
    EXPECT_EQ(mDialog.mProcessingRequests.size(), 1);
}

TEST_F(EastComponentBlockTest, ALockedGateBlockDrivesItsRowForAUserWithTheRight)
{
    cEastComponentBlock* gate = Make(Block(SRBT_GATE_PART1, SRBB_CHANNEL_LOCKED, {CST_INPUT, 4}), false);
    gate->Link();
    Settle();
    EXPECT_TRUE(gate->HavePermission()) << "the locked input is the block's channel";
    EXPECT_EQ(Rings(false), (std::vector<eRGBLEDColours>{RGB_LED_OFF, RGB_LED_GREEN, RGB_LED_BLUE}));
    Turn(gate, 2, GainToUWORD(20 * 256));
    EXPECT_EQ(RackWord("Gate, Input Channel 05 - Intermediate", 0x1004), GainToUWORD(20 * 256));
    gate->Unlink();
    Settle();
}

TEST_F(EastComponentBlockTest, ALockedCompressorOnAnFXSendLinksNothing)
{
    const int errors = Log().CountErrors("cant be linked");
    cEastComponentBlock* block = Make(Block(SRBT_COMP_PART1, SRBB_CHANNEL_LOCKED, {CST_MONO_FX_SEND, 0}));
    block->Link();
    Settle();
    for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n)
        EXPECT_FALSE(block->IsControlLinked(n)) << int(n);
    EXPECT_FALSE(block->IsInSwitchLinked());
    EXPECT_FALSE(block->IsPeakLinked());
    EXPECT_GT(Log().CountErrors("cant be linked"), errors);
    EXPECT_EQ(ShownRotaries(block), (std::vector<bool>(3, false)));
    EXPECT_EQ(Rings(true), (std::vector<eRGBLEDColours>(3, RGB_LED_OFF)));
}

TEST_F(EastComponentBlockTest, TheCompressorModelPicksTheRotariesAndTheirReadOuts)
{
    // The program's pictures, for the models' logos.
    struct sImageCaches
    {
        sImageCaches() { InstallProgramImageCaches(); }
        ~sImageCaches() { RemoveProgramImageCaches(); }
    } caches;
    const char* compressor = "Compressor, Input Channel 01 - Intermediate";
    cEastComponentBlock* block = Make(Block(SRBT_COMP_PART1, SRBB_CHANNEL_LOCKED, {CST_INPUT, 0}));
    block->ForceControls(true);
    RackSets(compressor, 0x1008, {6});
    ASSERT_EQ(block->GetCompType(), 6);
    EXPECT_EQ(block->GetLabel(1)->GetText(), QStringLiteral("Input"));
    EXPECT_EQ(block->GetLabel(2)->GetText(), QStringLiteral("Output"));
    EXPECT_FALSE(block->GetValue(1)->isVisible());
    EXPECT_FALSE(block->GetValue(2)->isVisible());
    const cEastSpecialBlock* special = block->GetSpecialBlock();
    EXPECT_FALSE(special->GetSideChainMeter()->isVisible());
    EXPECT_FALSE(special->GetCompGraph()->isVisible());
    EXPECT_TRUE(special->GetLogoImage()->isVisible()) << "the limiter shows its logo";
    // The block's meters are the tiny ones, gain reduction in its own colours.
    for (const cMeterWidget* meter : {special->GetSideChainMeter(), special->GetLeftOutputMeter(), special->GetRightOutputMeter()})
        EXPECT_EQ(meter->GetStyle(), METER_STYLE_TINY);
    EXPECT_EQ(special->GetGainReductionMeter()->GetStyle(), METER_STYLE_TINY_GR);
    std::unique_ptr<cEastComponentBlock> second(Make(Block(SRBT_COMP_PART2, SRBB_CHANNEL_LOCKED, {CST_INPUT, 0}), false));
    second->ForceControls(true);
    Settle();
    EXPECT_FALSE(second->GetSpecialBlock()->GetSideChainPanel()->isVisible()) << "the limiter has no side chain";
    EXPECT_EQ(ShownRotaries(second.get()), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(second->GetLabel(1)->GetText(), QStringLiteral("Attack"));

    RackSets(compressor, 0x1008, {0});
    ASSERT_EQ(block->GetCompType(), 0);
    // The new rotaries come once the builder is done with the second block's links.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return block->GetLabel(0)->GetText() == QLatin1String("Ratio");
        },
        3000));
    EXPECT_EQ(block->GetLabel(1)->GetText(), QStringLiteral("Thres"));
    EXPECT_EQ(block->GetLabel(2)->GetText(), QStringLiteral("Gain"));
    EXPECT_EQ(ShownRotaries(block), (std::vector<bool>(3, true)));
    EXPECT_TRUE(block->GetValue(1)->isVisible());
    EXPECT_EQ(block->GetRotary(1)->pos(), QPoint(77, 180)) << "the compressor layout";
    EXPECT_TRUE(special->GetCompGraph()->isVisible());
    EXPECT_TRUE(special->GetLogoImage()->isVisible()) << "a model with a curve shows its logo too";
    SavePicture(mHolder, "east-blocks-compressor-logo");
    // The logo lies over the curve and leaves it to be seen: most of the graph looks the same
    // with the logo as without.
    cImageWidget* logo = special->GetLogoImage();
    const QRect area(logo->mapTo(mHolder, QPoint(0, 0)), logo->size());
    const QImage withLogo = mHolder->grab(area).toImage();
    logo->hide();
    const QImage withoutLogo = mHolder->grab(area).toImage();
    logo->show();
    ASSERT_EQ(withLogo.size(), withoutLogo.size());
    int same = 0;
    for (int y = 0; y < withLogo.height(); ++y)
        for (int x = 0; x < withLogo.width(); ++x)
            same += withLogo.pixel(x, y) == withoutLogo.pixel(x, y);
    EXPECT_GT(same, withLogo.width() * withLogo.height() * 3 / 4) << "the curve shows through the logo";
}

// A new compressor model's drivers are made once the system builder is done with the links the
// old ones queued; the GUI thread is not held meanwhile.
TEST_F(EastComponentBlockTest, ANewCompressorModelRebuildsItsRotariesOnceTheBuilderIsDone)
{
    const char* compressor = "Compressor, Input Channel 01 - Intermediate";
    cEastComponentBlock* block = Make(Block(SRBT_COMP_PART1, SRBB_CHANNEL_LOCKED, {CST_INPUT, 0}));
    block->ForceControls(true);
    RackSets(compressor, 0x1008, {0});
    ASSERT_EQ(block->GetLabel(1)->GetText(), QStringLiteral("Thres"));
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    ASSERT_FALSE(builder->IsBusy());

    builder->EnterBusy();
    RackSets(compressor, 0x1008, {6});
    QTest::qWait(20);
    EXPECT_EQ(block->GetCompType(), 6);
    EXPECT_EQ(block->GetLabel(1)->GetText(), QStringLiteral("Thres")) << "the old rotaries while the builder works";
    builder->ExitBusy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return block->GetLabel(1)->GetText() == QLatin1String("Input"); }, 2000));
    EXPECT_EQ(block->GetLabel(2)->GetText(), QStringLiteral("Output"));
    RackSets(compressor, 0x1008, {0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return block->GetLabel(1)->GetText() == QLatin1String("Thres"); }, 2000));
    delete block;
}

TEST_F(EastComponentBlockTest, TitlesFollowTheBlockType)
{
    const struct
    {
        eSoftRotaryBlockType mType;
        UBYTE mUnit;
        const char* mTitle;
    } cases[] = {
        {SRBT_GATE_PART1, 0, "Gate"}, {SRBT_GATE_PART2, 0, ""},      {SRBT_COMP_PART1, 0, "Comp"},
        {SRBT_FX_PART1, 15, "FX: 16"}, {SRBT_SEND_LEVELS, 0, "Send"}, {SRBT_NONE, 0, ""},
    };
    for (const auto& c : cases) {
        sSoftControlBlock block = Block(c.mType, SRBB_CHANNEL_LOCKED, {CST_INPUT, 0});
        block.FXUnit = c.mUnit;
        std::unique_ptr<cEastComponentBlock> made(Make(block));
        EXPECT_EQ(made->GetTitle(), QString::fromLatin1(c.mTitle)) << int(c.mType);
    }
}

// The names are the project's white 12-point texts on their own boxes; the block paints nothing.
TEST_F(EastComponentBlockTest, TheBlockTextsTakeTheProjectsStyles)
{
    std::unique_ptr<cEastComponentBlock> made(Make(Block(SRBT_FX_PART1, SRBB_CHANNEL_LOCKED, {CST_INPUT, 0})));
    const sFontStyle& expected = cProjectFontManager::Instance()->Style(21);
    for (const char* name : {"ChannelNameText", "ChannelTypeText", "FXName"}) {
        auto* text = made->findChild<cTextDisplay*>(QLatin1String(name));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_TRUE(text->FontStyle() == expected) << name;
    }
    EXPECT_TRUE(made->styleSheet().isEmpty());
    EXPECT_FALSE(made->testAttribute(Qt::WA_StyledBackground));

    // The side-chain panel's label and source take the project's side-chain styles.
    std::unique_ptr<cEastComponentBlock> gate(Make(Block(SRBT_GATE_PART2, SRBB_CHANNEL_LOCKED, {CST_INPUT, 0})));
    const struct
    {
        const char* mName;
        int mStyle;
    } sideChain[] = {{"SideChainSourceLabel", 18}, {"SideChainSourceText", 37}};
    for (const auto& c : sideChain) {
        auto* text = gate->findChild<cTextDisplay*>(QLatin1String(c.mName));
        ASSERT_NE(text, nullptr) << c.mName;
        EXPECT_TRUE(text->FontStyle() == cProjectFontManager::Instance()->Style(c.mStyle)) << c.mName;
    }
}

TEST_F(EastComponentBlockTest, AnFXBlockOnAnEmptyUnitKeepsItsTitleAndNameAndOffersNoRotary)
{
    sSoftControlBlock fx = Block(SRBT_FX_PART1, SRBB_CHANNEL_LOCKED);
    fx.FXUnit = 0;
    cEastComponentBlock* block = Make(fx);
    block->Link();
    Settle();
    EXPECT_TRUE(block->GetTitleText()->isVisible());
    EXPECT_TRUE(block->GetFXNameText()->isVisible());
    EXPECT_FALSE(block->GetChannelNameText()->isVisible());
    EXPECT_FALSE(block->GetChannelTypeText()->isVisible());
    int linked = 0;
    for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n) {
        EXPECT_EQ(block->IsControlLinked(n), block->GetDriver(n) != nullptr) << int(n);
        EXPECT_EQ(block->GetLabel(n)->GetText().isEmpty(), block->GetDriver(n) == nullptr) << int(n);
        linked += block->IsControlLinked(n) ? 1 : 0;
    }
    EXPECT_EQ(linked, 0) << "an empty unit has no parameter to turn";
    EXPECT_EQ(block->GetFXNameText()->GetText(), QStringLiteral("Empty Rack"));
}

TEST_F(EastComponentBlockTest, AFollowingSendBlockLinksTheSelectedInputsSendAndRelinks)
{
    SelectOnSurface(CST_INPUT, 0);
    sSoftControlBlock sends = Block(SRBT_SEND_LEVELS, SRBB_FOLLOW_SEL);
    sends.SendChannels[0] = {CST_MONO_AUX, 0};
    cEastComponentBlock* block = Make(sends);
    block->Link();
    Settle();
    ASSERT_TRUE(block->IsSendLinkMade(0));
    EXPECT_EQ(block->GetLabel(0)->GetText().isEmpty(), false);
    const QByteArray object = block->GetSendLinkObject(0).toLatin1();
    const UWORD parameter = block->GetSendLinkParam(0);
    Turn(block, 0, 0x7000);
    EXPECT_EQ(RackWord(object.constData(), parameter), 0x7000) << "input 1's send to aux 1 on the rack";

    SelectOnSurface(CST_INPUT, 1);
    ASSERT_TRUE(block->IsSendLinkMade(0));
    EXPECT_NE(block->GetSendLinkParam(0), parameter) << "input 2's send";
    Turn(block, 0, 0x6000);
    EXPECT_EQ(RackWord(object.constData(), parameter), 0x7000) << "the old link is gone";
    EXPECT_EQ(RackWord(block->GetSendLinkObject(0).toLatin1().constData(), block->GetSendLinkParam(0)), 0x6000);
}

TEST_F(EastComponentBlockTest, APictureOfTwoSendLevelBlocks)
{
    SelectOnSurface(CST_INPUT, 0);
    sSoftControlBlock mono = Block(SRBT_SEND_LEVELS, SRBB_FOLLOW_SEL);
    sSoftControlBlock more = mono;
    for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n) {
        mono.SendChannels[n] = {CST_MONO_AUX, n};
        more.SendChannels[n] = {CST_MONO_AUX, UBYTE(n + 3)};
    }
    cEastComponentBlock* top = Make(mono);
    cEastComponentBlock* bottom = Make(more, false);
    top->Link();
    bottom->Link();
    Settle();
    EXPECT_EQ(ShownRotaries(top), (std::vector<bool>(3, true)));
    EXPECT_EQ(ShownRotaries(bottom), (std::vector<bool>(3, true)));
    EXPECT_EQ(top->GetLabel2(0)->GetText(), Channel(CST_MONO_AUX, 0)->GetName());
    Turn(top, 0, 0x7000);
    Turn(top, 1, 0x5800);
    Turn(bottom, 0, 0x8A00);
    EXPECT_EQ(top->GetValue(0)->GetTextDisplay()->GetText(), QStringLiteral("-16.0"));
    for (const cEastComponentBlock* block : {top, bottom})
        ExpectGroupsWhole(block, QSize(41, 41));
    SavePicture(mHolder, "east-blocks-send-levels");
}

TEST_F(EastComponentBlockTest, APictureOfAGateAndACompressorBlock)
{
    SelectOnSurface(CST_INPUT, 0);
    cEastComponentBlock* gate = Make(Block(SRBT_GATE_PART1, SRBB_FOLLOW_SEL));
    cEastComponentBlock* compressor = Make(Block(SRBT_COMP_PART1, SRBB_FOLLOW_SEL), false);
    gate->Link();
    compressor->Link();
    Settle();
    EXPECT_TRUE(gate->GetSpecialBlock()->isVisible());
    EXPECT_EQ(gate->GetChannelNameText()->GetText(), Channel(CST_INPUT, 0)->GetName());
    Turn(gate, 1, 0x6200);
    Turn(compressor, 1, 0x5200);
    EXPECT_EQ(gate->GetValue(1)->GetTextDisplay()->GetText(), QStringLiteral("-30.0"));
    ExpectGroupsWhole(gate, QSize(24, 24));
    ExpectGroupsWhole(compressor, QSize(24, 24));
    SavePicture(mHolder, "east-blocks-gate-and-compressor");
}

// The hall recalled on the rack's first FX manager, every value at its lowest: the blocks show
// the unit's parameters and values, and a value set on the rack shows on its read-out.
TEST_F(EastComponentBlockTest, APictureOfTwoFXBlocksOfAHall)
{
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(0);
    ASSERT_NE(unit, nullptr);
    const auto load = [](eIFXDSPProgType program) {
        std::vector<UBYTE> record(cFXManagerNetObject::kStatusRecordLength, 0);
        record[0] = 2;
        record[1] = UBYTE(UWORD(program) >> 8);
        record[2] = UBYTE(UWORD(program) & 0xFF);
        const char* name = cFXProgramDefine::GetProgramName(program);
        std::copy(name, name + std::min<size_t>(std::strlen(name), 16), record.begin() + 3);
        RackSets("FX Manager 01", M_ALL_SET_CURRENT_STORE, record);
    };
    sSoftControlBlock first = Block(SRBT_FX_PART1, SRBB_CHANNEL_LOCKED);
    sSoftControlBlock second = first;
    second.BlockType = SRBT_FX_PART2;
    cEastComponentBlock* top = Make(first);
    cEastComponentBlock* bottom = Make(second, false);
    top->Link();
    bottom->Link();
    load(IFX_PROG_HALL);
    // The first block's new links keep the system builder busy a moment: the second block makes
    // its drivers once it is done, in a later turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return !top->GetLabel(0)->GetText().isEmpty() && !bottom->GetLabel(0)->GetText().isEmpty();
        },
        3000));
    ASSERT_EQ(unit->GetIFXDSPProgType(), IFX_PROG_HALL);
    // Each block makes its new drivers once the old ones' links are through.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return !top->GetLabel(0)->GetText().isEmpty() && !bottom->GetLabel(0)->GetText().isEmpty();
        },
        2000))
        << "the hall's parameters on the knobs";
    for (const cEastComponentBlock* block : {top, bottom}) {
        for (UBYTE n = 0; n < cEastComponentBlock::kRotaries; ++n) {
            const QString shown = block->GetValue(n)->GetTextDisplay()->GetText();
            EXPECT_FALSE(shown.contains(QLatin1String("-2048"))) << n << ": " << shown.toStdString();
        }
        ExpectGroupsWhole(block, QSize(41, 41));
    }
    SavePicture(mHolder, "east-blocks-fx");
    load(IFX_PROG_EMPTY_RACK);
    Settle();
}

} // namespace
