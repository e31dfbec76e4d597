import QtQuick 2.12
import "qrc:/qml/controls"

// One source of a mix in the detail strip: its names, its pan and send level (or the small
// surround control of a 5.1 send) and its pre/post and on buttons. A pan that follows the
// mix's main pan is covered.
Panel {
    id: panel
    objectName: "VRoutingPanel"
    property QtObject row: null
    property Item screenRoot: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool permission: _parent !== null && _parent.haveChannelAssignmentsPermission
    readonly property bool panFollows: _parent !== null && _parent.currentChannelFollowPan
                                       && row !== null && !row.isMain && !row.isAux

    width: 110 * s
    height: 210 * s
    style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"

    Text {
        objectName: "name"
        x: 4 * panel.s
        y: 4 * panel.s
        width: parent.width - 8 * panel.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: panel.row !== null ? panel.row.name : ""
        font.family: "Arial"
        font.pointSize: Math.max(1, 14 * panel.fs)
        color: "white"
    }
    Text {
        objectName: "shortName"
        x: 4 * panel.s
        y: 24 * panel.s
        width: parent.width - 8 * panel.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: panel.row !== null ? panel.row.shortName.replace(/\n/g, " ") : ""
        font.family: "Arial"
        font.pointSize: Math.max(1, 12 * panel.fs)
        color: "#d1d3d4"
    }
    PanControl {
        id: pan
        objectName: "pan"
        x: 10 * panel.s
        y: 46 * panel.s
        width: parent.width - 20 * panel.s
        visible: panel.row !== null && panel.row.hasPan
        driver: panel.row !== null ? panel.row.panBackend : null
        tftConnectable: _parent !== null && _parent.tftConnectable
        enableMouseControl: !tftConnectable
        PanBlocker {
            anchors.fill: parent
            active: panel.panFollows && pan.visible
            panDriver: pan.driver
        }
    }
    FactoryRotary {
        objectName: "levelRotary"
        x: (parent.width - width) / 2
        y: 70 * panel.s
        width: 50 * panel.s
        height: 50 * panel.s
        visible: panel.row !== null && panel.row.hasLevel && !panel.row.is5P1
        driver: panel.row !== null ? panel.row.sendLevelBackend : null
        drawTicks: true
        tftConnectable: _parent !== null && _parent.tftConnectable
        enableMouseControl: !tftConnectable
    }
    Loader {
        objectName: "surround"
        x: (parent.width - 100 * panel.s) / 2
        y: 46 * panel.s
        active: panel.row !== null && panel.row.is5P1
        sourceComponent: Component {
            SurroundControlsSmall { row: panel.row; screenRoot: panel.screenRoot }
        }
    }
    SendButtons {
        objectName: "sendButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * panel.s
        row: panel.row
        havePermission: panel.permission
        popupParent: panel.screenRoot
    }
}
