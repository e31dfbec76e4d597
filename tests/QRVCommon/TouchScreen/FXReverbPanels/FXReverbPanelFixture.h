#pragma once

#include "tests/QRVCommon/TouchScreen/FXPanels/FXRackPanelFixture.h"

// The reverb and test panels on the suite's forms of the processing screen.
class FXReverbPanelTest : public cFXRackPanelTest
{
protected:
    FXReverbPanelTest()
        : cFXRackPanelTest("FX Reverb Panel Test Probe")
    {
    }
};
