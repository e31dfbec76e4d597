import QtQuick 2.12
import "qrc:/qml/controls"

// One destination of the selected input in the detail list: its names (no name for a main),
// its pan over its send level (or the small surround control of a 5.1 main), and its pre/post
// and on buttons. A pan into a mix that follows main pan is covered.
Panel {
    id: panel
    objectName: "RoutingPanel"
    property QtObject row: null
    property Item screenRoot: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool permission: _parent !== null && _parent.haveChannelAssignmentsPermission
    property bool panFollows: false

    function updatePanFollows() {
        panFollows = _parent !== null && row !== null && _parent.isFollowMainPanOn(row)
    }
    Component.onCompleted: updatePanFollows()
    onRowChanged: updatePanFollows()
    Connections {
        target: _parent
        function onFollowPanSettingsUpdated() { panel.updatePanFollows() }
    }

    width: 230 * s
    height: 100 * s
    style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"

    Column {
        x: 8 * panel.s
        y: 8 * panel.s
        width: 70 * panel.s
        Text {
            objectName: "name"
            width: parent.width
            visible: panel.row !== null && !panel.row.isMain
            elide: Text.ElideRight
            text: panel.row !== null ? panel.row.name : ""
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * panel.fs)
            color: "white"
        }
        Text {
            objectName: "shortName"
            width: parent.width
            elide: Text.ElideRight
            text: panel.row !== null ? panel.row.shortName.replace(/\n/g, " ") : ""
            font.family: "Arial"
            font.pointSize: Math.max(1, 11 * panel.fs)
            color: "#d1d3d4"
        }
    }
    PanControl {
        id: pan
        objectName: "pan"
        x: 80 * panel.s
        y: 10 * panel.s
        width: 70 * panel.s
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
        x: 80 * panel.s + (70 * panel.s - width) / 2
        y: 36 * panel.s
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
        x: 66 * panel.s
        y: 5 * panel.s
        active: panel.row !== null && panel.row.is5P1
        sourceComponent: Component {
            SurroundControlsSmall { row: panel.row; screenRoot: panel.screenRoot }
        }
    }
    SendButtons {
        objectName: "sendButtons"
        anchors.right: parent.right
        anchors.rightMargin: 8 * panel.s
        anchors.verticalCenter: parent.verticalCenter
        row: panel.row
        havePermission: panel.permission
        popupParent: panel.screenRoot
    }
}
