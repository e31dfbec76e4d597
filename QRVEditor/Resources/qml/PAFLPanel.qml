import QtQuick 2.9
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// The main meters left, right and mono, the PAFL lamp and the key that clears every PAFL.
PanelFrame {
    id: panel
    title: "Meters / PAFL"

    QtSignalSlotMeterDriver { id: left; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceMainLeftMeterName() }
    QtSignalSlotMeterDriver { id: right; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceMainRightMeterName() }
    QtSignalSlotMeterDriver { id: mono; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceMainMonoMeterName() }
    QtSignalSlotSwitchNonPollingDriver {
        id: clear
        netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLClearSwitchName()
    }
    QtSignalSlotSwitchDriver { id: paflLed; netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLLedName() }
    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceMainLeftMeterLink()
        QmlAssignmentsUtility.createControlSurfaceMainRightMeterLink()
        QmlAssignmentsUtility.createControlSurfaceMainMonoMeterLink()
        QmlAssignmentsUtility.createControlSurfacePAFLClearSwitchLink()
        QmlAssignmentsUtility.createControlSurfacePAFLLedLink()
    }

    Row {
        id: meters
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        spacing: 6 * panel.scaling
        Repeater {
            model: [ { label: "L", meter: left }, { label: "R", meter: right }, { label: "M", meter: mono } ]
            Column {
                spacing: 2 * panel.scaling
                SurfaceMeter {
                    width: 10 * panel.scaling
                    height: meters.height - label.height - 2 * panel.scaling
                    driver: modelData.meter
                }
                Text {
                    id: label
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.label
                    color: "#8d9299"
                    font.pixelSize: 10 * panel.scaling
                }
            }
        }
    }
    Column {
        anchors { left: meters.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 10 * panel.scaling }
        spacing: 6 * panel.scaling
        Row {
            spacing: 4 * panel.scaling
            SurfaceLed { width: 10 * panel.scaling; onColor: "#2fd35a"; driver: paflLed }
            Text { text: "PAFL"; color: "#cfd2d6"; font.pixelSize: 11 * panel.scaling }
        }
        SurfaceButton {
            objectName: "paflClearKey"
            width: parent.width
            height: 30 * panel.scaling
            text: "Clear"
            latching: false
            nonLatchingActivateOnRelease: true
            driver: clear
        }
    }
}
