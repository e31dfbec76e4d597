import QtQuick 2.12

// A top node: a blue header with its name, subtitle and (folded) its combined state; unfolded,
// its status lines, its latest messages, its child tabs and, for a device that went away, the
// way to dismiss it.
Column {
    id: item
    property var node: null
    property bool selected: false
    signal headerTapped()
    signal focusRequested()
    signal childSelected(var node)

    spacing: 2 * root.s

    Connections {
        target: item.node
        function onRequestFocus() { item.focusRequested() }
    }

    Rectangle {
        objectName: "NodeHeader"
        width: item.width
        // 38 high where the name and the model fit; our 16 and 12 point lines are taller than
        // that at some scales, and the header then grows to hold them rather than cut the model.
        height: Math.max(38 * root.s, headerLines.height)
        color: "#00adee"
        radius: 4 * root.s
        Column {
            id: headerLines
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
        StatusIcon {
            anchors.right: parent.right
            anchors.rightMargin: 4 * root.s
            anchors.verticalCenter: parent.verticalCenter
            visible: !item.selected
            deviceStatus: item.node ? item.node.combinedStatus : 1
        }
        MouseArea {
            anchors.fill: parent
            onClicked: item.headerTapped()
        }
    }

    Column {
        visible: item.selected
        width: item.width
        spacing: 2 * root.s

        Repeater {
            model: item.node ? item.node.statuses : null
            delegate: StatusItem {
                width: item.width
                status: model.qtObject
            }
        }

        MessageList {
            width: item.width
            node: item.node
            maximumRows: 3
            rowHeight: 42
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
}
