#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

const cFXControlUnitTable& cFXControlUnitFactory::Table()
{
    static const cFXControlUnitTable table = [] {
        cFXControlUnitTable filled;
        AddFramePanels(filled);
        AddModulationPanels(filled);
        AddReverbPanels(filled);
        AddDynamicsPanels(filled);
        return filled;
    }();
    return table;
}
