import QtQuick 2.9

// An endless rotary on a continuous-controller driver: the pointer shows the value over 300
// degrees, a vertical drag turns it, and its collar glows in the style the surface gives.
Item {
    id: rotary
    property QtObject driver: null
    property string glowStyle: "BLACK"
    readonly property real position: driver !== null ? driver.value : 0
    readonly property var glowColours: ({ "BLACK": "#1a1b1d", "RED": "#ff3b30", "GREEN": "#2fd35a",
                                          "YELLOW": "#f2e14a", "BLUE": "#2f7cff", "MAGENTA": "#e040d0",
                                          "CYAN": "#3fe0e8", "WHITE": "#f4f5f6" })
    signal leftPressed()
    signal rightPressed()
    signal released()
    width: 40
    height: width

    Rectangle {
        id: collar
        anchors.fill: parent
        radius: width / 2
        color: "#101113"
        border.width: Math.max(2, rotary.width * 0.08)
        border.color: rotary.glowColours[rotary.glowStyle] !== undefined ? rotary.glowColours[rotary.glowStyle]
                                                                          : "#1a1b1d"
    }
    Rectangle {
        id: knob
        anchors.centerIn: parent
        width: parent.width * 0.72
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#6b6f76" }
            GradientStop { position: 1.0; color: "#2b2d31" }
        }
        border.color: "#0d0e0f"
        rotation: -150 + 300 * rotary.position
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.06
            width: Math.max(2, parent.width * 0.08)
            height: parent.height * 0.34
            radius: width / 2
            color: "#f4f5f6"
        }
    }
    MouseArea {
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
