import QtQuick 2.5

// A notice of the I/O screen's bottom strip.
Text {
    color: "#e1e1e1"
    style: Text.Outline
    styleColor: "black"
    font.family: "Arial"
    font.pointSize: 14 * (typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0)
    textFormat: Text.PlainText
}
