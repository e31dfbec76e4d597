#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"

#include <cstdio>

// The controls of a channel strip as one table: each row's QML name and how it meets the
// surface's object of the same control. The strip binds its drivers from these rows, and each
// control's name and link operations read its row.

namespace {

constexpr UWORD kStripStateParameter = 0x1000;
constexpr UWORD kStripValueParameter = 0x1000;
constexpr UWORD kStripRangeParameter = 0x1002;

enum class eStripLink : UBYTE
{
    NONE,
    SWITCH,         // both ways with the surface's switch, synchronised
    LED,            // follows the surface's LED
    CONTROLLER,     // the range, then the value both ways
    METER_LEVEL,    // the meter's two levels (0x1001)
    METER,          // the meter's value (0x1000)
    BANK_PRESS,     // the QML key presses the bank switcher's parameter, both ways, no first value
    BANK_INDICATOR, // follows the bank switcher's parameter
    BANK_DISPLAY,   // follows the bank switcher the surface's hardware names
};

struct sStripControlRow
{
    const char* mQmlName;     // "%1" (and "%2") take plain numbers
    eStripLink mLink;
    const char* mSurfaceName; // "%02d" takes the strip number; none for a bank switcher's control
    UWORD mBankParameter;     // the bank switcher's parameter at index 0
};

const sStripControlRow kStripControls[cQmlAssignmentsUtility::STRIP_CONTROL_COUNT] = {
    {"Editor Qml Control Surface Bank %1 Channel %2 PrePost Switch", eStripLink::BANK_PRESS, nullptr, 0x1329},
    {"Editor Qml Control Surface Bank %1 Channel %2 PrePost LED", eStripLink::BANK_INDICATOR, nullptr, 0x134D},
    {"Editor Qml Control Surface Bank %1 Channel %2 PrePost Mode", eStripLink::BANK_INDICATOR, nullptr, 0x1371},
    {"Editor Qml Control Surface Bank %1 Channel %2 On Switch", eStripLink::BANK_PRESS, nullptr, 0x1395},
    {"Editor Qml Control Surface Bank %1 Channel %2 On LED", eStripLink::BANK_INDICATOR, nullptr, 0x13B9},
    {"Editor Qml Control Surface Bank %1 Channel %2 On Mode", eStripLink::BANK_INDICATOR, nullptr, 0x13DD},
    {"Editor Qml Control Surface %1 Rotary LED", eStripLink::LED, "Control Surface Channel %02d Rotary LED", 0},
    {"Editor Qml Control Surface Channel %1 Mute Switch", eStripLink::SWITCH, "Control Surface Channel %02d Mute Switch",
     0},
    {"Editor Qml Control Surface Channel %1 DCA Mute LED", eStripLink::LED,
     "Control Surface Channel %02d DCA Mute LED", 0},
    {"Editor Qml Control Surface Channel %1 Select Switch", eStripLink::SWITCH,
     "Control Surface Channel %02d Select Switch", 0},
    {"Editor Qml Control Surface Channel %1 Mix Switch", eStripLink::SWITCH, "Control Surface Channel %02d Mix Switch",
     0},
    {"Editor Qml Control Surface Channel %1 Mix LED", eStripLink::LED, "Control Surface Channel %02d Mix Switch LED",
     0},
    {"Editor Qml Control Surface Channel %1 PAFL Switch", eStripLink::SWITCH,
     "Control Surface Channel %02d PAFL Switch", 0},
    {"Editor Qml Control Surface Bank %1 Channel %2 Channel Name", eStripLink::BANK_DISPLAY, nullptr, 0x14D2},
    {"Editor Qml Control Surface Bank %1 Channel %2 Channel Color", eStripLink::BANK_DISPLAY, nullptr, 0x151A},
    {"Editor Qml Control Surface Bank %1 Channel %2 Top1 Text", eStripLink::BANK_DISPLAY, nullptr, 0x14F6},
    {"Editor Qml Control Surface Motor Fader %1", eStripLink::CONTROLLER, "Control Surface Motor Fader %02d", 0},
    {"Editor Qml Control Surface Channel Meter %1", eStripLink::METER_LEVEL, "Control Surface Channel Meter %02d", 0},
    {"Editor Qml Control Surface Channel GR Meter %1", eStripLink::METER, "Control Surface GR Meter %02d", 0},
    {"Editor Qml Control Surface Channel Gate Active LED %1", eStripLink::LED, "Control Surface Channel %02d Gate Active",
     0},
    {"Editor Qml Control Surface Bank %1 Channel %2 Channel Peak", eStripLink::BANK_DISPLAY, nullptr, 0x1568},
    {"Editor Qml Control Surface Channel Rotary Type Bank %1 Strip %2", eStripLink::BANK_INDICATOR, nullptr, 0x15B1},
    {"Editor Qml Channel %1 Pad Switch", eStripLink::NONE, nullptr, 0},
};

bool IsBankControl(const sStripControlRow& row)
{
    return row.mLink == eStripLink::BANK_PRESS || row.mLink == eStripLink::BANK_INDICATOR ||
           row.mLink == eStripLink::BANK_DISPLAY;
}

sBindingRow ObjectRow(const char* qmlName, UWORD qmlParameter, const char* path, UWORD parameter,
                      eLinkDirection direction, UBYTE sync)
{
    return sBindingRow::Object(qmlName, qmlParameter, parameter).At(path).Direction(direction).Sync(sync).Fixed();
}

} // namespace

