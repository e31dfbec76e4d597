#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QByteArray>

class cFXControlUnitBase;
class cFXImages;
class cKVCCFormat;
class cFXLibraryScroller;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cTextDisplay;
class cUserControlDriverWrapper;
class QWidget;
struct sFontStyle;

// What every FX front panel does the same way: naming its net objects, binding a control to one
// parameter of the unit's program, the source name display, the library strip, linking its
// meters and placing widgets on the base panel. Called from the panels' build steps, on the GUI
// thread.
class cFXPanelBuilding
{
public:
    // The panel's meter driver ballistics, in 1/256 dB per meter update.
    static constexpr SWORD kNoBallistics = 32767;

    // How a control is bound.
    struct sBindOptions
    {
        // Plain names leave the screen prefix out (paged, two-tap and memory test panels).
        bool mScreenPrefix = true;
        cUserControl::eContinuousControllerType mKind = cUserControl::LINEAR;
        // When the parameter carries the suspend flag, the control is kept from the external
        // control (and let go at once if it had it).
        bool mFollowSuspendFlag = true;
        // The number in the driver's name; 0 takes index + 1. A second control of one parameter
        // takes a number above 48, so that no two drivers of a panel share a name.
        int mNameNumber = 0;
        // Put after the number, for a second set of controls of the same parameters (" Linked").
        const char* mNameSuffix = nullptr;
        // A value format other than the parameter's (a delay shown as a tempo); null takes the
        // parameter's.
        const cKVCCFormat* mFormat = nullptr;
    };

    // The name text given (made by the caller from the panel's name prefix and unit number),
    // with the screen prefix in front when asked, cut to 63 characters.
    static QByteArray ObjectName(const cFXControlUnitBase* panel, const QByteArray& text, bool screenPrefix = true);
    // "<prefix> <unit> ParamControl <index + 1>".
    static QByteArray ParamControlName(const cFXControlUnitBase* panel, UWORD index, bool screenPrefix = true);
    // "<prefix> <unit> ParamControl <number>", for a name number of the panel's own.
    static QByteArray ParamControlNameNumbered(const cFXControlUnitBase* panel, int number, bool screenPrefix = true);
    // "<prefix> Library Driver <unit>".
    static QByteArray LibraryDriverName(const cFXControlUnitBase* panel, bool screenPrefix = true);
    // "<prefix> <unit> Left Tap Meter" / "... Right Tap Meter".
    static QByteArray TapMeterName(const cFXControlUnitBase* panel, bool left, bool screenPrefix = true);
    // "<prefix> <unit> <suffix>", for a panel's own meter and driver names.
    static QByteArray UnitObjectName(const cFXControlUnitBase* panel, const char* suffix, bool screenPrefix = true);
    // The unit number (unit index + 1); 0 without a unit.
    static int UnitNumber(const cFXControlUnitBase* panel);

    // Binds the control to parameter index of the unit's program: a driver of the parameter's
    // range and format, its range linked one way and its value both ways to the unit's object;
    // a multi-state switch gets one parameter step per state. Null (traced) without a panel,
    // unit or control.
    static cUserControlDriverWrapper* BindParameter(cFXControlUnitBase* panel, cUserControl* control, UWORD index,
                                                    const sBindOptions& options);
    static cUserControlDriverWrapper* BindParameter(cFXControlUnitBase* panel, cUserControl* control, UWORD index);

    // The name of the source feeding the unit's first input, following it.
    static cTextDisplay* CreateReceivePointDisplay(cFXControlUnitBase* panel, const sFontStyle& style);
    // The library strip of the unit's type and its relative driver for the surface (linked to
    // nothing); driver may be null.
    static cFXLibraryScroller* CreateLibraryScroller(cFXControlUnitBase* panel, const sFontStyle& style,
                                                     cUserControlDriverWrapper** driver = nullptr,
                                                     bool screenPrefix = true);
    // A meter driver of that name on the meter (already set up), with the ballistics, linked to
    // meter type meterType of the unit on the metering repeater. A meter not set up is refused
    // by the driver, which stays unlinked.
    static cMeterWidgetDriverWrapper* LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter,
                                                const QByteArray& name, ULONG meterType, SWORD attack, SWORD decay);
    // The same for a meter whose panel sets no ballistics: it keeps the driver's own, rising at
    // once and falling 1.5 dB per update.
    static cMeterWidgetDriverWrapper* LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter,
                                                const QByteArray& name, ULONG meterType);

    // The widget at the rectangle of the 790 x 272 base panel, scaled.
    static void Place(QWidget* widget, int x, int y, int w, int h);

    // The FX picture cache, null (traced) before the UI managers.
    static cFXImages* Images();
    // FX font style n, counted from 1.
    static const sFontStyle& FontStyle(int n);

private:
    // Links the meter driver to meter type meterType of the panel's unit on the metering repeater.
    static void LinkToRepeater(cFXControlUnitBase* panel, cMeterWidgetDriverWrapper* driver, ULONG meterType);
};
