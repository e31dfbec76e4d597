import QtQuick 2.12

// A pan position over a base picture: the marker stands at the driver's value, 0 full left and 1
// full right, a view that never writes back.
Item {
    id: pan
    objectName: "Pan"

    property QtObject driver: null
    property string panBaseImage: ""
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real position: driver !== null ? Math.max(0, Math.min(1, driver.value)) : 0.5

    implicitWidth: 60 * scaleFactor
    implicitHeight: 16 * scaleFactor

    Image {
        objectName: "panBase"
        anchors.fill: parent
        source: pan.panBaseImage
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }
    Rectangle {
        objectName: "panMarker"
        width: Math.max(2, 3 * pan.scaleFactor)
        height: pan.height
        radius: width / 2
        color: "#d7df26"
        x: Math.round((pan.width - width) * pan.position)
    }
}
