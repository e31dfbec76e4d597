import QtQuick 2.12
import KVDrivers 1.0

// The single-strip remote controller: its LCD, shift rotary and main rotary, and beside them the
// strip of the "Shift" and "Main" markers.
Rectangle {
    id: root
    objectName: "RemkoAdvancedSetup"
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(10 / 255, 11 / 255, 12 / 255, 1)

    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real stripWidth: _channelStripWidth
    property int expandedStrip: -1

    function expandStrip(stripIndex) { expandedStrip = stripIndex }
    function minimiseStrips() { expandedStrip = -1 }

    Item {
        id: container
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.025
        height: root.height * 0.95

        Row {
            id: row
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height

            Repeater {
                model: _parent.channelStrips
                delegate: Item {
                    width: root.stripWidth
                    height: container.height
                    z: strip.expanded ? 10 : 0
                    IPCtlrStripFrame {
                        id: strip
                        objectName: "RemkoChannelStrip"
                        stripIndex: index
                        readonly property var objects: qtObject !== null ? qtObject.colourAndTextObjects : []
                        headerText: "1"
                        expanded: root.expandedStrip === index
                        standardWidth: root.stripWidth
                        standardHeight: container.height
                        expandedHeight: container.height
                        // Expanded, it grows to the left and leaves the markers in sight.
                        x: Math.max(-row.x, parent.width - width)
                        onHeaderPressed: expanded ? root.minimiseStrips() : root.expandStrip(stripIndex)

                        Rectangle {
                            objectName: "LCD0"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: strip.contentHeight * 0.04
                            width: 40 * root.s
                            height: width * 0.8
                            color: "#0d1a26"
                            border.color: "#5a5d61"
                            border.width: Math.max(1, root.s)
                        }
                        IPCtlrRotaryUIWidget {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: strip.contentHeight * 0.36
                            ccIndex: 1
                            pairedCCIndex: 0
                            colourObject: strip.objects.length > 1 ? strip.objects[1] : null
                            expanded: strip.expanded
                        }
                        IPCtlrRotaryUIWidget {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: strip.contentHeight * 0.68
                            ccIndex: 0
                            pairedCCIndex: 1
                            colourObject: strip.objects.length > 0 ? strip.objects[0] : null
                            expanded: strip.expanded
                        }
                    }
                }
            }
            IPCtlrStripFrame {
                id: labels
                objectName: "RemkoLabelStrip"
                stripIndex: 1
                standardWidth: root.stripWidth
                standardHeight: container.height
                expandedHeight: container.height
                onHeaderPressed: root.minimiseStrips()

                IPCtlrMarker {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: labels.contentHeight * 0.36 + 10 * root.s
                    text: "Shift"
                }
                IPCtlrMarker {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: labels.contentHeight * 0.68 + 10 * root.s
                    text: "Main"
                }
            }
        }
    }
}
