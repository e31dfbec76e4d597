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
    TabBar {
        id: tabBar
        objectName: "TabBar"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                      qsTr("Matrix")]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        tabStyle: "NORMAL_TAB"
        scaleFactor: root.s
        fontScaleFactor: root.fs
        anchors.left: pane.left
        anchors.leftMargin: 10 * root.s
        anchors.bottom: pane.top
        anchors.bottomMargin: -1 * root.s
        // Choosing a tab chooses the class the grid shows.
        onCurrentTabIdChanged: if (_parent !== null) _parent.tabId = currentTabId
        Component.onCompleted: if (_parent !== null) currentTabId = _parent.tabId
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

        Grid {
            id: grid
            objectName: "MemberGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 9 * root.s
            columns: 16
            spacing: 3 * root.s
            Repeater {
                model: _parent === null ? null : _parent.routingDataForMuteGroup
                RoutingSwitch {
                    objectName: "MuteGroupSwitch" + index
                    width: 43 * root.s
                    height: 43 * root.s
                    row: qtObject
                    visible: !qtObject.hidden
                    havePermission: root.permission
                    popupParent: root
                }
            }
        }
    }
}
