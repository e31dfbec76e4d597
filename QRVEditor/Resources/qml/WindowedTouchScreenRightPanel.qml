import QtQuick 2.9

// The panel right of the windowed touch screen.
Rectangle {
    color: "#202328"
    Rectangle {
        anchors.centerIn: parent
        width: parent.width / 3
        height: width
        radius: width / 2
        color: "#f7ad34"
    }
}
