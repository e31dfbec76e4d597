import QtQuick 2.9
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// The keys beside the touch screen: libraries, setup, listen, and the settings view and help.
// Lib, setup, listen and help latch as the console's keys do: a click turns the mode on and the
// next one off, and the screen can turn it off itself (a library popup closed or refused, a
// setup menu opened, the last help bubble closed) through the key's two-way link; a Lib held
// only while pressed would close at its release the popup its press opened. A latching key's
// driver takes what the link sends without sending it back: sent back, the off the surface gives
// the setup key when listen is pressed reached the surface again as a new change and let go of
// listen too.
PanelFrame {
    id: panel
    title: "Screen"
    property string postFix: ""
    property bool vertical: false

    readonly property var keys: [
        { text: "Lib", sw: "Libraries", latching: true }, { text: "Setup", sw: "Setup", latching: true },
        { text: "Listen", sw: "Listen", latching: true }, { text: "View", sw: "SettingsView" },
        { text: "Help", sw: "SettingsHelp", latching: true }
    ]

    Grid {
        id: grid
        anchors.fill: parent
        columns: panel.vertical ? 1 : panel.keys.length
        spacing: 4 * panel.scaling
        readonly property int rowCount: panel.vertical ? panel.keys.length : 1
        Repeater {
            model: panel.keys
            SurfaceButton {
                id: screenKey
                objectName: "screenKey" + modelData.sw + panel.postFix.replace(" ", "")
                width: (grid.width - grid.spacing * (grid.columns - 1)) / grid.columns
                height: Math.min(40 * panel.scaling, (grid.height - grid.spacing * (grid.rowCount - 1)) / grid.rowCount)
                text: modelData.text
                readonly property bool latchingKey: modelData.latching === true
                readonly property string driverName:
                    QmlAssignmentsUtility["qmlControlSurface" + modelData.sw + "SwitchName"](panel.postFix)
                latching: latchingKey
                driver: latchingKey ? latchedDriver : switchDriver
                QtSignalSlotSwitchNonPollingDriver {
                    id: switchDriver
                    netObjectName: screenKey.latchingKey ? "" : screenKey.driverName
                }
                QtSignalSlotSwitchDriver {
                    id: latchedDriver
                    netObjectName: screenKey.latchingKey ? screenKey.driverName : ""
                }
                Component.onCompleted: QmlAssignmentsUtility["createControlSurface" + modelData.sw + "SwitchLink"](panel.postFix)
            }
        }
    }
}
