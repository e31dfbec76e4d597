#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/support/UI/OfflineFormTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
constexpr const char* kRackInputPEQ = "Parametric EQ, Input Channel 01";

// The parametric form's graph on the offline rack and surface: a mode-1 graph in a form of the
// test's own at the centre of the screen, bound to the surface's channel selector as the
// parametric form binds it.
class ParametricGraphLinkTest : public cOfflineFormTest
{
protected:
    ParametricGraphLinkTest()
        : cOfflineFormTest(QSize(790, 560))
    {
        mGraph = new cParametricWidget(cControlData(mRecord), mForm);
        mGraph->setGeometry(10, 10, 748, 334);
        const std::string peq = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "PEQ Graph Widget").mName;
        const std::string hpf = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "HPF Graph Widget").mName;
        const std::string lpf = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "LPF Graph Widget").mName;
        mNames = {peq, hpf, lpf};
        mGraph->Init(peq.c_str(), PEQ_MODE_INPUT_CHANNEL, hpf.c_str(), lpf.c_str());
        mGraph->show();
        BindAsTheParametricFormDoes();
    }
    ~ParametricGraphLinkTest() override { mTable.reset(); }

    void Row(const std::string& object, UWORD selectorParameter, UWORD graphParameter, eLinkDirection direction)
    {
        sBindingRow row;
        row.mControl = mGraph;
        row.mKind = eBindingKind::OBJECT;
        row.mObjectName = mKeptNames.emplace_back(object).c_str();
        row.mRemotePathFormat = kSelector;
        row.mParameter = selectorParameter;
        row.mObjectParameter = graphParameter;
        row.mDirection = direction;
        row.mPerChannel = false;
        mRows.push_back(row);
    }
    // The selector lays each band out from 0x1030 + 5 x band as width, frequency, gain, range
    // and bypass; the graph's four-band driver by kind, then band.
    void BindAsTheParametricFormDoes()
    {
        mKeptNames.reserve(64);
        const std::string& hpf = mNames[1];
        const std::string& lpf = mNames[2];
        Row(hpf, 0x1004, 0x1001, eLinkDirection::FROM);
        Row(hpf, 0x1003, 0x1002, eLinkDirection::BOTH);
        Row(hpf, 0x1005, 0x1003, eLinkDirection::FROM);
        Row(lpf, 0x1007, 0x1000, eLinkDirection::FROM);
        Row(lpf, 0x1006, 0x1001, eLinkDirection::BOTH);
        const std::string& peq = mNames[0];
        for (UWORD band = 0; band < 4; ++band) {
            const UWORD base = UWORD(0x1030 + 5 * band);
            Row(peq, UWORD(base + 3), UWORD(0x1022 + band), eLinkDirection::FROM);
            Row(peq, UWORD(base + 1), UWORD(0x100E + band), eLinkDirection::BOTH);
            Row(peq, UWORD(base + 0), UWORD(0x1012 + band), eLinkDirection::BOTH);
            Row(peq, UWORD(base + 2), UWORD(0x100A + band), eLinkDirection::BOTH);
            Row(peq, UWORD(base + 4), UWORD(0x101E + band), eLinkDirection::BOTH);
        }
        Row(peq, 0x1045, 0x1016, eLinkDirection::FROM);
        Row(peq, 0x1046, 0x1019, eLinkDirection::FROM);
        Row(peq, 0x1044, 0x1005, eLinkDirection::BOTH);
        mTable = std::make_unique<cBindingTable>("Parametric Graph Test", TOUCH_SCREEN_UNIFIED);
        mTable->AddRows(mRows.data(), int(mRows.size()));
        EXPECT_EQ(mTable->Bind(mForm), int(mRows.size()));
        Settle();
    }
    UWORD SelectorWord(const char* object, UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    const cParametricEQ* RackPEQ() { return dynamic_cast<const cParametricEQ*>(RackObject(kRackInputPEQ)); }
    // What the rack's selector of this surface sends when the channel's value changes there.
    void RackSets(UWORD parameter, UWORD value)
    {
        const cNetObject* selector = RackObject(kRackSelector);
        ASSERT_NE(selector, nullptr);
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = selector->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
        Settle();
    }
    // The channel selected as the surface's select key does it, and on the touch screen.
    void SelectInput(UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = mSurface->GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(CST_INPUT, number));
        }
        Select(Channel(CST_INPUT, number));
        Settle();
    }
    // One tick of the action-tick thread, and what it sends delivered.
    void OneTick()
    {
        mRack.System().Tick();
        mRack.DeliverAll();
    }

    cParametricWidget* mGraph;
    std::vector<std::string> mNames;
    std::vector<std::string> mKeptNames;
    std::vector<sBindingRow> mRows;
    std::unique_ptr<cBindingTable> mTable;
};


TEST_F(ParametricGraphLinkTest, DraggingTheLowBandReachesTheRackAndTheRackMovesTheHandle)
{
    SelectInput(0);
    const cParametricEQ* rack = RackPEQ();
    ASSERT_NE(rack, nullptr);
    const UWORD before = rack->GetBand(0).mFrequency;
    ASSERT_EQ(mGraph->GetGraphFreq(0), SelectorWord(kSelector, 0x1031)) << "the graph shows input 1's LF band";
    ASSERT_EQ(mGraph->GetGraphFreq(0), before);

    // A drag to the right of the LF handle: a higher frequency goes out on the next tick.
    const QPoint handle = mGraph->Band(0)->HandlePosition();
    mGraph->BeginGesture(handle);
    ASSERT_EQ(mGraph->Selection(), 0);
    mGraph->UpdateGesture(handle + QPoint(30, 0));
    const UWORD dragged = mGraph->GetGraphFreq(0);
    ASSERT_GT(dragged, before);
    OneTick();
    EXPECT_EQ(SelectorWord(kSelector, 0x1031), dragged);
    Settle();
    EXPECT_EQ(rack->GetBand(0).mFrequency, dragged) << "input 1's EQ on the rack follows";
    EXPECT_EQ(rack->GetBand(0).mGain, mGraph->GetGraphGain(0)) << "a sideways drag leaves the gain";

    // A gain set on the rack moves the handle, and nothing goes back from the graph.
    RackSets(0x1032, GainToUWORD(-7 * 256));
    EXPECT_EQ(mGraph->GetGraphGain(0), -7 * 256);
    EXPECT_EQ(mGraph->Band(0)->HandlePosition().y(), int(mGraph->GetGraphPosFromGain(-7.0)));
    EXPECT_EQ(rack->GetBand(0).mGain, -7 * 256);
    EXPECT_EQ(rack->GetBand(0).mFrequency, dragged);

    // Another input: the graph follows the selector to input 2's band.
    SelectInput(1);
    EXPECT_EQ(mGraph->GetGraphFreq(0), SelectorWord(kSelector, 0x1031));
    SavePicture(&mDialog, "parametric-graph-on-input-2");
}

} // namespace
