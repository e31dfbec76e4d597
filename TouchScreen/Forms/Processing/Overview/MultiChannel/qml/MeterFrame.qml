import QtQuick 2.12

// The grey frame over a strip's preamp meter.
Rectangle {
    property real s: 1.0

    anchors.fill: parent
    color: "transparent"
    border.width: 1 * s
    border.color: "grey"
    radius: 3 * s
}
