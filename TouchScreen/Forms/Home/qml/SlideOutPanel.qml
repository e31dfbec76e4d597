import QtQuick 2.12

// A node chosen in a tab bar, slid out beside the panel that chose it.
Image {
    cache: false
    id: panel
    property var node: null
    property real shownX: 0
    signal childSelected(var node)

    width: 264 * root.s
    height: 540 * root.s
    x: node !== null ? shownX : -24 * root.s
    visible: node !== null || slide.running
    source: "image://graphicsfactory/PANEL_STATUS_SLIDEOUT"
    sourceSize: Qt.size(width, height)

    Behavior on x { NumberAnimation { id: slide; duration: 200 } }

    // Blocking: a press that misses the content goes nowhere below.
    MouseArea { anchors.fill: parent }

    SubSystemInfoTabBar {
        anchors.fill: parent
        anchors.margins: 8 * root.s
        node: panel.node
        onChildSelected: panel.childSelected(node)
    }
}
