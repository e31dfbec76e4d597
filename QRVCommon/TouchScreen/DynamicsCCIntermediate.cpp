#include "QRVCommon/TouchScreen/DynamicsCCIntermediate.h"

cDynamicsUnitClient::cDyncCCIntermediate::cDyncCCIntermediate(const char* name, UWORD lower, UWORD upper,
                                                               UWORD value)
    : cContinuousControllerDriver(name, lower, upper, false, true)
    , mValue(value)
{
    // The controller takes the value as its starting point at once rather than at its first tick.
    if (cContinuousController* controller = GetController())
        controller->ActionTick();
}

cDynamicsUnitClient::cDyncCCIntermediate::~cDyncCCIntermediate() = default;
