import QtQuick 2.9

// The panel left of the windowed touch screen: the keys of the touch screen's own area.
Rectangle {
    id: panel
    color: "#202328"
    readonly property real scaling: Math.max(0.5, width / 120)

    TouchScreenSpecificPanel {
        objectName: "leftScreenKeysPanel"
        anchors { fill: parent; margins: 4 }
        postFix: " Left"
        vertical: true
        scaling: panel.scaling
    }
}
