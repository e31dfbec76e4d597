import QtQuick 2.15
import KVQml 1.0

// A bar meter: the bar in the meter colour, its unlit upper part covered by a translucent clip.
Item {
    id: meter
    property real level: 0
    property color meterColor: "#20e020"
    property real radius: 4
    property color clipColor: Qt.rgba(0, 0, 0, 0.7)
    property bool clipVisible: true

    Rectangle {
        id: bar
        anchors.fill: parent
        radius: meter.radius
        color: meter.meterColor
    }

    MeterClipItem {
        objectName: "clip"
        anchors.fill: parent
        visible: meter.clipVisible
        clipHeight: (1 - meter.level) * meter.height
        radius: bar.radius
        color: meter.clipColor
    }
}
