import QtQuick 2.9

// A strip's small LCD: two short lines on the backlight colour, in the text colour that reads
// on it.
Rectangle {
    id: display
    property string upperText: ""
    property string lowerText: ""
    property color textColor: "#ffffff"
    property real fontSize: height * 0.32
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
            font.pixelSize: display.fontSize
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: display.lowerText
            color: display.textColor
            font.family: "DejaVu Sans Mono"
            font.pixelSize: display.fontSize
            font.bold: true
        }
    }
}
