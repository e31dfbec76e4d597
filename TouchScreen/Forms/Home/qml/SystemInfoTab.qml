import QtQuick 2.12
import KVItems 1.0

// A child node's tab: indented by its depth with a connector, its name, subtitle and state.
Item {
    id: tab
    property var node: null
    property bool selected: false
    signal tapped()
    signal focusRequested()
    signal gone()

    readonly property bool shown: node !== null && node.visible
                                  && (node.existance === SystemNode.Exists || node.existance === SystemNode.Existed)
    visible: shown
    height: shown ? 40 * root.s : 0
    onShownChanged: if (!shown) tab.gone()

    Connections {
        target: tab.node
        function onRequestFocus() { tab.focusRequested() }
    }

    readonly property real indent: tab.node ? tab.node.depth * 40 * root.s : 0

    Image {

        cache: false
        visible: tab.node !== null && tab.node.depth > 0
        x: tab.indent - 40 * root.s
        width: 40 * root.s
        height: 40 * root.s
        source: tab.node && tab.node.tabPosition === SystemNode.LastTab ? "qrc:/ChildOf.svg" : "qrc:/MiddleChildOf.svg"
        sourceSize: Qt.size(width, height)
    }

    Image {

        cache: false
        x: tab.indent
        width: tab.width - tab.indent
        height: parent.height
        source: tab.selected ? "image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*ON*"
                             : "image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*OFF*"
        sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))

        Column {
            x: 6 * root.s
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: tab.node ? tab.node.name : ""
                textFormat: Text.PlainText
                color: "white"
                font.family: "Arial"
                font.pointSize: 14 * root.f
            }
            Text {
                text: tab.node ? tab.node.subtitle : ""
                textFormat: Text.PlainText
                visible: text.length > 0
                color: "#d1d3d4"
                font.family: "Arial"
                font.pointSize: 11 * root.f
            }
        }
        StatusIcon {
            anchors.right: parent.right
            anchors.rightMargin: 4 * root.s
            anchors.verticalCenter: parent.verticalCenter
            deviceStatus: tab.node ? tab.node.displayStatus : 1
        }
        MouseArea {
            anchors.fill: parent
            onClicked: tab.tapped()
        }
    }
}
