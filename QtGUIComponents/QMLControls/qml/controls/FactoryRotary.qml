import QtQuick 2.12

// A rotary drawn by the graphics factory in a style over a continuous-controller back end, its
// pointer at the back end's value (0 to 1). Dragged up and down with the pointer while mouse
// control is on; a tap binds it to the screen's soft rotary while it is connectable.
Item {
    id: rotary
    objectName: "FactoryRotary"

    property QtObject driver: null
    property string style: "RED"
    property bool drawTicks: false
    property bool tftConnectable: false
    property bool enableMouseControl: true
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real position: driver !== null ? Math.max(0, Math.min(1, driver.value)) : 0
    readonly property bool connected: driver !== null && driver.displayAsConnected === true

    implicitWidth: 50 * scaleFactor
    implicitHeight: 50 * scaleFactor

    Image {
        anchors.fill: parent
        source: rotary.width >= 1 && rotary.height >= 1
                ? "image://graphicsfactory/ROTARY_" + rotary.style + (rotary.drawTicks ? " TICKS" : "")
                  + (rotary.connected ? "*ON*" : "")
                : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }
    // The pointer sweeps 300 degrees, from seven to five o'clock.
    Rectangle {
        objectName: "rotaryPointer"
        width: Math.max(2, 3 * rotary.scaleFactor)
        height: rotary.height * 0.36
        radius: width / 2
        color: "white"
        x: (rotary.width - width) / 2
        y: rotary.height / 2 - height
        transform: Rotation {
            origin.x: Math.max(2, 3 * rotary.scaleFactor) / 2
            origin.y: rotary.height * 0.36
            angle: -150 + 300 * rotary.position
        }
    }
    MouseArea {
        anchors.fill: parent
        property real lastY: 0
        onPressed: lastY = mouse.y
        onPositionChanged: {
            if (!rotary.enableMouseControl || rotary.driver === null)
                return
            var next = rotary.driver.value + (lastY - mouse.y) / (rotary.height * 4)
            rotary.driver.value = Math.max(0, Math.min(1, next))
            lastY = mouse.y
        }
        onClicked: {
            if (rotary.tftConnectable && rotary.driver !== null && rotary.driver.requestToggleExternalControl)
                rotary.driver.requestToggleExternalControl()
        }
    }
}
