import QtQuick 2.15

// A Remta: six strips of two keys, a screen and two rotaries, the utility strip, and the layer
// keys below.
Rectangle {
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Row {
        id: strips
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.05
        width: parent.width * 0.95
        height: parent.height * 0.7
        spacing: (width - 7 * _stripWidth) / 6
        Repeater {
            model: _parent.channelStrips
            Rectangle {
                width: _stripWidth
                height: strips.height
                radius: width * 0.075
                color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: parent.height * 0.02
                    y: parent.height * 0.02
                    SimKey {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: _stripWidth * 0.6; height: width / 1.6
                        switchDriver: qtObject.upperSwitchDriver; ledDriver: qtObject.upperLEDDriver
                    }
                    SimScreen { width: _stripWidth; height: width; driver: qtObject.lcdScreenDriver }
                    SimKey {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: _stripWidth * 0.6; height: width / 1.6
                        switchDriver: qtObject.lowerSwitchDriver; ledDriver: qtObject.lowerLEDDriver
                    }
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
        Rectangle {
            width: _stripWidth
            height: strips.height
            radius: width * 0.075
            color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.02
                spacing: parent.height * 0.04
                SimKey {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: _stripWidth * 0.4; height: width; round: true; translucent: true
                    switchDriver: _parent.utilityStrip.dimmerSwitchDriver
                }
                SimKey {
                    objectName: "viewKey"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: _stripWidth * 0.4; height: width; round: true
                    switchDriver: _parent.utilityStrip.viewSwitchDriver; ledDriver: _parent.utilityStrip.viewLEDDriver
                }
            }
            Text {
                x: parent.width * 0.1; y: parent.height * 0.7
                text: "Shift"; color: "white"; font.pixelSize: 10 * _screenScalingFactor
            }
            Text {
                x: parent.width * 0.1; y: parent.height * 0.85
                text: "Main"; color: "white"; font.pixelSize: 10 * _screenScalingFactor
            }
        }
    }
    Row {
        x: parent.width * 0.1
        anchors.top: strips.bottom
        anchors.topMargin: parent.height * 0.05
        width: parent.width * 0.67
        height: parent.height * 0.15
        spacing: (width - 6 * _stripWidth * 0.6) / 5
        Repeater {
            model: _parent.utilityStrip.numberOfLayerKeys
            SimKey {
                width: _stripWidth * 0.6; height: width / 1.6
                switchDriver: _parent.utilityStrip.layerSwitchDrivers[index]
                ledDriver: _parent.utilityStrip.layerLEDDrivers[index]
            }
        }
    }
}
