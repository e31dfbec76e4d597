#include "StageBox/Core/Hardware/QSnakeDriverBase.h"

cQSnakeNetObject::cQSnakeNetObject(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cQSnakeNetObject::~cQSnakeNetObject()
{
    Unregister();
}

cQSnakeDriverBase::cQSnakeDriverBase(cUSBManager& usbManager, const char* name)
    : mUSBManager(usbManager)
    , mNetObject(std::make_unique<cQSnakeNetObject>(name))
{
}

cQSnakeDriverBase::~cQSnakeDriverBase() = default;
