import QtQuick 2.12

// A round 50 x 50 button with its caption beside it; a touch on the caption presses it too.
Item {
    id: button
    property string caption: ""
    property string style: ""
    signal pressed()
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    Row {
        id: face
        spacing: 12 * root.s

        Image {

            cache: false
            width: 50 * root.s
            height: 50 * root.s
            source: "image://graphicsfactory/BUTTON_" + button.style + (area.pressed ? "_ON" : "_OFF")
            sourceSize: Qt.size(width, height)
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
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
