#include "StageBox/Core/FX/FXFamilyHandler.h"

#include "StageBox/Core/FX/Effects/FXModulationFamily.h"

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
    for (ULONG program : {IFX_PROG_FLANGER, IFX_PROG_CHORUS, IFX_PROG_DOUBLER, IFX_PROG_TREMOLO,
                          IFX_PROG_SYMPHONIC_CHORUS, IFX_PROG_PHASER})
    {
        registry.Register(program, &CreateFamily<cFXModulationFamily>);
    }
}
