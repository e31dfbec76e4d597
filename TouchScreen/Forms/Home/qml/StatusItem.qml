import QtQuick 2.12

// A status line: its label right-aligned, then the state of its one side, or of both sides with
// their labels; a tap leads to the screen the line names.
Item {
    id: line
    property var status: null
    height: 36 * root.s

    Row {
        id: icons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * root.s
        Text {
            visible: line.status !== null && line.status.hasRedundant
            anchors.verticalCenter: parent.verticalCenter
            text: line.status ? line.status.aText : ""
            textFormat: Text.PlainText
            color: "white"
            font.family: "Arial"
            font.pointSize: 14 * root.f
        }
        StatusIcon { deviceStatus: line.status ? line.status.statusA : 1 }
        Text {
            visible: line.status !== null && line.status.hasRedundant
            anchors.verticalCenter: parent.verticalCenter
            text: line.status ? line.status.bText : ""
            textFormat: Text.PlainText
            color: "white"
            font.family: "Arial"
            font.pointSize: 14 * root.f
        }
        StatusIcon {
            visible: line.status !== null && line.status.hasRedundant
            deviceStatus: line.status ? line.status.statusB : 1
        }
    }

    Text {
        anchors.left: parent.left
        anchors.right: icons.left
        anchors.rightMargin: 8 * root.s
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        text: line.status ? line.status.name : ""
        textFormat: Text.PlainText
        color: "white"
        font.family: "Arial"
        font.pointSize: 14 * root.f
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.backEnd.statusClicked(line.status)
    }
}
