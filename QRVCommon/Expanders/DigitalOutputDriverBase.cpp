#include "QRVCommon/Expanders/DigitalOutputDriverBase.h"

#include "QRVCommon/Expanders/LinxaDigitalOutput.h"

void cDigitalOutputDriverBase::SetRecallFilter(UWORD pair, bool filter)
{
    if (cLinxaDigitalOutput* object = GetLinxaDigitalOutput(pair))
        object->SetRecallFilter(filter);
}

bool cDigitalOutputDriverBase::GetRecallFilter(UWORD pair) const
{
    const cLinxaDigitalOutput* object = GetLinxaDigitalOutput(pair);
    return object != nullptr && object->GetRecallFilter();
}
