import QtQuick 2.9

// A bar meter on a meter driver (0 to 1 of its scale): green, yellow near the top and red at
// it; inverted for gain reduction, which grows down from the top.
Rectangle {
    id: meter
    property QtObject driver: null
    property bool inverted: false
    property color barColor: "#2fd35a"
    readonly property real level: driver !== null ? Math.max(0, Math.min(1, driver.value)) : 0
    width: 6
    color: "#0a0b0c"
    border.color: "#1f2124"

    Rectangle {
        anchors { left: parent.left; right: parent.right; margins: 1 }
        y: meter.inverted ? 1 : meter.height - 1 - height
        height: (meter.height - 2) * (meter.inverted ? 1 - meter.level : meter.level)
        gradient: Gradient {
            GradientStop { position: 0.0; color: meter.inverted ? "#ffb21e" : "#ff3b30" }
            GradientStop { position: meter.inverted ? 1.0 : 0.12; color: meter.inverted ? "#ff8a00" : "#f2e14a" }
            GradientStop { position: 1.0; color: meter.inverted ? "#ff8a00" : meter.barColor }
        }
    }
}
