import QtQuick 2.9
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// The surface's mode keys, each lit by its LED and pressing its switch; the switch drivers queue
// every change, so a press let go before the next tick still reaches the surface, and hold it
// until the touch screen is linked to the surface's key, so a press made as the window maps
// still opens its menu. The postfix names this copy's drivers apart from the other copies of
// the same keys.
PanelFrame {
    id: panel
    title: "Mode"
    property string postFix: ""
    property int columns: 5

    readonly property var keys: [
        { text: "Meters", sw: "Meters", led: "Meters" }, { text: "FX", sw: "FX", led: "FX" },
        { text: "I/O", sw: "IO", led: "IO" }, { text: "Scenes", sw: "Scenes", led: "Scenes" },
        { text: "Ganging", sw: "Ganging", led: "Ganging" }, { text: "Korvo", sw: "SetupKorvo", led: "SetupKorvo" },
        { text: "Surface", sw: "SetupSurface", led: "SetupSurface" },
        { text: "Utility", sw: "SetupUtility", led: "SetupUtility" },
        { text: "Routing", sw: "Routing", led: "Routing" }, { text: "Processing", sw: "Processing", led: "Processing" }
    ]

    Grid {
        id: grid
        anchors.fill: parent
        columns: panel.columns
        spacing: 4 * panel.scaling
        readonly property int rowCount: Math.ceil(panel.keys.length / columns)
        Repeater {
            model: panel.keys
            SurfaceButton {
                objectName: "modeKey" + modelData.sw + panel.postFix.replace(" ", "")
                width: (grid.width - grid.spacing * (grid.columns - 1)) / grid.columns
                height: (grid.height - grid.spacing * (grid.rowCount - 1)) / grid.rowCount
                text: modelData.text
                // Follows the layout, so the longest name ("Processing") fits a small window too.
                maximumFontSize: 15 * panel.scaling
                latching: false
                driver: switchDriver
                ledDriver: ledDriver
                QtSignalSlotSwitchNonPollingDriver {
                    id: switchDriver
                    netObjectName: QmlAssignmentsUtility["qmlControlSurface" + modelData.sw + "SwitchName"](panel.postFix)
                    // A press made before the touch screen hears this key waits for it.
                    deliveryPath: QmlAssignmentsUtility.modeKeyDeliveryPath(modelData.sw)
                }
                QtSignalSlotSwitchDriver {
                    id: ledDriver
                    netObjectName: modelData.led === "Processing"
                                   ? QmlAssignmentsUtility.qmlControlSurfaceProcessingLEDName(panel.postFix)
                                   : QmlAssignmentsUtility["qmlControlSurface" + modelData.led + "LEDName"](panel.postFix)
                }
                Component.onCompleted: {
                    QmlAssignmentsUtility["createControlSurface" + modelData.sw + "SwitchLink"](panel.postFix)
                    QmlAssignmentsUtility["createControlSurface" + modelData.led + "LEDLink"](panel.postFix)
                }
            }
        }
    }
}
