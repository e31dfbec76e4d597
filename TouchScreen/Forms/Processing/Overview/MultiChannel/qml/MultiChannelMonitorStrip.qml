import QtQuick 2.12
import KVQml 1.0

// A monitor (the wedge or the in-ear mix) in a slot of the bank overview: the channels routed
// to it, under the title "Members". A picture only: its back end links one switch per channel
// that could be routed to it from that channel's routing switch.
Item {
    id: strip
    objectName: "MultiChannelMonitorStrip " + (stripIndex + 1)

    property var localMyChannel: null
    property int stripIndex: -1

    readonly property real s: owner !== null ? owner.screenScalingFactor : 1.0
    readonly property alias backEnd: backEnd

    MultiChannelMonitorStripBackEnd {
        id: backEnd
        objectName: "MultiChannelMonitorStripBackEnd " + (strip.stripIndex + 1)
        monitorChannel: strip.localMyChannel
    }

    property bool complete: false
    property bool handedOver: false
    function handOver() {
        if (handedOver || !complete || stripIndex < 0)
            return
        handedOver = true
        backEnd.stripIndex = stripIndex
    }
    // A strip made with its index hands over once, at its completion; one told its index later,
    // then.
    onStripIndexChanged: handOver()
    Component.onCompleted: {
        complete = true
        handOver()
    }

    MultiChannelMembersList {
        anchors.fill: parent
        s: strip.s
        fontFamily: rootRectangle.fontFamily
        stripIndex: strip.stripIndex
        model: backEnd.relevantChannels
        rowShown: function(index) {
            var drivers = backEnd.drivers
            return index < drivers.length && drivers[index] !== null && drivers[index].value
        }
    }
}
