#include "Surface/Core/SceneSelect/ScreenStateEcho.h"

cScreenStateEcho::cScreenStateEcho()
    : cNetObject("Surface Screen State Echo", 1, false, false)
{
}

cScreenStateEcho::~cScreenStateEcho()
{
    Unregister();
}

void cScreenStateEcho::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kScreenStateParameter) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
