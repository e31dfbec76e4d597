#include "QRVCommon/TouchScreen/FXUnits/FXCCIntermediate.h"

cFXUnit::cFXCCIntermediate::cFXCCIntermediate(const char* name)
    : cContinuousControllerDriver(name, 0, 0, false, true)
{
}

cFXUnit::cFXCCIntermediate::~cFXCCIntermediate() = default;
