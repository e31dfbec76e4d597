import QtQuick 2.12

// A fader of a remote controller picture: a groove with a thumb filled with the colour of its
// function, a darker shade with the two lines side by side on an expanded strip. A press reports
// the fader, which has no partner.
Item {
    id: fader
    objectName: "IPCtlrFaderUIWidget" + ccIndex

    property int ccIndex: 0
    property QtObject colourObject: null
    property bool expanded: false
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property color fill: colourObject !== null ? colourObject.colour : "transparent"
    readonly property bool filled: fill.a > 0
    readonly property string text1: colourObject !== null ? colourObject.text1 : ""
    readonly property string text2: colourObject !== null ? colourObject.text2 : ""

    Rectangle {
        objectName: "groove"
        width: 6 * fader.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        radius: width / 2
        color: "#101112"
        border.color: "#5a5d61"
    }
    Rectangle {
        objectName: "thumb"
        width: Math.min(parent.width, (fader.expanded ? 60 : 34) * fader.s)
        height: (fader.expanded ? 34 : 22) * fader.s
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.55 - height / 2
        radius: 3 * fader.s
        color: fader.filled ? (fader.expanded ? Qt.darker(fader.fill, 1.4) : fader.fill) : "#6d7075"
        border.color: "#c0c2c4"
        border.width: Math.max(1, fader.s)

        Row {
            visible: fader.expanded && fader.filled
            anchors.centerIn: parent
            spacing: 2 * fader.s
            Text {
                text: fader.text1
                font.family: "Arial"
                font.bold: true
                font.pointSize: Math.max(1, 9 * fader.fs)
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                text: fader.text2
                visible: text !== ""
                font.family: "Arial"
                font.pointSize: Math.max(1, 8 * fader.fs)
                color: "white"
                textFormat: Text.PlainText
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: _parent.continuousControllerWidgetPressed(fader.ccIndex, -1)
    }
}
