import QtQuick 2.12

// The node a slide-out panel shows, scrolled when its rows are taller than the panel.
Flickable {
    id: bar
    property var node: null
    signal childSelected(var node)

    clip: true
    contentHeight: subItem.height
    boundsBehavior: Flickable.StopAtBounds

    SubSystemNodeItem {
        id: subItem
        width: bar.width
        node: bar.node
        onChildSelected: bar.childSelected(node)
    }
}
