#include "QRVCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"

#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

constexpr eFXUnitType kSubHarmonicUnitType = FX_UNIT_TYPE_SUB_HARMONIC_SYNTH;
constexpr UWORD kModeSwitchParameter = 4;
// The meters fall 1.5 dB per update and rise at once.
constexpr SWORD kMeterDecay = -384;

struct sRect
{
    int mX;
    int mY;
    int mWidth;
    int mHeight;
};

// LF input, infra level, sub level, upper frequency cut: parameters 0 to 3.
constexpr sRect kRotaryRects[cSubHarmonicFXControlUnit::kNumberOfRotaries] = {
    {208, 46, 67, 68}, {328, 76, 67, 68}, {523, 76, 67, 68}, {673, 76, 67, 68}};
// The infra band's meter (the unit's first FX meter), then the sub band's (its second).
constexpr sRect kMeterRects[cSubHarmonicFXControlUnit::kNumberOfMeters] = {{415, 73, 12, 70}, {613, 73, 12, 70}};
constexpr ULONG kMeterTypes[cSubHarmonicFXControlUnit::kNumberOfMeters] = {MT_FX_OUTPUT_0, MT_FX_OUTPUT_1};

} // namespace

SWORD cSubHarmonicFXControlUnit::kMeterThresholds[kNumberOfMeterSteps] = {-13824, -12288, -10752, -9216, -7680,
                                                                          -6144,  -4608,  -3072,  -1536};

cSubHarmonicFXControlUnit::cSubHarmonicFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, kSubHarmonicUnitType)
{
    mHelpTag = QStringLiteral("FXSubHarmonic");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetSubHarmonicFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cSubHarmonicFXControlUnit::~cSubHarmonicFXControlUnit() = default;

void cSubHarmonicFXControlUnit::CreateComponents()
{
    mReceivePointName = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(29));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(30), &mLibraryDriver);
    cFXImages* images = cFXPanelBuilding::Images();
    for (int i = 0; i < kNumberOfRotaries; ++i) {
        mRotaries[i] = new cRotaryWidget(GetControlFlags(), this);
        if (images != nullptr)
            mRotaries[i]->SetAffinePotImages(i < 3 ? images->GetModulatorDoublerRedAffinePot()
                                                   : images->GetModulatorDoublerBlueAffinePot(),
                                             false);
    }
    mModeSwitch =
        new cUserControlSwitch(images != nullptr ? images->GetSubHarmonicSwitch() : nullptr, GetControlFlags(), this);
    for (int i = 0; i < kNumberOfMeters; ++i) {
        mMeters[i] = new cMeterWidget(this);
        mMeters[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        mMeters[i]->SetStepped(kNumberOfMeterSteps, kMeterThresholds, cBasicMeterWidget::VERTICAL);
        mMeters[i]->Init(-14336, 0, METER_STYLE_DEFAULT_BALLISTICS,
                         images != nullptr ? images->GetSubHarmonicMeterImages() : nullptr, 4608);
        cFXPanelBuilding::LinkMeter(this, mMeters[i], cFXPanelBuilding::TapMeterName(this, i == 0), kMeterTypes[i],
                                    cFXPanelBuilding::kNoBallistics, kMeterDecay);
    }
}

void cSubHarmonicFXControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mLibraryScroller, 17, 199, 162, 26);
    cFXPanelBuilding::Place(mReceivePointName, 17, 159, 162, 26);
    for (int i = 0; i < kNumberOfRotaries; ++i)
        cFXPanelBuilding::Place(mRotaries[i], kRotaryRects[i].mX, kRotaryRects[i].mY, kRotaryRects[i].mWidth,
                                kRotaryRects[i].mHeight);
    cFXPanelBuilding::Place(mModeSwitch, 220, 157, 44, 69);
    for (int i = 0; i < kNumberOfMeters; ++i)
        cFXPanelBuilding::Place(mMeters[i], kMeterRects[i].mX, kMeterRects[i].mY, kMeterRects[i].mWidth,
                                kMeterRects[i].mHeight);
}

void cSubHarmonicFXControlUnit::CreateControls()
{
    for (int i = 0; i < kNumberOfRotaries; ++i)
        mRotaryDrivers[i] = cFXPanelBuilding::BindParameter(this, mRotaries[i], UWORD(i));
    cFXPanelBuilding::sBindOptions mode;
    mode.mFollowSuspendFlag = false;
    mModeSwitchDriver = cFXPanelBuilding::BindParameter(this, mModeSwitch, kModeSwitchParameter, mode);
}

cRotaryWidget* cSubHarmonicFXControlUnit::GetRotary(int index) const
{
    return index >= 0 && index < kNumberOfRotaries ? mRotaries[index] : nullptr;
}

cUserControlDriverWrapper* cSubHarmonicFXControlUnit::GetRotaryDriver(int index) const
{
    return index >= 0 && index < kNumberOfRotaries ? mRotaryDrivers[index] : nullptr;
}

cMeterWidget* cSubHarmonicFXControlUnit::GetMeter(int index) const
{
    return index >= 0 && index < kNumberOfMeters ? mMeters[index] : nullptr;
}

#include "moc_SubHarmonicFXControlUnit.cpp"
