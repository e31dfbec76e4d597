#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class OptionCardDiscoveryTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
            QCoreApplication::processEvents();
        }
    }
};

// Both units' card discovery objects report their slots as soon as the manager is linked to them:
// the rack's three ports and the surface's two all get their card objects.
TEST_F(OptionCardDiscoveryTest, TheRacksAndTheSurfacesReportsMakeEveryPortsCard)
{
    cUIOptionCardManager manager;
    Settle();
    for (UBYTE port = 0; port < NUMBER_OF_IO_PORTS; ++port)
        EXPECT_NE(manager.GetOptionCard(port), nullptr) << int(port);
}

} // namespace
