import QtQuick 2.9

// A motor fader on a continuous-controller driver: the cap follows the driver's value (0 to 1
// of its range) and a drag writes it, which the driver sends on the next tick.
Item {
    id: fader
    property QtObject driver: null
    readonly property real position: driver !== null ? driver.value : 0
    property real capHeight: Math.min(height * 0.16, width * 0.9)
    readonly property real travel: height - capHeight

    // The console's scale: +10 at the top, 0 dB about a quarter down, off at the bottom.
    Repeater {
        model: [ { mark: "10", at: 0.0 }, { mark: "0", at: 0.23 }, { mark: "10", at: 0.42 },
                 { mark: "20", at: 0.58 }, { mark: "40", at: 0.78 }, { mark: "\u221e", at: 1.0 } ]
        Item {
            y: fader.capHeight / 2 + modelData.at * fader.travel
            width: fader.width
            Rectangle { x: 0; width: fader.width * 0.22; height: 1; color: "#7c8088" }
            Rectangle { x: fader.width * 0.78; width: fader.width * 0.22; height: 1; color: "#7c8088" }
        }
    }

    Rectangle {
        id: slot
        anchors.horizontalCenter: parent.horizontalCenter
        y: fader.capHeight / 2
        width: Math.max(3, fader.width * 0.08)
        height: fader.travel
        radius: width / 2
        color: "#0b0c0d"
        border.color: "#2c2f33"
    }

    Rectangle {
        id: cap
        objectName: "faderCap"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (1 - fader.position) * fader.travel
        width: fader.width * 0.62
        height: fader.capHeight
        radius: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#d9dbde" }
            GradientStop { position: 0.45; color: "#8d9096" }
            GradientStop { position: 0.5; color: "#f4f5f6" }
            GradientStop { position: 0.55; color: "#8d9096" }
            GradientStop { position: 1.0; color: "#5d6066" }
        }
        border.color: "#202225"
    }

    MouseArea {
        anchors.fill: parent
        property real grab: 0
        onPressed: grab = mouse.y - cap.y
        onPositionChanged: {
            if (fader.driver === null || fader.travel <= 0)
                return
            var top = Math.max(0, Math.min(fader.travel, mouse.y - grab))
            fader.driver.value = 1 - top / fader.travel
        }
    }
}
