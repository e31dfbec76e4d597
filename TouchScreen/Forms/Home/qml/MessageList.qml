import QtQuick 2.12

// A node's messages, newest last (the latest few where the rows are limited); a tap
// acknowledges one.
Image {
    cache: false
    id: list
    property var node: null
    // -1: every message.
    property int maximumRows: -1
    property int rowHeight: 42
    readonly property int count: node ? node.messages.count : 0
    readonly property int shown: maximumRows < 0 ? count : Math.min(count, maximumRows)

    visible: shown > 0
    height: shown > 0 ? (shown * rowHeight + 16) * root.s : 0
    source: "image://graphicsfactory/PANEL_LIST_POPUP_PANEL"
    sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))

    Column {
        x: 8 * root.s
        y: 8 * root.s
        width: list.width - 16 * root.s
        Repeater {
            model: list.node ? list.node.messages : null
            delegate: Item {
                width: parent.width
                // Only the latest rows where the list is limited.
                visible: index >= list.count - list.shown
                height: visible ? list.rowHeight * root.s : 0
                Text {
                    anchors.right: icon.left
                    anchors.rightMargin: 6 * root.s
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    // A long message shrinks to the row before it loses its start.
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 9 * root.f
                    elide: Text.ElideLeft
                    text: model.name
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * root.f
                }
                StatusIcon {
                    id: icon
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    deviceStatus: model.status
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: list.node.acknowledgeMessage(model.qtObject)
                }
            }
        }
    }
}
