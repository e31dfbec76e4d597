import QtQuick 2.15

// A Remko: one strip of a screen and two rotaries, labelled by a narrow utility strip.
Rectangle {
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Row {
        id: strips
        anchors.centerIn: parent
        width: parent.width * 0.95
        height: parent.height * 0.95
        Repeater {
            model: _parent.channelStrips
            Rectangle {
                width: _stripWidth
                height: strips.height
                radius: width * 0.075
                color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.02
                    spacing: parent.height * 0.03
                    SimScreen { width: _stripWidth; height: width; driver: qtObject.lcdScreenDriver }
                    SimRotary {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: _stripWidth * 0.4; height: width
                        backend: qtObject.shiftContinuousControllerBackend
                    }
                    SimRotary {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: _stripWidth * 0.4; height: width
                        backend: qtObject.mainContinuousControllerBackend
                    }
                }
            }
        }
        Item {
            width: _stripWidth * 0.8
            height: strips.height
            Text {
                x: parent.width * 0.1; y: parent.height * 0.55
                text: "Shift"; color: "white"; font.pixelSize: 12 * _screenScalingFactor
            }
            Text {
                x: parent.width * 0.1; y: parent.height * 0.8
                text: "Main"; color: "white"; font.pixelSize: 12 * _screenScalingFactor
            }
        }
    }
}
