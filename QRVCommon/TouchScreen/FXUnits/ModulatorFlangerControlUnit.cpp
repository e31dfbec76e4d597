#include "QRVCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace {

using namespace FXControlRows;

// In the order of cModulatorFlangerControlUnit::eRow, which is the order they are bound in.
const sRow kFlangerRows[] = {
    Rotary(&cFXImages::GetModulatorFlangerAffinePot, 214, 99, 92, 92, 2),
    Rotary(&cFXImages::GetModulatorFlangerAffinePot, 214, 99, 92, 92, 12),
    Rotary(&cFXImages::GetModulatorFlangerAffinePot, 383, 44, 92, 92, 3),
    Rotary(&cFXImages::GetModulatorFlangerAffinePot, 594, 44, 92, 92, 5),
    Switch(&cFXImages::GetModulatorFlangerSwitch, 234, 211, 57, 34, 1, 5),
    Switch(&cFXImages::GetModulatorFlangerSwitch, 403, 177, 57, 34, 4, 5),
};

const cFXTableControlUnit::sLook kFlangerLook = {"FXFlanger", &cFXImages::GetModulatorFlangerFXUnitBackground,
                                                 QRect(306, 213, 200, 23), QRect(326, 243, 184, 23), 13, 16};

constexpr UWORD kLFOSelectSlot = 0;
constexpr UWORD kPredelaySlot = 11;
constexpr int kLFOButtonY[cModulatorFlangerControlUnit::kLFOButtons] = {76, 121, 166, 211, 31};
constexpr int kLFOLEDY[cModulatorFlangerControlUnit::kLFOButtons] = {85, 129, 174, 219, 40};

void SetSwitchOffsets(cSwitchWidget* button, int n)
{
    const QRect square = FXControlRows::ScaledSquare(n);
    button->SetOffsets(square.height(), square.width(), square.height(), square.width());
}

} // namespace

cModulatorFlangerControlUnit::cModulatorFlangerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_FLANGER, kFlangerLook, kFlangerRows,
                          int(sizeof(kFlangerRows) / sizeof(kFlangerRows[0])))
{
    Build();
}

cModulatorFlangerControlUnit::~cModulatorFlangerControlUnit()
{
    // The widgets are the panel's children; only the lists are the panel's own.
    delete[] mLFOButtons;
    delete[] mLFOLEDs;
    delete[] mPredelayButtons;
    delete[] mPredelayLEDs;
}

cLEDWidget* cModulatorFlangerControlUnit::MakeLED(sLEDImages* images)
{
    auto* led = new cLEDWidget(this);
    if (images != nullptr)
        led->SetLEDImages(images, false);
    return led;
}

