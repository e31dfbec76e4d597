import QtQuick 2.9
import "controls"

// One fader bank: its strips side by side and, beside them, the layer keys A to F with their
// peak lamps. A wheel over a small bank, or a vertical swipe over a strip's upper part, steps
// the layer.
Item {
    id: bankView
    property QtObject bank: null
    property bool large: false
    property real scaling: 1.0
    readonly property int stripCount: bank !== null ? bank.channelStripList.count : 0
    readonly property real layerColumnWidth: (large ? 44 : 30) * scaling
    signal stripOpened()
    // A trackpad gesture arrives as a burst of pixel readings ended by zero readings; macOS
    // delivers them so, and the gesture steps the layer once.
    property bool pixelGestures: Qt.platform.os === "osx"
    property real gestureSum: 0
    property int zeroReadingsToSkip: 0

    implicitWidth: stripCount * (large ? 86 : 70) * scaling + layerColumnWidth + 8 * scaling

    Rectangle {
        anchors.fill: parent
        radius: 5 * bankView.scaling
        color: "#141517"
        border.color: "#050506"
    }

    Row {
        id: strips
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 3 * bankView.scaling }
        spacing: 2 * bankView.scaling
        readonly property real stripWidth: bankView.stripCount > 0
            ? (bankView.width - bankView.layerColumnWidth - 8 * bankView.scaling - spacing * (bankView.stripCount - 1))
              / bankView.stripCount
            : 0
        Repeater {
            model: bankView.bank !== null ? bankView.bank.channelStripList : null
            StripView {
                objectName: "strip" + (model.qtObject !== null ? model.qtObject.stripNumber : 0)
                width: strips.stripWidth
                height: strips.height
                strip: model.qtObject
                large: bankView.large
                scaling: bankView.scaling
                onOpenRequested: bankView.stripOpened()
                onLayerSwiped: if (bankView.bank !== null) bankView.bank.changeCurrentLayerToNext(down)
            }
        }
    }

    Column {
        id: layers
        anchors { right: parent.right; top: parent.top; rightMargin: 3 * bankView.scaling; topMargin: 6 * bankView.scaling }
        width: bankView.layerColumnWidth
        spacing: 4 * bankView.scaling
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Layer"
            color: "#8d9299"
            font.pixelSize: 9 * bankView.scaling
        }
        Repeater {
            model: bankView.bank !== null ? bankView.bank.layerSwitchDrivers : null
            Column {
                spacing: 2 * bankView.scaling
                SurfaceLed {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 6 * bankView.scaling
                    driver: bankView.bank !== null ? bankView.bank.peakLEDDrivers.get(index) : null
                }
                SurfaceButton {
                    objectName: "layerKey" + index
                    width: bankView.layerColumnWidth
                    height: (bankView.large ? 30 : 24) * bankView.scaling
                    text: bankView.large ? "ABCDEF".charAt(index) : ""
                    ledColor: "#3fe0e8"
                    // Lit by the bank's radio group, which answers each press through the key.
                    ledDriver: model.qtObject
                    // The console's layer key only ever reports a press: a release would hand the
                    // group back to the layer selected before, so the key sends nothing on it.
                    MouseArea {
                        anchors.fill: parent
                        onPressed: if (model.qtObject !== null) model.qtObject.setValue(true)
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !bankView.large
        acceptedButtons: Qt.NoButton
        onWheel: {
            if (bankView.bank === null)
                return
            if (!bankView.pixelGestures) {
                if (wheel.angleDelta.y !== 0)
                    bankView.bank.changeCurrentLayerToNext(wheel.angleDelta.y > 0)
                return
            }
            // The gesture acts at its first zero reading; then new readings are ignored until
            // three more zero readings have passed.
            var reading = wheel.pixelDelta.y
            if (bankView.zeroReadingsToSkip > 0) {
                if (reading === 0)
                    --bankView.zeroReadingsToSkip
                return
            }
            if (reading !== 0) {
                bankView.gestureSum += reading
                return
            }
            if (bankView.gestureSum === 0)
                return
            bankView.bank.changeCurrentLayerToNext(bankView.gestureSum > 0)
            bankView.gestureSum = 0
            bankView.zeroReadingsToSkip = 3
        }
    }
}
