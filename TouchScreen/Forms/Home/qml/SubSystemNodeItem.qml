import QtQuick 2.12
import KVItems 1.0

// A node below the top level, always open: its header, its description, its lines and every
// message while it exists, its child tabs, and the way to dismiss it once it went away.
Column {
    id: item
    property var node: null
    signal childSelected(var node)

    spacing: 2 * root.s
    readonly property bool exists: item.node !== null && item.node.existance === SystemNode.Exists

    Rectangle {
        width: item.width
        height: 38 * root.s
        color: "#00adee"
        radius: 4 * root.s
        Column {
            x: 8 * root.s
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: item.node ? item.node.name : ""
                textFormat: Text.PlainText
                color: "white"
                font.family: "Arial"
                font.pointSize: 16 * root.f
            }
            Text {
                text: item.node ? item.node.subtitle : ""
                textFormat: Text.PlainText
                visible: text.length > 0
                color: "white"
                font.family: "Arial"
                font.pointSize: 12 * root.f
            }
        }
    }

    Text {
        width: item.width
        visible: item.node !== null && item.node.description.length > 0
        height: Math.max(36 * root.s, implicitHeight)
        text: item.node ? item.node.description : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "white"
        font.family: "Arial"
        font.pointSize: 14 * root.f
    }

    Repeater {
        model: item.exists ? item.node.statuses : null
        delegate: StatusItem {
            width: item.width
            status: model.qtObject
        }
    }

    MessageList {
        width: item.width
        visible: item.exists
        node: item.node
        maximumRows: -1
        rowHeight: 46
    }

    ChildInfoTabBar {
        width: item.width
        node: item.node
        onChildSelected: item.childSelected(node)
    }

    DisconnectedNotice {
        width: item.width
        node: item.node
    }
}
