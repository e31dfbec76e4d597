import QtQuick 2.12

// A text of the south setup: white Arial, 12 points at the font scale.
Text {
    property real scaleFactor: 1.0
    property real pointSize: 12
    color: "white"
    font.family: "Arial"
    font.pointSize: Math.max(1, pointSize * scaleFactor)
    textFormat: Text.PlainText
}
