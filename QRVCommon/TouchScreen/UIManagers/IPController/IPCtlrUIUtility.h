#pragma once

#include "IPController/Common/IPCtlrContinuousControllerFunction.h"
#include "IPController/SoftSettings/SoftFunction.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/RGBLEDColours.h"

#include <QColor>
#include <QString>

#include <memory>

class cIPCtlrContinuousControllerSetting;
class cSoftSetting;

// What a shifted rotary does in the strip defaults.
enum eIPControllerCCShiftFunction : ULONG
{
    IPCTLR_CC_SHIFT_UNUSED = 0,
    IPCTLR_CC_SHIFT_PAN = 1,
};

// The shared helpers of the touch screen's IP controller set-up: the default key setting and
// rotary function for a channel dropped on a strip, the names of rotary functions, the colours
// of key LEDs and whether the strips a setting names exist in the current configuration.
// Stateless; the visibility tests read the rack discovery's configuration copies.
class cIPCtlrUIUtility
{
public:
    // Gain coding of the level keys and faders: (value - 32768) / 256 dB.
    static constexpr UWORD kLevelPlus10dB = 0x8A00;

    static std::unique_ptr<cSoftSetting> CreateSoftSetting(eSoftFunction function, sChannelStripKey channel,
                                                           sChannelStripKey mix, UBYTE paflNumber);
    static eIPCtlrContinuousControllerFunction GetChannelLevelFunctionType(sChannelStripKey channel,
                                                                           sChannelStripKey mix);
    static eIPCtlrContinuousControllerFunction GetCCShiftFunctionType(sChannelStripKey channel,
                                                                      eIPCtlrContinuousControllerFunction level,
                                                                      eIPControllerCCShiftFunction shift);
    static QString GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function);
    static QString GetCCShiftFunctionName(eIPControllerCCShiftFunction shift);
    static QColor GetQColour(eRGBLEDColours colour);
    static bool ChannelIsVisible(sChannelStripKey key);
    static bool ChannelsAreVisibleInSoftSetting(const cSoftSetting* setting);
    static bool ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting* setting);
};
