import QtQuick 2.15

// A rotary on its controller back end: dragged with the mouse, or, on a screen with an
// external controller, bound to it by a press.
Item {
    id: rotary
    property QtObject backend: null
    readonly property bool connected: backend ? backend.displayAsConnected : false
    readonly property double value: backend ? backend.value : 0

    // The pot drawn in place: its ring lit while the screen's external controller works it.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(50 / 255, 52 / 255, 55 / 255, 1)
        border.width: width * 0.08
        border.color: rotary.connected ? _tftActiveColour : Qt.rgba(90 / 255, 92 / 255, 95 / 255, 1)
    }
    Item {
        anchors.fill: parent
        rotation: -135 + 270 * rotary.value
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.12
            width: parent.width * 0.06
            height: parent.height * 0.38
            color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
        }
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
