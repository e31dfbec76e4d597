import QtQuick 2.12
import KVDrivers 1.0

// One channel strip of the eight-strip controller: upper key, LCD, lower key and the fader.
IPCtlrStripFrame {
    id: strip

    property QtObject backend: null
    readonly property var objects: backend !== null ? backend.colourAndTextObjects : []
    readonly property real h: contentHeight

    headerText: String(stripIndex + 1)

    IPCtlrSwitchUIWidget {
        id: upper
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.h * 0.02
        switchIndex: strip.stripIndex
        colourObject: strip.objects.length > 0 ? strip.objects[0] : null
        expanded: strip.expanded
    }
    Rectangle {
        id: lcd
        objectName: "LCD" + strip.stripIndex
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: upper.bottom
        anchors.topMargin: 6 * strip.s
        width: 40 * strip.s
        height: width * 0.8
        color: "#0d1a26"
        border.color: "#5a5d61"
        border.width: Math.max(1, strip.s)
    }
    IPCtlrSwitchUIWidget {
        id: lower
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: lcd.bottom
        anchors.topMargin: 6 * strip.s
        switchIndex: strip.stripIndex + 8
        colourObject: strip.objects.length > 1 ? strip.objects[1] : null
        expanded: strip.expanded
    }
    IPCtlrFaderUIWidget {
        anchors.top: lower.bottom
        anchors.topMargin: 8 * strip.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * strip.s
        anchors.left: parent.left
        anchors.right: parent.right
        ccIndex: strip.stripIndex
        colourObject: strip.objects.length > 2 ? strip.objects[2] : null
        expanded: strip.expanded
    }
}
