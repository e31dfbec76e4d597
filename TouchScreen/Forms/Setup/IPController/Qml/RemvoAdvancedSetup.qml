import QtQuick 2.12
import KVDrivers 1.0

// The eight-strip remote controller: eight channel strips with faders, then the utility strip
// with the view key above the six layer keys.
Item {
    id: root
    objectName: "RemvoAdvancedSetup"
    width: _overallWidth
    height: _overallHeight

    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real stripWidth: _channelStripWidth
    property int expandedStrip: -1

    function expandStrip(stripIndex) { expandedStrip = stripIndex }
    function minimiseStrips() { expandedStrip = -1 }

    Rectangle {
        id: container
        anchors.fill: parent
        color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height

            Repeater {
                model: _parent.channelStrips
                delegate: Item {
                    width: root.stripWidth
                    height: container.height
                    z: strip.expanded ? 10 : 0
                    RemvoChannelStrip {
                        id: strip
                        objectName: "RemvoChannelStrip" + index
                        stripIndex: index
                        backend: qtObject
                        expanded: root.expandedStrip === index
                        standardWidth: root.stripWidth
                        standardHeight: container.height - 30 * root.s
                        expandedHeight: container.height
                        x: Math.max(-parent.x, Math.min((parent.width - width) / 2,
                                                        container.width - parent.x - width))
                        y: container.height - height
                        onHeaderPressed: expanded ? root.minimiseStrips() : root.expandStrip(stripIndex)
                    }
                }
            }
            Item {
                width: root.stripWidth
                height: container.height
                z: utility.expanded ? 10 : 0
                IPCtlrStripFrame {
                    id: utility
                    objectName: "RemvoUtilityStrip"
                    stripIndex: 8
                    readonly property var objects: _parent.utilityStrip !== null
                                                   ? _parent.utilityStrip.colourAndTextObjects : []
                    expanded: root.expandedStrip === 8
                    standardWidth: root.stripWidth
                    standardHeight: container.height - 30 * root.s
                    expandedHeight: container.height
                    x: parent.width - width
                    y: container.height - height
                    onHeaderPressed: expanded ? root.minimiseStrips() : root.expandStrip(stripIndex)

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4 * root.s
                        spacing: 9 * root.s
                        IPCtlrSwitchUIWidget {
                            anchors.horizontalCenter: parent.horizontalCenter
                            circular: true
                            switchIndex: _parent.getViewKeyIndex()
                            colourObject: utility.objects.length > 6 ? utility.objects[6] : null
                            expanded: utility.expanded
                        }
                        Repeater {
                            model: 6
                            delegate: IPCtlrSwitchUIWidget {
                                anchors.horizontalCenter: parent.horizontalCenter
                                switchIndex: _parent.getLayerKeyStartIndex() + index
                                colourObject: utility.objects.length > index ? utility.objects[index] : null
                                expanded: utility.expanded
                            }
                        }
                    }
                }
            }
        }
    }
}
