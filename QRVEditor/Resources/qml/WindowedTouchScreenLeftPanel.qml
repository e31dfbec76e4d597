import QtQuick 2.9

// The panel left of the windowed touch screen.
Rectangle {
    color: "#202328"
    Text {
        anchors.centerIn: parent
        rotation: -90
        color: "#9aa0a8"
        font.pixelSize: Math.max(10, parent.width / 5)
        text: "Orvex Vantor"
    }
}
