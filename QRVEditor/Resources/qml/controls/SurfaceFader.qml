import QtQuick 2.9

// A motor fader on a continuous-controller driver: the cap follows the driver's value (0 to 1
// of its range) and a drag writes it, which the driver sends on the next tick. Cap and scale are
// the graphics factory's pictures of the on-screen surface fader.
Item {
    id: fader
    property QtObject driver: null
    property string style: "FADER_STYLE_EDITOR_FADER"
    // The full-size strip shows the scale, its labels sized by the strip's smallest scaling factor.
    property bool showScale: false
    property real scaleFactor: 1.0
    readonly property real position: driver !== null ? driver.value : 0
    property real capHeight: Math.min(height * 0.16, width * 0.9)
    readonly property real travel: height - capHeight

    // "10" at the top of the travel and "0" at 0 dB, with their marks. Without the scale the
    // factory's background is empty, so none is asked for.
    Image {
        objectName: "faderScale"
        anchors.fill: parent
        visible: fader.showScale
        source: visible && width >= 1 && height >= 1
                ? "image://graphicsfactory/" + fader.style + " SCALE **" + fader.scaleFactor + "** **"
                  + Math.round(fader.capHeight) + "** BACKGROUND"
                : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }

    Rectangle {
        id: slot
        anchors.horizontalCenter: parent.horizontalCenter
        y: fader.capHeight / 2
        width: Math.max(3, fader.width * 0.08)
        height: fader.travel
        radius: width / 2
        color: "#0b0c0d"
        border.color: "#2c2f33"
    }

    Image {
        id: cap
        objectName: "faderCap"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (1 - fader.position) * fader.travel
        width: fader.width
        height: fader.capHeight
        source: width >= 1 && height >= 1 ? "image://graphicsfactory/" + fader.style + " KNOB" : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }

    MouseArea {
        anchors.fill: parent
        property real grab: 0
        onPressed: grab = mouse.y - cap.y
        onPositionChanged: {
            if (fader.driver === null || fader.travel <= 0)
                return
            var top = Math.max(0, Math.min(fader.travel, mouse.y - grab))
            fader.driver.value = 1 - top / fader.travel
        }
    }
}
