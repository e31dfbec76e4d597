import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0

// A DCA in a slot of the bank overview: the channels assigned to it under the title "Members",
// and its "Fader to Zero dB" indicator at the bottom. A picture only: the members come from the
// DCA driver holder, the indicator's switch is linked from the rack's DCA levels.
Item {
    id: strip
    objectName: "MultiChannelDCAStrip " + (stripIndex + 1)

    property var localMyChannel: null
    property int stripIndex: -1

    readonly property real s: owner !== null ? owner.screenScalingFactor : 1.0
    readonly property alias backEnd: backEnd

    MultiChannelDCAStripBackEnd {
        id: backEnd
        objectName: "MultiChannelDCAStripBackEnd " + (strip.stripIndex + 1)
        dcaChannel: strip.localMyChannel
    }

    QtSignalSlotSwitchDriver { id: faderToZeroDriver }

    property bool complete: false
    property bool handedOver: false
    function handOver() {
        if (handedOver || !complete || stripIndex < 0)
            return
        handedOver = true
        backEnd.stripIndex = stripIndex
        backEnd.dcaFaderToZeroDriver = faderToZeroDriver
    }
    // A strip made with its index hands over once, at its completion; one told its index later,
    // then.
    onStripIndexChanged: handOver()
    Component.onCompleted: {
        complete = true
        handOver()
    }

    MultiChannelMembersList {
        anchors.top: parent.top
        anchors.bottom: faderToZero.top
        width: parent.width
        s: strip.s
        fontFamily: rootRectangle.fontFamily
        stripIndex: strip.stripIndex
        model: backEnd.onChannelList
    }

    Item {
        id: faderToZero
        objectName: "dcaFaderToZero" + (strip.stripIndex + 1)
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0.75 * parent.width
        readonly property color amber: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
        readonly property real shown: faderToZeroDriver.value ? 1.0 : 0.2

        Rectangle {
            objectName: "dcaFaderToZeroBox" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            width: faderToZeroText.contentWidth + 9 * strip.s
            height: faderToZeroText.contentHeight + 9 * strip.s
            color: "transparent"
            radius: 5 * strip.s
            border.width: 2 * strip.s
            border.color: Qt.rgba(faderToZero.amber.r, faderToZero.amber.g, faderToZero.amber.b, faderToZero.shown)
        }
        Text {
            id: faderToZeroText
            objectName: "dcaFaderToZeroText" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Fader to\nZero dB")
            color: Qt.rgba(faderToZero.amber.r, faderToZero.amber.g, faderToZero.amber.b, faderToZero.shown)
            font.family: rootRectangle.fontFamily
            font.pixelSize: 12 * strip.s
        }
    }
}
