import QtQuick 2.9

// An endless rotary on a continuous-controller driver, drawn by the graphics factory as the
// rotary of a surface strip in the colour of the strip's rotary LED: the dial shows the value
// over 300 degrees, a vertical drag turns it, and it glows while it is held.
Item {
    id: rotary
    property QtObject driver: null
    property string glowStyle: "BLACK"
    signal leftPressed()
    signal rightPressed()
    signal released()
    width: 40
    height: width

    FactoryRotary {
        anchors.fill: parent
        surfaceStrip: true
        style: rotary.glowStyle
        driver: rotary.driver
        touched: turner.pressed
        // The press below turns it; the factory rotary's own would bind it to a soft rotary.
        enableMouseControl: false
    }
    MouseArea {
        id: turner
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property real lastY: 0
        onPressed: {
            lastY = mouse.y
            if (mouse.button === Qt.RightButton)
                rotary.rightPressed()
            else
                rotary.leftPressed()
        }
        onReleased: rotary.released()
        onCanceled: rotary.released()
        onPositionChanged: {
            if (rotary.driver === null)
                return
            var moved = (lastY - mouse.y) / 200
            lastY = mouse.y
            rotary.driver.value = Math.max(0, Math.min(1, rotary.driver.value + moved))
        }
    }
}
