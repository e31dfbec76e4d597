#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/StripDragFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using LayerWidgetTest = cStripDragTest;

// The layer shows what the client holds for its bank and layer, and follows only the client's
// events for them, on its own thread whichever thread they come from.
TEST_F(LayerWidgetTest, ALayerShowsItsBankStripsAndFollowsTheirAssignments)
{
    mBanks->PerformStripAssignTasks({tAssignment{BANK_LEFT, 1, 3, Input(9)}}, nullptr);
    auto layer = std::make_unique<cLayerWidget>(BANK_LEFT, 1, 40, &mFramework, mHost.get());
    ASSERT_EQ(layer->GetPlaceCount(), 12) << "the VaroA's left bank";
    EXPECT_EQ(mFramework.GetReceiverCount(), 12);
    EXPECT_EQ(layer->GetBankPlace(3)->GetStripKey(), Input(9));
    EXPECT_EQ(layer->GetBankPlace(3)->objectName(), QStringLiteral("StripPlace4"));

    std::thread surface([&] {
        layer->BankConfigurationChanged({tAssignment{BANK_LEFT, 1, 4, Input(7)}, tAssignment{BANK_LEFT, 0, 5, Input(8)},
                                         tAssignment{BANK_RIGHT, 1, 6, Input(2)}});
    });
    surface.join();
    EXPECT_NE(layer->GetBankPlace(4)->GetStripKey(), Input(7)) << "not shown from the other thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(layer->GetBankPlace(4)->GetStripKey(), Input(7));
    EXPECT_NE(layer->GetBankPlace(5)->GetStripKey(), Input(8)) << "another layer's event";
    EXPECT_NE(layer->GetBankPlace(6)->GetStripKey(), Input(2)) << "another bank's event";

    // An assignment made elsewhere reaches the layer through the client.
    mBanks->PerformStripAssignTasks({tAssignment{BANK_LEFT, 1, 0, Input(3)}}, nullptr);
    EXPECT_EQ(layer->GetBankPlace(0)->GetStripKey(), Input(3));

    layer.reset();
    EXPECT_EQ(mFramework.GetReceiverCount(), 0);
    mBanks->PerformStripAssignTasks({tAssignment{BANK_LEFT, 1, 0, Input(4)}}, nullptr);
}

} // namespace
