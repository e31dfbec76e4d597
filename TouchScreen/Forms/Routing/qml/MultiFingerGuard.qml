import QtQuick 2.12

// Laid over a detail strip or list on macOS: swallows the trackpad's multi-finger touches, so
// that only single-point input moves the controls beneath. Mouse input passes through.
MultiPointTouchArea {
    objectName: "multiFingerGuard"
    visible: Qt.platform.os === "osx"
    enabled: visible
    minimumTouchPoints: 2
    maximumTouchPoints: 10
    mouseEnabled: false
}
