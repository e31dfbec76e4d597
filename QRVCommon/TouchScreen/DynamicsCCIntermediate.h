#pragma once

#include "KVNet/Core/ContinuousController.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"

// A continuous controller of its own name ("Dyn NN Continuous Control Intermediate PP") that
// holds one Tessa parameter's value between a rack reached by host name and the editor's
// controls, so the parameter has one link to the rack however many controls show it. It is
// never touched; it starts from the point's default until the rack's value arrives.
class cDynamicsUnitClient::cDyncCCIntermediate : public cContinuousControllerDriver
{
public:
    cDyncCCIntermediate(const char* name, UWORD lower, UWORD upper, UWORD value);
    ~cDyncCCIntermediate() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override { mValue = value; }

private:
    UWORD mValue;
};
