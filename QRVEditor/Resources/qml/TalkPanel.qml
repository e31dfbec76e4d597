import QtQuick 2.9
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// Talkback: the assign key, the talk key (latching exactly when the surface's talkback setting
// says so, each change moving the key to the rack's talk input of that mode) and the lamp.
PanelFrame {
    id: panel
    title: "Talk"

    QtSignalSlotSwitchDriver {
        id: latching
        netObjectName: QmlAssignmentsUtility.qmlTalkbackSettingsLatchingName()
        onValueChanged: QmlAssignmentsUtility.relinkSurfaceTalkbackSwitch(value)
    }
    QtSignalSlotSwitchDriver {
        id: assign
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkAssignLevelSwitchName()
    }
    QtSignalSlotSwitchDriver {
        id: talk
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkSwitchName()
    }
    QtSignalSlotSwitchDriver {
        id: active
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkActiveLedName()
    }
    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceTalkAssignLevelSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceTalkActiveLedLink()
        QmlAssignmentsUtility.createControlSurfaceTalkSwitchLink()
        QmlAssignmentsUtility.createTalkbackSettingsLatchingLink()
    }

    Row {
        anchors.fill: parent
        spacing: 6 * panel.scaling
        SurfaceButton {
            objectName: "talkAssignKey"
            width: (parent.width - 2 * parent.spacing - 14 * panel.scaling) / 2
            height: 34 * panel.scaling
            text: "Assign"
            latching: false
            driver: assign
        }
        SurfaceLed {
            anchors.verticalCenter: parent.verticalCenter
            width: 12 * panel.scaling
            onColor: "#ff3b30"
            driver: active
        }
        SurfaceButton {
            objectName: "talkKey"
            width: (parent.width - 2 * parent.spacing - 14 * panel.scaling) / 2
            height: 34 * panel.scaling
            text: "Talk"
            latching: latching.value
            ledColor: "#ff3b30"
            driver: talk
        }
    }
}
