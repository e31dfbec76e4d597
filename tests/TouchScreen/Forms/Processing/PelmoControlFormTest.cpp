#include "TouchScreen/Forms/PelmoControlForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QDir>
#include <QFontMetrics>
#include <QPointer>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Tessa editors on a form of the test's own, over the offline rack's units, with the Tessa
// pictures the window would have.
class PelmoControlFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cDynamicsImages::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        cFXGUIFontManager::Init(1.0f);
        Holder().RecreateImageCaches();
    }

    ~PelmoControlFormTest() override
    {
        delete mEditor;
        Settle();
    }

    cDynamicsUnitClient* Unit(UBYTE index) { return Holder().GetDynamicsRack()->GetDynamicsUnitClient(index); }

    cPelmoControlForm* Make(UBYTE unit, bool stereo = false)
    {
        mEditor = new cPelmoControlForm("Insert A", mForm, Unit(unit), stereo);
        mEditor->move(0, 0);
        mForm->AddChildForm(mEditor);
        mEditor->show();
        mEditor->AboutToShowForm();
        Settle();
        return mEditor;
    }

    UWORD Value(UBYTE point) const
    {
        return mEditor->GetPointDriver(point)->GetValueInterpreter()->GetCurrentValue();
    }
    // A value as the screen's user would set it: through the control's driver, then delivered.
    void Post(UBYTE point, UWORD value)
    {
        mEditor->GetPointDriver(point)->PostContinuousControllerValue(value);
        SettleFully();
    }
    static UWORD RackWord(const char* object, UWORD method)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, method);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : 0xFFFF;
    }
    // A change that goes round the rack and back takes several deliveries.
    static void SettleFully()
    {
        for (int i = 0; i < 4; ++i)
            Settle();
    }
    void SavePicture(const char* name)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        mEditor->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)));
    }
    cDynamicsDynEQBand* DynEQBand(int band) const
    {
        return mEditor->GetDynEQGraph()->GetBand(ePelmoDynEQBandSubType(band));
    }

    QPointer<cPelmoControlForm> mEditor;
};

TEST_F(PelmoControlFormTest, BuildsTheFrameAndSwitchesModes)
{
    Make(0);
    EXPECT_EQ(mEditor->objectName(), QStringLiteral("PelmoControlForm: Insert A: Unit: 1"));
    EXPECT_EQ(mEditor->size(), QSize(790, 560));
    EXPECT_EQ(mEditor->GetTitleLabel()->GetText(), QStringLiteral("Tessa: 1"));
    EXPECT_EQ(mEditor->GetGraphMode(), 0);
    EXPECT_EQ(mEditor->mHelpSubTag, QStringLiteral("Tessa-OverviewMode"));
    EXPECT_EQ(mEditor->GetSideChainSwitch()->objectName(), QStringLiteral("SideChainSwitch"));
    EXPECT_EQ(mEditor->GetUnassignSwitch()->objectName(), QStringLiteral("UnassignSwitch"));
    SavePicture("PelmoControlFormOverview");

    Touch(mEditor->GetMBCGraphMouseRedirection());
    EXPECT_EQ(mEditor->GetGraphMode(), 1) << "a press on the overview's multiband graph";
    EXPECT_TRUE(mEditor->GetMultiBCompGraph()->isVisible());
    EXPECT_FALSE(mEditor->GetDynEQGraph()->isVisible());
    EXPECT_EQ(mEditor->GetMultiBCompGraph()->geometry(), QRect(116, 10, 665, 320));
    EXPECT_EQ(mEditor->GetSideChainSwitch()->pos(), QPoint(13, 97));
    SavePicture("PelmoControlFormMultiBand");

    const int helpHiddenBefore = Dialog().HideHelpCount();
    Touch(mEditor->GetModeSwitch(2));
    EXPECT_EQ(mEditor->GetGraphMode(), 2);
    EXPECT_GT(Dialog().HideHelpCount(), helpHiddenBefore) << "the last mode's help goes";
    EXPECT_TRUE(mEditor->GetDynEQGraph()->isVisible());
    EXPECT_FALSE(mEditor->GetMultiBCompGraph()->isVisible());
    EXPECT_EQ(mEditor->mHelpSubTag, QStringLiteral("Tessa-DynEQMode"));
    SavePicture("PelmoControlFormDynEQ");

    Touch(mEditor->GetModeSwitch(0));
    EXPECT_EQ(mEditor->GetGraphMode(), 0);
    EXPECT_EQ(mEditor->GetSideChainSwitch()->pos(), QPoint(13, 227));

    mEditor->LayoutGraphsByMode(3);
    EXPECT_TRUE(Log().HasError("Unhandled GraphMode: 3"));
}

