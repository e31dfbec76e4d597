import QtQuick 2.12
import "qrc:/qml/controls"

// The six layer keys of a controller in a row, with the strip's expand button on the right.
Item {
    id: strip

    property int stripIndex: 0
    property bool expanded: false
    property real keyWidth: 60
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property var objects: _parent.utilityStrip !== null ? _parent.utilityStrip.colourAndTextObjects : []

    signal headerPressed()

    width: keys.width + button.width + 12 * s

    Rectangle {
        anchors.fill: parent
        color: "#1e2024"
        radius: 4 * strip.s
        border.color: strip.expanded ? "yellow" : "#4a4d52"
        border.width: Math.max(1, (strip.expanded ? 2 : 1) * strip.s)
    }
    Row {
        id: keys
        anchors.left: parent.left
        anchors.leftMargin: 4 * strip.s
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: 6
            delegate: Item {
                width: strip.expanded ? 62 * strip.s : strip.keyWidth
                height: key.height
                IPCtlrSwitchUIWidget {
                    id: key
                    anchors.horizontalCenter: parent.horizontalCenter
                    switchIndex: _parent.getLayerKeyStartIndex() + index
                    colourObject: strip.objects.length > index ? strip.objects[index] : null
                    expanded: strip.expanded
                }
            }
        }
    }
    FactoryButton {
        id: button
        objectName: "StripHeader" + strip.stripIndex
        anchors.right: parent.right
        anchors.rightMargin: 4 * strip.s
        anchors.verticalCenter: parent.verticalCenter
        width: 30 * strip.s
        height: parent.height - 8 * strip.s
        style: "MOMENTARY_DEFAULT"
        text: strip.expanded ? "<" : ">"
        fontPointSize: 11
        onClicked: strip.headerPressed()
    }
}
