#include "QRVCommon/MeteringRepeaterBase.h"

cMeteringRepeaterBase::cMeteringRepeaterBase(const char* name, bool tickScan, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, tickScan, false)
{
}

cMeteringRepeaterBase::~cMeteringRepeaterBase()
{
    Unregister();
}

void cMeteringRepeaterBase::CreateAssignments(const char* sourceName, UBYTE, bool remove)
{
    mSourceName = remove || sourceName == nullptr ? std::string() : std::string(sourceName);
}
