#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/StateMapable.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextDisplayFit.h"

#include <QWidget>

namespace {

constexpr const char* kMeteringRepeater = "Metering Repeater";
// The smallest share of a panel's name font a long source name may take.
constexpr double kSmallestNameFactor = 0.6;


// The library drivers count library steps, which read as plain numbers.
const cKVCCFormat kLibraryFormat(cKVCCFormat::NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES);

QByteArray Cut(QByteArray text)
{
    if (text.size() > cFXControlUnitBase::kControlUnitNameLength)
        text.truncate(cFXControlUnitBase::kControlUnitNameLength);
    return text;
}

} // namespace

int cFXPanelBuilding::UnitNumber(const cFXControlUnitBase* panel)
{
    if (panel == nullptr || panel->GetFXUnit() == nullptr)
        return 0;
    return panel->GetFXUnit()->GetFXUnitNumber() + 1;
}

QByteArray cFXPanelBuilding::ObjectName(const cFXControlUnitBase* panel, const QByteArray& text, bool screenPrefix)
{
    if (!screenPrefix || panel == nullptr)
        return Cut(text);
    // A screen the prefixes do not know is traced there and names the object with an empty prefix.
    return Cut(QByteArray(cControlData::ApplyPrefix(panel->GetTouchScreenType(), text.constData()).mName));
}

QByteArray cFXPanelBuilding::ParamControlName(const cFXControlUnitBase* panel, UWORD index, bool screenPrefix)
{
    return ParamControlNameNumbered(panel, int(index) + 1, screenPrefix);
}

QByteArray cFXPanelBuilding::ParamControlNameNumbered(const cFXControlUnitBase* panel, int number, bool screenPrefix)
{
    return UnitObjectName(panel, ("ParamControl " + QByteArray::number(number)).constData(), screenPrefix);
}

QByteArray cFXPanelBuilding::LibraryDriverName(const cFXControlUnitBase* panel, bool screenPrefix)
{
    const char* prefix = panel != nullptr ? panel->GetControlUnitName() : "";
    return ObjectName(panel, QByteArray(prefix) + " Library Driver " + QByteArray::number(UnitNumber(panel)),
                      screenPrefix);
}

QByteArray cFXPanelBuilding::TapMeterName(const cFXControlUnitBase* panel, bool left, bool screenPrefix)
{
    return UnitObjectName(panel, left ? "Left Tap Meter" : "Right Tap Meter", screenPrefix);
}

QByteArray cFXPanelBuilding::UnitObjectName(const cFXControlUnitBase* panel, const char* suffix, bool screenPrefix)
{
    const char* prefix = panel != nullptr ? panel->GetControlUnitName() : "";
    return ObjectName(panel, QByteArray(prefix) + ' ' + QByteArray::number(UnitNumber(panel)) + ' ' + suffix,
                      screenPrefix);
}

cUserControlDriverWrapper* cFXPanelBuilding::BindParameter(cFXControlUnitBase* panel, cUserControl* control,
                                                           UWORD index)
{
    return BindParameter(panel, control, index, sBindOptions());
}

cUserControlDriverWrapper* cFXPanelBuilding::BindParameter(cFXControlUnitBase* panel, cUserControl* control,
                                                           UWORD index, const sBindOptions& options)
{
    if (panel == nullptr || control == nullptr || panel->GetFXUnit() == nullptr) {
        DebugErrTrace(TRACE_HERE, "Nothing to bind parameter %u to", unsigned(index));
        return nullptr;
    }
    cFXUnit* unit = panel->GetFXUnit();
    const ULONG program = unit->GetIFXDSPProgType();
    const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(program, index);
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(slot);
    const int number = options.mNameNumber > 0 ? options.mNameNumber : int(index) + 1;
    const QByteArray name =
        options.mNameSuffix == nullptr
            ? ParamControlNameNumbered(panel, number, options.mScreenPrefix)
            : UnitObjectName(panel, ("ParamControl " + QByteArray::number(number) + options.mNameSuffix).constData(),
                             options.mScreenPrefix);
    const cKVCCFormat* format = options.mFormat != nullptr ? options.mFormat : sFXCCFormat::GetKVCCFormat(type.mFormat);

    auto* driver = new cUserControlDriverWrapper(format, control, name.constData(),
                                                 type.mMin, type.mMax, false,
                                                 panel->GetExternalControllerManager(), options.mKind);
    char object[cFXUnit::kLinkNameSize] = {};
    unit->GetFXCCNameToLinkTo(object, index);
    driver->LinkRange(object, unit->GetFXCCRangeParamToLinkTo(index), 0);
    driver->Link(object, unit->GetFXCCValueParamToLinkTo(index), 0, true);

    if (options.mFollowSuspendFlag && slot.mControlMode == IFX_SLOT_FIXED)
        control->SetExternalControlSuspended(true);
    // A switch steps through the parameter one value per state.
    if (auto* states = dynamic_cast<cStateMapable*>(control))
        states->SetStateMapForLinearOffsetParam(type);
    return driver;
}

