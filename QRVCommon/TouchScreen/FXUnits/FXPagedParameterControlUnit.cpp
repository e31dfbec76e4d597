#include "QRVCommon/TouchScreen/FXUnits/FXPagedParameterControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriverQObjects.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextDisplayFit.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QImage>
#include <QPalette>

#include <memory>

namespace {

constexpr ULONG kLeftTapMeterType = 31;
constexpr ULONG kRightTapMeterType = 32;
// Output meter k (1 to 8) is meter type 35 + k.
constexpr ULONG kOutputMeterTypeBase = 35;
constexpr SWORD kPagedMeterBottom = -12288;
constexpr SWORD kPagedMeterTop = 0;
constexpr SWORD kPagedMeterOffset = 4608;
// The smallest size a long name may take in its label: 6 of the units font's 9 points.
constexpr double kSmallestNameFactor = 6.0 / 9.0;

// The tap LEDs' one step; held by the meters, so it lives as long as the program.
SWORD gTapLEDThresholds[1] = {cFXTapUtility::GetTapDelayMeterOnThreshold(0)};

const cFontManager& PagedFonts()
{
    return *cFontManager::Instance();
}

} // namespace

cFXPagedParameterControlUnit::cFXPagedParameterControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit,
                                                           eFXUnitType fxUnitType, const QImage& background,
                                                           bool withTapLEDs)
    : cFXControlUnitBase(name, parentForm, fxUnit, fxUnitType), mWithTapLEDs(withTapLEDs)
{
    CreateBackgroundPixmap(background);
    CreateComponents();
    LayoutComponents();
    CreateControls();
    SetParamPageVisible(0);
}

// The panel owns the slot drivers: they go first, under the lock.
cFXPagedParameterControlUnit::~cFXPagedParameterControlUnit()
{
    // The syscall thread reads the value widgets through the drivers: none may go while it does.
    cMessagesPollLocker lock;
    for (cKVCCValueInterpreterQObject*& driver : mInterpreters) {
        delete driver;
        driver = nullptr;
    }
    mDrivers = {};
}

void cFXPagedParameterControlUnit::CreateComponents()
{
    const auto flags = GetControlFlags();
    for (QWidget*& page : mPages) {
        page = new QWidget(this);
        QPalette palette = page->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0)));
        page->setPalette(palette);
        page->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0, 0);"));
        page->hide();
    }
    for (int i = 0; i < kNumberOfSlots; ++i) {
        mValueWidgets[size_t(i)] =
            new cValueWidget(PagedFonts().mWhite12, PagedFonts().mWhite9, flags, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
        mNameLabels[size_t(i)] = new cTextDisplay(QString(), PagedFonts().mWhite9);
        mNameLabels[size_t(i)]->SetTextWrapMode(Qt::TextSingleLine);
        // A name shows in the units font where it fits its label. Many of the programs' names
        // ("SpkrMtrx Ch1 Mut", "Right Note V1", "BPM/MS MODE") are wider than the label in it:
        // such a name takes a smaller size of the font, down to 6 points, in which all fit.
        mNameFits[size_t(i)] = new cTextDisplayFit(mNameLabels[size_t(i)], PagedFonts().mWhite9, kSmallestNameFactor);
    }

    cFXUnit* unit = GetFXUnit();
    mProgramName = new cTextDisplay(
        unit != nullptr ? cFXGUIIdentity::GetNameAsQString(unit->GetIFXDSPProgType()) : QString(), PagedFonts().mWhite9,
        this);
    mUnitTypeName = new cTextDisplay(unit != nullptr ? unit->GetSFXUnitType().mName : QString(), PagedFonts().mWhite9, this);
    mLibraryScroller =
        cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(2), &mLibraryDriver, false);

    mPageGroup = new cRadioButtonContainer(this);
    const QString labels[2] = {QStringLiteral("Params 1 to 24"), QStringLiteral("Params 25 to 48")};
    for (int page = 0; page < 2; ++page) {
        auto* button = new cSwitchWidget(this);
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetFonts(PagedFonts().mWhite7Bold, PagedFonts().mBlack7Bold);
        button->SetLabelText(labels[page], labels[page]);
        button->setObjectName(QStringLiteral("%1 Page %2").arg(objectName()).arg(page + 1));
        mPageButtons[size_t(page)] = button;
        mPageGroup->AddButton(button);
    }
    connect(mPageGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXPagedParameterControlUnit::SetParamPageVisible);

    mLeftTapMeter = CreateBarMeter(cFXPanelBuilding::TapMeterName(this, true, false), kLeftTapMeterType);
    mRightTapMeter = CreateBarMeter(cFXPanelBuilding::TapMeterName(this, false, false), kRightTapMeterType);
    for (int k = 1; k <= kNumberOfOutputMeters; ++k) {
        const QByteArray suffix = "Output Meter " + QByteArray::number(k);
        mOutputMeters[size_t(k - 1)] = CreateBarMeter(cFXPanelBuilding::UnitObjectName(this, suffix, false),
                                                      kOutputMeterTypeBase + ULONG(k));
    }
    if (mWithTapLEDs) {
        const QByteArray number = QByteArray::number(cFXPanelBuilding::UnitNumber(this));
        const QByteArray prefix = QByteArray(GetControlUnitName()) + " FXUnit " + number;
        mLeftTapLED = CreateLED(prefix + " Left Tap Led Meter", kLeftTapMeterType);
        mRightTapLED = CreateLED(prefix + " Right Tap LED Meter", kRightTapMeterType);
    }
}

