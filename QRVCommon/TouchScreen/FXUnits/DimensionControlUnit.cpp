#include "QRVCommon/TouchScreen/FXUnits/DimensionControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace {

using namespace FXControlRows;

// The mode's holder and buttons are built by the panel; the table holds the insert/send switch.
const sRow kDimensionRows[] = {
    Switch(&cFXImages::GetDimensionInsertSendSwitch, 134, 163, 160, 51, 1, 8),
};

const cFXTableControlUnit::sLook kDimensionLook = {"FXDimension",    &cFXImages::GetDimensionFXUnitBackground,
                                          QRect(532, 192, 148, 20), QRect(532, 217, 148, 18), 78, 78};

constexpr UWORD kDimensionModeSlot = 0;
cSwitchImages* (cFXImages::*const kDimensionModeImages[cDimensionControlUnit::kModeButtons])() = {
    &cFXImages::GetDimensionOffSwitch, &cFXImages::GetDimensionSwitch1, &cFXImages::GetDimensionSwitch2,
    &cFXImages::GetDimensionSwitch3,   &cFXImages::GetDimensionSwitch4, &cFXImages::GetDimensionSwitchE};

// The meter's steps light from -48 dB to -13 dB.
SWORD kDimensionMeterThresholds[10] = {-12288, -9728, -8857, -8012, -7168, -6220, -5452, -4608, -3968, -3328};

} // namespace

cDimensionControlUnit::cDimensionControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_DIMENSION, kDimensionLook, kDimensionRows,
                          int(sizeof(kDimensionRows) / sizeof(kDimensionRows[0])))
{
    Build();
}

cDimensionControlUnit::~cDimensionControlUnit()
{
    // The buttons are the panel's children; only the list is the panel's own.
    delete[] mModeButtons;
}

cSwitchWidget* cDimensionControlUnit::GetModeButton(int n) const
{
    return n >= 0 && n < kModeButtons ? mModeButtons[n] : nullptr;
}

void cDimensionControlUnit::CreateComponents()
{
    // The mode buttons first, then the insert/send switch and the meter above them.
    CreateNameAndLibrary();
    cFXImages* images = cFXPanelBuilding::Images();

    mModeHolder = new cUserControlSwitch(UBYTE(kModeButtons), GetControlFlags(), this);
    mModeHolder->hide();
    mModeGroup = new cRadioButtonContainer(this);
    mModeButtons = new cSwitchWidget*[kModeButtons];
    for (int n = 0; n < kModeButtons; ++n) {
        mModeButtons[n] = new cSwitchWidget(this);
        mModeGroup->AddButton(mModeButtons[n]);
    }
    for (int n = 0; n < kModeButtons; ++n)
        if (images != nullptr)
            mModeButtons[n]->SetSwitchImages((images->*kDimensionModeImages[n])());
    connect(mModeGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), mModeHolder,
            &cUserControlSwitch::SetState);
    connect(mModeHolder, &cUserControlSwitch::StateChangedSignal, mModeGroup,
            &cRadioButtonContainer::SetSelectedButtonIndex);
    CreateRows();

    mLevelMeter = new cMeterWidget(this);
    mLevelMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLevelMeter->SetStepped(10, kDimensionMeterThresholds, cBasicMeterWidget::eAlignment(0));
    mLevelMeter->Init(-13312, 0, eMeterStyle(1), images != nullptr ? images->GetDimensionMeterImages() : nullptr, 4608);
    mLevelDriver = cFXPanelBuilding::LinkMeter(this, mLevelMeter, cFXPanelBuilding::TapMeterName(this, true), 31, 32767, -384);
}

void cDimensionControlUnit::LayoutComponents()
{
    cFXTableControlUnit::LayoutComponents();
    for (int n = 0; n < kModeButtons - 1; ++n)
        cFXPanelBuilding::Place(mModeButtons[n], 100 + 44 * n, 49, 44, 64);
    cFXPanelBuilding::Place(mModeButtons[kModeButtons - 1], 334, 51, 44, 60);
    const QRect none = FXControlRows::ScaledSquare(0);
    for (int n = 0; n < kModeButtons; ++n)
        mModeButtons[n]->SetOffsets(none.height(), none.width(), none.height(), none.width());
    cFXPanelBuilding::Place(mLevelMeter, 463, 40, 6, 191);
}

void cDimensionControlUnit::CreateControls()
{
    mModeDriver = FXControlRows::BindHolder(this, mModeHolder, kDimensionModeSlot);
    cFXTableControlUnit::CreateControls();
}

#include "moc_DimensionControlUnit.cpp"
