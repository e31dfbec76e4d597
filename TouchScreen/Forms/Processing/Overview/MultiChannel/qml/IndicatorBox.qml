import QtQuick 2.12

// A strip's on/off indicator: a rounded frame and its text, in its colour while the value is on;
// while it is off the text is a quiet grey, which reads on the strip whatever the colour (a dim
// red "+48V" did not), and the frame a faint trace of the colour.
Rectangle {
    id: box

    property bool on: false
    property alias text: label.text
    property color colour: "white"
    property real s: 1.0
    property string fontFamily: "Swis721 BT"
    readonly property color offTextColour: "#7d8188"

    color: "transparent"
    radius: 5 * s
    border.width: 2 * s
    border.color: Qt.rgba(colour.r, colour.g, colour.b, on ? 1.0 : 0.35)

    Text {
        id: label
        anchors.centerIn: parent
        // A text wider than its frame ("+48V") shrinks to fit inside the border.
        width: box.width - 2 * (box.border.width + 1 * box.s)
        horizontalAlignment: Text.AlignHCenter
        color: box.on ? box.colour : box.offTextColour
        font.family: box.fontFamily
        font.pixelSize: 10 * box.s
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7 * box.s
        textFormat: Text.PlainText
    }
}