cMeterWidget* cFXPagedParameterControlUnit::CreateBarMeter(const QByteArray& name, ULONG meterType)
{
    auto* meter = new cMeterWidget(this);
    meter->Init(kPagedMeterBottom, kPagedMeterTop, METER_STYLE_DEFAULT_BALLISTICS, nullptr, kPagedMeterOffset);
    meter->DisableOverlay(true);
    auto* driver = new cMeterWidgetDriverWrapper(meter, name.constData());
    const UBYTE unitIndex = GetFXUnit() != nullptr ? GetFXUnit()->GetFXUnitNumber() : 0;
    driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(meterType, unitIndex), 0);
    return meter;
}

cMeterWidget* cFXPagedParameterControlUnit::CreateLED(const QByteArray& name, ULONG meterType)
{
    cFXImages* images = cFXPanelBuilding::Images();
    auto* led = new cMeterWidget(this);
    led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    led->SetStepped(1, gTapLEDThresholds, cBasicMeterWidget::VERTICAL);
    led->Init(kPagedMeterBottom, kPagedMeterTop, METER_STYLE_DEFAULT_BALLISTICS,
              images != nullptr ? images->GetDigitalDelayMeterImages() : nullptr, kPagedMeterOffset);
    cFXPanelBuilding::LinkMeter(this, led, name, meterType, cFXPanelBuilding::kNoBallistics,
                                -cFXPanelBuilding::kNoBallistics);
    return led;
}

void cFXPagedParameterControlUnit::LayoutComponents()
{
    for (QWidget* page : mPages)
        page->setGeometry(0, 0, 755, 230);
    mPageButtons[0]->setGeometry(30, 235, 110, 31);
    mPageButtons[1]->setGeometry(155, 235, 110, 31);
    mLibraryScroller->setGeometry(270, 222, 120, 20);
    mProgramName->setGeometry(270, 240, 120, 16);
    mUnitTypeName->setGeometry(270, 256, 120, 16);
    mLeftTapMeter->setGeometry(740, 2, 5, 30);
    mRightTapMeter->setGeometry(745, 2, 5, 30);
    for (int k = 0; k < kNumberOfOutputMeters; ++k)
        mOutputMeters[size_t(k)]->setGeometry(760, 2 + 34 * k, 5, 30);
    if (mLeftTapLED != nullptr)
        mLeftTapLED->move(740, 32);
    if (mRightTapLED != nullptr)
        mRightTapLED->move(740, 62);

    for (int i = 0; i < kNumberOfSlots; ++i) {
        QWidget* page = mPages[size_t(i / kSlotsPerPage)];
        const int cell = i % kSlotsPerPage;
        const int x = 118 * (cell % 6);
        const int y = 56 * (cell / 6);
        auto* index = new cTextDisplay(QStringLiteral("%1)").arg(i + 1), PagedFonts().mSilver9, page);
        index->setGeometry(x + 30, y + 18, 20, 15);
        mIndexLabels[size_t(i)] = index;
        cValueWidget* value = mValueWidgets[size_t(i)];
        value->setParent(page);
        value->setFixedSize(91, 30);
        value->move(x + 50, y + 8);
        cTextDisplay* label = mNameLabels[size_t(i)];
        label->setParent(page);
        label->setFixedSize(91, 18);
        label->move(x + 50, y + 38);
    }
}

