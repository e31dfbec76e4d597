#include "KVNet/Core/OutsideInputTraceScope.h"

namespace {

thread_local int tOutsideInputDepth = 0;

} // namespace

cOutsideInputTraceScope::cOutsideInputTraceScope(bool active) : mActive(active)
{
    if (mActive)
        ++tOutsideInputDepth;
}

cOutsideInputTraceScope::~cOutsideInputTraceScope()
{
    if (mActive)
        --tOutsideInputDepth;
}

bool cOutsideInputTraceScope::IsActive()
{
    return tOutsideInputDepth > 0;
}
