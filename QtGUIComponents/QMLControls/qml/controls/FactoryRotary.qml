import QtQuick 2.12

// A rotary drawn by the graphics factory in a colour style over a continuous-controller back end,
// its dial at the back end's value (0 to 1). Dragged up and down with the pointer while mouse
// control is on, drawn as bound while it is dragged; a tap binds it to the screen's soft rotary
// while it is connectable.
Item {
    id: rotary
    objectName: "FactoryRotary"

    property QtObject driver: null
    property string style: "GREY"
    // The factory's knob carries no tick marks; the forms that ask for them are still read.
    property bool drawTicks: false
    property bool tftConnectable: false
    property bool enableMouseControl: true
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real position: driver !== null ? Math.max(0, Math.min(1, driver.value)) : 0
    readonly property bool connected: driver !== null && driver.displayAsConnected === true
    // Held by a press its owner handles: lit as a connected rotary is.
    property bool touched: false
    // A rotary of an on-screen surface strip, drawn at the strip's own pixel size.
    property bool surfaceStrip: false
    // The knob's picture holds the selection glow around it, this far outside the control; the
    // factory keeps a surface strip's margin in whole pixels.
    readonly property real glowMargin: surfaceStrip ? 10 : 10 * scaleFactor
    readonly property string stateWord: !rotary.enabled ? "*DISABLED*" : rotary.connected || rotary.touched ? "*ON*" : "*OFF*"

    implicitWidth: 50 * scaleFactor
    implicitHeight: 50 * scaleFactor

    Image {
        objectName: "rotaryBase"
        x: -rotary.glowMargin
        y: -rotary.glowMargin
        width: rotary.width + 2 * rotary.glowMargin
        height: rotary.height + 2 * rotary.glowMargin
        source: rotary.width >= 1 && rotary.height >= 1
                ? "image://graphicsfactory/ROTARY*GLOW*" + (rotary.surfaceStrip ? "SURFACE*" : "") + rotary.style + rotary.stateWord
                : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }
    // The factory draws the dial at twelve o'clock; it sweeps 300 degrees, from seven to five.
    Image {
        objectName: "rotaryDial"
        anchors.fill: parent
        source: rotary.width >= 1 && rotary.height >= 1 ? "image://graphicsfactory/ROTARY_DIAL*DEFAULT" : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
        rotation: -150 + 300 * rotary.position
    }
    MouseArea {
        anchors.fill: parent
        property real lastY: 0
        property bool dragging: false
        onPressed: {
            lastY = mouse.y
            if (rotary.enableMouseControl && rotary.driver !== null
                    && typeof rotary.driver.requstDisplayAsConnectedToExternalControl === "function") {
                dragging = true
                rotary.driver.requstDisplayAsConnectedToExternalControl()
            }
        }
        function endDrag() {
            if (!dragging)
                return
            dragging = false
            if (rotary.driver !== null
                    && typeof rotary.driver.requstDisplayAsDisconnectedFromExternalControl === "function")
                rotary.driver.requstDisplayAsDisconnectedFromExternalControl()
        }
        onReleased: endDrag()
        onCanceled: endDrag()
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
