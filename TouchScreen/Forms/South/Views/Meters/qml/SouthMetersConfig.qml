import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/controls"

// The settings of a meter view in the south setup: its bank on the left and, where the bank
// holds them, the meter points of inputs and of mixes on the right. The setup form gives the
// view's configuration and the item its lists open over.
Item {
    id: editor
    objectName: "SouthMetersConfig"
    property QtObject config: null
    property Item popupParent: null
    readonly property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property real listWidth: 180 * scaleFactor
    readonly property real labelGap: 4 * scaleFactor

    function closeLists() {
        bank.closeList()
        inputPoint.closeList()
        mixPoint.closeList()
    }

    Connections {
        target: typeof _parent !== "undefined" ? _parent : null
        ignoreUnknownSignals: true
        function onFormAboutToClose() { editor.closeLists() }
        function onFormClosed() { editor.closeLists() }
    }

    Column {
        id: bankColumn
        x: 160 * editor.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: editor.labelGap
        Text {
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * editor.fontScaleFactor)
            textFormat: Text.PlainText
            text: qsTr("Meter Selection")
        }
        ListSelectionWidget {
            id: bank
            objectName: "MeterSelection"
            width: editor.listWidth
            driver: editor.config !== null ? editor.config.MeterTypeBackend : null
            popupParent: editor.popupParent
            scaleFactor: editor.scaleFactor
            fontScaleFactor: editor.fontScaleFactor
        }
    }

    Item {
        anchors.left: bankColumn.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * editor.scaleFactor

            Column {
                spacing: editor.labelGap
                visible: editor.config !== null && editor.config.ContainsInputs
                         && editor.config.Bank !== MeterConfig.SouthAMMMeters
                Text {
                    color: "#d1d3d4"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * editor.fontScaleFactor)
                    textFormat: Text.PlainText
                    text: "Input meter point"
                }
                ListSelectionWidget {
                    id: inputPoint
                    objectName: "InputMeterPoint"
                    width: editor.listWidth
                    driver: editor.config !== null ? editor.config.InputMeterPointBackend : null
                    popupParent: editor.popupParent
                    scaleFactor: editor.scaleFactor
                    fontScaleFactor: editor.fontScaleFactor
                }
            }
            Column {
                spacing: editor.labelGap
                visible: editor.config !== null && editor.config.ContainsMixes
                Text {
                    color: "#d1d3d4"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * editor.fontScaleFactor)
                    textFormat: Text.PlainText
                    text: "Mix meter point"
                }
                ListSelectionWidget {
                    id: mixPoint
                    objectName: "MixMeterPoint"
                    width: editor.listWidth
                    driver: editor.config !== null ? editor.config.MixMeterPointBackend : null
                    popupParent: editor.popupParent
                    scaleFactor: editor.scaleFactor
                    fontScaleFactor: editor.fontScaleFactor
                }
            }
        }
    }
}
