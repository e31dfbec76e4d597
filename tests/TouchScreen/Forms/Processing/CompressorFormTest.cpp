#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorModelPanels.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Processing/DynamicsTabTest.h"

#include <QSet>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kCompThreshold = 0x1050;
constexpr UWORD kCompRatio = 0x1052;
constexpr UWORD kCompType = 0x1056;
constexpr UWORD kCompParallel = 0x106A;
constexpr const char* kRackCompressor = "Compressor, Input Channel 01";
// The rack compressor's threshold.
constexpr UWORD kRackCompThreshold = PARAMETER_BASE + 0;

// The Comp tab on input 1. Every case puts back the rack's model, threshold, ratio and parallel
// path.
class CompressorFormTest : public cDynamicsTabTest
{
protected:
    void SetUp() override
    {
        SelectChannel(CST_INPUT, 0);
        mSaved = {SelectorByte(kCompType), SelectorWord(kCompThreshold), Selector(kCompRatio), SelectorByte(kCompParallel)};
        mComp = Make<cCompressorForm>();
    }
    ~CompressorFormTest() override
    {
        RackSetsByte(kCompType, UBYTE(mSaved.mType));
        RackSets(kCompThreshold, mSaved.mThreshold);
        RackSetsBytes(kCompRatio, mSaved.mRatio);
        RackSetsByte(kCompParallel, UBYTE(mSaved.mParallel));
        delete mComp;
    }
    // A model as a live unit may send it, out of range or not, straight to the watcher.
    void WatcherHears(UBYTE type)
    {
        PostToObject(System().Rack().System(), *mComp->GetTypeWatcher(), PARAMETER_BASE, {type});
        SettleAll();
    }
    QWidget* Named(const char* name) const { return mComp->findChild<QWidget*>(QString::fromLatin1(name)); }
    bool Shown(const char* name) const
    {
        QWidget* widget = Named(name);
        return widget != nullptr && widget->isVisibleTo(mComp);
    }

    struct sSaved
    {
        int mType;
        UWORD mThreshold;
        std::vector<UBYTE> mRatio;
        int mParallel;
    } mSaved;
    cCompressorForm* mComp = nullptr;
};

TEST_F(CompressorFormTest, TheClassicFieldsReachTheSelectorTheRackAndTheGraph)
{
    EXPECT_EQ(mComp->objectName(), QStringLiteral("CompressorForm"));
    const cBindingTable* table = mComp->GetBindings();
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;

    auto* threshold = mComp->GetThresholdField()->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(threshold, nullptr);
    const std::vector<UBYTE> before = RackParameter(kRackCompressor, kRackCompThreshold);
    const UWORD value = 0x8000 - 20 * 256;
    threshold->PostContinuousControllerValue(value);
    SettleAll();
    EXPECT_EQ(SelectorWord(kCompThreshold), value);
    EXPECT_NE(RackParameter(kRackCompressor, kRackCompThreshold), before) << "the rack's compressor of input 1";
    // Past -46 dB the field stops at its end.
    threshold->PostContinuousControllerValue(0x1000);
    SettleAll();
    EXPECT_EQ(SelectorWord(kCompThreshold), 0x5200);

    // A ratio set on the rack shows in the field and on the curve.
    auto* ratio = mComp->GetRatioField()->findChild<cUserControlDataRepresenter*>();
    ASSERT_NE(ratio, nullptr);
    RackSets(kCompRatio, 30);
    EXPECT_EQ(mComp->GetGraph()->Ratio(), 30);
    const QString at30 = ratio->GetText();
    RackSets(kCompRatio, 12);
    EXPECT_EQ(mComp->GetGraph()->Ratio(), 12);
    EXPECT_FALSE(ratio->GetText().isEmpty());
    EXPECT_NE(ratio->GetText(), at30);

    // The model follows the selector.
    RackSetsByte(kCompType, 3);
    EXPECT_EQ(mComp->GetTypeWatcher()->compressorType(), 3);
    EXPECT_EQ(mComp->GetCurrentType(), 3);

    // Meters on the metering repeater: gain reduction, and both legs of the output.
    EXPECT_EQ(mComp->GetGainReductionDriver()->GetLinkedParameter(), 0x1CC9);
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsLeftLinked());
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsRightLinked());
}

