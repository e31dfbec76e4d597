import QtQuick 2.12
import "qrc:/qml/controls"

// A send's "Pre"/"Post" button (for a send that has one) over its "On"/"Off" button; each sets
// the row to the other state.
Column {
    id: buttons
    property QtObject row: null
    property bool havePermission: true
    property Item popupParent: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    spacing: 4 * s

    FactoryButton {
        objectName: "prePostButton"
        width: 60 * buttons.s
        height: 26 * buttons.s
        visible: buttons.row !== null && buttons.row.hasPrePost
        style: "LATCHING_PRE_POST"
        on: buttons.row !== null && buttons.row.prePost
        text: on ? qsTr("Pre") : qsTr("Post")
        fontPointSize: 11
        havePermission: buttons.havePermission
        popupParent: buttons.popupParent
        onClicked: buttons.row.setPrePost(!buttons.row.prePost)
    }
    FactoryButton {
        objectName: "onButton"
        width: 60 * buttons.s
        height: 26 * buttons.s
        style: "LATCHING_GREY_GREEN"
        on: buttons.row !== null && buttons.row.sendOn
        text: on ? qsTr("On") : qsTr("Off")
        fontPointSize: 11
        havePermission: buttons.havePermission
        popupParent: buttons.popupParent
        onClicked: buttons.row.setSendOn(!buttons.row.sendOn)
    }
}