// Unit index 4 in stereo shows the pair and meters the odd unit on the right; the right
// drivers are made once; an odd unit stays mono.
TEST_F(PelmoControlFormTest, ShowsStereoPairsOnEvenUnitsOnly)
{
    Make(4, true);
    EXPECT_EQ(mEditor->GetTitleLabel()->GetText(), QStringLiteral("Tessa: 5/6"));
    cMeterWidgetDriverWrapper* rightIn = mEditor->GetRightInMeterDriver();
    ASSERT_NE(rightIn, nullptr);
    EXPECT_EQ(rightIn->GetObjectName(), QStringLiteral("Insert A: Unit: 5 Right In Meter"));
    ASSERT_NE(mEditor->GetRightOutMeterDriver(), nullptr);
    ASSERT_NE(mEditor->GetLeftInMeterDriver(), nullptr);
    EXPECT_EQ(mEditor->GetLeftInMeterDriver()->GetObjectName(), QStringLiteral("Insert A: Unit: 5 Left In Meter"));
    ASSERT_NE(mEditor->GetLeftOutMeterDriver(), nullptr);
    mEditor->SetDynamicsUnitStereo(false);
    EXPECT_EQ(mEditor->GetTitleLabel()->GetText(), QStringLiteral("Tessa: 5"));
    mEditor->SetDynamicsUnitStereo(true);
    EXPECT_EQ(mEditor->GetRightInMeterDriver(), rightIn) << "made once";
    SavePicture("PelmoControlFormStereo");
    delete mEditor;

    Make(5, true);
    EXPECT_FALSE(mEditor->IsUnitStereo());
    EXPECT_EQ(mEditor->GetTitleLabel()->GetText(), QStringLiteral("Tessa: 6"));
    EXPECT_EQ(mEditor->GetRightInMeterDriver(), nullptr);
    delete mEditor;

    // The longest title keeps to its one line of the side panel.
    Make(62, true);
    const cTextDisplay* title = mEditor->GetTitleLabel();
    ASSERT_EQ(title->GetText(), QStringLiteral("Tessa: 63/64"));
    EXPECT_LE(QFontMetrics(title->FontStyle().mFont->mFont).horizontalAdvance(title->GetText()), title->width());
}

// A three-band unit lays bands 1, 2 and 4 out across the page and hides band 3.
TEST_F(PelmoControlFormTest, LaysOutThreeOrFourBands)
{
    Make(1);
    Touch(mEditor->GetModeSwitch(1));
    Unit(1)->UpdateDynamicsType(DYNAMICS_TYPE_MBC_3_BAND);
    Settle();
    EXPECT_EQ(mEditor->GetMBCBandPanel(0)->x(), 165);
    EXPECT_EQ(mEditor->GetMBCBandPanel(1)->x(), 368);
    EXPECT_EQ(mEditor->GetMBCBandPanel(3)->x(), 571);
    EXPECT_FALSE(mEditor->GetMBCBandPanel(2)->isVisible());
    EXPECT_EQ(mEditor->GetMBCBandInSwitch(1)->y(), 56);
    EXPECT_TRUE(mEditor->GetMultiBCompGraph()->IsThreeBand());
    SavePicture("PelmoControlFormThreeBands");
    Unit(1)->UpdateDynamicsType(DYNAMICS_TYPE_MBC_4_BAND);
    Settle();
    EXPECT_EQ(mEditor->GetMBCBandPanel(2)->x(), 452);
    EXPECT_TRUE(mEditor->GetMBCBandPanel(2)->isVisible());
}

// The band switches send all 16 flags and the unchanged key; without a usable key the eight
// self/external switches show self keyed, disabled, under their press areas.
TEST_F(PelmoControlFormTest, SendsTheSideChainBandsAndGuardsAMissingKey)
{
    Make(2);
    Touch(mEditor->GetModeSwitch(2));
    for (int band = 0; band < 4; ++band) {
        EXPECT_FALSE(mEditor->GetSideChainSwitch(false, band)->isEnabled()) << "no key source";
        EXPECT_TRUE(mEditor->GetSideChainPressArea(true, band)->isVisible());
    }
    cDynamicsUnitClient* unit = Unit(2);
    const sChannelStripKey none = unit->GetSideChainSource();
    std::vector<UBYTE> before = RackParameter("Dynamics Unit 03", 0x1002);
    ASSERT_EQ(before.size(), 18u);
    Touch(mEditor->GetSideChainWideSwitch(true, 1));
    SettleFully();
    std::vector<UBYTE> expected = before;
    expected[13] = before[13] != 0 ? 0 : 1;
    EXPECT_EQ(RackParameter("Dynamics Unit 03", 0x1002), expected) << "dynamic EQ band 2 wide flipped, the rest kept";
    EXPECT_EQ(unit->GetSideChainSetting(13), expected[13] != 0);
    EXPECT_EQ(unit->GetSideChainSource(), none);
    Touch(mEditor->GetSideChainWideSwitch(true, 1));
    SettleFully();
    EXPECT_EQ(RackParameter("Dynamics Unit 03", 0x1002), before);
}

