import QtQuick 2.12
import "qrc:/qml/controls"

// What is assigned to a group: a switch per input and, at the right, per FX return.
Item {
    id: page
    objectName: "GroupMembers"
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property bool permission: _parent !== null && _parent.haveChannelAssignmentsPermission

    Panel {
        id: inputs
        objectName: "inputsPanel"
        x: 10 * page.s
        y: 4 * page.s
        width: parent.width - 112 * page.s - 28 * page.s
        height: parent.height - 12 * page.s
        title: qsTr("Inputs")
        Flickable {
            id: inputList
            // Over the list itself, not its moving content.
            MultiFingerGuard { parent: inputList; anchors.fill: parent; z: 1 }
            x: 8 * page.s
            y: 34 * page.s
            width: parent.width - 16 * page.s
            height: parent.height - 42 * page.s
            contentHeight: inputGrid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: inputGrid
                objectName: "inputGrid"
                columns: 13
                Repeater {
                    model: _parent !== null ? _parent.routingDataInToGroupInputs : null
                    RoutingSwitch {
                        objectName: "inputSwitch" + index
                        width: 48 * page.s
                        row: qtObject
                        havePermission: page.permission
                    }
                }
            }
        }
    }
    Panel {
        objectName: "fxReturnsPanel"
        x: inputs.x + inputs.width + 8 * page.s
        y: inputs.y
        width: 112 * page.s
        height: inputs.height
        title: qsTr("FX Returns")
        Grid {
            objectName: "fxReturnGrid"
            x: 2 * page.s
            y: 34 * page.s
            columns: 2
            Repeater {
                model: _parent !== null ? _parent.routingDataInToGroupFXReturns : null
                RoutingSwitch {
                    objectName: "fxReturnSwitch" + index
                    row: qtObject
                    havePermission: page.permission
                }
            }
        }
    }
}
