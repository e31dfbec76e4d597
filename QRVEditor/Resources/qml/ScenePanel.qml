import QtQuick 2.9
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// The scene keys: store, new, update, previous, next and go, the auto lamp, and the selected
// (or last recalled) and next scene names.
PanelFrame {
    id: panel
    title: "Scenes"
    property QtObject backEnd: null

    readonly property var keys: [
        { text: "Store", stem: "Store" }, { text: "New", stem: "New" }, { text: "Update", stem: "Update" },
        { text: "Prev", stem: "Previous" }, { text: "Next", stem: "Next" }, { text: "Go", stem: "Go" }
    ]

    QtSignalSlotSwitchDriver {
        id: autoLed
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceAutoLedName()
    }
    Component.onCompleted: QmlAssignmentsUtility.createControlSurfaceAutoLedLink()

    Column {
        anchors.fill: parent
        spacing: 4 * panel.scaling

        Rectangle {
            id: names
            width: parent.width
            height: 40 * panel.scaling
            color: "#0d1a12"
            border.color: "#050506"
            radius: 3
            readonly property bool showLast: panel.backEnd !== null
                                             && (panel.backEnd.showLastRecalledScene !== namesMouse.pressed)
            Column {
                anchors { fill: parent; margins: 4 * panel.scaling }
                Text {
                    objectName: "selectedSceneText"
                    color: "#7cf29a"
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: 12 * panel.scaling
                    text: panel.backEnd === null ? ""
                          : (names.showLast ? "Last Recalled: " + panel.backEnd.lastRecalledSceneName
                                            : "Selected: " + panel.backEnd.currentSceneName)
                }
                Text {
                    color: "#7cf29a"
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: 12 * panel.scaling
                    text: "Next: " + (panel.backEnd !== null ? panel.backEnd.goSceneName : "")
                }
            }
            MouseArea { id: namesMouse; anchors.fill: parent }
        }

        Row {
            id: row
            spacing: 4 * panel.scaling
            readonly property real keyWidth: (parent.width - spacing * panel.keys.length) / (panel.keys.length + 0.5)
            Repeater {
                model: panel.keys
                SurfaceButton {
                    objectName: "sceneKey" + modelData.stem
                    width: row.keyWidth
                    height: 30 * panel.scaling
                    text: modelData.text
                    latching: false
                    ledColor: modelData.stem === "Go" ? "#2fd35a" : "#ffb21e"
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
            Column {
                anchors.verticalCenter: parent.verticalCenter
                SurfaceLed { anchors.horizontalCenter: parent.horizontalCenter; width: 8 * panel.scaling; driver: autoLed }
                Text { text: "Auto"; color: "#8d9299"; font.pixelSize: 8 * panel.scaling }
            }
        }
    }
}
