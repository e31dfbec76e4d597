import QtQuick 2.12

// One foldable item per top node; one is open at a time, and a node asking for focus opens.
Flickable {
    id: bar
    property var nodes: null
    property int selectedIndex: -1
    signal childSelected(var node)

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: bar.width
        spacing: 4 * root.s
        Repeater {
            model: bar.nodes
            delegate: SystemNodeItem {
                width: column.width
                node: model.qtObject
                selected: bar.selectedIndex === index
                onHeaderTapped: {
                    bar.selectedIndex = selected ? -1 : index
                    bar.childSelected(null)
                }
                onFocusRequested: bar.selectedIndex = index
                onChildSelected: bar.childSelected(node)
            }
        }
    }
}