TEST_F(CompressorFormTest, TheCurvesPointsAndTheirFieldsTakeTheRotaryForEachOther)
{
    using G = cCompressorGraphWidget;
    const struct
    {
        G::eCompDragPoint mPoint;
        cValueWidget* mField;
    } cases[] = {
        {G::DRAG_POINT_THRESHOLD, mComp->GetThresholdField()},
        {G::DRAG_POINT_RATIO, mComp->GetRatioField()},
        {G::DRAG_POINT_DEPTH, mComp->GetField(G::DRAG_POINT_DEPTH)},
        {G::DRAG_POINT_MAKE_UP_GAIN, mComp->GetField(G::DRAG_POINT_MAKE_UP_GAIN)},
    };
    cExternalControllerManagerBase* rotary = Rotary();
    QSet<cValueWidget*> fields;
    for (const auto& c : cases) {
        ASSERT_NE(c.mField, nullptr) << "point " << c.mPoint;
        fields.insert(c.mField);
        mComp->GraphDragPointSelected(c.mPoint);
        EXPECT_EQ(rotary->ConnectedWidget(), c.mField) << "point " << c.mPoint;
        EXPECT_EQ(mComp->GetGraph()->CurrentDragPoint(), c.mPoint) << "its field on the rotary selects it back";
    }
    EXPECT_EQ(fields.size(), 4) << "a field of its own for each point";

    // A point without a field takes nothing, and a field losing the rotary selects nothing.
    mComp->GraphDragPointSelected(G::DRAG_POINT_THRESHOLD_AND_DEPTH);
    EXPECT_EQ(rotary->ConnectedWidget(), cases[3].mField);
    Q_EMIT mComp->GetThresholdField()->ConnectionChanged(false);
    EXPECT_EQ(mComp->GetGraph()->CurrentDragPoint(), G::DRAG_POINT_MAKE_UP_GAIN);

    // The same both ways for the side-chain graph's two bands and their frequency fields.
    QSignalSpy bands(mComp, &cCompressorForm::RequestSideChainGraphBandSelection);
    mComp->SideChainGraphBandSelected(1);
    EXPECT_EQ(rotary->ConnectedWidget(), mComp->GetLPFField());
    ASSERT_EQ(bands.count(), 1);
    EXPECT_EQ(bands.at(0).at(0).toInt(), 1);
}

TEST_F(CompressorFormTest, EachModelShowsItsPanelsAndTheSideChainFilterAsItShould)
{
    const struct
    {
        int mFrom;
        int mTo;
        bool mSCF;
        bool mSideChainShown;
        bool mSCFPanelShown;
        const char* mWhy;
    } cases[] = {
        {6, 0, false, true, false, "back from the Brisk Limiter, whatever SCF says"},
        {0, 3, false, false, true, "Ferrin with SCF off"},
        {0, 3, true, true, true, "Ferrin with SCF on"},
        {0, 4, false, false, true, "FerrinVU with SCF off"},
        {0, 6, true, false, false, "the Brisk Limiter never"},
        {3, 2, false, true, false, "Glint always"},
        {0, 7, true, true, false, "Vigrom always"},
        {0, 8, true, true, false, "Evenor always"},
        {6, 1, true, true, false, "manual RMS always"},
    };
    for (const auto& c : cases) {
        RackSetsByte(kCompType, UBYTE(c.mFrom));
        if (mComp->GetSCFSwitch()->GetIsOn() != c.mSCF)
            mComp->GetSCFSwitch()->SetState(c.mSCF ? 1 : 0);
        SettleAll();
        mComp->GetHPFField()->PublicRequestConnection();
        RackSetsByte(kCompType, UBYTE(c.mTo));
        ASSERT_EQ(mComp->GetCurrentType(), c.mTo) << c.mWhy;
        EXPECT_EQ(mComp->GetSideChainPanel()->isVisibleTo(mComp), c.mSideChainShown) << c.mWhy;
        EXPECT_EQ(mComp->IsSideChainPanelShown(), c.mSideChainShown) << c.mWhy;
        EXPECT_EQ(mComp->GetSideChainInPanel()->isVisibleTo(mComp), c.mSCFPanelShown) << c.mWhy;
        if (!c.mSideChainShown)
            EXPECT_NE(Rotary()->ConnectedWidget(), mComp->GetHPFField()) << c.mWhy << ": the hidden field lets go";
        QWidget* panel = mComp->GetModelPanel(c.mTo);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisibleTo(mComp)) << c.mWhy;
        for (int other = 0; other < cCompressorForm::NUMBER_OF_MODELS; ++other)
            if (mComp->GetModelPanel(other) != panel && mComp->GetModelPanel(other) != nullptr)
                EXPECT_FALSE(mComp->GetModelPanel(other)->isVisibleTo(mComp)) << c.mWhy << ", model " << other;
    }
}

