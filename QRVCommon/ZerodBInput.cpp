#include "QRVCommon/ZerodBInput.h"

cZerodBInput::cZerodBInput(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}