cTextDisplay* cFXPanelBuilding::CreateReceivePointDisplay(cFXControlUnitBase* panel, const sFontStyle& style)
{
    if (panel == nullptr)
        return nullptr;
    cFXUnit* unit = panel->GetFXUnit();
    auto* display = new cTextDisplay(unit != nullptr ? unit->GetFirstReceivePointName() : QString(), style, panel);
    display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The panels' name fields are one line high: a long source name stays on that line, cut with
    // an ellipsis, rather than wrapping its second line out of sight.
    display->SetTextWrapMode(Qt::TextSingleLine);
    display->SetElideMode(Qt::ElideRight);
    // The name shows in the panel's font where it fits, as the design has it. A channel's eight
    // letters with their kind ("Choeur G - Ip A") are wider than most panels' boxes in their fonts
    // (the Echo's 122 design pixels held "Choeur G" and an ellipsis): such a name takes a smaller
    // size of the font, down to 60 % of it, rather than lose the end of the person's name.
    auto* fit = new cTextDisplayFit(display, style, kSmallestNameFactor);
    fit->Show(display->GetText());
    if (unit != nullptr)
        QObject::connect(unit, &cFXUnit::FirstReceivePointNameChanged, fit, &cTextDisplayFit::Show);
    return display;
}

cFXLibraryScroller* cFXPanelBuilding::CreateLibraryScroller(cFXControlUnitBase* panel, const sFontStyle& style,
                                                            cUserControlDriverWrapper** driver, bool screenPrefix)
{
    if (panel == nullptr || panel->GetFXUnit() == nullptr) {
        DebugErrTrace(TRACE_HERE, "No unit to make a library strip for");
        return nullptr;
    }
    cFXUnit* unit = panel->GetFXUnit();
    auto* scroller = new cFXLibraryScroller(panel->GetControlFlags(), panel, unit, unit->GetSFXUnitType().mType, style);
    const QByteArray name = LibraryDriverName(panel, screenPrefix);
    auto* wrapper = new cUserControlDriverWrapper(&kLibraryFormat, scroller, name.constData(), 0, 256, false,
                                                  panel->GetExternalControllerManager(), cUserControl::DELTA);
    if (driver != nullptr)
        *driver = wrapper;
    return scroller;
}

cMeterWidgetDriverWrapper* cFXPanelBuilding::LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter,
                                                       const QByteArray& name, ULONG meterType, SWORD attack,
                                                       SWORD decay)
{
    if (panel == nullptr || meter == nullptr) {
        DebugErrTrace(TRACE_HERE, "No meter to link \"%s\"", name.constData());
        return nullptr;
    }
    auto* driver = new cMeterWidgetDriverWrapper(meter, name.constData());
    driver->SetAttackAndDecayStep(attack, decay);
    LinkToRepeater(panel, driver, meterType);
    return driver;
}

cMeterWidgetDriverWrapper* cFXPanelBuilding::LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter,
                                                       const QByteArray& name, ULONG meterType)
{
    if (panel == nullptr || meter == nullptr) {
        DebugErrTrace(TRACE_HERE, "No meter to link \"%s\"", name.constData());
        return nullptr;
    }
    auto* driver = new cMeterWidgetDriverWrapper(meter, name.constData());
    LinkToRepeater(panel, driver, meterType);
    return driver;
}

void cFXPanelBuilding::LinkToRepeater(cFXControlUnitBase* panel, cMeterWidgetDriverWrapper* driver, ULONG meterType)
{
    const UBYTE unitIndex = panel->GetFXUnit() != nullptr ? panel->GetFXUnit()->GetFXUnitNumber() : 0;
    driver->Link(kMeteringRepeater, cMeteringUtility::GetParamPoint(meterType, unitIndex), 0);
}

void cFXPanelBuilding::Place(QWidget* widget, int x, int y, int w, int h)
{
    if (widget != nullptr)
        widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, w, h));
}

cFXImages* cFXPanelBuilding::Images()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXImages* images = holder != nullptr ? holder->GetFXImages() : nullptr;
    if (images == nullptr)
        DebugErrTrace(TRACE_HERE, "No FX picture cache for the panels");
    return images;
}

const sFontStyle& cFXPanelBuilding::FontStyle(int n)
{
    return cFXGUIFontManager::Instance()->Style(n - 1);
}
