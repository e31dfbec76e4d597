#include "TouchScreen/Forms/Processing/GateForm.h"

#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "tests/TouchScreen/Forms/Processing/DynamicsTabTest.h"

#include <QPointer>
#include <QSet>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kGateType = 0x101F;
constexpr UWORD kThreshold = 0x1022;
constexpr const char* kRackGate = "Gate, Input Channel 01";
// The rack gate's threshold.
constexpr UWORD kRackGateThreshold = PARAMETER_BASE + 1;

// The Gate tab on input 1. Every case puts the rack's gate type and threshold back.
class GateFormTest : public cDynamicsTabTest
{
protected:
    void SetUp() override
    {
        SelectChannel(CST_INPUT, 0);
        mType = SelectorByte(kGateType);
        mThresholdValue = SelectorWord(kThreshold);
        mGate = Make<cGateForm>();
    }
    ~GateFormTest() override
    {
        RackSetsByte(kGateType, UBYTE(mType));
        RackSets(kThreshold, mThresholdValue);
        delete mGate;
    }
    // A gate type as a live unit may send it, out of range or not, straight to the watcher.
    void WatcherHears(UBYTE type)
    {
        PostToObject(System().Rack().System(), *mGate->GetTypeWatcher(), PARAMETER_BASE, {type});
        SettleAll();
    }
    QRect Geometry(const char* name) const
    {
        QWidget* widget = mGate->findChild<QWidget*>(QString::fromLatin1(name));
        return widget != nullptr ? widget->geometry() : QRect();
    }

    int mType = 0;
    UWORD mThresholdValue = 0;
    cGateForm* mGate = nullptr;
};

TEST_F(GateFormTest, TheThresholdFieldReachesTheSelectorAndTheRacksGate)
{
    EXPECT_EQ(mGate->objectName(), QStringLiteral("GateForm"));
    const cBindingTable* table = mGate->GetBindings();
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;
    auto* driver = mGate->GetThresholdField()->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(driver, nullptr);
    const std::vector<UBYTE> before = RackParameter(kRackGate, kRackGateThreshold);

    // -12 dB, inside -72 .. +12 dB.
    const UWORD value = 0x8000 - 12 * 256;
    driver->PostContinuousControllerValue(value);
    SettleAll();
    EXPECT_EQ(SelectorWord(kThreshold), value);
    const std::vector<UBYTE> after = RackParameter(kRackGate, kRackGateThreshold);
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before) << "the rack's gate of input 1 took the threshold";

    // Past the range the field stops at its end.
    driver->PostContinuousControllerValue(0xF000);
    SettleAll();
    EXPECT_EQ(SelectorWord(kThreshold), 0x8C00);

    // Both meters read the local metering repeater: gain reduction and side-chain level.
    const struct
    {
        const char* mName;
        UWORD mPoint;
    } meters[] = {{"GainReductionMeter", 0x1CC7}, {"SideChainOutputMeter", 0x1CC8}};
    for (const auto& m : meters) {
        auto* meter = mGate->findChild<cMeterWidget*>(QString::fromLatin1(m.mName));
        ASSERT_NE(meter, nullptr) << m.mName;
        auto* wrapper = meter->findChild<cMeterWidgetDriverWrapper*>();
        ASSERT_NE(wrapper, nullptr) << m.mName;
        EXPECT_EQ(wrapper->GetLinkedParameter(), m.mPoint) << m.mName;
    }
}

TEST_F(GateFormTest, TheGateTypeLaysTheFormOutAsGateOrDucker)
{
    const struct
    {
        int mType;
        const char* mLabel;
        bool mLogo;
        QPoint mThreshold, mDepth, mAttack, mHold, mRelease;
        QRect mGainReduction, mSideChain, mGraph;
    } layouts[] = {
        {1, "Ducker", true, {60, 315}, {180, 315}, {350, 70}, {350, 160}, {350, 250}, {280, 85, 16, 220},
         {30, 85, 16, 220}, {53, 85, 220, 220}},
        {0, "Gate", false, {380, 207}, {380, 300}, {33, 20}, {143, 20}, {253, 20}, {320, 110, 16, 260},
         {30, 110, 16, 260}, {53, 110, 260, 260}},
    };
    for (const auto& l : layouts) {
        RackSetsByte(kGateType, UBYTE(l.mType));
        ASSERT_EQ(mGate->GetCurrentGateType(), l.mType);
        EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QString::fromLatin1(l.mLabel));
        EXPECT_EQ(mGate->GetDuckerLogo()->isVisibleTo(mGate), l.mLogo) << l.mLabel;
        EXPECT_EQ(Geometry("GateThresholdLabeledComponent").topLeft(), l.mThreshold) << l.mLabel;
        EXPECT_EQ(Geometry("GateDepthLabeledComponent").topLeft(), l.mDepth) << l.mLabel;
        EXPECT_EQ(Geometry("GateAttackLabeledComponent").topLeft(), l.mAttack) << l.mLabel;
        EXPECT_EQ(Geometry("GateHoldLabeledComponent").topLeft(), l.mHold) << l.mLabel;
        EXPECT_EQ(Geometry("GateReleaseLabeledComponent").topLeft(), l.mRelease) << l.mLabel;
        EXPECT_EQ(Geometry("GainReductionMeter"), l.mGainReduction) << l.mLabel;
        EXPECT_EQ(Geometry("SideChainOutputMeter"), l.mSideChain) << l.mLabel;
        EXPECT_EQ(Geometry("GateGraph"), l.mGraph) << l.mLabel;
        SavePicture(mGate, l.mType == 0 ? "gate-tab-gate" : "gate-tab-ducker");
    }
}

