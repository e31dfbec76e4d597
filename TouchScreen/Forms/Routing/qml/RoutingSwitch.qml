import QtQuick 2.12
import "qrc:/qml/controls"

// A membership of one channel: a square in the channel's colour, filled while the send is on,
// with an assignment button that toggles it and the channel's names below.
Item {
    id: routingSwitch
    objectName: "RoutingSwitch"
    property QtObject row: null
    property bool havePermission: true
    property Item popupParent: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool on: row !== null && row.sendOn

    width: 54 * s
    height: 60 * s
    // The square takes what the name below leaves: 46 at the switch's own 54 x 60.
    readonly property real squareSize: Math.min(width - 8 * s, height - 14 * s)
    readonly property real squareScale: squareSize / (46 * s)

    Rectangle {
        id: square
        objectName: "square"
        anchors.horizontalCenter: parent.horizontalCenter
        width: routingSwitch.squareSize
        height: routingSwitch.squareSize
        radius: 5 * routingSwitch.s * routingSwitch.squareScale
        color: "#19191b"
        border.width: Math.max(1, 2 * routingSwitch.s)
        border.color: routingSwitch.row !== null ? routingSwitch.row.colour : "#808080"
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            anchors.margins: parent.border.width
            radius: parent.radius
            visible: routingSwitch.on
            color: parent.border.color
            opacity: 0.4
        }
        FactoryButton {
            objectName: "assignButton"
            anchors.top: parent.top
            anchors.topMargin: 4 * routingSwitch.s * routingSwitch.squareScale
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36 * routingSwitch.s * routingSwitch.squareScale
            height: 14 * routingSwitch.s * routingSwitch.squareScale
            style: "LATCHING_ASSIGN_LED"
            on: routingSwitch.on
            havePermission: routingSwitch.havePermission
            popupParent: routingSwitch.popupParent
            onClicked: if (routingSwitch.row !== null) routingSwitch.row.setSendOn(!routingSwitch.on)
        }
        Text {
            objectName: "reallyShortName"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * routingSwitch.s
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: routingSwitch.row !== null ? routingSwitch.row.reallyShortName : ""
            font.family: "Arial"
            font.pointSize: Math.max(1, 11 * routingSwitch.fs * Math.max(0.75, routingSwitch.squareScale))
            color: "white"
        }
    }
    Text {
        objectName: "name"
        anchors.top: square.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: routingSwitch.row !== null ? routingSwitch.row.name : ""
        font.family: "Arial"
        font.pointSize: Math.max(1, 7 * routingSwitch.fs)
        color: "#d1d3d4"
    }
}
