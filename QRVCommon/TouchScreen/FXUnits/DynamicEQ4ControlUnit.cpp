#include "QRVCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"

cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_DYNAMIC_EQ4)
{
}

cDynamicEQ4ControlUnit::~cDynamicEQ4ControlUnit() = default;

void cDynamicEQ4ControlUnit::FrequencyDraged(int band, UWORD frequency)
{
    (void)band;
    (void)frequency;
}

void cDynamicEQ4ControlUnit::SetParamPageVisible(UBYTE paramPage)
{
    mParamPage = paramPage;
}

void cDynamicEQ4ControlUnit::LayoutComponents()
{
}

void cDynamicEQ4ControlUnit::ToggleGraphMode()
{
}

void cDynamicEQ4ControlUnit::Bypass()
{
}

void cDynamicEQ4ControlUnit::BlockBand0()
{
}

void cDynamicEQ4ControlUnit::BlockBand1()
{
}

void cDynamicEQ4ControlUnit::BlockBand2()
{
}

void cDynamicEQ4ControlUnit::BlockBand3()
{
}

void cDynamicEQ4ControlUnit::Band0AboveBelowChanged()
{
}

void cDynamicEQ4ControlUnit::Band1AboveBelowChanged()
{
}

void cDynamicEQ4ControlUnit::Band2AboveBelowChanged()
{
}

void cDynamicEQ4ControlUnit::Band3AboveBelowChanged()
{
}

void cDynamicEQ4ControlUnit::Band0CutBoostChanged()
{
}

void cDynamicEQ4ControlUnit::Band1CutBoostChanged()
{
}

void cDynamicEQ4ControlUnit::Band2CutBoostChanged()
{
}

void cDynamicEQ4ControlUnit::Band3CutBoostChanged()
{
}

void cDynamicEQ4ControlUnit::Band0FrequencyChanged()
{
}

void cDynamicEQ4ControlUnit::Band1FrequencyChanged()
{
}

void cDynamicEQ4ControlUnit::Band2FrequencyChanged()
{
}

void cDynamicEQ4ControlUnit::Band3FrequencyChanged()
{
}

void cDynamicEQ4ControlUnit::Band0WidthChanged()
{
}

void cDynamicEQ4ControlUnit::Band1WidthChanged()
{
}

void cDynamicEQ4ControlUnit::Band2WidthChanged()
{
}

void cDynamicEQ4ControlUnit::Band3WidthChanged()
{
}

void cDynamicEQ4ControlUnit::Band0ThresholdChanged()
{
}

void cDynamicEQ4ControlUnit::Band1ThresholdChanged()
{
}

void cDynamicEQ4ControlUnit::Band2ThresholdChanged()
{
}

void cDynamicEQ4ControlUnit::Band3ThresholdChanged()
{
}
