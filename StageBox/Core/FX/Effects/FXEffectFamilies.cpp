#include "StageBox/Core/FX/FXFamilyHandler.h"

#include "StageBox/Core/FX/Effects/FXReverbFamily.h"

#include <initializer_list>
#include <memory>

namespace
{
template <class tFamily>
std::unique_ptr<cFXFamilyHandler> CreateFamily(cFXUnitAccess& unit)
{
    return std::make_unique<tFamily>(unit);
}
}  // namespace

// Each effect family registers its factory for the programs it runs.
void RegisterFXEffectFamilies(cFXFamilyRegistry& registry)
{
    for (ULONG program : {IFX_PROG_CLASSIC, IFX_PROG_HALL, IFX_PROG_EMT, IFX_PROG_ROOM})
    {
        registry.Register(program, &CreateFamily<cFXReverbFamily>);
    }
}
