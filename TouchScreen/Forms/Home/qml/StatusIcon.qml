import QtQuick 2.12

// The picture of a state; an update in progress turns.
Image {
    cache: false
    id: icon
    property int deviceStatus: 1
    width: 30 * root.s
    height: 30 * root.s
    sourceSize: Qt.size(width, height)
    source: {
        switch (icon.deviceStatus) {
        case 0:
        case 4:
        case 5:
            return "qrc:/Icons/Red_cross.svg"
        case 1:
            return "qrc:/Icons/Green_tick.svg"
        case 2:
            return "qrc:/Icons/Information.svg"
        case 3:
            return "qrc:/Icons/Warning.svg"
        case 6:
            return "qrc:/Icons/Blue_arrow.svg"
        default:
            return "qrc:/Icons/Question.svg"
        }
    }
    RotationAnimator on rotation {
        running: icon.deviceStatus === 6 && icon.visible
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        onRunningChanged: if (!running) icon.rotation = 0
    }
}