// "No" only closes the question; "Yes" unassigns the unit; hiding the form closes it.
TEST_F(PelmoControlFormTest, AsksBeforeUnassigning)
{
    Make(6);
    cPopupMessage* question = mEditor->GetUnassignPopup();
    EXPECT_EQ(question->Title(), QStringLiteral("Unassign?"));
    EXPECT_EQ(question->Text(), QStringLiteral("Unassign inserted Tessa.\nAll settings will be reset.\n\nContinue?"));
    mEditor->UnassignPressed();
    EXPECT_TRUE(question->IsDisplaying());
    question->ReportNegativeAction();
    Settle();
    EXPECT_FALSE(question->IsDisplaying());

    mEditor->UnassignPressed();
    mEditor->GetSideChainSelectPopup()->Display();
    mEditor->AboutToHideForm();
    EXPECT_FALSE(question->IsDisplaying());
    EXPECT_FALSE(mEditor->GetSideChainSelectPopup()->IsDisplaying());

    // Unit 7 in input 8's insert A (mono), then "Yes".
    cAudioSendReceivePointManager& points = *Holder().GetAudioSendReceivePointManager();
    points.PerformTasks({points.CreateTaskSetTargetToHaveSource(DYNAMICS_UNIT_INPUT_TARGET, 6, SOURCE_INSERT_A_SEND, 7),
                         points.CreateTaskSetTargetToHaveSource(INSERT_A_RETURN_TARGET, 7, SOURCE_DYNAMICS_UNIT, 6)});
    Settle();
    ASSERT_EQ(Unit(6)->GetAudioSourceForFirstAudioReceivePoint().mSourceType, SOURCE_INSERT_A_SEND);
    mEditor->UnassignPressed();
    question->ReportPositiveAction();
    Settle();
    EXPECT_FALSE(question->IsDisplaying());
    EXPECT_EQ(Unit(6)->GetAudioSourceForFirstAudioReceivePoint().mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(Unit(6)->GetAudioTargetForAudioSendPoint().mTargetType, INVALID_TARGET);
}

// Every point of the unit has its driver, named after the point, whichever member holds it.
TEST_F(PelmoControlFormTest, FindsEveryPointsDriverByItsName)
{
    Make(0);
    for (int point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point) {
        const cUserControlDriverWrapper* driver = mEditor->GetPointDriver(UBYTE(point));
        ASSERT_NE(driver, nullptr) << point;
        ASSERT_NE(driver->GetAudioObject(), nullptr) << point;
        EXPECT_EQ(QByteArray(driver->GetAudioObject()->GetName()),
                  "Insert A: Unit: 1 Dyn ParamControl " + QByteArray::number(point + 1));
    }
    EXPECT_EQ(mEditor->GetPointDriver(NUMBER_OF_PELMO_PARAM_POINTS), nullptr);
}

// A control reaches the rack unit, and a rack change reaches the graph and the read-out.
TEST_F(PelmoControlFormTest, BindsControlsToTheRackUnitBothWays)
{
    Make(0);
    const UWORD threshold = Value(PP_MBC_THRESHOLD_1) == 32800 ? 32832 : 32800;
    Post(PP_MBC_THRESHOLD_1, threshold);
    EXPECT_EQ(RackWord("Dynamics Unit 01", 0x1007), threshold);

    // Set on the rack unit, as another surface would: the graph's band 1 follows.
    const cNetObject* unit = RackObject("Dynamics Unit 01");
    ASSERT_NE(unit, nullptr);
    cKVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = unit->GetHandle();
    message.mSource = 0xFFF0;
    message.mMethod = 0x1029;
    message.SetDataBufferUWORD(40000, 0);
    SyscallSendMessage(message);
    SettleFully();
    EXPECT_EQ(RackWord("Dynamics Unit 01", 0x1029), 40000);
    EXPECT_EQ(Value(PP_DYNEQ_FREQUENCY_1), 40000);
    EXPECT_EQ(DynEQBand(0)->mFreq, 40000);
}

// A touch on a band's control selects the band and, in a linked or relative group, hands the
// group control that kind; an attack touched in a relative group ends the group.
TEST_F(PelmoControlFormTest, ATouchedBandControlTakesItsBandAndKind)
{
    Make(0);
    Touch(mEditor->GetModeSwitch(1));
    mEditor->MultiBCompLinkPressed();
    ASSERT_EQ(mEditor->GetMultiBCompControlMode(), cPelmoControlForm::MBCCM_LINKED);
    auto* ratio = dynamic_cast<QWidget*>(mEditor->GetPointControl(UBYTE(PP_MBC_RATIO_1 + 2)));
    ASSERT_NE(ratio, nullptr);
    Touch(ratio);
    Settle();
    EXPECT_EQ(mEditor->GetMultiBCompSelectedBand(), 2);
    EXPECT_EQ(mEditor->GetMultiBCompActiveControl(), cPelmoControlForm::MBCAC_RATIO);

    // Peak ballistics, which have an attack to touch; the unit's own are put back.
    const UWORD ballistics = Value(PP_MBC_DETECTOR_TYPE);
    Post(PP_MBC_DETECTOR_TYPE, 32768);
    mEditor->MultiBCompRelativePressed();
    ASSERT_EQ(mEditor->GetMultiBCompControlMode(), cPelmoControlForm::MBCCM_RELATIVE);
    auto* attack = dynamic_cast<QWidget*>(mEditor->GetPointControl(UBYTE(PP_MBC_ATTACK_1 + 1)));
    ASSERT_TRUE(attack->isEnabled());
    Touch(attack);
    Settle();
    EXPECT_EQ(mEditor->GetMultiBCompControlMode(), cPelmoControlForm::MBCCM_NORMAL);
    EXPECT_EQ(mEditor->GetMultiBCompActiveControl(), cPelmoControlForm::MBCAC_NONE);
    Post(PP_MBC_DETECTOR_TYPE, ballistics);
}

TEST_F(PelmoControlFormTest, LinksAndMovesTheMultibandGainsTogether)
{
    Make(0);
    cUserControlDriverWrapper* link = mEditor->GetLinkTFTDriver();
    mEditor->MultiBCompLinkPressed();
    ASSERT_EQ(mEditor->GetMultiBCompControlMode(), cPelmoControlForm::MBCCM_LINKED);
    Post(PP_MBC_GAIN_1, 32800);
    mEditor->SetMultiBCompActiveControl(cPelmoControlForm::MBCAC_GAIN, 0);
    Settle();
    EXPECT_EQ(mEditor->GetMultiBCompActiveControl(), cPelmoControlForm::MBCAC_GAIN);
    const UWORD other = Value(PP_MBC_GAIN_1 + 1);
    link->PostContinuousControllerValue(32800);
    SettleFully();
    EXPECT_EQ(Value(PP_MBC_GAIN_1 + 1), other) << "the handed-over value changes nothing";
    // The control was given the gain's range: a turn past the top stops at the maximum.
    link->PostContinuousControllerValue(32948);
    SettleFully();
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(Value(UBYTE(PP_MBC_GAIN_1 + band)), 32948) << "band " << band;
    link->PostContinuousControllerValue(32800);
    SettleFully();
    EXPECT_EQ(Value(PP_MBC_GAIN_1 + 3), 32800) << "from then on a return to it applies too";
    // A drag point of no band hands the linked control nothing.
    mEditor->MultiBandCompGainDragpointActive(ePelmoMBCBandSubType(4));
    SettleFully();
    EXPECT_TRUE(Log().HasError("Unhandled Band Index: 4"));
    EXPECT_EQ(link->GetValueInterpreter()->GetCurrentValue(), 32800);

    mEditor->MultiBCompRelativePressed();
    ASSERT_EQ(mEditor->GetMultiBCompControlMode(), cPelmoControlForm::MBCCM_RELATIVE);
    const UWORD start[4] = {32720, 32800, 32900, 32940};
    for (int band = 0; band < 4; ++band)
        Post(UBYTE(PP_MBC_GAIN_1 + band), start[band]);
    mEditor->SetMultiBComp4ToRelativeValue(mEditor->GetPointDriver(PP_MBC_GAIN_1),
                                           mEditor->GetPointDriver(PP_MBC_GAIN_1 + 1),
                                           mEditor->GetPointDriver(PP_MBC_GAIN_1 + 2),
                                           mEditor->GetPointDriver(PP_MBC_GAIN_1 + 3), -30, 32708, 32948);
    SettleFully();
    const UWORD moved[4] = {32708, 32788, 32888, 32928};
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(Value(UBYTE(PP_MBC_GAIN_1 + band)), moved[band]) << "band " << band;
    mEditor->SetMultiBComp4ToRelativeValue(mEditor->GetPointDriver(PP_MBC_GAIN_1),
                                           mEditor->GetPointDriver(PP_MBC_GAIN_1 + 1),
                                           mEditor->GetPointDriver(PP_MBC_GAIN_1 + 2),
                                           mEditor->GetPointDriver(PP_MBC_GAIN_1 + 3), -5, 32708, 32948);
    SettleFully();
    EXPECT_EQ(Value(PP_MBC_GAIN_1), 32708) << "a band at the limit blocks the move";
    EXPECT_EQ(Value(PP_MBC_GAIN_1 + 3), 32928);

    mEditor->SetMultiBCompControlMode(cPelmoControlForm::MBCCM_NORMAL);
    EXPECT_EQ(mEditor->GetLinkSwitch()->mCurrentState.load(), 0);
    EXPECT_EQ(mEditor->GetRelSwitch()->mCurrentState.load(), 0);
}

// Auto Punch has no attack or release: their eight widgets are disabled until Peak, their
// values still written.
TEST_F(PelmoControlFormTest, AutomaticBallisticsDisableAttackAndRelease)
{
    Make(0);
    auto* attack = dynamic_cast<cValueWidgetBase*>(mEditor->GetPointControl(PP_MBC_ATTACK_1));
    ASSERT_NE(attack, nullptr);
    mEditor->GetMBCTypeControl()->SetState(0);
    mEditor->MultiBCompTypeStateChanged();
    ASSERT_TRUE(attack->isEnabled());
    const QColor enabledInk = *attack->GetTextDisplay()->FontStyle().mColour;
    mEditor->GetMBCTypeControl()->SetState(2);
    mEditor->MultiBCompTypeStateChanged();
    for (int band = 0; band < 4; ++band) {
        for (UBYTE point : {UBYTE(PP_MBC_ATTACK_1 + band), UBYTE(PP_MBC_RELEASE_1 + band)}) {
            auto* widget = dynamic_cast<cValueWidgetBase*>(mEditor->GetPointControl(point));
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(widget->isEnabled()) << int(point);
            EXPECT_FALSE(widget->GetTextDisplay()->GetText().isEmpty()) << int(point);
        }
    }
    mEditor->GetMBCTypeControl()->SetState(0);
    mEditor->MultiBCompTypeStateChanged();
    EXPECT_TRUE(attack->isEnabled());
    EXPECT_EQ(*attack->GetTextDisplay()->FontStyle().mColour, enabledInk);
}

// Every read-out stays inside its box at both ends of its range, as the rack sends the values.
TEST_F(PelmoControlFormTest, WritesEveryValueInsideItsBox)
{
    Make(0);
    for (UBYTE point : {UBYTE(PP_TRIM), UBYTE(PP_MBC_THRESHOLD_1), UBYTE(PP_MBC_GAIN_1), UBYTE(PP_MBC_RATIO_1),
                        UBYTE(PP_MBC_ATTACK_1), UBYTE(PP_MBC_RELEASE_1), UBYTE(PP_DYNEQ_WIDTH_1),
                        UBYTE(PP_DYNEQ_WIDTH_1 + 1), UBYTE(PP_DYNEQ_THRESHOLD_1)}) {
        auto* box = dynamic_cast<cValueWidgetBase*>(mEditor->GetPointControl(point));
        ASSERT_NE(box, nullptr) << int(point);
        const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
        for (UWORD end : {type.mMin, type.mMax}) {
            Post(point, end);
            const QRect text = box->GetTextDisplay()->geometry().united(box->GetUnitsTextDisplay()->geometry());
            EXPECT_FALSE(box->GetText().trimmed().isEmpty()) << int(point);
            EXPECT_TRUE(box->rect().contains(text))
                << "point " << int(point) << " at " << end << ": \"" << box->GetText().toStdString() << "\" takes "
                << text.left() << " to " << text.right() << " of " << box->width() << " pixels";
        }
    }
}

// What the dynamic EQ graph is told of widths, cut/boosts and thresholds.
TEST_F(PelmoControlFormTest, HandsTheDynamicEQGraphItsBandShapes)
{
    Make(0);
    struct sWidth
    {
        UWORD mValue;
        int mBand;
        cDynamicsDynEQBand::ePelmoDynEQBandType mShape;
        int mQ;
    };
    const sWidth widths[] = {
        {32768, 0, cDynamicsDynEQBand::PDEQBT_LOW_SHELF, 148},  {32768, 3, cDynamicsDynEQBand::PDEQBT_HIGH_SHELF, 148},
        {32768, 1, cDynamicsDynEQBand::PDEQBT_BELL, 148},       {32768, 2, cDynamicsDynEQBand::PDEQBT_BELL, 148},
        {32784, 0, cDynamicsDynEQBand::PDEQBT_BELL, 161},       {33280, 3, cDynamicsDynEQBand::PDEQBT_BELL, 3077},
    };
    for (const sWidth& w : widths) {
        Post(UBYTE(PP_DYNEQ_WIDTH_1 + w.mBand), w.mValue);
        EXPECT_EQ(DynEQBand(w.mBand)->mEQType, w.mShape) << w.mValue << " band " << w.mBand;
        EXPECT_EQ(DynEQBand(w.mBand)->mQ, w.mQ) << w.mValue << " band " << w.mBand;
    }
    struct sCutBoost
    {
        UWORD mValue;
        double mSlope;
    };
    for (const sCutBoost& c : {sCutBoost{54, 0.0}, sCutBoost{0, -0.96}, sCutBoost{108, 0.96}}) {
        Post(PP_DYNEQ_RATIO_1 + 1, c.mValue);
        EXPECT_NEAR(DynEQBand(1)->mRatioG, c.mSlope, 1e-9) << c.mValue;
    }
    EXPECT_DOUBLE_EQ(mEditor->DynEQGetRatioForCutBoost(-1), mEditor->DynEQGetRatioForCutBoost(0));
    EXPECT_DOUBLE_EQ(mEditor->DynEQGetRatioForCutBoost(120), 0.96);
    struct sThreshold
    {
        UWORD mValue;
        int mMeterLevel;
        double mDBFS;
    };
    for (const sThreshold& t : {sThreshold{32256, -4096 - 4608, -34.0}, sThreshold{32784, 128 - 4608, -17.5},
                                sThreshold{32783, -4608, -18.0}}) {
        Post(PP_DYNEQ_THRESHOLD_1 + 2, t.mValue);
        EXPECT_DOUBLE_EQ(DynEQBand(2)->mThreshdBFS, t.mDBFS) << t.mValue;
        EXPECT_EQ(mEditor->GetDynEQThresholdMeter(2)->GetThresholdLevelProperty(), t.mMeterLevel) << t.mValue;
    }
    mEditor->DynEQFrequencyDragged(ePelmoDynEQBandSubType(4), 30000);
    EXPECT_TRUE(Log().HasError("Unhandled Band Index: 4"));

    // Each band's work is a slot of its own, band 1 to 4, on both pages.
    for (const char* slot : {"DynEQ4Band3ThresholdChanged()", "DynEQ4Band4WidthChanged()", "BlockDynEQ4Band1()",
                             "MultiBCompBand4RatioChanged()", "MultiBCompBand3FrequencyChanged()",
                             "MultiBCompBlockBand2()", "MultiBCompHMBandSelected()", "MultiBCompBand1ReleasePressed()"})
        EXPECT_GE(mEditor->metaObject()->indexOfSlot(slot), 0) << slot;
    mEditor->GetDynEQThresholdMeter(2)->SetThreshold(4608);
    ASSERT_EQ(mEditor->GetDynEQThresholdMeter(2)->GetThresholdLevelProperty(), 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(mEditor, "DynEQ4Band3ThresholdChanged"));
    EXPECT_EQ(mEditor->GetDynEQThresholdMeter(2)->GetThresholdLevelProperty(), -4608) << "the band's threshold again";
}

// The graphs show what the screen control drives; in gain drag mode a band's frequency drag
// point hands the screen control the band's cut/boost.
TEST_F(PelmoControlFormTest, HighlightsWhatTheScreenControlDrives)
{
    Make(0);
    EXPECT_EQ(mEditor->GetLinkSwitch()->mCurrentState.load(), 0) << "Link off after initialisation";
    EXPECT_EQ(mEditor->GetRelSwitch()->mCurrentState.load(), 0);
    EXPECT_EQ(mEditor->GetMultiBCompControlMode(), cPelmoControlForm::MBCCM_NORMAL);
    Touch(mEditor->GetModeSwitch(2));
    mEditor->ShowTFTConnectedGraphVisuals(mEditor->GetPointControl(PP_DYNEQ_FREQUENCY_1 + 1));
    EXPECT_EQ(mEditor->GetTFTGraphMode(), 10);
    EXPECT_EQ(mEditor->GetDynEQGraph()->GetTFTBand(), DynEQBand(1));
    Touch(mEditor->GetModeSwitch(1));
    mEditor->ShowTFTConnectedGraphVisuals(mEditor->GetPointControl(PP_MBC_FREQ_2));
    EXPECT_EQ(mEditor->GetTFTGraphMode(), 7);
    EXPECT_TRUE(mEditor->GetMultiBCompGraph()->GetCrossOverWidget()->IsFreqTFTActive(DMBCFP_MIDDLE));
    mEditor->TFTConnectionRemoved();
    EXPECT_EQ(mEditor->GetTFTGraphMode(), 0);
    EXPECT_FALSE(mEditor->GetMultiBCompGraph()->GetCrossOverWidget()->IsFreqTFTActive(DMBCFP_MIDDLE));
    EXPECT_EQ(mEditor->GetHoverTextMode(), 1) << "gain drags at first";

    mEditor->SetDynamicsLibraryPanelMustHide();
    mEditor->UnassignPressed();
    mEditor->SetDynamicsLibraryPanelMustHide();
    EXPECT_TRUE(mEditor->GetUnassignPopup()->IsDisplaying()) << "the second call acts no more";
    mEditor->SetDynamicsLibraryPanelCanShow();
    mEditor->SetDynamicsLibraryPanelMustHide();
    EXPECT_FALSE(mEditor->GetUnassignPopup()->IsDisplaying());
}

// The screen's rotary, bound to one control at a time.
class cTestRotaryManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Pelmo Test Rotary"; }
};

