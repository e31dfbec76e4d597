#include "TouchScreen/Forms/South/Views/Meters/SouthMeterResources.h"

#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "TouchScreen/Forms/FormResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitSouthMeterResourcesOnce()
{
    Q_INIT_RESOURCE(SouthMetersQml);
}

void InitSouthMeterResources()
{
    static const bool initialised = [] {
        InitSouthMeterResourcesOnce();
        InitQMLControlsResources();
        // The screen background the bank shows its lower part of.
        InitFormResources();
        return true;
    }();
    Q_UNUSED(initialised);
}
