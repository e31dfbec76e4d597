import QtQuick 2.12

// A lamp drawn by the graphics factory: "image://graphicsfactory/LED " + its style, with "*ON*"
// while lit and "*OFF*" otherwise.
Item {
    id: led
    objectName: "FactoryLED"

    property string style: "GREEN"
    property bool on: false
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0

    implicitWidth: 20 * scaleFactor
    implicitHeight: 20 * scaleFactor

    Image {
        objectName: "ledImage"
        anchors.fill: parent
        source: led.width >= 1 && led.height >= 1
                ? "image://graphicsfactory/LED " + led.style + (led.on ? "*ON*" : "*OFF*") : ""
        sourceSize: Qt.size(Math.round(led.width), Math.round(led.height))
        smooth: true
    }
}
