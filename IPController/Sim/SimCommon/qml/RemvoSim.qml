import QtQuick 2.15

// A Remvo: eight strips of two keys, a screen and a fader, and the utility strip with the
// dimmer, the view key and the layer keys.
Rectangle {
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Row {
        id: strips
        anchors.centerIn: parent
        width: parent.width * 0.95
        height: parent.height * 0.95
        spacing: (width - 9 * _stripWidth) / 8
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
                    spacing: parent.height * 0.02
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
                    SimFader {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: _stripWidth * 0.4; height: strips.height * 0.5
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
                spacing: parent.height * 0.025
                SimKey {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: _stripWidth * 0.4; height: width; round: true; translucent: true
                    switchDriver: _parent.utilityStrip.dimmerSwitchDriver
                }
                SimKey {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: _stripWidth * 0.4; height: width; round: true
                    switchDriver: _parent.utilityStrip.viewSwitchDriver; ledDriver: _parent.utilityStrip.viewLEDDriver
                }
                Repeater {
                    model: _parent.utilityStrip.numberOfLayerKeys
                    SimKey {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: _stripWidth * 0.6; height: width / 1.6
                        switchDriver: _parent.utilityStrip.layerSwitchDrivers[index]
                        ledDriver: _parent.utilityStrip.layerLEDDrivers[index]
                    }
                }
            }
        }
    }
}
