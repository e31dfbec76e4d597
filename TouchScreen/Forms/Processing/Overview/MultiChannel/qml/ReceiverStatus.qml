import QtQuick 2.12

// The wireless receiver feeding a strip: its peak and mute under the "+48V" box, and at the right
// its RF level as a bar. Made the first time the strip has a receiver to show, whole, and kept:
// most strips never have one.
Loader {
    id: receiverStatus

    property var backEnd: null
    property real s: 1.0
    // Names the panel and its parts for the GUI tests: prefix, part, strip number.
    property string namePrefix: "receiver"
    property int stripNumber: 0
    property real boxMargin: 0
    property real boxTop: 0
    property real boxWidth: 0
    property real boxHeight: 0
    property color textColour: "white"
    property string fontFamily: ""
    readonly property bool shown: backEnd !== null && backEnd.displayExternalDeviceStatus

    objectName: namePrefix + "Status" + stripNumber
    visible: shown
    active: shown || status === Loader.Ready

    sourceComponent: Item {
        readonly property real dimmed: receiverStatus.backEnd.externalDeviceConnected ? 1.0 : 0.2
        IndicatorBox {
            id: peakBox
            objectName: receiverStatus.namePrefix + "PeakBox" + receiverStatus.stripNumber
            x: receiverStatus.boxMargin
            y: receiverStatus.boxTop + receiverStatus.boxHeight + 3 * receiverStatus.s
            width: receiverStatus.boxWidth
            height: receiverStatus.boxHeight
            s: receiverStatus.s
            text: "Pk!"
            colour: Qt.rgba(168 / 255, 30 / 255, 45 / 255, 1)
            on: receiverStatus.backEnd.externalDevicePk
        }
        IndicatorBox {
            id: muteBox
            objectName: receiverStatus.namePrefix + "MuteBox" + receiverStatus.stripNumber
            x: receiverStatus.boxMargin
            y: peakBox.y + peakBox.height + 3 * receiverStatus.s
            width: receiverStatus.boxWidth
            height: receiverStatus.boxHeight
            s: receiverStatus.s
            text: "Mute"
            colour: Qt.rgba(168 / 255, 30 / 255, 45 / 255, 1)
            on: receiverStatus.backEnd.externalDeviceMute
        }
        Text {
            id: rfText
            objectName: receiverStatus.namePrefix + "RFText" + receiverStatus.stripNumber
            x: muteBox.x + muteBox.width + 5 * receiverStatus.s
            y: muteBox.y + muteBox.height - height
            text: "RF"
            color: receiverStatus.textColour
            opacity: parent.dimmed
            font.family: receiverStatus.fontFamily
            font.pixelSize: 10 * receiverStatus.s
        }
        Rectangle {
            id: rfBar
            objectName: receiverStatus.namePrefix + "RFBar" + receiverStatus.stripNumber
            x: rfText.x + (rfText.width - width) / 2
            y: receiverStatus.boxTop + receiverStatus.boxHeight / 2
            width: 5 * receiverStatus.s
            height: Math.max(0, rfText.y - y)
            color: receiverStatus.backEnd.externalDeviceConnected ? "black" : receiverStatus.textColour
            opacity: parent.dimmed
            Rectangle {
                objectName: receiverStatus.namePrefix + "RFFill" + receiverStatus.stripNumber
                visible: receiverStatus.backEnd.externalDeviceConnected
                x: 1
                width: parent.width - 2
                height: Math.max(0, parent.height - 2) * receiverStatus.backEnd.externalDeviceRFLevelFloat
                y: parent.height - 1 - height
                color: "orange"
            }
        }
        ReceiverBattery {
            objectName: receiverStatus.namePrefix + "Battery" + receiverStatus.stripNumber
            backEnd: receiverStatus.backEnd
            s: receiverStatus.s
            x: rfBar.x + rfBar.width + 5 * receiverStatus.s
            y: rfBar.y + (rfBar.height - height) / 2
        }
    }
}
