import QtQuick 2.12

// A strip's on/off indicator: a rounded frame and its text in its colour, at full opacity while
// the value is on and faint while it is off. A converter bypass box ("SRC") is also struck through
// and has its text outlined.
Rectangle {
    id: box

    property bool on: false
    property alias text: label.text
    property color colour: "white"
    property real s: 1.0
    property string fontFamily: "Swis721 BT"
    readonly property real shade: on ? 1.0 : 0.2
    property bool struckThrough: false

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
        style: box.struckThrough ? Text.Outline : Text.Normal
        styleColor: Qt.rgba(51 / 255, 51 / 255, 51 / 255, box.shade)
    }
    Loader {
        anchors.fill: parent
        active: box.struckThrough
        sourceComponent: Canvas {
            objectName: "strikeThrough"
            property real shade: box.shade
            onShadeChanged: requestPaint()
            onPaint: {
                var context = getContext("2d")
                context.reset()
                context.strokeStyle = Qt.rgba(box.colour.r, box.colour.g, box.colour.b, shade)
                context.lineWidth = 3
                context.beginPath()
                context.moveTo(2, height - 2)
                context.lineTo(width - 2, 2)
                context.stroke()
            }
        }
    }
}
