#include "QRVCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

constexpr UWORD kTransientLinkSlot = 12;
// The first parameter of each row: the linked row works on the first channel's parameters.
constexpr UWORD kTransientRowSlots[3] = {0, 0, 6};
// The y of each row's pre gain and output gain, attack and sustain, in switch and mode switch.
constexpr struct
{
    int mSmall, mLarge, mIn, mMode;
} kTransientRowY[2] = {{55, 48, 48, 58}, {177, 170, 169, 182}};
constexpr int kTransientRotaryX[4] = {306, 385, 477, 570};
// A red LED above a multi-LED per row and side: x, y, meter type; the LEDs are meters 1, 2, 5
// and 6, the multi-LEDs 3, 4, 7 and 8.
constexpr struct
{
    int mX, mY;
    ULONG mType;
    bool mMultiLED;
} kTransientMeters[8] = {{270, 45, 36, false},  {270, 167, 37, false}, {270, 61, 36, true},  {270, 183, 37, true},
                         {635, 45, 38, false},  {635, 167, 39, false}, {635, 61, 38, true},  {635, 183, 39, true}};
SWORD kTransientLEDStep[1] = {-768};

} // namespace

cTransientDesignerControlUnit::cTransientDesignerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_TRANSIENT)
{
    mHelpTag = QStringLiteral("FXTransientDesigner");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetTransientFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cTransientDesignerControlUnit::~cTransientDesignerControlUnit() = default;

void cTransientDesignerControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const auto flags = GetControlFlags();
    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(65));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(67), &mLibraryDriver);

    for (sRow& row : mRows) {
        for (int n = 0; n < kNumberOfRotaries; ++n) {
            row.mRotaries[n] = new cRotaryWidget(flags, this);
            if (images != nullptr)
                row.mRotaries[n]->SetAffinePotImages(n == kPreGain || n == kOutputGain
                                                         ? images->GetTransientSmallAffinePot()
                                                         : images->GetTransientLargeAffinePot(),
                                                     false);
        }
        row.mIn = new cUserControlSwitch(images != nullptr ? images->GetTransientToggleSwitch() : nullptr, flags, this);
        row.mMode = new cUserControlSwitch(images != nullptr ? images->GetTransientGreenSwitch() : nullptr, flags, this);
    }
    connect(mRows[kChannel1].mMode, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::LeftInChanged);
    connect(mRows[kLinked].mMode, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::LinkLeftInChanged);
    connect(mRows[kChannel2].mMode, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::RightInChanged);
    mLinkSwitch = new cUserControlSwitch(images != nullptr ? images->GetTransientYellowSwitch() : nullptr, flags, this);
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cTransientDesignerControlUnit::LinkSwitch);

    for (int n = 0; n < kNumberOfMeters; ++n) {
        const auto& place = kTransientMeters[n];
        cMeterWidgetBase* meter = nullptr;
        if (place.mMultiLED) {
            auto* leds = new cMultiLEDWidget(this);
            leds->Init(images != nullptr ? images->GetTransientMultiLED() : nullptr, false);
            meter = leds;
        } else {
            auto* led = new cMeterWidget(this);
            led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            led->SetStepped(1, kTransientLEDStep, cBasicMeterWidget::VERTICAL);
            led->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS,
                      images != nullptr ? images->GetTransientMeterImages() : nullptr, 4608);
            meter = led;
        }
        const QByteArray name =
            cFXPanelBuilding::UnitObjectName(this, ("Output Meter " + QByteArray::number(n + 1)).constData());
        // The red LEDs rise and fall at once; the multi-LEDs keep the driver's own ballistics.
        mMeterDrivers[n] = place.mMultiLED
                               ? cFXPanelBuilding::LinkMeter(this, meter, name, place.mType)
                               : cFXPanelBuilding::LinkMeter(this, meter, name, place.mType,
                                                             cFXPanelBuilding::kNoBallistics,
                                                             -cFXPanelBuilding::kNoBallistics);
        mMeters[n] = meter;
    }

    for (cImageWidget** shade : {&mUpperShade, &mLowerShade, &mLinkedLowerShade}) {
        *shade = new cImageWidget(this);
        if (images != nullptr)
            (*shade)->SetImage(images->GetTransientPanelFade(), cImageWidget::SCALE_MODE_STRETCH);
        (*shade)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*shade)->hide();
    }

    // The switches have no parameter yet: this sets the rows and shades to the switches' first
    // states; every later state change runs the slots.
    LinkSwitch();
    ShadeFrom(mUpperShade, mRows[kChannel1].mMode);
    if (!IsLinked())
        ShadeFrom(mLowerShade, mRows[kChannel2].mMode);
    else
        ShadeFrom(mLinkedLowerShade, mRows[kLinked].mMode);
}

void cTransientDesignerControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mNameDisplay, 37, 123, 132, 28);
    cFXPanelBuilding::Place(mLibraryScroller, 37, 144, 132, 28);
    for (int r = 0; r < kNumberOfRows; ++r) {
        const sRow& row = mRows[r];
        const auto& y = kTransientRowY[r == kChannel1 ? 0 : 1];
        for (int n = 0; n < kNumberOfRotaries; ++n) {
            const bool small = n == kPreGain || n == kOutputGain;
            const int size = small ? 44 : 58;
            cFXPanelBuilding::Place(row.mRotaries[n], kTransientRotaryX[n], small ? y.mSmall : y.mLarge, size, size);
        }
        cFXPanelBuilding::Place(row.mIn, 660, y.mIn, 82, 56);
        cFXPanelBuilding::Place(row.mMode, 201, y.mMode, 45, 45);
    }
    cFXPanelBuilding::Place(mLinkSwitch, 75, 196, 45, 45);
    for (int n = 0; n < kNumberOfMeters; ++n)
        cFXPanelBuilding::Place(mMeters[n], kTransientMeters[n].mX, kTransientMeters[n].mY, 14, 15);
    cFXPanelBuilding::Place(mUpperShade, 185, 31, 573, 91);
    cFXPanelBuilding::Place(mLowerShade, 185, 150, 573, 91);
    cFXPanelBuilding::Place(mLinkedLowerShade, 185, 150, 573, 91);
}

void cTransientDesignerControlUnit::CreateControls()
{
    for (int r = 0; r < kNumberOfRows; ++r) {
        sRow& row = mRows[r];
        cUserControl* controls[6] = {row.mRotaries[kPreGain],    row.mRotaries[kAttack], row.mRotaries[kSustain],
                                     row.mRotaries[kOutputGain], row.mIn,                row.mMode};
        for (UWORD n = 0; n < 6; ++n) {
            const UWORD slot = UWORD(kTransientRowSlots[r] + n);
            if (r != kLinked) {
                row.mDrivers[n] = cFXPanelBuilding::BindParameter(this, controls[n], slot);
                continue;
            }
            // The linked row's drivers: "<prefix> <unit> ParamControl <n> Linked".
            cFXPanelBuilding::sBindOptions linked;
            linked.mNameSuffix = " Linked";
            row.mDrivers[n] = cFXPanelBuilding::BindParameter(this, controls[n], slot, linked);
        }
    }
    mLinkDriver = cFXPanelBuilding::BindParameter(this, mLinkSwitch, kTransientLinkSlot);
}

bool cTransientDesignerControlUnit::IsLinked() const
{
    return mLinkSwitch->GetCurrentState() != 0;
}

void cTransientDesignerControlUnit::ShadeFrom(cImageWidget* shade, const cUserControlSwitch* mode)
{
    shade->setVisible(mode->GetCurrentState() == 0);
}

void cTransientDesignerControlUnit::LinkSwitch()
{
    const bool linked = IsLinked();
    const sRow& shown = mRows[linked ? kLinked : kChannel2];
    const sRow& hidden = mRows[linked ? kChannel2 : kLinked];
    for (cRotaryWidget* rotary : hidden.mRotaries)
        rotary->hide();
    hidden.mIn->hide();
    hidden.mMode->hide();
    (linked ? mLowerShade : mLinkedLowerShade)->hide();
    // Hidden rotaries must not keep the surface; the switches never hold it.
    for (cRotaryWidget* rotary : hidden.mRotaries)
        rotary->PublicRequestDisconnection();
    for (cRotaryWidget* rotary : shown.mRotaries)
        rotary->show();
    shown.mIn->show();
    shown.mMode->show();
    ShadeFrom(linked ? mLinkedLowerShade : mLowerShade, shown.mMode);
}

void cTransientDesignerControlUnit::LeftInChanged()
{
    ShadeFrom(mUpperShade, mRows[kChannel1].mMode);
}

void cTransientDesignerControlUnit::RightInChanged()
{
    if (!IsLinked())
        ShadeFrom(mLowerShade, mRows[kChannel2].mMode);
}

void cTransientDesignerControlUnit::LinkLeftInChanged()
{
    if (IsLinked())
        ShadeFrom(mLinkedLowerShade, mRows[kLinked].mMode);
}

#include "moc_TransientDesignerControlUnit.cpp"