// On the Ferrin models the person's touch on "SCF" shows and hides the side-chain filter panel.
TEST_F(CompressorFormTest, ATouchOnSCFShowsAndHidesTheSideChainFilterOnFerrin)
{
    RackSetsByte(kCompType, 3);
    ASSERT_EQ(mComp->GetCurrentType(), 3);
    if (mComp->GetSCFSwitch()->GetIsOn())
        Touch(mComp->GetSCFSwitch());
    ASSERT_FALSE(mComp->IsSideChainPanelShown());

    Touch(mComp->GetSCFSwitch());
    EXPECT_TRUE(mComp->GetSCFSwitch()->GetIsOn());
    EXPECT_TRUE(mComp->IsSideChainPanelShown());
    EXPECT_TRUE(mComp->GetSideChainPanel()->isVisibleTo(mComp));
    mComp->GetLPFField()->PublicRequestConnection();
    ASSERT_EQ(Rotary()->ConnectedWidget(), mComp->GetLPFField());

    Touch(mComp->GetSCFSwitch());
    EXPECT_FALSE(mComp->IsSideChainPanelShown());
    EXPECT_FALSE(mComp->GetSideChainPanel()->isVisibleTo(mComp));
    EXPECT_NE(Rotary()->ConnectedWidget(), mComp->GetLPFField()) << "the hidden field lets go";
}