// On a screen with a rotary: a band's frequency drag point hands the rotary the band's cut/boost
// while the graph drags gain, the graph highlights that band, and the drag-mode button moves the
// rotary to the band's frequency.
TEST_F(PelmoControlFormTest, HandsTheScreenRotaryToTheDraggedBand)
{
    auto* rotary = new cTestRotaryManager;
    cControlData screen(new cControlData::cControlDataInternal(
        rotary, QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
        nullptr));
    {
        cFormBase host(screen, mForm);
        host.resize(790, 598);
        host.show();
        host.AboutToShowForm();
        cPelmoControlForm editor("Rotary Insert", &host, Unit(12), false);
        host.AddChildForm(&editor);
        editor.show();
        editor.AboutToShowForm();
        Settle();
        Touch(editor.GetModeSwitch(2));
        ASSERT_EQ(editor.GetHoverTextMode(), 1);
        editor.DynEQFrequencyDragpointActive(PDEQBST_BAND_2);
        Settle();
        EXPECT_EQ(rotary->ConnectedWidget(), editor.GetPointControl(PP_DYNEQ_RATIO_1 + 1)) << "cut/boost, not frequency";
        EXPECT_EQ(editor.GetTFTGraphMode(), 10);
        EXPECT_EQ(editor.GetDynEQGraph()->GetTFTBand(), editor.GetDynEQGraph()->GetBand(PDEQBST_BAND_2));
        editor.DynEQDragModePressed();
        Settle();
        EXPECT_EQ(editor.GetHoverTextMode(), 0);
        EXPECT_EQ(rotary->ConnectedWidget(), editor.GetPointControl(PP_DYNEQ_FREQUENCY_1 + 1));
        editor.AboutToHideForm();
        EXPECT_EQ(rotary->ConnectedWidget(), nullptr) << "hiding releases the rotary";
        host.RemoveChildForm(&editor);
    }
    Settle();
    screen.DestroyControlData();
}

