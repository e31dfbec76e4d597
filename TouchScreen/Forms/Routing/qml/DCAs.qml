import QtQuick 2.12
import "qrc:/qml/controls"

// The members of a DCA (or of a monitor): a tab per class of channel and a switch per channel of
// the class shown; a switch of a hidden channel is not shown.
Item {
    id: page
    objectName: monitor ? "Monitors" : "DCAs"
    property bool monitor: false
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property bool permission: _parent !== null && (monitor ? _parent.haveChannelAssignmentsPermission
                                                                    : _parent.haveDCAAssignmentsPermission)

    // A view that has not yet been given a class shows the first.
    function chooseFirstTab() {
        if (_parent === null || !visible)
            return
        if (monitor && _parent.monTabId < 0)
            _parent.monTabId = 0
        else if (!monitor && _parent.dcaTabId < 0)
            _parent.dcaTabId = 0
    }
    onVisibleChanged: chooseFirstTab()
    Component.onCompleted: chooseFirstTab()

    RoutingTabBar {
        id: tabBar
        objectName: "tabBar"
        x: 10 * page.s
        tabWidth: 100 * page.s
        tabs: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"), qsTr("Matrix")]
        tabData: [0, 1, 2, 3, 4, 5, 6]
        currentIndex: _parent === null ? 0 : Math.max(0, page.monitor ? _parent.monTabId : _parent.dcaTabId)
        onTabClicked: {
            if (page.monitor)
                _parent.monTabId = tabData[index]
            else
                _parent.dcaTabId = tabData[index]
        }
    }
    Panel {
        objectName: "membersPanel"
        x: 10 * page.s
        y: tabBar.height + 4 * page.s
        width: parent.width - 20 * page.s
        height: parent.height - y - 8 * page.s
        Flickable {
            id: memberList
            // Over the list itself, not its moving content.
            MultiFingerGuard { parent: memberList; anchors.fill: parent; z: 1 }
            x: 8 * page.s
            y: 8 * page.s
            width: parent.width - 16 * page.s
            height: parent.height - 16 * page.s
            contentHeight: grid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: grid
                objectName: "memberGrid"
                columns: 15
                Repeater {
                    model: _parent === null ? null : page.monitor ? _parent.routingDataForMonitor : _parent.routingDataForDCA
                    RoutingSwitch {
                        objectName: "memberSwitch" + index
                        width: 50 * page.s
                        row: qtObject
                        visible: !qtObject.hidden
                        havePermission: page.permission
                    }
                }
            }
        }
    }
}