TEST_F(CompressorFormTest, TheDuckerMovesTheFieldsAndTypeZeroPutsThemBack)
{
    RackSetsByte(kCompType, 5);
    ASSERT_EQ(mComp->GetCurrentType(), 5);
    EXPECT_EQ(mComp->GetInOutLabel()->GetText(), QStringLiteral("Ducker"));
    for (const char* hidden : {"CompKneeLEDSwitch", "CompRatioTextField", "CompGainTextField"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    const struct
    {
        const char* mName;
        QPoint mDucker;
        QPoint mManual;
    } fields[] = {
        {"CompThresholdTextField", {60, 315}, {380, 207}}, {"CompDepthTextField", {180, 315}, {380, 300}},
        {"CompAttackTextField", {350, 70}, {140, 20}},     {"CompHoldTextField", {350, 160}, {18, 10}},
        {"CompReleaseTextField", {350, 250}, {260, 20}},
    };
    for (const auto& f : fields) {
        ASSERT_NE(Named(f.mName), nullptr) << f.mName;
        EXPECT_TRUE(Shown(f.mName)) << f.mName;
        EXPECT_EQ(Named(f.mName)->pos(), f.mDucker) << f.mName;
    }
    EXPECT_EQ(mComp->GetGraph()->geometry(), QRect(53, 85, 220, 220));
    SavePicture(mComp, "comp-tab-5-ducker");

    RackSetsByte(kCompType, 0);
    EXPECT_EQ(mComp->GetInOutLabel()->GetText(), QStringLiteral("Comp"));
    for (const auto& f : fields)
        EXPECT_EQ(Named(f.mName)->pos(), f.mManual) << f.mName;
    EXPECT_FALSE(Shown("CompHoldTextField"));
    EXPECT_FALSE(Shown("CompDepthTextField"));
    EXPECT_TRUE(Shown("CompRatioTextField"));
    EXPECT_EQ(mComp->GetGraph()->geometry(), QRect(53, 110, 260, 260));
}

TEST_F(CompressorFormTest, AModelChangeWhileHiddenWaitsAndABadModelChangesNothing)
{
    RackSetsByte(kCompType, 0);
    mComp->AboutToHideForm();
    RackSetsByte(kCompType, 5);
    EXPECT_EQ(mComp->GetCurrentType(), 0) << "hidden: not yet";
    EXPECT_EQ(mComp->GetInOutLabel()->GetText(), QStringLiteral("Comp"));
    mComp->AboutToShowForm();
    EXPECT_EQ(mComp->GetCurrentType(), 5);
    EXPECT_EQ(mComp->GetInOutLabel()->GetText(), QStringLiteral("Ducker"));

    WatcherHears(9);
    EXPECT_TRUE(Log().HasError("Unhandled compressor type: 9"));
    // No model's panel stays behind: every one is hidden and the label is back to "Comp".
    EXPECT_EQ(mComp->GetInOutLabel()->GetText(), QStringLiteral("Comp"));
    EXPECT_FALSE(mComp->GetClassicPanel()->isVisibleTo(mComp));
    for (int model = 0; model < cCompressorForm::NUMBER_OF_MODELS; ++model)
        if (QWidget* panel = mComp->GetModelPanel(model))
            EXPECT_FALSE(panel->isVisibleTo(mComp)) << model;
    WatcherHears(200);
    EXPECT_TRUE(Log().HasError("Unhandled compressor type: 200"));
    // A good model after the bad ones lays out as usual.
    WatcherHears(0);
    EXPECT_EQ(mComp->GetInOutLabel()->GetText(), QStringLiteral("Comp"));
}

TEST_F(CompressorFormTest, ParallelPathOffShowsTheLawsOffAndZeroAndReleasesTheRotary)
{
    RackSetsByte(kCompParallel, 1);
    ASSERT_TRUE(mComp->GetParallelSwitch()->GetIsOn());
    EXPECT_TRUE(mComp->GetDryField()->isVisibleTo(mComp));
    EXPECT_FALSE(mComp->GetDisabledDryField()->isVisibleTo(mComp));
    mComp->GetWetField()->PublicRequestConnection();
    ASSERT_EQ(Rotary()->ConnectedWidget(), mComp->GetWetField());

    RackSetsByte(kCompParallel, 0);
    EXPECT_FALSE(mComp->GetDryField()->isVisibleTo(mComp));
    EXPECT_FALSE(mComp->GetWetField()->isVisibleTo(mComp));
    EXPECT_TRUE(mComp->GetDisabledDryField()->isVisibleTo(mComp));
    EXPECT_TRUE(mComp->GetDisabledWetField()->isVisibleTo(mComp));
    EXPECT_NE(Rotary()->ConnectedWidget(), mComp->GetWetField());
    auto* dry = mComp->GetDisabledDryField()->findChild<cKVCCValueInterpreterQObject*>();
    auto* wet = mComp->GetDisabledWetField()->findChild<cKVCCValueInterpreterQObject*>();
    ASSERT_NE(dry, nullptr);
    ASSERT_NE(wet, nullptr);
    EXPECT_EQ(wet->GetCurrentValue(), 0x8000) << "0 dB";
    EXPECT_LT(dry->GetCurrentValue(), wet->GetCurrentValue()) << "off";
    SavePicture(mComp, "comp-tab-parallel-off");
}

TEST_F(CompressorFormTest, TheBlockFollowsTheChannelKindAndAChannelWithoutACompressorChangesNothing)
{
    cPermissionBlockingWidget* block = mComp->GetPermissionBlock();
    EXPECT_EQ(int(block->GetPermission()), 13);
    SelectChannel(CST_MONO_AUX, 0);
    EXPECT_EQ(mComp->GetChannel(), Channel(CST_MONO_AUX, 0));
    EXPECT_EQ(int(block->GetPermission()), 20);
    TakePermission(20);
    EXPECT_TRUE(block->IsBlocking());

    cChannel* dca = Channel(CST_DCA, 0);
    ASSERT_NE(dca, nullptr);
    ASSERT_FALSE(dca->HasComp());
    SelectChannel(CST_DCA, 0);
    EXPECT_EQ(mComp->GetChannel(), Channel(CST_MONO_AUX, 0));
    EXPECT_EQ(int(block->GetPermission()), 20);
    EXPECT_TRUE(block->IsBlocking());

    SelectChannel(CST_INPUT, 0);
    EXPECT_EQ(int(block->GetPermission()), 13);
    EXPECT_FALSE(block->IsBlocking());

    // Moving onto a channel the user may not edit takes the rotary from the form.
    mComp->GetThresholdField()->PublicRequestConnection();
    ASSERT_EQ(Rotary()->ConnectedWidget(), mComp->GetThresholdField());
    SelectChannel(CST_MONO_AUX, 0);
    EXPECT_TRUE(block->IsBlocking());
    EXPECT_EQ(Rotary()->ConnectedWidget(), nullptr);
}

TEST_F(CompressorFormTest, AConfigurationChangeForgetsAChannelOfItsKindOnly)
{
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_EQ(mComp->GetChannel(), input);
    mComp->MixerConfigurationChanged();
    EXPECT_EQ(mComp->GetChannel(), input) << "an input outlives a mixer change";
    mComp->InputConfigurationChanged();
    EXPECT_EQ(mComp->GetChannel(), nullptr);
    SelectChannel(CST_MONO_AUX, 0);
    mComp->InputConfigurationChanged();
    EXPECT_EQ(mComp->GetChannel(), Channel(CST_MONO_AUX, 0));
    mComp->MixerConfigurationChanged();
    EXPECT_EQ(mComp->GetChannel(), nullptr);
}

TEST_F(CompressorFormTest, AStereoChannelMakesTheOutputMeterStereo)
{
    EXPECT_FALSE(mComp->GetOutputMeterDriver()->IsStereo());
    cChannel* stereo = nullptr;
    for (eChannelStripType type : {CST_MAIN, CST_STEREO_AUX, CST_STEREO_GROUP, CST_STEREO_MATRIX}) {
        for (UBYTE number = 0; number < 8 && stereo == nullptr; ++number)
            if (cChannel* channel = Channel(type, number);
                channel != nullptr && channel->IsStereo() && channel->HasComp()) {
                stereo = channel;
                SelectChannel(type, number);
            }
    }
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(mComp->GetChannel(), stereo);
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsStereo());
    EXPECT_TRUE(mComp->GetModelPanels()->mPedaloPeakDriver->IsStereo());
    SelectChannel(CST_INPUT, 0);
    EXPECT_FALSE(mComp->GetOutputMeterDriver()->IsStereo());
    EXPECT_FALSE(mComp->GetModelPanels()->mPedaloPeakDriver->IsStereo());
    // The meter is linked once, for every channel: a change between mono and stereo keeps it
    // reading the repeater's two output points.
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsLeftLinked());
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsRightLinked());
    EXPECT_EQ(mComp->GetOutputMeterDriver()->LeftParameter(), 7371);
    EXPECT_EQ(mComp->GetOutputMeterDriver()->RightParameter(), 7372);
}

