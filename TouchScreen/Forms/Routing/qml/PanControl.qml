import QtQuick 2.12

// A send's pan as a track with a marker (the back end's value 0 to 1, the centre at one half);
// dragged sideways while mouse control is on, a tap hands it to the screen's rotary while
// connectable.
Item {
    id: pan
    objectName: "PanControl"
    property QtObject driver: null
    property bool enableMouseControl: true
    property bool tftConnectable: false
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real position: driver !== null ? Math.max(0, Math.min(1, driver.value)) : 0.5
    readonly property bool connected: driver !== null && driver.displayAsConnected === true

    implicitWidth: 90 * s
    implicitHeight: 18 * s

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 8 * pan.s
        radius: height / 2
        color: "#2b2e33"
        border.color: pan.connected ? "#00a37d" : "#808080"
    }
    Rectangle {
        x: parent.width / 2 - width / 2
        width: Math.max(1, pan.s)
        height: parent.height
        color: "#808080"
    }
    Rectangle {
        objectName: "panMarker"
        width: 8 * pan.s
        height: parent.height
        radius: 2 * pan.s
        x: pan.position * (parent.width - width)
        color: "white"
    }
    MouseArea {
        anchors.fill: parent
        property real lastX: 0
        onPressed: lastX = mouse.x
        onPositionChanged: {
            if (!pan.enableMouseControl || pan.driver === null)
                return
            var next = pan.driver.value + (mouse.x - lastX) / Math.max(1, pan.width)
            pan.driver.value = Math.max(0, Math.min(1, next))
            lastX = mouse.x
        }
        onClicked: {
            if (pan.tftConnectable && pan.driver !== null && pan.driver.requestToggleExternalControl)
                pan.driver.requestToggleExternalControl()
        }
    }
}
