import QtQuick 2.12

// A rotary of a remote controller picture: a round knob filled with the colour of its function,
// a darker shade on an expanded strip, which also shows the two lines. A press reports the
// rotary and its shifted partner.
Item {
    id: rotary
    objectName: "IPCtlrRotaryUIWidget" + ccIndex

    property int ccIndex: 0
    property int pairedCCIndex: -1
    property QtObject colourObject: null
    property bool expanded: false
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property color fill: colourObject !== null ? colourObject.colour : "transparent"
    readonly property bool filled: fill.a > 0
    readonly property string text1: colourObject !== null ? colourObject.text1 : ""
    readonly property string text2: colourObject !== null ? colourObject.text2 : ""

    width: (expanded ? 54 : 40) * s
    height: width

    Rectangle {
        objectName: "knob"
        anchors.fill: parent
        radius: width / 2
        color: rotary.filled ? (rotary.expanded ? Qt.darker(rotary.fill, 1.4) : rotary.fill) : "#2d3035"
        border.color: "#8a8d91"
        border.width: Math.max(1, 2 * rotary.s)
    }
    Rectangle {
        visible: !rotary.filled
        width: Math.max(1, 3 * rotary.s)
        height: parent.height * 0.3
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 3 * rotary.s
        color: "#101112"
    }
    Text {
        visible: rotary.expanded && rotary.filled && text !== ""
        text: rotary.text1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: rotary.text2 === "" ? undefined : parent.top
        anchors.topMargin: 10 * rotary.s
        anchors.verticalCenter: rotary.text2 === "" ? parent.verticalCenter : undefined
        horizontalAlignment: Text.AlignHCenter
        font.family: "Arial"
        font.bold: true
        font.pointSize: Math.max(1, 9 * rotary.fs)
        color: "white"
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        visible: rotary.expanded && rotary.filled && text !== ""
        text: rotary.text2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * rotary.s
        horizontalAlignment: Text.AlignHCenter
        font.family: "Arial"
        font.pointSize: Math.max(1, 8 * rotary.fs)
        color: "white"
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    MouseArea {
        anchors.fill: parent
        onClicked: _parent.continuousControllerWidgetPressed(rotary.ccIndex, rotary.pairedCCIndex)
    }
}
