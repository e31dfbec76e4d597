#include "QRVCommon/TouchScreen/FXUnits/ModulatorChorusControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

namespace {

using namespace FXControlRows;

const sRow kChorusRows[] = {
    Rotary(&cFXImages::GetModulatorChorusBigAffinePot, 326, 104, 84, 84, 2),
    Rotary(&cFXImages::GetModulatorChorusBigAffinePot, 456, 104, 84, 84, 3),
    Rotary(&cFXImages::GetModulatorChorusSmallAffinePot, 637, 58, 60, 60, 8),
    Rotary(&cFXImages::GetModulatorChorusSmallAffinePot, 637, 161, 60, 60, 9),
    // LFO select, LFO phase, width and multi-voice: two positions each, whatever the range.
    Switch(&cFXImages::GetChorusHorizontalSwitch, 335, 195, 68, 38, 0, 5),
    Switch(&cFXImages::GetChorusVerticalSwitch, 81, 171, 38, 68, 1, 5),
    Switch(&cFXImages::GetChorusVerticalSwitch, 140, 171, 38, 68, 4, 5),
    Switch(&cFXImages::GetChorusVerticalSwitch, 202, 171, 38, 68, 5, 5),
};

const cFXTableControlUnit::sLook kChorusLook = {"FXChorus", &cFXImages::GetModulatorChorusFXUnitBackground, QRect(55, 55, 220, 28), QRect(55, 100, 220, 28), 10, 12};

} // namespace

cModulatorChorusControlUnit::cModulatorChorusControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_CHORUS, kChorusLook, kChorusRows, int(sizeof(kChorusRows) / sizeof(kChorusRows[0])))
{
    Build();
}

cModulatorChorusControlUnit::~cModulatorChorusControlUnit() = default;

#include "moc_ModulatorChorusControlUnit.cpp"
