import QtQuick 2.9
import "controls"

// The user keys: one momentary key per soft key of the surface, numbered from 1, lit in the
// colour the surface's LED of the same key gives (its value picks the editor RGB button).
PanelFrame {
    id: panel
    title: "Soft keys"
    property QtObject backEnd: null
    property int columns: 13

    Grid {
        id: grid
        anchors.fill: parent
        columns: panel.columns
        spacing: 4 * panel.scaling
        readonly property real keyWidth: (width - spacing * (columns - 1)) / columns
        readonly property int rowCount: panel.backEnd !== null
            ? Math.ceil(panel.backEnd.softkeySwitchDriverList.count / columns) : 1
        Repeater {
            model: panel.backEnd !== null ? panel.backEnd.softkeySwitchDriverList : null
            SurfaceButton {
                objectName: "softKey" + (index + 1)
                width: grid.keyWidth
                height: (grid.height - grid.spacing * (grid.rowCount - 1)) / grid.rowCount
                text: index + 1
                latching: false
                nonLatchingActivateOnRelease: true
                driver: model.qtObject
                ledDriver: panel.backEnd.softkeyLedDriverList.get(index)
                readonly property int ledValue: ledDriver !== null ? ledDriver.integerValue : 0
                lit: ledValue > 0
                imageStyle: "BUTTON_EDITOR_RGB_RECT_BUTTON **" + ledValue + "**"
            }
        }
    }
}
