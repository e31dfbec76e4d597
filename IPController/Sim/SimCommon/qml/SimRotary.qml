import QtQuick 2.15

// A rotary on its controller back end: dragged with the mouse, or, on a screen with an
// external controller, bound to it by a press.
Item {
    id: rotary
    property QtObject backend: null
    readonly property bool connected: backend ? backend.displayAsConnected : false
    readonly property double value: backend ? backend.value : 0

    // The pot, its ring lit while the screen's external controller works it, and its pointer
    // turned to the value.
    Image {
        anchors.fill: parent
        source: rotary.connected ? "images/RemtaPotOn.png" : "images/RemtaPotOff.png"
        smooth: true
    }
    Image {
        anchors.fill: parent
        source: "images/RemtaPotDial.png"
        rotation: -135 + 270 * rotary.value
        smooth: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: rotary.backend !== null
        property real lastY: 0
        onPressed: {
            lastY = mouse.y
            if (_tftConnectable)
                rotary.backend.requestToggleExternalControl()
        }
        onPositionChanged: {
            if (_tftConnectable)
                return
            rotary.backend.setValue(Math.max(0, Math.min(1, rotary.value + (lastY - mouse.y) / (rotary.height * 4))))
            lastY = mouse.y
        }
    }
}
