#include "tests/StageBox/FX/FXCountingScreen.h"

cFXCountingScreen::cFXCountingScreen()
    : cNetObject("FX Counting Screen", 1, false, false)
{
}

cFXCountingScreen::~cFXCountingScreen()
{
    Unregister();
}

void cFXCountingScreen::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod))
        ++mReceived;
    else
        cNetObject::EntrypointMessage(message);
}
