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
            anchors.horizontalCenter: parent.horizontalCenter
            text: display.lowerText
            color: display.textColor
            font.family: "DejaVu Sans Mono"
            font.pixelSize: display.fittedSize(display.lowerText)
            font.bold: true
        }
    }
}
