import QtQuick 2.12
import KVDrivers 1.0

// The GPIO unit: eight strips, always expanded, each with its input above its output, and the
// "In" and "Out" labels at the left.
Item {
    id: root
    objectName: "RemgoAdvancedSetup"
    width: _overallWidth
    height: _overallHeight

    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property real stripWidth: _channelStripWidth

    Rectangle {
        id: container
        anchors.fill: parent
        color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

        Text {
            text: "In"
            x: 8 * root.s
            y: container.height * 0.3
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * root.fs)
            color: "white"
        }
        Text {
            text: "Out"
            x: 8 * root.s
            y: container.height * 0.7
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * root.fs)
            color: "white"
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4 * root.s
            height: parent.height

            Repeater {
                model: _parent.channelStrips
                delegate: IPCtlrStripFrame {
                    id: strip
                    objectName: "RemgoChannelStrip" + index
                    stripIndex: index
                    readonly property var objects: qtObject !== null ? qtObject.colourAndTextObjects : []
                    headerText: String(index + 1)
                    expanded: true
                    canExpand: false
                    expandedFactor: 1.4
                    standardWidth: root.stripWidth
                    expandedHeight: container.height

                    IPCtlrSwitchUIWidget {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: strip.contentHeight * 0.12
                        fixedWidth: 68 * root.s
                        switchIndex: strip.stripIndex
                        colourObject: strip.objects.length > 0 ? strip.objects[0] : null
                        expanded: true
                    }
                    IPCtlrSwitchUIWidget {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: strip.contentHeight * 0.58
                        fixedWidth: 68 * root.s
                        switchIndex: strip.stripIndex + 8
                        colourObject: strip.objects.length > 1 ? strip.objects[1] : null
                        expanded: true
                    }
                }
            }
        }
    }
}
