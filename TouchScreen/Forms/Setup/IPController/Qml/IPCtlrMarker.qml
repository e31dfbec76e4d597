import QtQuick 2.12

// A grey marker naming a row of controls ("Shift", "Main").
Rectangle {
    id: marker
    property string text: ""
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    width: 46 * s
    height: 20 * s
    radius: 3 * s
    color: "#6d7075"
    Text {
        anchors.centerIn: parent
        text: marker.text
        font.family: "Arial"
        font.pointSize: Math.max(1, 9 * marker.fs)
        color: "black"
        textFormat: Text.PlainText
    }
}
