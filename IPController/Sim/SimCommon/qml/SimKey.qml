import QtQuick 2.15

// A momentary key: pressed while the mouse button is down; lit in its LED's colour.
Rectangle {
    id: key
    property QtObject switchDriver: null
    property QtObject ledDriver: null
    property bool round: false
    property bool translucent: false

    function ledColour(value) {
        switch (value) {
        case 1: return Qt.rgba(255 / 255, 69 / 255, 74 / 255, 1)
        case 2: return Qt.rgba(46 / 255, 204 / 255, 113 / 255, 1)
        case 3: return Qt.rgba(245 / 255, 215 / 255, 110 / 255, 1)
        case 4: return Qt.rgba(68 / 255, 108 / 255, 179 / 255, 1)
        case 5: return Qt.rgba(200 / 255, 80 / 255, 200 / 255, 1)
        case 6: return Qt.rgba(78 / 255, 205 / 255, 196 / 255, 1)
        case 7: return "white"
        default: return Qt.rgba(60 / 255, 60 / 255, 60 / 255, 1)
        }
    }

    radius: round ? width / 2 : 4 * _screenScalingFactor
    opacity: translucent ? 0.5 : 1.0
    color: ledColour(ledDriver ? ledDriver.integerValue : 0)
    border.color: mouse.pressed ? "white" : Qt.rgba(0.3, 0.3, 0.3, 1)
    border.width: 1 * _screenScalingFactor

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: key.switchDriver !== null
        onPressed: key.switchDriver.value = true
        onReleased: key.switchDriver.value = false
        onCanceled: key.switchDriver.value = false
    }
}