QString cQmlAssignmentsUtility::StripControlName(eStripControl control, int bankNumber, int indexInBank,
                                                 int stripNumber)
{
    if (control < 0 || control >= STRIP_CONTROL_COUNT) {
        DebugErrTrace(TRACE_HERE, "Unknown strip control %d", int(control));
        return QString();
    }
    const sStripControlRow& row = kStripControls[control];
    return IsBankControl(row) ? QmlName(row.mQmlName, bankNumber, indexInBank) : QmlName(row.mQmlName, stripNumber);
}

int cQmlAssignmentsUtility::StripControlLinkRows(eStripControl control, const char* qmlName, int bankNumber,
                                                 int indexInBank, int stripNumber,
                                                 sBindingRow (&rows)[kMaximumStripLinkRows],
                                                 QByteArray (&paths)[kMaximumStripLinkRows])
{
    if (control < 0 || control >= STRIP_CONTROL_COUNT || qmlName == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown strip control %d", int(control));
        return 0;
    }
    const sStripControlRow& row = kStripControls[control];
    if (row.mLink == eStripLink::NONE)
        return 0;
    GetInstance()->CheckNameLength(qmlName);
    const char* bankSwitcher = BankSwitcherName(bankNumber);
    if (row.mLink == eStripLink::BANK_DISPLAY) {
        static const cSurfaceHardwareDiscoveryBase names;
        // A bank outside 1 to 3 gets an empty name ("Unknown Bank %d"): the request then names
        // no object and the system builder refuses it.
        bankSwitcher = names.GetBankSwitcherName(eBank(bankNumber - 1));
    }
    QByteArray surfaceName;
    UWORD parameter = kStripStateParameter;
    if (IsBankControl(row)) {
        surfaceName = bankSwitcher;
        parameter = UWORD(row.mBankParameter + indexInBank);
    } else {
        char name[sParameterLinkingCommand::kPathSize];
        std::snprintf(name, sizeof(name), row.mSurfaceName, stripNumber);
        surfaceName = name;
    }
    GetInstance()->CheckNameLength(surfaceName.constData());
    // The rows' paths are formats: a host name's '%' stays a '%'.
    paths[0] = QByteArray::fromStdString(cBindingTable::EscapedPath((SurfacePrefix() + surfaceName).toStdString()));
    const char* path = paths[0].constData();
    switch (row.mLink) {
    case eStripLink::SWITCH:
        rows[0] = ObjectRow(qmlName, kStripStateParameter, path, kStripStateParameter, eLinkDirection::BOTH, 1);
        return 1;
    case eStripLink::LED:
        rows[0] = ObjectRow(qmlName, kStripStateParameter, path, kStripStateParameter, eLinkDirection::FROM, 1);
        return 1;
    case eStripLink::CONTROLLER:
        // The range first, so the value arrives in a controller that already has its span.
        rows[0] = ObjectRow(qmlName, kStripRangeParameter, path, kStripRangeParameter,
                            eLinkDirection::RANGE, 1);
        rows[1] = ObjectRow(qmlName, kStripValueParameter, path, kStripValueParameter,
                            eLinkDirection::BOTH, 1);
        return 2;
    case eStripLink::METER_LEVEL:
        rows[0] = ObjectRow(qmlName, 0x1001, path, 0x1001, eLinkDirection::FROM, 0);
        return 1;
    case eStripLink::METER:
        rows[0] = ObjectRow(qmlName, 0x1000, path, 0x1000, eLinkDirection::FROM, 0);
        return 1;
    case eStripLink::BANK_PRESS:
        rows[0] = ObjectRow(qmlName, kStripStateParameter, path, parameter, eLinkDirection::TO_AND_BACK, 0);
        return 1;
    case eStripLink::BANK_INDICATOR:
    case eStripLink::BANK_DISPLAY:
        rows[0] = ObjectRow(qmlName, kStripStateParameter, path, parameter, eLinkDirection::FROM, 1);
        return 1;
    case eStripLink::NONE:
        break;
    }
    return 0;
}

