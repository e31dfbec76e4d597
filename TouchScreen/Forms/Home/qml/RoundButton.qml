import QtQuick 2.12

// A round 50 x 50 button with its caption beside it.
Row {
    id: button
    property string caption: ""
    property string style: ""
    signal pressed()
    spacing: 12 * root.s

    Image {

        cache: false
        width: 50 * root.s
        height: 50 * root.s
        source: "image://graphicsfactory/BUTTON_" + button.style + (area.pressed ? "_ON" : "_OFF")
        sourceSize: Qt.size(width, height)
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: button.pressed()
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 120 * root.s
        text: button.caption
        color: "white"
        font.family: "Arial"
        font.pointSize: 14 * root.f
    }
}
