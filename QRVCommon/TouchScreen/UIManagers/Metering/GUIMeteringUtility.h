#pragma once

#include "QRVCommon/MeterPoint.h"

#include <QString>

class cStereoReadyMeterDriverWrapper;

// What the touch screen's meters share: binding a mono-or-stereo meter to a channel's meter point
// of the metering repeater (and, when it shows stereo, to the matching right-hand point), and the
// names of the tap points the metering forms offer.
class cGUIMeteringUtility
{
public:
    static constexpr const char* kMeteringRepeater = "Metering Repeater";

    static void LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper* wrapper, const sMeterPoint& point);
    // The point that feeds a stereo meter's right bar; false when the type has none, or the
    // point is the last of its type, whose right-hand neighbour does not exist.
    static bool GetRightHandPoint(const sMeterPoint& point, sMeterPoint& right);
    static QString GetMeterSourceDescription(eMeterType type);
};
