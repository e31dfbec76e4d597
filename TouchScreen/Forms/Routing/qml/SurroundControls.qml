import QtQuick 2.12
import "qrc:/qml/controls"

// The 5.1 surround popup of a send over a dimmed page (a click on the dimming closes it): the
// names, the send level, the mode, a field in which a drag moves the pan position from where it
// was pressed, and rotaries for divergence (mode "LCR+" only), LFE and non-LFE.
Item {
    id: popup
    objectName: "SurroundControls"
    property QtObject row: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property QtObject channel: row !== null && row.isMain && _parent !== null ? _parent.currentChannel : row
    readonly property bool lcrPlus: row !== null && row.surroundModeListBackend !== null
                                    && row.surroundModeListBackend.currentIndex === 2

    anchors.fill: parent
    z: 200
    onVisibleChanged: if (_parent !== null) _parent.surroundPopupShowing(visible)
    Component.onCompleted: if (_parent !== null) _parent.surroundPopupShowing(visible)

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea {
            anchors.fill: parent
            onClicked: popup.visible = false
        }
    }
    Panel {
        objectName: "surroundPanel"
        anchors.centerIn: parent
        width: 460 * popup.s
        height: 260 * popup.s
        title: qsTr("5.1 Surround")
        MouseArea { anchors.fill: parent }
        Column {
            x: 16 * popup.s
            y: 40 * popup.s
            spacing: 6 * popup.s
            Text {
                text: popup.channel !== null ? popup.channel.name : ""
                font.family: "Arial"
                font.pointSize: Math.max(1, 14 * popup.fs)
                color: "white"
            }
            Text {
                text: popup.channel !== null ? popup.channel.shortName : ""
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * popup.fs)
                color: "#d1d3d4"
            }
            LabelledRotary {
                objectName: "level"
                rotaryAlias.driver: popup.row !== null ? popup.row.sendLevelBackend : null
                textLabelAlias.text: qsTr("Level")
            }
            ListSelectionWidget {
                objectName: "mode"
                width: 120 * popup.s
                height: 30 * popup.s
                driver: popup.row !== null ? popup.row.surroundModeListBackend : null
                popupParent: popup
            }
        }
        SurroundField {
            id: field
            objectName: "field"
            x: 160 * popup.s
            y: 50 * popup.s
            width: 160 * popup.s
            height: 160 * popup.s
            row: popup.row
            background: "qrc:/qml/controls/images/SurroundBackgroundInverted.png"
            MouseArea {
                anchors.fill: parent
                property real startX: 0
                property real startY: 0
                property real pressX: 0
                property real pressY: 0
                onPressed: {
                    startX = field.panX
                    startY = field.panY
                    pressX = mouse.x
                    pressY = mouse.y
                }
                onPositionChanged: {
                    if (popup.row === null)
                        return
                    var x = Math.max(0, Math.min(1, startX + (mouse.x - pressX) / field.width))
                    var y = Math.max(0, Math.min(1, startY + (mouse.y - pressY) / field.height))
                    popup.row.surroundPanXBackend.value = x
                    popup.row.surroundPanYBackend.value = y
                }
            }
        }
        Column {
            x: 340 * popup.s
            y: 40 * popup.s
            spacing: 4 * popup.s
            LabelledRotary {
                objectName: "divergence"
                visible: popup.lcrPlus
                rotaryAlias.width: 40 * popup.s
                rotaryAlias.height: 40 * popup.s
                rotaryAlias.driver: popup.row !== null ? popup.row.divergenceBackend : null
                textLabelAlias.text: qsTr("Divergence")
            }
            LabelledRotary {
                objectName: "lfe"
                rotaryAlias.width: 40 * popup.s
                rotaryAlias.height: 40 * popup.s
                rotaryAlias.driver: popup.row !== null ? popup.row.lfeBackend : null
                textLabelAlias.text: qsTr("LFE")
            }
            LabelledRotary {
                objectName: "nonLfe"
                rotaryAlias.width: 40 * popup.s
                rotaryAlias.height: 40 * popup.s
                rotaryAlias.driver: popup.row !== null ? popup.row.nonLFEBackend : null
                textLabelAlias.text: qsTr("Non-LFE")
            }
        }
    }
}
