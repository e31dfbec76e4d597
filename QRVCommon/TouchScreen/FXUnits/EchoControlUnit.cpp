#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <QRect>

namespace {

// The unit's first FX meter feeds both the LED and the needle.
constexpr ULONG kEchoMeterType = 31;
constexpr SWORD kEchoMeterBottom = -12288;
constexpr SWORD kEchoMeterTop = 0;
constexpr SWORD kEchoMeterOffset = 4608;
constexpr SWORD kNeedleAttack = 384;
constexpr SWORD kNeedleDecay = -32;

// The LED's one step; held by the meter, so it lives as long as the program.
SWORD gLEDThresholds[1] = {cEchoControlUnit::kLEDOnThreshold};

// The rotaries' base rectangles, by parameter; Mode Select is the large knob.
const QRect kRotaryRects[cEchoControlUnit::kNumberOfRotaries] = {
    {139, 159, 50, 50}, {430, 159, 50, 50}, {298, 108, 60, 60}, {523, 159, 50, 50},
    {430, 78, 50, 50},  {523, 78, 50, 50},  {616, 159, 50, 50},
};
constexpr int kModeSelect = 2;

void PlaceAt(QWidget* widget, const QRect& r)
{
    cFXPanelBuilding::Place(widget, r.x(), r.y(), r.width(), r.height());
}

} // namespace

cEchoControlUnit::cEchoControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_ECHO)
{
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetEchoFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cEchoControlUnit::~cEchoControlUnit() = default;

cRotaryWidget* cEchoControlUnit::GetRotary(int parameter) const
{
    return parameter >= 0 && parameter < kNumberOfRotaries ? mRotaries[size_t(parameter)] : nullptr;
}

cUserControlDriverWrapper* cEchoControlUnit::GetDriver(int parameter) const
{
    return parameter >= 0 && parameter < int(mDrivers.size()) ? mDrivers[size_t(parameter)] : nullptr;
}

void cEchoControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const auto flags = GetControlFlags();

    mReceivePointDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(1));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(2), &mLibraryDriver);

    for (int n = 0; n < kNumberOfRotaries; ++n) {
        auto* rotary = new cRotaryWidget(flags, this);
        if (images != nullptr)
            rotary->SetAffinePotImages(n == kModeSelect ? images->GetEchoLargeAffinePot() : images->GetEchoAffinePot(),
                                       false);
        mRotaries[size_t(n)] = rotary;
    }
    mNoiseSwitch = new cUserControlSwitch(images != nullptr ? images->GetEchoNoiseSwitch() : nullptr, flags, this);

    mLED = new cMeterWidget(this);
    mLED->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLED->SetStepped(1, gLEDThresholds, cBasicMeterWidget::VERTICAL);
    mLED->Init(kEchoMeterBottom, kEchoMeterTop, METER_STYLE_DEFAULT_BALLISTICS,
               images != nullptr ? images->GetEchoLEDMeterImages() : nullptr, kEchoMeterOffset);
    mLEDDriver = cFXPanelBuilding::LinkMeter(this, mLED, cFXPanelBuilding::TapMeterName(this, true), kEchoMeterType,
                                             cFXPanelBuilding::kNoBallistics, -cFXPanelBuilding::kNoBallistics);

    mVUFrame = new cImageWidget(this);
    if (images != nullptr)
        mVUFrame->SetImage(images->GetEchoVUCompoundBackground(), cImageWidget::SCALE_MODE_STRETCH);

    mNeedle = new cVUMeterWidget(this);
    mNeedle->Init(images != nullptr ? images->GetEchoVUImages() : nullptr, false, kEchoMeterOffset);
    mNeedle->SetType(cVUMeterWidget::VU_LEVEL_PLUS_OFFSET);
    mNeedleDriver = cFXPanelBuilding::LinkMeter(this, mNeedle, cFXPanelBuilding::TapMeterName(this, false),
                                                kEchoMeterType, kNeedleAttack, kNeedleDecay);
}

void cEchoControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mReceivePointDisplay, 586, 58, 122, 23);
    cFXPanelBuilding::Place(mLibraryScroller, 586, 83, 122, 23);
    for (int n = 0; n < kNumberOfRotaries; ++n)
        PlaceAt(mRotaries[size_t(n)], kRotaryRects[n]);
    cFXPanelBuilding::Place(mNoiseSwitch, 227, 138, 26, 66);
    cFXPanelBuilding::Place(mLED, 236, 80, 15, 17);
    cFXPanelBuilding::Place(mVUFrame, 104, 54, 126, 75);
    cFXPanelBuilding::Place(mNeedle, 115, 77, 106, 47);
}

void cEchoControlUnit::CreateControls()
{
    for (int n = 0; n < kNumberOfRotaries; ++n)
        mDrivers[size_t(n)] = cFXPanelBuilding::BindParameter(this, mRotaries[size_t(n)], UWORD(n));
    // Only the rotaries follow the suspend flag.
    cFXPanelBuilding::sBindOptions noise;
    noise.mFollowSuspendFlag = false;
    mDrivers[kNoiseParameter] = cFXPanelBuilding::BindParameter(this, mNoiseSwitch, kNoiseParameter, noise);
}

#include "moc_EchoControlUnit.cpp"
