import QtQuick 2.9
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// The copy, paste and reset keys of the surface's switch manager.
PanelFrame {
    id: panel
    title: "Copy / Paste / Reset"

    readonly property var keys: [ { text: "Copy", stem: "Copy" }, { text: "Paste", stem: "Paste" },
                                  { text: "Reset", stem: "Reset" } ]
    Row {
        anchors.fill: parent
        spacing: 4 * panel.scaling
        Repeater {
            model: panel.keys
            SurfaceButton {
                objectName: "key" + modelData.stem
                width: (parent.width - 2 * parent.spacing) / 3
                height: 30 * panel.scaling
                text: modelData.text
                latching: false
                driver: switchDriver
                // Queues every change rather than being polled: a quick tap let go before the next
                // tick still reaches the surface.
                QtSignalSlotSwitchNonPollingDriver {
                    id: switchDriver
                    netObjectName: QmlAssignmentsUtility["qmlControlSurface" + modelData.stem + "SwitchName"]()
                }
                Component.onCompleted: QmlAssignmentsUtility["createControlSurface" + modelData.stem + "SwitchLink"]()
            }
        }
    }
}
