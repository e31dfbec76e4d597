import QtQuick 2.12
import "qrc:/qml/controls"

// The frame of one strip of a remote controller picture with its header button. A standard
// strip is its slot's width; an expanded one is wider, as high as the picture, above its
// neighbours and bordered yellow. The header expands the strip, or on an expanded strip
// collapses every strip. Controls go inside the frame's content.
Item {
    id: frame

    property int stripIndex: 0
    property string headerText: ""
    property bool expanded: false
    property bool canExpand: true
    property real standardWidth: 60
    property real expandedFactor: 1.7
    property real standardHeight: 100
    property real expandedHeight: 100
    default property alias content: contentArea.data
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real contentHeight: contentArea.height

    signal headerPressed()

    width: expanded ? standardWidth * expandedFactor : standardWidth
    height: expanded ? expandedHeight : standardHeight
    z: expanded ? 10 : 0

    Rectangle {
        anchors.fill: parent
        color: "#1e2024"
        radius: 4 * frame.s
        border.color: frame.expanded ? "yellow" : "#4a4d52"
        border.width: Math.max(1, (frame.expanded ? 2 : 1) * frame.s)
    }
    FactoryButton {
        id: header
        objectName: "StripHeader" + frame.stripIndex
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * frame.s
        height: 30 * frame.s
        style: "MOMENTARY_DEFAULT"
        text: frame.headerText
        fontPointSize: 11
        enabled: frame.canExpand
        onClicked: frame.headerPressed()
    }
    Item {
        id: contentArea
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2 * frame.s
    }
}
