#include "QRVCommon/TouchScreen/FXUnits/ModulatorPhaserControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

using namespace FXControlRows;

const sRow kPhaserRows[] = {
    Rotary(&cFXImages::GetModulatorPhaser180AffinePot, 482, 163, 52, 52, 0),
    Rotary(&cFXImages::GetModulatorPhaserAffinePot, 482, 46, 52, 52, 2),
    Rotary(&cFXImages::GetModulatorPhaserAffinePot, 338, 111, 52, 52, 7),
    Rotary(&cFXImages::GetModulatorPhaser150AffinePot, 216, 163, 52, 52, 12),
    Rotary(&cFXImages::GetModulatorPhaser150AffinePot, 216, 47, 52, 52, 13),
    Rotary(&cFXImages::GetModulatorPhaserAffinePot, 678, 47, 52, 52, 14),
    Rotary(&cFXImages::GetModulatorPhaserAffinePot, 678, 162, 52, 52, 15),
    Switch(&cFXImages::GetModulatorPhaserSwitch, 565, 150, 39, 55, 1),
};

// The name in the 14-pixel label style: the 25-pixel name style overflows the 20-pixel field.
const cFXTableControlUnit::sLook kPhaserLook = {"FXModulatorPhaser", &cFXImages::GetModulatorPhaserFXUnitBackground,
                                               QRect(30, 111, 128, 20), QRect(30, 123, 128, 40), 35, 36};

} // namespace

cModulatorPhaserControlUnit::cModulatorPhaserControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_PHASER, kPhaserLook, kPhaserRows, int(sizeof(kPhaserRows) / sizeof(kPhaserRows[0])))
{
    Build();
}

cModulatorPhaserControlUnit::~cModulatorPhaserControlUnit() = default;

void cModulatorPhaserControlUnit::CreateComponents()
{
    cFXTableControlUnit::CreateComponents();
    cFXImages* images = cFXPanelBuilding::Images();
    sPulsingLEDImages* ledImages = images != nullptr ? images->GetModulatorPhaserLED() : nullptr;
    mLeftLED = new cPulsingLEDWidget(this);
    mLeftLED->Init(-12000, 0, ledImages, false);
    mLeftLEDDriver = cFXPanelBuilding::LinkMeter(this, mLeftLED, cFXPanelBuilding::TapMeterName(this, true), 31);
    mRightLED = new cPulsingLEDWidget(this);
    mRightLED->Init(-12000, 0, ledImages, false);
    mRightLEDDriver = cFXPanelBuilding::LinkMeter(this, mRightLED, cFXPanelBuilding::TapMeterName(this, false), 32);
}

void cModulatorPhaserControlUnit::LayoutComponents()
{
    cFXTableControlUnit::LayoutComponents();
    cFXPanelBuilding::Place(mLeftLED, 564, 127, 16, 17);
    cFXPanelBuilding::Place(mRightLED, 589, 127, 16, 17);
}

#include "moc_ModulatorPhaserControlUnit.cpp"
