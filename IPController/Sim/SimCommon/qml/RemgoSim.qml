import QtQuick 2.15

// A Remgo, the GPIO unit: eight strips of an input key and an output lamp.
Rectangle {
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Item {
        anchors.centerIn: parent
        width: parent.width * 0.95
        height: parent.height * 0.95
        Text {
            x: 0; y: parent.height * 0.3
            text: "In"; color: "white"; font.pixelSize: 12 * _screenScalingFactor
        }
        Text {
            x: 0; y: parent.height * 0.65
            text: "Out"; color: "white"; font.pixelSize: 12 * _screenScalingFactor
        }
        Row {
            anchors.right: parent.right
            height: parent.height
            spacing: _stripWidth * 0.02
            Repeater {
                model: _parent.channelStrips
                Rectangle {
                    width: _stripWidth
                    height: parent.height
                    radius: width * 0.075
                    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height * 0.05
                        spacing: parent.height * 0.08
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: _stripWidth * 0.5; height: width * 0.6
                            color: Qt.rgba(0.8, 0.8, 0.8, 1)
                            Text { anchors.centerIn: parent; text: index + 1; font.pixelSize: parent.height * 0.6 }
                        }
                        Rectangle {
                            id: input
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: _stripWidth * 0.6; height: width
                            color: inputMouse.pressed ? Qt.rgba(0.25, 0.25, 0.25, 1) : Qt.rgba(0.7, 0.7, 0.7, 1)
                            MouseArea {
                                id: inputMouse
                                anchors.fill: parent
                                onPressed: qtObject.upperSwitchDriver.value = true
                                onReleased: qtObject.upperSwitchDriver.value = false
                                onCanceled: qtObject.upperSwitchDriver.value = false
                            }
                        }
                        SimKey {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: _stripWidth * 0.6; height: width; round: true
                            ledDriver: qtObject.lowerLEDDriver
                        }
                    }
                }
            }
        }
    }
}
