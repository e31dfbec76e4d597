#include "PEQGraphFixture.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetDriver.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

namespace {

using eKind = cParametricWidgetDriver::eKind;

} // namespace

// The rack's side of the links: a plain object whose parameters the test sets as the rack would.
class ParametricDriversTest : public PEQGraphFixture
{
protected:
    void TearDown() override
    {
        mGraph.reset();
        DeleteNetObject(mRack);
        PEQGraphFixture::TearDown();
    }
    cRecordingNetObject& Rack()
    {
        if (!mRack)
            mRack = MakeNetObject<cRecordingNetObject>("Test Rack PEQ", 0x60);
        return *mRack;
    }
    // Rack parameters are counted from 0x1000. Both ways, as the forms link the graph to the channel selector.
    void Link(UWORD rackParameter, const char* driver, UWORD driverParameter)
    {
        CreateAssignmentsUtility(Rack().GetName(), UWORD(0x1000 + rackParameter), driver, driverParameter, true, 0, 0);
    }
    // Sets the rack's value and waits for the graph to hear it.
    template <typename tPredicate>
    void RackSets(UWORD parameter, UWORD value, tPredicate arrived)
    {
        {
            cMessagesPollLocker lock;
            Rack().SetParameter(parameter, value);
        }
        ASSERT_TRUE(cDriverTestSystem::WaitUntil(arrived));
    }
    size_t Received(UWORD parameter) const { return mRack->ReceivedWithMethod(UWORD(0x1000 + parameter)).size(); }

    std::unique_ptr<cRecordingNetObject> mRack;
};


TEST_F(ParametricDriversTest, BandParametersAreNumberedByKindThenBand)
{
    struct sCase
    {
        ePEQModes mMode;
        eKind mKind;
        UBYTE mBand;
        UWORD mParameter;
    };
    const sCase cases[] = {
        {PEQ_MODE_FOUR_BANDS, eKind::KIND_GAIN, 0, 0x100A},      {PEQ_MODE_FOUR_BANDS, eKind::KIND_GAIN, 3, 0x100D},
        {PEQ_MODE_FOUR_BANDS, eKind::KIND_FREQ, 0, 0x100E},      {PEQ_MODE_FOUR_BANDS, eKind::KIND_TYPE, 3, 0x1019},
        {PEQ_MODE_FOUR_BANDS, eKind::KIND_BAND_BYPASS, 0, 0x101E},
        {PEQ_MODE_FOUR_BANDS, eKind::KIND_FREQ_RANGE, 0, 0x1022},
        {PEQ_MODE_FOUR_BANDS, eKind::KIND_WIDTH_RANGE, 0, 0x1026},
        {PEQ_MODE_FOUR_BANDS, eKind::KIND_WIDTH_RANGE, 3, 0x1029},
        {PEQ_MODE_ONE_BAND, eKind::KIND_GAIN, 0, 0x100A},        {PEQ_MODE_ONE_BAND, eKind::KIND_FREQ, 0, 0x100B},
        {PEQ_MODE_ONE_BAND, eKind::KIND_WIDTH_RANGE, 0, 0x1011}, {PEQ_MODE_SIDE_CHAIN, eKind::KIND_WIDTH, 1, 0x100F},
        {PEQ_MODE_SIDE_CHAIN, eKind::KIND_FREQ_RANGE, 0, 0x1016},
        {PEQ_MODE_SIDE_CHAIN, eKind::KIND_WIDTH_RANGE, 1, 0x1019},
    };
    for (const sCase& test : cases) {
        MakeGraph(test.mMode);
        EXPECT_EQ(mGraph->PEQDriver()->Parameter(test.mKind, test.mBand), test.mParameter)
            << test.mMode << " " << test.mKind << " " << int(test.mBand);
        EXPECT_EQ(mGraph->PEQDriver()->GetNumberOfParameters(), 8 * mGraph->NumberOfBands() + 10);
    }
    EXPECT_EQ(mGraph->objectName(), "Un PEQ Graph Widget");
    MakeGraph(PEQ_MODE_FILTERS);
    // Named after the last driver made.
    EXPECT_EQ(mGraph->objectName(), "Un LPF Graph Widget");
    EXPECT_EQ(mGraph->HPFDriver()->GetNumberOfParameters(), 4);
    EXPECT_EQ(mGraph->LPFDriver()->GetNumberOfParameters(), 2);
}

TEST_F(ParametricDriversTest, RackValuesMoveTheGraphAndAreNeverSentBack)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    Link(0x20, "Un PEQ Graph Widget", 0x100A + 2);  // band 2 gain
    Link(0x21, "Un PEQ Graph Widget", 0x100E + 2);  // band 2 frequency
    Link(0x22, "Un PEQ Graph Widget", 0x1012 + 2);  // band 2 width
    Link(0x23, "Un PEQ Graph Widget", 0x1016 + 2);  // band 2 type
    mSystem.WaitForLinks();
    mRack->ClearReceived();

    RackSets(0x20, GainToUWORD(-6 * 256), [&] { return graph.GetGraphGain(2) == -6 * 256; });
    RackSets(0x21, 40000, [&] { return graph.GetGraphFreq(2) == 40000; });
    RackSets(0x22, 0x0300, [&] { return graph.GetGraphQ(2) == 0x0300; });
    EXPECT_EQ(graph.Band(2)->HandlePosition(),
              QPoint(int(graph.GetGraphPosFromFreq(40000)), int(graph.GetGraphPosFromGain(-6.0))));
    mSystem.WaitTicks(3);
    EXPECT_EQ(Received(0x20) + Received(0x21) + Received(0x22), 0u);
    // At rest between changes: the drag itself wakes the driver.
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return graph.PEQDriver()->IsRestingFromTicks(); }));

    // A drag goes out on the next tick, and only the value that changed.
    graph.BeginGesture(graph.Band(2)->HandlePosition());
    graph.UpdateGesture(graph.Band(2)->HandlePosition() + QPoint(25, 0));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Received(0x21) == 1; }));
    mSystem.WaitTicks(2);
    EXPECT_EQ(mRack->Value(0x21), graph.GetGraphFreq(2));
    EXPECT_GT(mRack->Value(0x21), 40000);
    EXPECT_EQ(Received(0x20), 0u);
    EXPECT_EQ(Received(0x21), 1u);
}