// Before any band was taken, the drag-mode button hands the rotary to band 1.
TEST_F(PelmoControlFormTest, DragModeBeforeAnyBandWasTakenHandsTheRotaryToBandOne)
{
    auto* rotary = new cTestRotaryManager;
    cControlData screen(new cControlData::cControlDataInternal(
        rotary, QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
        nullptr));
    {
        cFormBase host(screen, mForm);
        host.resize(790, 598);
        host.show();
        host.AboutToShowForm();
        cPelmoControlForm editor("Rotary Insert", &host, Unit(12), false);
        host.AddChildForm(&editor);
        editor.show();
        editor.AboutToShowForm();
        Settle();
        Touch(editor.GetModeSwitch(2));
        Settle();
        ASSERT_FALSE(editor.GetTFTGraphMode() >= 9 && editor.GetTFTGraphMode() <= 12) << "no band taken";
        editor.DynEQDragModePressed();
        Settle();
        EXPECT_EQ(editor.GetHoverTextMode(), 0);
        EXPECT_EQ(rotary->ConnectedWidget(), editor.GetPointControl(PP_DYNEQ_FREQUENCY_1));
        editor.AboutToHideForm();
        host.RemoveChildForm(&editor);
    }
    Settle();
    screen.DestroyControlData();
}

