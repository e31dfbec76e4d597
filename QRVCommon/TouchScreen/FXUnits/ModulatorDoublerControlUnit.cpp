#include "QRVCommon/TouchScreen/FXUnits/ModulatorDoublerControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

namespace {

using namespace FXControlRows;

const sRow kDoublerRows[] = {
    Rotary(&cFXImages::GetModulatorDoublerRedAffinePot, 468, 41, 67, 68, 3),
    Switch(&cFXImages::GetDoublerHorizontalSwitch, 416, 174, 68, 32, 4, 5),
    Rotary(&cFXImages::GetModulatorDoublerRedAffinePot, 358, 41, 67, 68, 5),
    Switch(&cFXImages::GetDoublerHorizontalSwitch, 159, 210, 68, 32, 6, 5),
    Rotary(&cFXImages::GetModulatorDoublerBlueAffinePot, 616, 41, 67, 68, 7),
    Rotary(&cFXImages::GetModulatorDoublerBlueAffinePot, 616, 153, 67, 68, 8),
};

const cFXTableControlUnit::sLook kDoublerLook = {"FXDoubler", &cFXImages::GetModulatorDoublerFXUnitBackground, QRect(95, 90, 196, 36), QRect(95, 140, 196, 36), 7, 9};

} // namespace

cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_DOUBLER, kDoublerLook, kDoublerRows, int(sizeof(kDoublerRows) / sizeof(kDoublerRows[0])))
{
    Build();
}

cModulatorDoublerControlUnit::~cModulatorDoublerControlUnit() = default;

#include "moc_ModulatorDoublerControlUnit.cpp"
