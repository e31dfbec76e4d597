#include "QRVCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"

namespace {

using namespace FXControlRows;

// In the order of cRotarySpeakerControlUnit::eRow.
const sRow kRotarySpeakerRows[] = {
    Switch(&cFXImages::GetRotarySpeakerOnOffSwitch, 46, 63, 36, 44, 9),
    Rotary(&cFXImages::GetRotarySpeakerAffinePot, 86, 50, 65, 65, 0),
    Rotary(&cFXImages::GetRotarySpeakerAffinePot, 40, 165, 65, 65, 5),
    Rotary(&cFXImages::GetRotarySpeakerAffinePot, 130, 165, 65, 65, 3),
    Switch(&cFXImages::GetRotarySpeakerOnOffSwitch, 238, 179, 36, 44, 6),
    Switch(&cFXImages::GetRotarySpeakerOnOffSwitch, 330, 179, 36, 44, 4),
    Switch(&cFXImages::GetRotarySpeakerThreeStateSwitch, 412, 170, 35, 62, 7),
    Rotary(&cFXImages::GetRotarySpeakerAffinePot, 530, 166, 65, 65, 8),
    // Three positions of a twenty-valued parameter: only the three lowest are reachable.
    Switch(&cFXImages::GetRotarySpeakerThreeStateSwitch, 631, 170, 35, 62, 2),
    Switch(&cFXImages::GetRotarySpeakerCurrentSwitch, 703, 179, 36, 44, 1),
    Rotary(&cFXImages::GetRotarySpeakerAffinePot, 640, 50, 65, 65, 10),
    Switch(&cFXImages::GetRotarySpeakerOnOffSwitch, 710, 63, 36, 44, 11),
};

const cFXTableControlUnit::sLook kRotarySpeakerLook = {
    "FXRotarySpeaker", &cFXImages::GetRotarySpeakerFXUnitBackground, QRect(518, 81, 106, 20), QRect(518, 97, 106, 20),
    44, 46};

constexpr UBYTE kSeparationState = 2;

} // namespace

cRotarySpeakerControlUnit::cRotarySpeakerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_ROTATOR, kRotarySpeakerLook, kRotarySpeakerRows,
                          int(sizeof(kRotarySpeakerRows) / sizeof(kRotarySpeakerRows[0])))
{
    Build();
}

cRotarySpeakerControlUnit::~cRotarySpeakerControlUnit() = default;

void cRotarySpeakerControlUnit::CreateComponents()
{
    CreateNameAndLibrary();
    cFXImages* images = cFXPanelBuilding::Images();

    // Below the separation rotary, made later: touches in its area pass through to the rotary.
    mSeparationImage = new cImageWidget(this);
    if (images != nullptr)
        mSeparationImage->SetImage(images->GetRotarySpeakerSeperationActiveImage(), cImageWidget::SCALE_MODE_STRETCH);
    mSeparationImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSeparationImage->hide();

    mLevelLED = new cPulsingLEDWidget(this);
    mLevelLED->Init(-12000, 0, images != nullptr ? images->GetRotarySpeakerLED() : nullptr, false);
    mLevelDriver = cFXPanelBuilding::LinkMeter(this, mLevelLED, cFXPanelBuilding::TapMeterName(this, true), 31);

    CreateRows();
    mControls[kSeparation]->hide();
    connect(static_cast<cUserControlSwitch*>(mControls[kMicrophones]), &cUserControlSwitch::StateChangedSignal, this,
            &cRotarySpeakerControlUnit::SeperationActive);
}

void cRotarySpeakerControlUnit::LayoutComponents()
{
    cFXTableControlUnit::LayoutComponents();
    cFXPanelBuilding::Place(mSeparationImage, 506, 152, 94, 84);
    cFXPanelBuilding::Place(mLevelLED, 188, 39, 36, 36);
}

void cRotarySpeakerControlUnit::SeperationActive()
{
    cUserControl* separation = mControls[kSeparation];
    if (static_cast<cUserControlSwitch*>(mControls[kMicrophones])->GetCurrentState() == kSeparationState) {
        mSeparationImage->show();
        separation->show();
        return;
    }
    separation->PublicRequestDisconnection();
    mSeparationImage->hide();
    separation->hide();
}

#include "moc_RotarySpeakerControlUnit.cpp"
