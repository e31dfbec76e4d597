#pragma once

#include "tests/QRVCommon/TouchScreen/FXPanels/FXRackPanelFixture.h"

// The dynamics panels on the suite's forms of the processing screen.
class FXDynamicsPanelTest : public cFXRackPanelTest
{
protected:
    FXDynamicsPanelTest()
        : cFXRackPanelTest("FX Dynamics Panel Test Probe")
    {
    }
};