TEST_F(GateFormTest, ATypeChangeWhileHiddenWaitsForTheNextShowAndABadTypeChangesNothing)
{
    mGate->AboutToHideForm();
    RackSetsByte(kGateType, 1);
    EXPECT_EQ(mGate->GetTypeWatcher()->gateType(), 1);
    EXPECT_EQ(mGate->GetCurrentGateType(), 0) << "hidden: not yet";
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QStringLiteral("Gate"));
    mGate->AboutToShowForm();
    EXPECT_EQ(mGate->GetCurrentGateType(), 1);
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QStringLiteral("Ducker"));

    const QRect graph = Geometry("GateGraph");
    WatcherHears(2);
    EXPECT_EQ(mGate->GetCurrentGateType(), 2) << "kept, so it is reported once";
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QStringLiteral("Ducker"));
    EXPECT_EQ(Geometry("GateGraph"), graph);
    EXPECT_EQ(Log().CountErrors("Unhandled eGateType 2"), 1);
    mGate->AboutToHideForm();
    mGate->AboutToShowForm();
    EXPECT_EQ(Log().CountErrors("Unhandled eGateType 2"), 1) << "not again on the next show";
}

TEST_F(GateFormTest, GraphsAndFieldsTakeTheRotaryForEachOther)
{
    cExternalControllerManagerBase* rotary = Rotary();
    mGate->GraphDragPointSelected(cGateGraph::DRAG_POINT_THRESHOLD);
    EXPECT_EQ(rotary->ConnectedWidget(), mGate->GetThresholdField());
    mGate->GraphDragPointSelected(cGateGraph::DRAG_POINT_DEPTH);
    EXPECT_EQ(rotary->ConnectedWidget(), mGate->GetDepthField());
    EXPECT_EQ(mGate->GetGraph()->Graph()->CurrentDragPoint(), cGateGraph::DRAG_POINT_DEPTH)
        << "the depth field on the rotary selects the depth point";
    mGate->GraphDragPointSelected(cGateGraph::DRAG_POINT_NONE);
    EXPECT_EQ(rotary->ConnectedWidget(), mGate->GetDepthField()) << "no point: nothing";

    // A frequency field on the rotary selects its band on the side-chain graph in turn.
    QSignalSpy bands(mGate, &cGateForm::RequestSideChainGraphBandSelection);
    mGate->SideChainGraphBandSelected(1);
    EXPECT_EQ(rotary->ConnectedWidget(), mGate->GetLPFField());
    mGate->SideChainGraphBandSelected(0);
    EXPECT_EQ(rotary->ConnectedWidget(), mGate->GetHPFField());
    ASSERT_EQ(bands.count(), 2);
    EXPECT_EQ(bands.at(0).at(0).toInt(), 1);
    EXPECT_EQ(bands.at(1).at(0).toInt(), 0);
    mGate->SideChainGraphBandSelected(5);
    EXPECT_EQ(rotary->ConnectedWidget(), mGate->GetHPFField());

    // Losing the rotary selects nothing new.
    Q_EMIT mGate->GetThresholdField()->ConnectionChanged(false);
    EXPECT_EQ(mGate->GetGraph()->Graph()->CurrentDragPoint(), cGateGraph::DRAG_POINT_DEPTH);
}

TEST_F(GateFormTest, OnlyAnInputMovesTheFormAndItsBlockGuardsDynamics)
{
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_EQ(mGate->GetChannel(), input);
    cPermissionBlockingWidget* block = mGate->GetPermissionBlock();
    EXPECT_EQ(int(block->GetPermission()), 13);
    EXPECT_FALSE(block->IsBlocking());
    TakePermission(13);
    EXPECT_TRUE(block->IsBlocking());

    // A mix has no gate: the form stays on the input.
    SelectChannel(CST_MONO_AUX, 0);
    EXPECT_EQ(mGate->GetChannel(), input);
    EXPECT_TRUE(block->IsBlocking());
    SelectChannel(CST_INPUT, 1);
    EXPECT_EQ(mGate->GetChannel(), Channel(CST_INPUT, 1));
}

TEST_F(GateFormTest, TheLibraryButtonSitsUnderTheHistogramAndOpensTheGateLibrary)
{
    cSwitchWidget* button = mGate->GetLibraryButton();
    EXPECT_EQ(button->geometry(), QRect(417, 104, 110, 30));
    ASSERT_NE(mGate->GetLibrary(), nullptr);
    EXPECT_EQ(mGate->GetLibrary()->GetLibraryType(), LIBRARY_TYPE_GATE);

    // The side-chain source reads as the popup says.
    EXPECT_FALSE(mGate->GetSourceButton()->GetLabelText().isEmpty());
    EXPECT_FALSE(mGate->GetSideChainPopup()->isVisible());

    // No control is unnamed, and no two share a name.
    QSet<QString> names;
    for (QWidget* widget : mGate->findChildren<QWidget*>()) {
        if (qobject_cast<cUserControl*>(widget) == nullptr)
            continue;
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        EXPECT_FALSE(names.contains(widget->objectName())) << widget->objectName().toStdString();
        names.insert(widget->objectName());
    }
}

} // namespace
