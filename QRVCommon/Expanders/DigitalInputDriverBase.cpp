#include "QRVCommon/Expanders/DigitalInputDriverBase.h"

#include "QRVCommon/Expanders/LinxaDigitalInput.h"

void cDigitalInputDriverBase::SetRecallFilter(UWORD pair, bool filter)
{
    if (cLinxaDigitalInput* object = GetLinxaDigitalInput(pair))
        object->SetRecallFilter(filter);
}

bool cDigitalInputDriverBase::GetRecallFilter(UWORD pair) const
{
    const cLinxaDigitalInput* object = GetLinxaDigitalInput(pair);
    return object != nullptr && object->GetRecallFilter();
}
