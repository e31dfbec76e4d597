import QtQuick 2.12
import "qrc:/qml/controls"

// The setting of a graph view: whether its values show when the selected channel changes.
Item {
    id: editor
    objectName: "GraphsEditor"
    property QtObject config: null
    property real scaleFactor: 1.0
    property real fontScaleFactor: 1.0

    SetupText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 20 * editor.scaleFactor
        text: qsTr("Show values when changing channel")
        scaleFactor: editor.fontScaleFactor
    }
    FactoryButton {
        objectName: "ShowValuesButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: label.right
        anchors.leftMargin: 20 * editor.scaleFactor
        width: 80 * editor.scaleFactor
        height: 36 * editor.scaleFactor
        style: "LATCHING_GREY_GREEN"
        on: editor.config !== null && editor.config.ShowValuesOnChannelSelect
        text: on ? qsTr("On") : qsTr("Off")
        scaleFactor: editor.scaleFactor
        fontScaleFactor: editor.fontScaleFactor
        onClicked: {
            if (editor.config !== null)
                editor.config.setShowValuesOnChannelSelect(!editor.config.ShowValuesOnChannelSelect)
        }
    }
}