void cFXPagedParameterControlUnit::CreateControls()
{
    cFXUnit* unit = GetFXUnit();
    if (unit == nullptr)
        return;
    const ULONG program = unit->GetIFXDSPProgType();
    for (int i = 0; i < kNumberOfSlots; ++i) {
        const UWORD index = UWORD(i);
        const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(program, index);
        const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(slot);
        mNameFits[size_t(i)]->Show(cFXGUIIdentity::GetParameterNameAsQString(slot));

        const QByteArray name = cFXPanelBuilding::ParamControlName(this, index, false);
        cValueWidget* value = mValueWidgets[size_t(i)];
        const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(type.mFormat);
        cContinuousControllerDriver* driver = nullptr;
        cKVCCValueInterpreterQObject* interpreter = nullptr;
        {
            cMessagesPollLocker lock;
            if (cFXProgramDefine::IsPrecisionControl(slot)) {
                value->SetContinuousControllerType(cUserControl::DELTA);
                auto* delta = new cUserControlCCDeltaDriverQObject(format, value, name.constData(), type.mMin,
                                                                   type.mMax, false, GetExternalControllerManager());
                driver = delta;
                interpreter = delta;
            } else {
                value->SetContinuousControllerType(cUserControl::LINEAR);
                auto* absolute = new cUserControlCCDriverQObject(format, value, name.constData(), type.mMin, type.mMax,
                                                                 false, GetExternalControllerManager());
                driver = absolute;
                interpreter = absolute;
            }
            // The panel owns the driver, not the control.
            interpreter->setParent(nullptr);
            value->ConnectToValueInterpreter(interpreter);
        }
        mDrivers[size_t(i)] = driver;
        mInterpreters[size_t(i)] = interpreter;

        char object[cFXUnit::kLinkNameSize] = {};
        unit->GetFXCCNameToLinkTo(object, index);
        driver->LinkRange(object, unit->GetFXCCRangeParamToLinkTo(index), 0);
        driver->Link(object, unit->GetFXCCValueParamToLinkTo(index), 0, true);

        // A fixed slot writes its own value to the unit each time the panel is built. The links
        // are only queued: the unit's value arrives once they are made and would stand, so the
        // fixed value is written again over the first value that differs.
        // A few held values lie beyond their type's range (the Tremolo's depth, the resonator's
        // pattern): the rack runs the held value itself whatever is stored, and a control cannot
        // take a value beyond its range, so the panel writes it held to the range.
        if (slot.mControlMode == IFX_SLOT_FIXED) {
            const UWORD fixed = cFXProgramDefine::RangeLimitValue(UWORD(slot.mFixedValue & 0xFFFF), type.mMin, type.mMax);
            driver->PostContinuousControllerValue(fixed);
            value->SetExternalControlSuspended(true);
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = connect(interpreter, &cKVCCValueInterpreterQObject::ValueChanged, this,
                                  [driver, interpreter, fixed, connection] {
                                      if (interpreter->GetCurrentValue() == fixed)
                                          return;
                                      QObject::disconnect(*connection);
                                      driver->PostContinuousControllerValue(fixed);
                                  });
        }
    }
}

void cFXPagedParameterControlUnit::ReadSlot(int i)
{
    cFXUnit* unit = GetFXUnit();
    if (unit == nullptr)
        return;
    const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(unit->GetIFXDSPProgType(), UWORD(i));
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(slot);
    mNameFits[size_t(i)]->Show(cFXGUIIdentity::GetParameterNameAsQString(slot));
    if (cKVCCValueInterpreterQObject* interpreter = mInterpreters[size_t(i)])
        interpreter->SetFormat(sFXCCFormat::GetKVCCFormat(type.mFormat));
    mValueWidgets[size_t(i)]->SetExternalControlSuspended(slot.mControlMode == IFX_SLOT_FIXED);
}

void cFXPagedParameterControlUnit::ResetControlUnit()
{
    cFXUnit* unit = GetFXUnit();
    if (unit == nullptr)
        return;
    mProgramName->SetText(cFXGUIIdentity::GetNameAsQString(unit->GetIFXDSPProgType()));
    for (int i = 0; i < kNumberOfSlots; ++i)
        ReadSlot(i);
}

void cFXPagedParameterControlUnit::SetParamPageVisible(UBYTE Page)
{
    if (Page > 1) {
        DebugErrTrace(TRACE_HERE, "No parameter page %u", unsigned(Page));
        return;
    }
    mPages[size_t(1 - Page)]->hide();
    mPages[size_t(Page)]->show();
}

QWidget* cFXPagedParameterControlUnit::GetPage(int page) const
{
    return page == 0 || page == 1 ? mPages[size_t(page)] : nullptr;
}

int cFXPagedParameterControlUnit::GetVisiblePage() const
{
    for (int page = 0; page < 2; ++page)
        if (!mPages[size_t(page)]->isHidden())
            return page;
    return -1;
}

cValueWidget* cFXPagedParameterControlUnit::GetValueWidget(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mValueWidgets[size_t(slot)] : nullptr;
}

cTextDisplay* cFXPagedParameterControlUnit::GetNameLabel(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mNameLabels[size_t(slot)] : nullptr;
}

cTextDisplay* cFXPagedParameterControlUnit::GetIndexLabel(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mIndexLabels[size_t(slot)] : nullptr;
}

cContinuousControllerDriver* cFXPagedParameterControlUnit::GetDriver(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mDrivers[size_t(slot)] : nullptr;
}

cKVCCValueInterpreterQObject* cFXPagedParameterControlUnit::GetInterpreter(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mInterpreters[size_t(slot)] : nullptr;
}

cSwitchWidget* cFXPagedParameterControlUnit::GetPageButton(int page) const
{
    return page == 0 || page == 1 ? mPageButtons[size_t(page)] : nullptr;
}

cMeterWidget* cFXPagedParameterControlUnit::GetOutputMeter(int k) const
{
    return k >= 1 && k <= kNumberOfOutputMeters ? mOutputMeters[size_t(k - 1)] : nullptr;
}

cMeterWidgetDriverWrapper* cFXPagedParameterControlUnit::GetMeterDriver(cMeterWidget* meter) const
{
    return meter != nullptr ? meter->findChild<cMeterWidgetDriverWrapper*>(QString(), Qt::FindDirectChildrenOnly)
                            : nullptr;
}

#include "moc_FXPagedParameterControlUnit.cpp"
