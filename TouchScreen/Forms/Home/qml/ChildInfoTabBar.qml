import QtQuick 2.12
import KVItems 1.0

// One tab per child of a node (each followed by the device cascaded behind it); one tab is
// chosen at a time, and a node asking for focus is chosen.
Column {
    id: bar
    property var node: null
    property var selectedNode: null
    signal childSelected(var node)

    onNodeChanged: select(null)

    function select(child) {
        selectedNode = child
        childSelected(child)
    }

    Repeater {
        model: bar.node ? bar.node.flattenedChildren : null
        delegate: SystemInfoTab {
            width: bar.width
            node: model.qtObject
            selected: bar.selectedNode === model.qtObject
            onTapped: bar.select(selected ? null : node)
            onFocusRequested: bar.select(node)
            onGone: if (selected) bar.select(null)
        }
    }
}
