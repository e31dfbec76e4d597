import QtQuick 2.9

// A strip's small LCD: two short lines on the backlight colour, in the text colour that reads
// on it.
Rectangle {
    id: display
    property string upperText: ""
    property string lowerText: ""
    property color textColor: "#ffffff"
    property real fontSize: height * 0.32
    // A line wider than a small bank's narrow strip is drawn smaller rather than cut: a character
    // of the monospaced font is 0.61 of its size across.
    function fittedSize(line) {
        return Math.min(fontSize, (width - 4) / (Math.max(1, line.length) * 0.61))
    }
    // The name keeps the display's size where it fits, else takes a smaller one down to the share
    // the touch screen's text displays keep (cTextDisplayFit), and ends in an ellipsis only where
    // even that is too wide: a person sees the whole name or that there is more of it.
    readonly property int nameSize: Math.max(1, Math.floor(fontSize))
    readonly property int smallestNameSize: Math.max(1, Math.ceil(nameSize * 0.7))
    radius: 2
    border.color: "#060607"
    border.width: 1

    Column {
        anchors.centerIn: parent
        spacing: display.height * 0.04
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: display.upperText
            color: display.textColor
            font.family: "DejaVu Sans Mono"
            font.pixelSize: display.fittedSize(display.upperText)
        }
        Text {
            objectName: "displayName"
            width: display.width - 4
            horizontalAlignment: Text.AlignHCenter
            text: display.lowerText
            color: display.textColor
            font.family: "DejaVu Sans Mono"
            font.pixelSize: display.nameSize
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: display.smallestNameSize
            elide: Text.ElideRight
        }
    }
}
