import QtQuick 2.9

// The panel right of the windowed touch screen: the surface's mode keys.
Rectangle {
    id: panel
    color: "#202328"
    readonly property real scaling: Math.max(0.5, width / 120)

    ModeSwitchesPanel {
        objectName: "rightModeSwitchesPanel"
        anchors { fill: parent; margins: 4 }
        postFix: " Right"
        columns: 1
        scaling: panel.scaling
    }
}
