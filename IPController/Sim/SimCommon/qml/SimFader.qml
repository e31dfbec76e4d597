import QtQuick 2.15

// The Remvo's fader on its controller back end.
Item {
    id: fader
    property QtObject backend: null
    readonly property bool connected: backend ? backend.displayAsConnected : false
    readonly property double value: backend ? backend.value : 0
    readonly property real knobHeight: height * 0.25

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4 * _screenScalingFactor
        height: parent.height
        color: _tftConnectable && fader.connected ? _tftActiveColour : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
    }
    Rectangle { y: parent.height * 0.125; width: parent.width; height: 1; color: "grey" }
    Rectangle { y: parent.height * 0.875; width: parent.width; height: 1; color: "grey" }
    Text {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: "\u25C4"
        color: "grey"
        font.pixelSize: 8 * _screenScalingFactor
    }
    Image {
        id: knob
        width: parent.width
        height: fader.knobHeight
        y: (parent.height - height) * (1 - fader.value)
        source: "qrc:/Fader_knob.svg"
        sourceSize: Qt.size(width, height)
    }
    MouseArea {
        anchors.fill: parent
        enabled: fader.backend !== null
        onPressed: if (_tftConnectable) fader.backend.requestToggleExternalControl()
        onPositionChanged: {
            if (!_tftConnectable)
                fader.backend.setValue(Math.max(0, Math.min(1, 1 - (mouse.y - fader.knobHeight / 2)
                                                                   / (fader.height - fader.knobHeight))))
        }
    }
}
