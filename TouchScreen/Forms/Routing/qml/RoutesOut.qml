import QtQuick 2.12
import "qrc:/qml/controls"

// Where the selected input (or FX return) goes: an overview with one block per destination
// group (its name turned up the side, a bar per destination, a frame round the part the detail
// list shows), the detail list of the destinations' panels group by group, the channel's DCA
// assignments and its direct output.
Item {
    id: page
    objectName: "RoutesOut"
    property Item screenRoot: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property int outCount: _parent !== null ? _parent.outCount : 0
    readonly property bool fxReturn: _parent !== null && _parent.currentChannel !== null
                                     && _parent.currentChannel.isFXReturn === true

    Panel {
        id: overview
        objectName: "overview"
        x: 10 * page.s
        y: 4 * page.s
        width: (60 + 190) * page.s
        height: parent.height - 12 * page.s
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        readonly property real barPitch: Math.min(_maxBarWidth * page.s, (height - 36 * page.s) / Math.max(1, page.outCount))

        Column {
            objectName: "overviewGroups"
            x: 10 * page.s
            y: 18 * page.s
            Repeater {
                model: _parent !== null ? _parent.routingDataOut : null
                Row {
                    id: block
                    objectName: "overviewGroup" + index
                    readonly property QtObject group: qtObject
                    visible: group.number > 0
                    height: visible ? group.number * overview.barPitch : 0
                    Rectangle {
                        objectName: "groupHeader"
                        width: 20 * page.s
                        height: block.height
                        color: index % 2 === 0 ? "#000000" : "#202020"
                        clip: true
                        Text {
                            id: groupName
                            anchors.centerIn: parent
                            rotation: -90
                            readonly property bool fits: implicitWidth <= parent.height
                            text: fits ? block.group.name : block.group.name.replace(/[^A-Z]/g, "")
                            font.family: "Arial"
                            font.pointSize: Math.max(1, 9 * page.fs)
                            color: "#d1d3d4"
                        }
                    }
                    Column {
                        x: 24 * page.s
                        Repeater {
                            model: block.group.unwrap
                            Item {
                                width: 190 * page.s
                                height: overview.barPitch
                                SendLevelBar {
                                    x: 4 * page.s
                                    y: 1 * page.s
                                    width: 190 * page.s
                                    height: Math.max(1, parent.height - 2 * page.s)
                                    row: qtObject
                                }
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "viewport"
            color: "transparent"
            border.color: "white"
            border.width: Math.max(1, 2 * page.s)
            x: 8 * page.s
            width: overview.width - 16 * page.s
            y: 18 * page.s + (detail.contentY / (100 * page.s)) * overview.barPitch
            height: Math.min(page.outCount, detail.height / (100 * page.s)) * overview.barPitch
            visible: page.outCount > 0
        }
        MouseArea {
            anchors.fill: parent
            function moveTo(mouse) {
                var index = Math.floor((mouse.y - 18 * page.s) / overview.barPitch)
                var limit = Math.max(0, detail.contentHeight - detail.height)
                detail.contentY = Math.max(0, Math.min(limit, index * 100 * page.s))
            }
            onPressed: moveTo(mouse)
            onPositionChanged: moveTo(mouse)
        }
    }

    Flickable {
        id: detail
        // Over the list itself, not its moving content.
        MultiFingerGuard { parent: detail; anchors.fill: parent; z: 1 }
        objectName: "detailList"
        x: overview.x + overview.width + 8 * page.s
        y: 4 * page.s
        width: 230 * page.s
        height: parent.height - 12 * page.s
        contentWidth: width
        contentHeight: page.outCount * 100 * page.s
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            Repeater {
                model: _parent !== null ? _parent.routingDataOut : null
                Column {
                    objectName: "detailGroup" + index
                    readonly property QtObject group: qtObject
                    visible: group.number > 0
                    Repeater {
                        model: parent.group.unwrap
                        RoutingPanel {
                            objectName: "routingPanel_" + qtObject.objectName
                            row: qtObject
                            screenRoot: page.screenRoot
                        }
                    }
                }
            }
        }
    }

    Panel {
        id: dcaPanel
        objectName: "dcaPanel"
        x: detail.x + detail.width + 8 * page.s
        y: 4 * page.s
        width: parent.width - x - 10 * page.s
        height: 384 * page.s
        title: qsTr("DCA")
        Grid {
            objectName: "dcaGrid"
            x: (parent.width - width) / 2
            y: 34 * page.s
            columns: 4
            spacing: 2 * page.s
            Repeater {
                model: _parent !== null ? _parent.dcas : null
                RoutingSwitch {
                    objectName: "dcaSwitch" + index
                    height: 56 * page.s
                    row: qtObject
                    havePermission: _parent.haveDCAAssignmentsPermission
                    popupParent: page.screenRoot
                }
            }
        }
    }

    Panel {
        id: directOut
        objectName: "directOutPanel"
        x: dcaPanel.x
        y: dcaPanel.y + dcaPanel.height + 8 * page.s
        width: dcaPanel.width
        height: parent.height - y - 8 * page.s
        title: page.fxReturn ? "" : qsTr("Ip Direct Out")
        Column {
            visible: !page.fxReturn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36 * page.s
            spacing: 6 * page.s
            LabelledRotary {
                id: directOutRotary
                objectName: "directOutRotary"
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property QtObject backend: _parent !== null ? _parent.ipDirectOutBackend : null
                rotaryAlias.driver: backend
                rotaryAlias.drawTicks: true
                // Levels in 1/256 dB about 0x8000.
                textLabelAlias.text: {
                    if (backend === null)
                        return ""
                    var db = (backend.network_value - 0x8000) / 256
                    return (db > 0 ? "+" : "") + (Math.abs(db) < 0.05 ? 0 : db).toFixed(1) + " dB"
                }
            }
            Text {
                objectName: "directOutSource"
                anchors.horizontalCenter: parent.horizontalCenter
                text: _parent !== null && _parent.ipDirectOutSourceBackend !== null
                      ? _parent.ipDirectOutSourceBackend.currentDescription : ""
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * page.fs)
                color: "#d1d3d4"
            }
        }
    }
}
