import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/controls"

// The settings of a meter view: its bank and, where the bank holds them, the meter points of
// inputs and of mixes.
Item {
    id: editor
    objectName: "MeterEditor"
    property QtObject config: null
    property Item popupParent: null
    property real scaleFactor: 1.0
    property real fontScaleFactor: 1.0

    function closeLists() {
        bank.closeList()
        inputPoint.closeList()
        mixPoint.closeList()
    }

    Row {
        anchors.centerIn: parent
        spacing: 24 * editor.scaleFactor

        Column {
            spacing: 6 * editor.scaleFactor
            SetupText { text: qsTr("Meter Selection"); scaleFactor: editor.fontScaleFactor }
            ListSelectionWidget {
                id: bank
                objectName: "MeterSelection"
                width: 180 * editor.scaleFactor
                driver: editor.config !== null ? editor.config.MeterTypeBackend : null
                popupParent: editor.popupParent
                scaleFactor: editor.scaleFactor
                fontScaleFactor: editor.fontScaleFactor
            }
        }
        Column {
            spacing: 6 * editor.scaleFactor
            visible: editor.config !== null && editor.config.ContainsInputs
                     && editor.config.Bank !== MeterConfig.SouthAMMMeters
            SetupText { text: qsTr("Input meter point"); scaleFactor: editor.fontScaleFactor }
            ListSelectionWidget {
                id: inputPoint
                objectName: "InputMeterPoint"
                width: 180 * editor.scaleFactor
                driver: editor.config !== null ? editor.config.InputMeterPointBackend : null
                popupParent: editor.popupParent
                scaleFactor: editor.scaleFactor
                fontScaleFactor: editor.fontScaleFactor
            }
        }
        Column {
            spacing: 6 * editor.scaleFactor
            visible: editor.config !== null && editor.config.ContainsMixes
            SetupText { text: qsTr("Mix meter point"); scaleFactor: editor.fontScaleFactor }
            ListSelectionWidget {
                id: mixPoint
                objectName: "MixMeterPoint"
                width: 180 * editor.scaleFactor
                driver: editor.config !== null ? editor.config.MixMeterPointBackend : null
                popupParent: editor.popupParent
                scaleFactor: editor.scaleFactor
                fontScaleFactor: editor.fontScaleFactor
            }
        }
    }
}