// On a screen with a rotary, a new linked group waits for the system builder to unmake the old
// link before the link control takes the rotary again, on the event loop, not the GUI thread.
TEST_F(PelmoControlFormTest, ANewLinkedGroupWaitsForTheSystemBuilderOnTheEventLoop)
{
    auto* rotary = new cTestRotaryManager;
    cControlData screen(new cControlData::cControlDataInternal(
        rotary, QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
        nullptr));
    {
        cFormBase host(screen, mForm);
        host.resize(790, 598);
        host.show();
        host.AboutToShowForm();
        cPelmoControlForm editor("Rotary Insert", &host, Unit(14), false);
        host.AddChildForm(&editor);
        editor.show();
        editor.AboutToShowForm();
        Settle();
        editor.MultiBCompLinkPressed();
        cSystemBuilder* builder = gSystemBuilder.Load();
        ASSERT_NE(builder, nullptr);
        // With no old link to unmake, the link control takes the rotary at once, busy or not.
        builder->EnterBusy();
        editor.SetMultiBCompActiveControl(cPelmoControlForm::MBCAC_THRESHOLD, 2);
        builder->ExitBusy();
        SettleFully();
        ASSERT_EQ(rotary->ConnectedWidget(), editor.GetLinkTFTControl());
        EXPECT_FALSE(Log().HasError("System builder still busy")) << "nothing was waited for";

        builder->EnterBusy();
        editor.SetMultiBCompActiveControl(cPelmoControlForm::MBCAC_GAIN, 0);
        EXPECT_EQ(editor.GetMultiBCompActiveControl(), cPelmoControlForm::MBCAC_GAIN) << "returned at once";
        EXPECT_EQ(rotary->ConnectedWidget(), nullptr) << "the old link goes first";
        builder->ExitBusy();
        // The editor's retry timer runs on the event loop.
        QElapsedTimer clock;
        clock.start();
        while (rotary->ConnectedWidget() != editor.GetLinkTFTControl() && clock.elapsed() < 3000) {
            SettleFully();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        EXPECT_EQ(rotary->ConnectedWidget(), editor.GetLinkTFTControl());
        editor.AboutToHideForm();
        host.RemoveChildForm(&editor);
    }
    Settle();
    screen.DestroyControlData();
}

// An editor deleted while the rack's meters keep coming and its popups are open leaves nothing
// behind: its meter objects go under the messages-poll lock.
TEST_F(PelmoControlFormTest, GoesCleanlyWhileMetersArrive)
{
    for (int round = 0; round < 2; ++round) {
        Make(UBYTE(8 + 2 * round), true);
        for (UBYTE mode : {1, 2, 0})
            mEditor->LayoutGraphsByMode(mode);
        Unit(UBYTE(8 + 2 * round))->UpdateDynamicsType(DYNAMICS_TYPE_MBC_3_BAND);
        mEditor->SetDynamicsUnitStereo(false);
        mEditor->SetDynamicsUnitStereo(true);
        mEditor->UnassignPressed();
        mEditor->GetSideChainSelectPopup()->Display();
        const cNetObject* repeater = RackObject("Metering Repeater");
        for (int i = 0; i < 8; ++i) {
            cKVNetMessage message(2);
            message.mConnectionId = 0;
            message.mDestination = repeater != nullptr ? repeater->GetHandle() : 0;
            message.mSource = 0xFFF0;
            message.mMethod = cMeteringUtility::GetParamPoint(59, UBYTE(8 + 2 * round));
            message.SetDataBufferSWORD(SWORD(-1000 * i), 0);
            SyscallSendMessage(message);
        }
        delete mEditor;
        Settle();
        Unit(UBYTE(8 + 2 * round))->UpdateDynamicsType(DYNAMICS_TYPE_MBC_4_BAND);
    }
    EXPECT_TRUE(mEditor.isNull());
}

} // namespace