TEST_F(CompressorFormTest, TheLibraryIsTheCompressorsAndNoControlIsUnnamedOrTwice)
{
    EXPECT_EQ(mComp->GetLibraryButton()->geometry(), QRect(180, 104, 110, 30));
    ASSERT_NE(mComp->GetLibrary(), nullptr);
    EXPECT_EQ(mComp->GetLibrary()->GetLibraryType(), LIBRARY_TYPE_COMP);
    EXPECT_EQ(mComp->GetSideChainPopup()->objectName(), QStringLiteral("Compressor Sidechain Select Popup"));
    for (const char* name : {"CompPanel", "CompParallelPathComponentPanel", "InOutComponentPanel",
                             "SideChainFilterPanel", "CompRatioTextField", "CPRCompHighlightWidget", "CompGraph",
                             "SCFDisplayWin", "HistogramMeter", "GainReductionMeter", "CompressorOutputMeter"})
        EXPECT_NE(Named(name), nullptr) << name;
    // The in/out component is named as its switch was made; the "SCF" switch starts off.
    EXPECT_EQ(mComp->GetInOutSwitch()->parentWidget()->objectName(), QStringLiteral("InOutLEDSwitch"));
    EXPECT_FALSE(mComp->GetSCFSwitch()->GetIsOn());
    QSet<QString> names;
    for (QWidget* widget : mComp->findChildren<QWidget*>()) {
        if (qobject_cast<cUserControl*>(widget) == nullptr)
            continue;
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        EXPECT_FALSE(names.contains(widget->objectName())) << widget->objectName().toStdString();
        names.insert(widget->objectName());
    }
}