void cModulatorFlangerControlUnit::CreateComponents()
{
    CreateNameAndLibrary();
    cFXImages* images = cFXPanelBuilding::Images();
    auto image = [images](sLEDImages* (cFXImages::*getter)()) { return images != nullptr ? (images->*getter)() : nullptr; };
    cSwitchImages* buttonImages = images != nullptr ? images->GetModulatorFlangerSwitch() : nullptr;
    const auto ledSlot = qOverload<UBYTE>(&cLEDWidget::SetLED);

    mControls.resize(mRows.size());
    mControls[kLFOPhase] = FXControlRows::Create(this, mRows[kLFOPhase]);
    mLFOPhaseLED = MakeLED(image(&cFXImages::GetModulatorFlangerRedLED));
    mControls[kWidth] = FXControlRows::Create(this, mRows[kWidth]);
    mWidthLED = MakeLED(image(&cFXImages::GetModulatorFlangerRedLED));

    mLFOHolder = new cUserControlSwitch(UBYTE(kLFOButtons), GetControlFlags(), this);
    mLFOHolder->hide();
    mLFOGroup = new cRadioButtonContainer(this);
    mLFOButtons = new cSwitchWidget*[kLFOButtons];
    mLFOLEDs = new cLEDWidget*[kLFOButtons];
    for (int n = 0; n < kLFOButtons; ++n) {
        mLFOButtons[n] = new cSwitchWidget(this);
        mLFOButtons[n]->SetSwitchImages(buttonImages);
        mLFOGroup->AddButton(mLFOButtons[n]);
        mLFOLEDs[n] = MakeLED(image(n == kManualLFOButton ? &cFXImages::GetModulatorFlangerGreenLED
                                                          : &cFXImages::GetModulatorFlangerRedLED));
    }
    mManualIndicator = MakeLED(image(&cFXImages::GetModulatorFlangerRedGreenLED));

    mControls[kLFOSpeed] = FXControlRows::Create(this, mRows[kLFOSpeed]);
    mControls[kLFOSpeed]->hide();
    mControls[kManualLFO] = FXControlRows::Create(this, mRows[kManualLFO]);
    mControls[kManualLFO]->hide();

    mPredelayHolder = new cUserControlSwitch(UBYTE(kPredelayButtons), GetControlFlags(), this);
    mPredelayHolder->hide();
    mPredelayGroup = new cRadioButtonContainer(this);
    mPredelayButtons = new cSwitchWidget*[kPredelayButtons];
    mPredelayLEDs = new cLEDWidget*[kPredelayButtons];
    for (int n = 0; n < kPredelayButtons; ++n) {
        mPredelayButtons[n] = new cSwitchWidget(this);
        mPredelayButtons[n]->SetSwitchImages(buttonImages);
        mPredelayGroup->AddButton(mPredelayButtons[n]);
        mPredelayLEDs[n] = MakeLED(image(&cFXImages::GetModulatorFlangerYellowLED));
    }
    mControls[kDepth] = FXControlRows::Create(this, mRows[kDepth]);
    mControls[kRegeneration] = FXControlRows::Create(this, mRows[kRegeneration]);

    // The LEDs, the swap and the connection requests follow a turn of the event loop later.
    connect(static_cast<cUserControlSwitch*>(mControls[kLFOPhase]), &cUserControlSwitch::StateChangedSignal,
            mLFOPhaseLED, ledSlot, Qt::QueuedConnection);
    connect(static_cast<cUserControlSwitch*>(mControls[kWidth]), &cUserControlSwitch::StateChangedSignal, mWidthLED,
            ledSlot, Qt::QueuedConnection);
    for (int n = 0; n < kLFOButtons; ++n)
        connect(mLFOButtons[n], &cSwitchWidget::StateChangedSignal, mLFOLEDs[n], ledSlot, Qt::QueuedConnection);
    for (int n = 0; n < kPredelayButtons; ++n)
        connect(mPredelayButtons[n], &cSwitchWidget::StateChangedSignal, mPredelayLEDs[n], ledSlot,
                Qt::QueuedConnection);
    cSwitchWidget* manual = mLFOButtons[kManualLFOButton];
    connect(manual, &cSwitchWidget::StateChangedSignal, mManualIndicator, ledSlot, Qt::QueuedConnection);
    connect(manual, &cSwitchWidget::StateChangedSignal, this, &cModulatorFlangerControlUnit::ManualLFOStateChangedSignal,
            Qt::QueuedConnection);
    ManualLFOStateChangedSignal(0);

    for (int n = 0; n < kLFOButtons; ++n)
        connect(mLFOButtons[n], &cSwitchWidget::Pressed, this,
                n == kManualLFOButton ? &cModulatorFlangerControlUnit::ManualLFOSwitchPressed
                                      : &cModulatorFlangerControlUnit::AutoLFOSwitchPressed,
                Qt::QueuedConnection);
    const auto mirror = [](cRadioButtonContainer* group, cUserControlSwitch* holder) {
        connect(group, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), holder,
                &cUserControlSwitch::SetState);
        connect(holder, &cUserControlSwitch::StateChangedSignal, group, &cRadioButtonContainer::SetSelectedButtonIndex);
    };
    mirror(mLFOGroup, mLFOHolder);
    mirror(mPredelayGroup, mPredelayHolder);
}

void cModulatorFlangerControlUnit::LayoutComponents()
{
    cFXTableControlUnit::LayoutComponents();
    cFXPanelBuilding::Place(mLFOPhaseLED, 287, 219, 15, 14);
    cFXPanelBuilding::Place(mWidthLED, 456, 185, 15, 14);
    for (int n = 0; n < kLFOButtons; ++n) {
        cFXPanelBuilding::Place(mLFOButtons[n], 49, kLFOButtonY[n], 57, 34);
        SetSwitchOffsets(mLFOButtons[n], 5);
        cFXPanelBuilding::Place(mLFOLEDs[n], 102, kLFOLEDY[n], 15, 14);
    }
    cFXPanelBuilding::Place(mManualIndicator, 296, 85, 15, 14);
    for (int n = 0; n < kPredelayButtons; ++n) {
        cFXPanelBuilding::Place(mPredelayButtons[n], 524 + 80 * n, 177, 57, 34);
        SetSwitchOffsets(mPredelayButtons[n], 5);
        cFXPanelBuilding::Place(mPredelayLEDs[n], 577 + 80 * n, 185, 15, 14);
    }
}

void cModulatorFlangerControlUnit::CreateControls()
{
    cFXTableControlUnit::CreateControls();
    mLFODriver = FXControlRows::BindHolder(this, mLFOHolder, kLFOSelectSlot);
    mPredelayDriver = FXControlRows::BindHolder(this, mPredelayHolder, kPredelaySlot);
}

void cModulatorFlangerControlUnit::ManualLFOStateChangedSignal(UBYTE NewState)
{
    if (NewState != 0) {
        mControls[kLFOSpeed]->hide();
        mControls[kManualLFO]->show();
    } else {
        mControls[kManualLFO]->hide();
        mControls[kLFOSpeed]->show();
    }
}

void cModulatorFlangerControlUnit::AutoLFOSwitchPressed()
{
    mControls[kLFOSpeed]->PublicRequestConnection();
}

void cModulatorFlangerControlUnit::ManualLFOSwitchPressed()
{
    mControls[kManualLFO]->PublicRequestConnection();
}

#include "moc_ModulatorFlangerControlUnit.cpp"
