import QtQuick 2.12
import "qrc:/qml/controls"
import "qrc:/Routing"

// The members of the selected mute group: a tab per class of channel and a switch per channel of
// the class shown; a switch of a hidden channel is not shown.
Item {
    id: root
    objectName: "MuteGroups"
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool permission: _parent !== null && _parent.haveMuteGroupAssignmentPermission

    // Lines up with the form's main panel, in which the view sits at (3, 70).
    Panel {
        objectName: "background"
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        x: -3 * root.s
        y: -70 * root.s
        width: root.width + 3 * root.s
        height: root.height + 70 * root.s
    }

    // The classes along the pane's top left edge; the tab data are the classes' numbers.
    Row {
        id: tabBar
        objectName: "TabBar"
        readonly property var tabs: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"),
                                     qsTr("Main"), qsTr("Matrix")]
        readonly property var tabData: [0, 1, 2, 3, 4, 5, 6]
        anchors.left: pane.left
        anchors.leftMargin: 10 * root.s
        anchors.bottom: pane.top
        anchors.bottomMargin: -1 * root.s
        height: 30 * root.s
        spacing: 2 * root.s
        Repeater {
            model: tabBar.tabs
            Item {
                objectName: "tab" + index
                readonly property bool current: _parent !== null && _parent.tabId === tabBar.tabData[index]
                width: 96 * root.s
                height: tabBar.height
                Image {
                    anchors.fill: parent
                    source: "image://graphicsfactory/"
                            + (parent.current ? "TAB_ACTIVE_TOP_EDGE" : "TAB_INACTIVE_TOP_EDGE")
                    sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
                }
                Text {
                    anchors.fill: parent
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * root.fs)
                    color: parent.current ? "black" : "#d1d3d4"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (_parent !== null) _parent.tabId = tabBar.tabData[index]
                }
            }
        }
    }

    Panel {
        id: pane
        objectName: "TabPane"
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        anchors.fill: parent
        anchors.topMargin: 40 * root.s
        anchors.leftMargin: 9 * root.s
        anchors.rightMargin: 9 * root.s
        anchors.bottomMargin: 9 * root.s

        Flickable {
            anchors.fill: parent
            anchors.margins: 9 * root.s
            contentHeight: grid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: grid
                objectName: "MemberGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 13
                spacing: 3 * root.s
                Repeater {
                    model: _parent === null ? null : _parent.routingDataForMuteGroup
                    RoutingSwitch {
                        objectName: "MuteGroupSwitch" + index
                        row: qtObject
                        visible: !qtObject.hidden
                        havePermission: root.permission
                        popupParent: root
                    }
                }
            }
        }
    }
}
