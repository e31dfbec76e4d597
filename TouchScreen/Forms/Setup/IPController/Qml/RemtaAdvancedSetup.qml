import QtQuick 2.12
import KVDrivers 1.0

// The six-strip remote controller: six channel strips, the view strip with the view key and the
// rotary row markers, and beneath them the layer strip with the six layer keys.
Rectangle {
    id: root
    objectName: "RemtaAdvancedSetup"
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
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.height * 0.8

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height

            Repeater {
                model: _parent.channelStrips
                delegate: Item {
                    width: root.stripWidth
                    height: container.height
                    z: strip.expanded ? 10 : 0
                    RemtaChannelStrip {
                        id: strip
                        objectName: "RemtaChannelStrip" + index
                        stripIndex: index
                        backend: qtObject
                        expanded: root.expandedStrip === index
                        standardWidth: root.stripWidth
                        standardHeight: container.height - 30 * root.s
                        expandedHeight: container.height
                        x: (parent.width - width) / 2
                        y: container.height - height
                        onHeaderPressed: expanded ? root.minimiseStrips() : root.expandStrip(stripIndex)
                    }
                }
            }
            Item {
                width: root.stripWidth
                height: container.height
                z: viewStrip.expanded ? 10 : 0
                IPCtlrStripFrame {
                    id: viewStrip
                    objectName: "RemtaViewStrip"
                    stripIndex: 6
                    readonly property var objects: _parent.utilityStrip !== null
                                                   ? _parent.utilityStrip.colourAndTextObjects : []
                    expanded: root.expandedStrip === 6
                    standardWidth: root.stripWidth
                    standardHeight: container.height - 30 * root.s
                    expandedHeight: container.height
                    x: (parent.width - width) / 2
                    y: container.height - height
                    onHeaderPressed: expanded ? root.minimiseStrips() : root.expandStrip(stripIndex)

                    IPCtlrSwitchUIWidget {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: viewStrip.contentHeight * 0.03
                        circular: true
                        switchIndex: _parent.getViewKeyIndex()
                        colourObject: viewStrip.objects.length > 6 ? viewStrip.objects[6] : null
                        expanded: viewStrip.expanded
                    }
                    IPCtlrMarker {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: viewStrip.contentHeight * 0.55 + 10 * root.s
                        text: "Shift"
                    }
                    IPCtlrMarker {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: viewStrip.contentHeight * 0.77 + 10 * root.s
                        text: "Main"
                    }
                }
            }
        }
    }

    IPCtlrLayerStrip {
        id: layerStrip
        objectName: "RemtaLayerStrip"
        stripIndex: 7
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: root.height * 0.2 - 4 * root.s
        keyWidth: root.stripWidth
        expanded: root.expandedStrip === 7
        z: expanded ? 10 : 0
        onHeaderPressed: expanded ? root.minimiseStrips() : root.expandStrip(stripIndex)
    }
}
