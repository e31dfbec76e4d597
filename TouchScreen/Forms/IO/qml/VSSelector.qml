import QtQuick 2.12

// A value with a step down and a step up button, for the virtual soundcheck port and range. It
// shows what its back end holds and asks the back end to step; disabled, it is greyed out.
Item {
    id: selector
    property string text: ""
    property int count: 0
    property real scaling: 1.0
    signal step(int delta)

    height: 40 * scaling
    opacity: enabled ? 1.0 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: 4 * selector.scaling
        color: "#231f20"
        border.color: "#6d6e71"
    }
    Text {
        anchors.centerIn: parent
        text: selector.text
        color: "#ffffff"
        font.family: "Arial"
        font.pixelSize: 15 * selector.scaling
    }
    Repeater {
        model: [ -1, 1 ]
        Text {
            x: modelData < 0 ? 6 * selector.scaling : selector.width - width - 6 * selector.scaling
            anchors.verticalCenter: parent.verticalCenter
            text: modelData < 0 ? "\u25C0" : "\u25B6"
            color: "#d1d3d4"
            font.pixelSize: 14 * selector.scaling
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8 * selector.scaling
                enabled: selector.enabled && selector.count > 0
                onClicked: selector.step(modelData)
            }
        }
    }
}
