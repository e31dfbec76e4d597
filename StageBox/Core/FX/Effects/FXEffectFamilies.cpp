#include "StageBox/Core/FX/FXFamilyHandler.h"

// Each effect family registers its factory for the programs it runs.
void RegisterFXEffectFamilies(cFXFamilyRegistry& registry)
{
    (void)registry;
}
