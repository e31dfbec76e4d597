import QtQuick 2.5

// The momentary "Patch" button of the I/O screen's bottom strip; holding it is patch mode.
Item {
    id: button
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property alias text: label.text
    readonly property bool pressed: area.pressed
    width: 70 * scaling
    height: 40 * scaling

    Image {
        anchors.fill: parent
        // The factory reads its state from the "*OFF*" and "*DOWN*" markers, as the shared
        // controls write them: a held button shows the pressed face.
        source: "image://graphicsfactory/BUTTON_MOMENTARY_DEFAULT*OFF*" + (area.pressed ? "*DOWN*" : "")
        sourceSize: Qt.size(width, height)
    }
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.family: "Arial"
        font.pointSize: 11 * (typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -13 * button.scaling
    }
}