// What a person judges: the tab in each model.
TEST_F(CompressorFormTest, PicturesOfEachModel)
{
    for (int model = 0; model < cCompressorForm::NUMBER_OF_MODELS; ++model) {
        RackSetsByte(kCompType, UBYTE(model));
        ASSERT_EQ(mComp->GetCurrentType(), model);
        const QByteArray name = QString::asprintf("comp-tab-model-%d", model).toLatin1();
        SavePicture(mComp, name.constData());
    }
}

} // namespace

namespace {

using tModels = cCompressorForm::sModelPanels;

int VisibleCount(const std::array<cVUMeterWidget*, 3>& meters, QWidget* form)
{
    int visible = 0;
    for (cVUMeterWidget* meter : meters)
        visible += meter->isVisibleTo(form) ? 1 : 0;
    return visible;
}

TEST_F(CompressorFormTest, TheFerrinSwitchMovesItsStripBetweenInputAndOutput)
{
    tModels& m = *mComp->GetModelPanels();
    ASSERT_NE(m.mFerrinStripDriver, nullptr);
    EXPECT_EQ(m.mFerrinStripDriver->GetLinkedParameter(), 7619) << "the input at first";
    EXPECT_TRUE(m.mFerrinInputLamp->GetState());
    EXPECT_FALSE(m.mFerrinOutputLamp->GetState());
    for (UBYTE state : {1, 0, 1}) {
        m.mFerrinInputOutput->SetState(state);
        SettleAll();
        EXPECT_EQ(m.mFerrinStripDriver->GetLinkedParameter(), state != 0 ? 7620 : 7619) << int(state);
        EXPECT_EQ(m.mFerrinInputLamp->GetState(), state == 0) << int(state);
        EXPECT_EQ(m.mFerrinOutputLamp->GetState(), state != 0) << int(state);
    }
    // The threshold lamps compare against the knob's threshold as soon as it moves.
    auto* threshold = m.mFerrinThreshold->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(threshold, nullptr);
    const UWORD value = 0x8000 - 10 * 256;
    threshold->PostContinuousControllerValue(value);
    SettleAll();
    EXPECT_EQ(SelectorWord(kCompThreshold), value);
    // Held as the level it stands for, 18 dB below the control's gain.
    const SWORD level = SWORD(UWORDToGain(value) - cCompThresholdMeterWidget::kThresholdOffset);
    EXPECT_EQ(m.mFerrinThresholdMeter->GetThreshold(), level);
    EXPECT_EQ(m.mFerrinVUThresholdMeter->GetThreshold(), level) << "FerrinVU's too";
    threshold->PostContinuousControllerValue(value + 512);
    SettleAll();
    EXPECT_EQ(m.mFerrinThresholdMeter->GetThreshold(), level + 512) << "2 dB up";

    // The knee switch of the panel and the classic one agree.
    m.mFerrinKnee->SetState(1);
    SettleAll();
    EXPECT_TRUE(mComp->GetKneeSwitch()->GetIsOn());
    EXPECT_TRUE(m.mFerrinThresholdMeter->GetKnee());
    m.mFerrinKnee->SetState(0);
    SettleAll();
    EXPECT_FALSE(m.mFerrinThresholdMeter->GetKnee());
}

TEST_F(CompressorFormTest, ExactlyOneFerrinVUMeterAndButtonAfterAnyPress)
{
    tModels& m = *mComp->GetModelPanels();
    RackSetsByte(kCompType, 4);
    EXPECT_EQ(VisibleCount(m.mFerrinVUMeters, mComp), 1);
    EXPECT_TRUE(m.mFerrinVUMeters[2]->isVisibleTo(mComp)) << "gain reduction at first";
    for (int press : {0, 2, 1, 1, 0}) {
        Q_EMIT m.mFerrinVUButtons[size_t(press)]->Pressed();
        EXPECT_EQ(VisibleCount(m.mFerrinVUMeters, mComp), 1) << press;
        EXPECT_TRUE(m.mFerrinVUMeters[size_t(press)]->isVisibleTo(mComp)) << press;
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(m.mFerrinVUButtons[size_t(b)]->mCurrentState.load(), b == press ? 1 : 0) << press << "/" << b;
    }
    SavePicture(mComp, "comp-tab-ferrin-vu-output");
}

TEST_F(CompressorFormTest, TheGlintSwapsInputAndOutputButKeepsItsGainReduction)
{
    tModels& m = *mComp->GetModelPanels();
    RackSetsByte(kCompType, 2);
    for (UBYTE state : {1, 0, 1, 0}) {
        m.mGlintVUSwitch->SetState(state);
        SettleAll();
        EXPECT_EQ(m.mGlintOutputVU->isVisibleTo(mComp), state != 0);
        EXPECT_EQ(m.mGlintInputVU->isVisibleTo(mComp), state == 0);
        EXPECT_TRUE(m.mGlintGainReductionVU->isVisibleTo(mComp));
    }
}

// States from a live unit past what the panels show are traced and change nothing.
TEST_F(CompressorFormTest, TheGlintTimesAndTheEvenorSelectorIgnoreValuesPastTheirImages)
{
    tModels& m = *mComp->GetModelPanels();
    const QImage before = m.mGlintAttackText->grab().toImage();
    m.mGlintAttack->mCurrentState.store(3);
    mComp->CompGlintAttackStateChanged();
    EXPECT_TRUE(Log().HasError("Unhandled CompGlintAttackState 3"));
    m.mGlintRecovery->mCurrentState.store(7);
    mComp->CompGlintRecoveryStateChanged();
    EXPECT_TRUE(Log().HasError("Unhandled CompGlintRecoveryState 7"));
    EXPECT_EQ(m.mGlintAttackText->grab().toImage(), before);
    m.mGlintAttack->mCurrentState.store(0);
    m.mGlintRecovery->mCurrentState.store(0);

    // The selector's three values each show one meter.
    auto* selector = m.mEvenorSelector->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(selector, nullptr);
    RackSetsByte(kCompType, 8);
    for (UWORD mode : {2, 1, 0}) {
        selector->PostContinuousControllerValue(mode);
        SettleAll();
        EXPECT_EQ(VisibleCount(m.mEvenorVUs, mComp), 1) << mode;
        EXPECT_TRUE(m.mEvenorVUs[mode]->isVisibleTo(mComp)) << mode;
    }
    selector->GetValueInterpreter()->EmitInterpretedValue(5);
    mComp->SetEvenorVUMode();
    EXPECT_TRUE(m.mEvenorVUs[0]->isVisibleTo(mComp)) << "past 2: kept";
}

// The Evenor gain and peak read-outs show their knob's value, and a touch on one hands its knob
// to the surface's rotary or takes it back.
TEST_F(CompressorFormTest, EvenorReadOutsShowTheirKnobAndATouchTogglesIt)
{
    tModels& m = *mComp->GetModelPanels();
    RackSetsByte(kCompType, 8);
    SettleAll();
    const struct
    {
        cTwinTextWidget* mReadOut;
        cRotaryWidget* mKnob;
    } pairs[] = {{m.mEvenorGainValue, m.mEvenorGain}, {m.mEvenorPeakValue, m.mEvenorPeak}};
    for (const auto& pair : pairs) {
        auto* driver = pair.mKnob->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(driver, nullptr);
        driver->PostContinuousControllerValue(37);
        SettleAll();
        EXPECT_EQ(pair.mReadOut->ValueDisplay()->GetText(), QStringLiteral("37"));
        QSignalSpy toggles(pair.mKnob, &cUserControl::ToggleConnection);
        QTest::mouseClick(pair.mReadOut, Qt::LeftButton, Qt::NoModifier, pair.mReadOut->rect().center());
        EXPECT_EQ(toggles.count(), 1);
    }
}

} // namespace
