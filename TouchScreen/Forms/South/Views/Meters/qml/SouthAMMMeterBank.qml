import QtQuick 2.12

// The automatic mic mixers' inputs, one box per mixer in the mixer's colour.
Rectangle {
    id: root
    objectName: "SouthAMMMeterBank"
    readonly property real s: _screenScalingFactor
    readonly property int mixers: _parent !== null ? Math.max(1, _parent.numAMMs) : 1
    readonly property var colours: [Qt.rgba(1, 74 / 255, 0, 1), Qt.rgba(179 / 255, 1, 139 / 255, 1),
                                    Qt.rgba(206 / 255, 0, 174 / 255, 1), Qt.rgba(227 / 255, 199 / 255, 0, 1)]
    width: 1023 * s
    height: 162 * s
    visible: _parent !== null && _parent.quickWidgetVisible
    color: Qt.rgba(20 / 255, 60 / 255, 70 / 255, 1)

    Row {
        spacing: 2
        Repeater {
            model: root.mixers
            Rectangle {
                id: box
                objectName: "ammBox" + index
                readonly property int mixer: index
                readonly property int perBox: 64 / root.mixers
                readonly property var group: mixer === 0 ? _parent.amm1Channels : mixer === 1 ? _parent.amm2Channels
                                           : mixer === 2 ? _parent.amm3Channels : _parent.amm4Channels
                width: (root.width - (root.mixers - 1) * 2) / root.mixers
                height: root.height
                color: "transparent"
                radius: 6
                border.width: 2
                border.color: root.colours[mixer]
                Row {
                    x: 2
                    Repeater {
                        model: box.group
                        SouthAMMChannelStrip {
                            width: (box.width - 4) / box.perBox
                            height: box.height
                            backend: model.qtObject
                            mode: _parent.modeDriver
                            bypassed: _parent.bypassedDrivers.get(box.mixer).value
                        }
                    }
                }
            }
        }
    }
}