TEST_F(ParametricDriversTest, AFilterTypeSendsTheForcedGainOnTheNextTick)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    Link(0x30, "Un PEQ Graph Widget", 0x100A + 3);
    mSystem.WaitForLinks();
    RackSets(0x30, GainToUWORD(4 * 256), [&] { return graph.GetGraphGain(3) == 4 * 256; });
    mRack->ClearReceived();
    // Types travel as one byte, as the channel selector sends them.
    PostToNamedObject("Un PEQ Graph Widget", 0x1016 + 3, {PEQ_LOW_PASS});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Received(0x30) == 1; }));
    EXPECT_EQ(mRack->Value(0x30), 0x8000);
    EXPECT_EQ(graph.GetEQType(3), PEQ_LOW_PASS);
}

TEST_F(ParametricDriversTest, RangesReachTheBandButReSendKeepsTheFirstRange)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    auto listener = MakeNetObject<cRecordingNetObject>("Range Listener", 4);
    PostToNamedObject("Un PEQ Graph Widget", 0x1022 + 1, {0x30, 0x00, 0xD0, 0x00});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return graph.GetFreqRangeMax(1) == 0xD000; }));
    EXPECT_EQ(graph.GetFreqRangeMin(1), 0x3000);
    CreateAssignmentsUtility("Un PEQ Graph Widget", 0x1022 + 1, "Range Listener", 0x1000, false, 0, 0);
    mSystem.WaitForLinks();
    {
        cMessagesPollLocker lock;
        graph.PEQDriver()->ReSend();
    }
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !listener->ReceivedWithMethod(0x1000).empty(); }));
    const cKVNetMessage sent = listener->ReceivedWithMethod(0x1000).back();
    EXPECT_EQ(PayloadOf(sent), (std::vector<UBYTE>{0x38, 0x54, 0x8F, 0x63})); // 14420 .. 36707
    DeleteNetObject(listener);
}

TEST_F(ParametricDriversTest, BadMessagesAreTracedAndChangeNothing)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    PostToNamedObject("Un PEQ Graph Widget", 0x100E, {0x12});          // frequency, a byte short
    PostToNamedObject("Un PEQ Graph Widget", 0x1022, {0x12, 0x34});    // range, a word short
    PostToNamedObject("Un PEQ Graph Widget", 0x101A + 1, {0x01});      // constant Q
    PostToNamedObject("Un PEQ Graph Widget", 0x1026 + 3, {0x01});      // width ranges
    PostToNamedObject("Un PEQ Graph Widget", 0x1016, {200});           // a type past the table
    PostToNamedObject("Un PEQ Graph Widget", 0x1012, WordBytes(0xFF00));    // a width past the table
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return graph.GetGraphQ(0) == 0xFF00; }));
    EXPECT_EQ(graph.GetEQType(0), 200);
    EXPECT_EQ(graph.GetGraphFreq(0), 0);
    EXPECT_EQ(graph.GetFreqRangeMin(0), 10699);
    EXPECT_EQ(mSystem.Log().CountErrors("refused"), 2);
    EXPECT_TRUE(mSystem.Log().HasError("PEQ Graph Driver ConstQ. Handling NYI"));
    EXPECT_TRUE(mSystem.Log().HasError("PEQ Graph Driver QRanges. Handling NYI"));
    Picture(); // the curves of out-of-table values draw
}

TEST_F(ParametricDriversTest, FilterDriversFollowTheRackAndSendDrags)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FILTERS);
    Link(0x40, "Un HPF Graph Widget", 0x1002);
    Link(0x42, "Un LPF Graph Widget", 0x1001);
    mSystem.WaitForLinks();
    mRack->ClearReceived();
    RackSets(0x40, 20000, [&] { return graph.GetHPFGraphFreq() == 20000; });
    PostToNamedObject("Un HPF Graph Widget", 0x1003, {HPF_18DB_BESSEL});
    RackSets(0x42, 50000, [&] { return graph.GetLPFGraphFreq() == 50000; });
    PostToNamedObject("Un HPF Graph Widget", 0x1001, {1});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return graph.HPFBand()->IsBypassed(); }));
    EXPECT_EQ(graph.GetHPFType(), HPF_18DB_BESSEL);
    EXPECT_EQ(graph.HPFBand()->HandlePosition().x(), int(graph.GetGraphPosFromFreq(20000)));
    mSystem.WaitTicks(2);
    EXPECT_EQ(Received(0x40) + Received(0x42), 0u);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil(
        [&] { return graph.HPFDriver()->IsRestingFromTicks() && graph.LPFDriver()->IsRestingFromTicks(); }));

    // The low-pass handle is the nearer one; its drag goes out on 0x1001.
    const QPoint handle = graph.LPFBand()->HandlePosition();
    graph.BeginGesture(handle);
    ASSERT_EQ(graph.Selection(), cParametricWidget::kSelectLPF);
    graph.UpdateGesture(handle - QPoint(40, 0));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Received(0x42) == 1; }));
    EXPECT_LT(mRack->Value(0x42), 50000);
    EXPECT_EQ(Received(0x40), 0u);
}