void cQmlAssignmentsUtility::LinkStripControl(eStripControl control, int bankNumber, int indexInBank, int stripNumber)
{
    const QByteArray name = StripControlName(control, bankNumber, indexInBank, stripNumber).toLocal8Bit();
    sBindingRow rows[kMaximumStripLinkRows];
    QByteArray paths[kMaximumStripLinkRows];
    const int count = StripControlLinkRows(control, name.constData(), bankNumber, indexInBank, stripNumber, rows, paths);
    for (int i = 0; i < count; ++i)
        cBindingTable::LinkObjectRow(rows[i], &CreateDelayedAssignment);
}

// The strip controls' name and link operations, as QML and the tests call them.

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const
{
    return StripControlName(STRIP_MUTE_SWITCH, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_MUTE_SWITCH, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const
{
    return StripControlName(STRIP_SELECT_SWITCH, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_SELECT_SWITCH, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const
{
    return StripControlName(STRIP_MIX_SWITCH, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_MIX_SWITCH, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const
{
    return StripControlName(STRIP_PAFL_SWITCH, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_PAFL_SWITCH, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const
{
    return StripControlName(STRIP_DCA_MUTE_LED, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_DCA_MUTE_LED, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const
{
    return StripControlName(STRIP_MOTOR_FADER, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_MOTOR_FADER, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMeterName(int ChannelNumber) const
{
    return StripControlName(STRIP_METER, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMeterLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_METER, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixLEDName(int ChannelNumber) const
{
    return StripControlName(STRIP_MIX_LED, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixLEDLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_MIX_LED, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const
{
    return StripControlName(STRIP_ROTARY_LED, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_ROTARY_LED, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const
{
    return StripControlName(STRIP_GATE_ACTIVE_LED, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_GATE_ACTIVE_LED, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const
{
    return StripControlName(STRIP_GR_METER, 0, 0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGRMeterLink(int ChannelNumber) const
{
    LinkStripControl(STRIP_GR_METER, 0, 0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPadSwitchName(int StripNumber) const
{
    return StripControlName(STRIP_PAD_SWITCH, 0, 0, StripNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_PRE_POST_SWITCH, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_PRE_POST_SWITCH, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_PRE_POST_LED, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_PRE_POST_LED, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_PRE_POST_MODE, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_PRE_POST_MODE, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_ON_SWITCH, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_ON_SWITCH, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_ON_LED, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_ON_LED, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_ON_MODE, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_ON_MODE, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_NAME, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_NAME, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelTop1TextName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_TOP1_TEXT, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelTop1TextLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_TOP1_TEXT, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_COLOUR, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_COLOUR, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_PEAK_LED, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_PEAK_LED, BankNumber, StripIndexInBank, 0);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryTypeName(int BankNumber, int StripIndexInBank) const
{
    return StripControlName(STRIP_ROTARY_TYPE, BankNumber, StripIndexInBank, 0);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryTypeLink(int BankNumber, int StripIndexInBank) const
{
    LinkStripControl(STRIP_ROTARY_TYPE, BankNumber, StripIndexInBank, 0);
}
