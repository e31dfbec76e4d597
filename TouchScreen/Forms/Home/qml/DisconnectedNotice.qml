import QtQuick 2.12
import KVItems 1.0

// Shown under a device that went away: the notice and the button that drops the node.
Column {
    id: notice
    property var node: null
    visible: node !== null && node.existance === SystemNode.Existed
    spacing: 4 * root.s

    Text {
        width: notice.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Linx Device Disconnected")
        color: "white"
        font.family: "Arial"
        font.pointSize: 14 * root.f
    }
    Image {
        cache: false
        objectName: "DismissButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100 * root.s
        height: 36 * root.s
        source: "image://graphicsfactory/BUTTON_MOMENTARY_DEFAULT_OFF"
        sourceSize: Qt.size(width, height)
        Text {
            anchors.centerIn: parent
            text: qsTr("Dismiss")
            color: "white"
            font.family: "Arial"
            font.pointSize: 14 * root.f
        }
        MouseArea {
            anchors.fill: parent
            onClicked: notice.node.dismissDisconnectedNode()
        }
    }
}
