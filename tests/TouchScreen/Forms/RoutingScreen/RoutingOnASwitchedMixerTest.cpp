#include "TouchScreen/Forms/Routing/RoutingForm.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/TouchScreen/Forms/RoutingScreen/RoutingWindowSteps.h"
#include "tests/support/UI/OfflineMixerShellSuiteTest.h"

#include <QQuickItem>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The routing screen of the window on the suite's switched mixer (cOfflineMixerShellSuiteTest),
// whose main mix mode 3 adds a mono main, "Main 3", to left and right. Every case leaves input 1
// selected and its sends as found.
class RoutingOnASwitchedMixerTest : public cRoutingWindowSteps<cOfflineMixerShellSuiteTest>
{
protected:
    ~RoutingOnASwitchedMixerTest() override
    {
        Select(Channel(CST_INPUT, 0));
        SettleAll();
    }
    // Every send row of the destinations' groups the view gives the QML.
    static std::vector<cRoutingSendData*> SendRows(cRoutingQuickWidget* view)
    {
        std::vector<cRoutingSendData*> rows;
        RoutingGroupModel* groups = view->routingDataOut();
        for (int g = 0; g < groups->size(); ++g) {
            QAbstractItemModel* model = groups->at(g)->unwrap();
            const int role = model->roleNames().key("qtObject", -1);
            for (int r = 0; r < model->rowCount(); ++r)
                if (auto* row = qobject_cast<cRoutingSendData*>(model->data(model->index(r, 0), role).value<QObject*>()))
                    rows.push_back(row);
        }
        return rows;
    }
    // The rack's on switch of the send from `from` to `to`, through the routing tables.
    static std::vector<UBYTE> RackSendOn(const cChannel* from, const cChannel* to)
    {
        const sRoutingParams record = Holder().GetRoutingManager()->GetRoutingInfo(from, to);
        char object[128] = {};
        const int offset = record.GetParamOffset(from, to, object);
        return RackParameter(object, UWORD(record.mOnParam + offset));
    }
};

// Input 1 routes to the three mains; its send to the mono main goes to the rack's own switch
// for it (the alternative record of mode 3), not to the left and right mains' one.
TEST_F(RoutingOnASwitchedMixerTest, AnInputsSendToTheThirdMainReachesItsOwnSwitch)
{
    cChannel* input = Channel(CST_INPUT, 0);
    cChannel* monoMain = Channel(CST_MAIN, 2);
    ASSERT_NE(monoMain, nullptr);
    cRoutingForm* form = OpenRouting(input);
    ASSERT_NE(form, nullptr);
    std::vector<cRoutingSendData*> rows;
    for (int pass = 0; pass < 100 && rows.empty(); ++pass) {
        SettleAll();
        rows = SendRows(form->RoutingView());
    }
    cRoutingSendData* toMonoMain = nullptr;
    int mains = 0;
    for (cRoutingSendData* row : rows) {
        if (row->GetChannelStripKey().mChannelStripType != CST_MAIN)
            continue;
        ++mains;
        if (row->GetChannelStripKey().mChannelStripTypeNumber == 2)
            toMonoMain = row;
    }
    EXPECT_GE(mains, 2) << "the left and right mains, and the mono main";
    ASSERT_NE(toMonoMain, nullptr);
    EXPECT_TRUE(toMonoMain->isMain());

    const std::vector<UBYTE> leftRight = RackSendOn(input, Channel(CST_MAIN, 0));
    const bool wasOn = toMonoMain->sendOn();
    toMonoMain->setSendOn(!wasOn);
    SettleAll();
    EXPECT_EQ(RackSendOn(input, monoMain), std::vector<UBYTE>{UBYTE(wasOn ? 0 : 1)});
    EXPECT_EQ(RackSendOn(input, Channel(CST_MAIN, 0)), leftRight) << "the left and right mains' switch stays";
    EXPECT_EQ(toMonoMain->sendOn(), !wasOn);
    SavePicture(&Window(), "RoutingInput1ThreeMains");
    toMonoMain->setSendOn(wasOn);
    SettleAll();
    EXPECT_EQ(RackSendOn(input, monoMain), std::vector<UBYTE>{UBYTE(wasOn ? 1 : 0)});
}

} // namespace
