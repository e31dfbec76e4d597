#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QTest>

#include <memory>
#include <string>

namespace {

using ParametricGraphPassTest = LauncherPassTest;

constexpr UWORD kSelectorLowBandFreq = 0x1031;
constexpr UWORD kSelectorLowBandGain = 0x1032;
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
constexpr const char* kRackInputPEQ = "Parametric EQ, Input Channel 01";

UWORD LastHeardValue(const cRecordingNetObject& probe)
{
    const std::vector<cKVNetMessage> heard = probe.ReceivedWithMethod(PARAMETER_BASE);
    if (heard.empty() || heard.back().GetLength() < 2)
        return 0;
    return heard.back().GetDataBufferUWORD(0);
}

// The rack's input 1 EQ, LF band, read under the messages-poll lock.
sFilterBand RackLowBand()
{
    cMessagesPollLocker lock;
    const auto* peq = dynamic_cast<const cParametricEQ*>(gRegistryRouter->FindObjectByName(kRackInputPEQ));
    return peq != nullptr ? peq->GetBand(0) : sFilterBand();
}

// The links the parametric form makes for its graph: the selector lays each band out from
// 0x1030 + 5 x band as width, frequency, gain, range and bypass; the four-band driver by kind.
void LinkAsTheParametricForm(const QByteArray& selector, const std::string& peq, const std::string& hpf,
                             const std::string& lpf)
{
    auto link = [&](UWORD from, const std::string& to, UWORD parameter, bool both) {
        CreateAssignmentsUtility(selector.constData(), from, to.c_str(), parameter, both, 0, 1);
    };
    cMessagesPollLocker lock;
    link(0x1004, hpf, 0x1001, false);
    link(0x1003, hpf, 0x1002, true);
    link(0x1005, hpf, 0x1003, false);
    link(0x1007, lpf, 0x1000, false);
    link(0x1006, lpf, 0x1001, true);
    for (UWORD band = 0; band < 4; ++band) {
        const UWORD base = UWORD(0x1030 + 5 * band);
        link(UWORD(base + 3), peq, UWORD(0x1022 + band), false);
        link(UWORD(base + 1), peq, UWORD(0x100E + band), true);
        link(UWORD(base + 0), peq, UWORD(0x1012 + band), true);
        link(UWORD(base + 2), peq, UWORD(0x100A + band), true);
        link(UWORD(base + 4), peq, UWORD(0x101E + band), true);
    }
    link(0x1045, peq, 0x1016, false);
    link(0x1046, peq, 0x1019, false);
    link(0x1044, peq, 0x1005, true);
}

// In the running editor on the offline rack and surface: an input channel's parametric graph in
// the centre, linked as the parametric form links it to the surface's channel selector.
TEST_F(ParametricGraphPassTest, DraggingTheLowBandSetsInputOnesEQAndTheRackMovesTheHandle)
{
    std::unique_ptr<cRecordingNetObject> probe;
    cParametricWidget* graph = nullptr;
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
            QTest::qWait(100);
        },
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
            ASSERT_NE(centre, nullptr);
            const cControlData screen(centre->GetControlData());
            graph = new cParametricWidget(screen, centre);
            graph->setGeometry(10, 10, 748, 334);
            const std::string peq = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "PEQ Graph Widget").mName;
            const std::string hpf = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "HPF Graph Widget").mName;
            const std::string lpf = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "LPF Graph Widget").mName;
            graph->Init(peq.c_str(), PEQ_MODE_INPUT_CHANNEL, hpf.c_str(), lpf.c_str());
            graph->show();
            graph->raise();
            const QByteArray selector =
                (cUIManagerHolder::GetSurfaceHostName() + "Control Surface Channel Selector Lite").toLatin1();
            LinkAsTheParametricForm(selector, peq, hpf, lpf);
            {
                cMessagesPollLocker lock;
                probe = std::make_unique<cRecordingNetObject>("PEQ Frequency Probe", 1);
                CreateAssignmentsUtility(selector.constData(), kSelectorLowBandFreq, probe->GetName(), PARAMETER_BASE,
                                         false, 0, 1);
            }
        },
        [&] {
            const UWORD before = RackLowBand().mFrequency;
            ASSERT_TRUE(QTest::qWaitFor([&] { return graph->GetGraphFreq(0) == before && before != 0; }, 5000))
                << "the graph shows input 1's LF band, " << graph->GetGraphFreq(0) << " for " << before;

            // The user drags the LF handle to the right.
            const QPoint handle = graph->Band(0)->HandlePosition();
            graph->BeginGesture(handle);
            ASSERT_EQ(graph->Selection(), 0);
            graph->UpdateGesture(handle + QPoint(30, 0));
            const UWORD dragged = graph->GetGraphFreq(0);
            ASSERT_GT(dragged, before);
            EXPECT_TRUE(QTest::qWaitFor([&] { return LastHeardValue(*probe) == dragged; }, 5000))
                << "the selector's 0x1031 reads " << LastHeardValue(*probe);
            EXPECT_TRUE(QTest::qWaitFor([&] { return RackLowBand().mFrequency == dragged; }, 5000))
                << "input 1's EQ on the rack reads " << RackLowBand().mFrequency;

            // A gain set on the rack moves the handle; the graph sends nothing back.
            const size_t heard = probe->ReceivedWithMethod(PARAMETER_BASE).size();
            {
                cMessagesPollLocker lock;
                const cNetObject* rackSelector = gRegistryRouter->FindObjectByName(kRackSelector);
                ASSERT_NE(rackSelector, nullptr);
                cKVNetMessage message(2);
                message.mConnectionId = LOCAL_CONNECTION_ID;
                message.mDestination = rackSelector->GetHandle();
                message.mSource = INVALID_HANDLE;
                message.mMethod = kSelectorLowBandGain;
                message.SetDataBufferUWORD(GainToUWORD(-7 * 256), 0);
                SyscallSendMessage(message);
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return graph->GetGraphGain(0) == -7 * 256; }, 5000));
            EXPECT_EQ(graph->Band(0)->HandlePosition().y(), int(graph->GetGraphPosFromGain(-7.0)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return RackLowBand().mGain == -7 * 256; }, 5000));
            QTest::qWait(100);
            EXPECT_EQ(probe->ReceivedWithMethod(PARAMETER_BASE).size(), heard) << "no frequency echoed";
            EXPECT_EQ(RackLowBand().mFrequency, dragged);

            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            cApplication::Get()->GetUserInterfaceDialog()->grab().save(
                QStringLiteral(PICTURES_DIR "/parametric-graph-in-editor.png"));
            {
                cMessagesPollLocker lock;
                probe.reset();
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
