import QtQuick 2.12

// A caption above a control of a socket popup.
Text {
    readonly property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    anchors.horizontalCenter: parent !== null ? parent.horizontalCenter : undefined
    color: "white"
    font.family: "Arial"
    font.pointSize: Math.max(1, 14 * fontScaleFactor)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
}
