#include "TouchScreen/Forms/South/SouthConfigurable.h"

#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"

cSouthConfigurable::cSouthConfigurable(const cSouthConfigDataBase& record)
    : mConfig(record.Clone())
{
}

cSouthConfigurable::~cSouthConfigurable() = default;

void cSouthConfigurable::SetConfig(const cSouthConfigDataBase& record)
{
    mConfig.reset(record.Clone());
    Reconfigure();
}
