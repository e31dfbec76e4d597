#include "StageBox/Core/FX/FXFamilyHandler.h"

#include "KVNet/Core/DebugTrace.h"

cFXFamilyRegistry& cFXFamilyRegistry::Instance()
{
    static cFXFamilyRegistry registry;
    return registry;
}

cFXFamilyRegistry::cFXFamilyRegistry()
{
    RegisterFXEffectFamilies(*this);
}

void cFXFamilyRegistry::Register(ULONG program, tFXFamilyHandlerFactory factory)
{
    if (program >= IFX_NUMBER_OF_PROG_TYPES) {
        DebugErrTrace(TRACE_HERE, "FX family for program %u out of range", unsigned(program));
        return;
    }
    mFactories[program] = factory;
}

std::unique_ptr<cFXFamilyHandler> cFXFamilyRegistry::Create(ULONG program, cFXUnitAccess& unit) const
{
    if (!HasHandler(program))
        return nullptr;
    return mFactories[program](unit);
}

bool cFXFamilyRegistry::HasHandler(ULONG program) const
{
    return program < IFX_NUMBER_OF_PROG_TYPES && mFactories[program] != nullptr;
}
