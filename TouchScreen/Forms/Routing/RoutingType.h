#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"

#include <QObject>

class cChannel;

// The kind of routing the routing screen shows for the selected channel. The enum lives in a
// gadget of its own so QML reads it as RoutingQuickWidget.Input and so on, and the rows can name
// it without the view.
class cRoutingType
{
    Q_GADGET

public:
    enum eRoutingType : int {
        None = 0,
        // An input's or FX return's destinations.
        Input = 1,
        Group = 2,
        Main = 3,
        // Auxes and FX sends.
        Mix = 4,
        Matrix = 5,
        DCA = 6,
        Monitor = 7,
    };
    Q_ENUM(eRoutingType)

    static constexpr int kNumberOfTypes = 8;

    // By strip type; strip types beyond the table show nothing.
    static eRoutingType FromStripType(int stripType);
    // Null, a strip of type 0 and MIDI strips show nothing.
    static eRoutingType RoutingTypeFromChannel(const cChannel* channel);
    // The routing manager's class of the channels a routing type is about; NONE out of range.
    static sRoutingParams::eChannelType ChannelClass(int routingType);
};

using eRoutingType = cRoutingType::eRoutingType;
