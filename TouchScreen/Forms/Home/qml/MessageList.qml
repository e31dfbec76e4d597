import QtQuick 2.12

// A node's messages, newest last (the latest few where the rows are limited), each whole: a
// long one wraps and its row grows. A tap acknowledges one.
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
    height: shown > 0 ? rows.height + 16 * root.s : 0
    source: "image://graphicsfactory/PANEL_LIST_POPUP_PANEL"
    sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))

    Column {
        id: rows
        x: 8 * root.s
        y: 8 * root.s
        width: list.width - 16 * root.s
        Repeater {
            model: list.node ? list.node.messages : null
            delegate: Item {
                width: parent.width
                // Only the latest rows where the list is limited.
                visible: index >= list.count - list.shown
                height: visible ? Math.max(list.rowHeight * root.s, note.implicitHeight + 8 * root.s) : 0
                Text {
                    id: note
                    objectName: "MessageText"
                    anchors.right: icon.left
                    anchors.rightMargin: 6 * root.s
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    // Beside its icon while one line, read as a paragraph once wrapped.
                    horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignRight
                    // Its start and its end both matter (what happened, and to which file): a long
                    // message is broken into lines, in a path where there is no blank.
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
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
