import QtQuick 2.12

// A strip's on/off indicator: a rounded frame and its text in its colour, at full opacity while
// the value is on and faint while it is off.
Rectangle {
    id: box

    property bool on: false
    property alias text: label.text
    property color colour: "white"
    property real s: 1.0
    property string fontFamily: "Swis721 BT"
    readonly property real shade: on ? 1.0 : 0.2

    color: "transparent"
    radius: 5 * s
    border.width: 2 * s
    border.color: Qt.rgba(colour.r, colour.g, colour.b, shade)

    Text {
        id: label
        anchors.centerIn: parent
        // A stand-in font wider than the console's would cut "+48V" at the border: such a text
        // shrinks to fit inside it.
        width: box.width - 2 * (box.border.width + 1 * box.s)
        horizontalAlignment: Text.AlignHCenter
        color: Qt.rgba(box.colour.r, box.colour.g, box.colour.b, box.shade)
        font.family: box.fontFamily
        font.pixelSize: 8 * box.s
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6 * box.s
        textFormat: Text.PlainText
    }
}
