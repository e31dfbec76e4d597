#pragma once

#include "KVNet/Core/ContinuousController.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

// A continuous controller of its own name ("FX NN Continuous Control Intermediate PP") that
// holds one FX parameter's value between the rack and the panel controls linked to it. It is
// never touched; the range it is given by the rack clamps what it relays.
class cFXUnit::cFXCCIntermediate : public cContinuousControllerDriver
{
public:
    explicit cFXCCIntermediate(const char* name);
    ~cFXCCIntermediate() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override { mValue = value; }

private:
    UWORD mValue = 0;
};
