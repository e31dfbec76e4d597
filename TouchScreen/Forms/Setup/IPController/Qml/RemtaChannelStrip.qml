import QtQuick 2.12
import KVDrivers 1.0

// One channel strip of the six-strip controller: upper key, LCD, lower key, shift rotary and main
// rotary, from the top.
IPCtlrStripFrame {
    id: strip

    property QtObject backend: null
    readonly property var objects: backend !== null ? backend.colourAndTextObjects : []
    readonly property real h: contentHeight

    headerText: String(stripIndex + 1)

    IPCtlrSwitchUIWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.h * 0.03
        switchIndex: strip.stripIndex
        colourObject: strip.objects.length > 0 ? strip.objects[0] : null
        expanded: strip.expanded
    }
    Rectangle {
        objectName: "LCD" + strip.stripIndex
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.h * 0.19
        width: 40 * strip.s
        height: width * 0.8
        color: "#0d1a26"
        border.color: "#5a5d61"
        border.width: Math.max(1, strip.s)
    }
    IPCtlrSwitchUIWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.h * 0.37
        switchIndex: strip.stripIndex + 6
        colourObject: strip.objects.length > 1 ? strip.objects[1] : null
        expanded: strip.expanded
    }
    IPCtlrRotaryUIWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.h * 0.55
        ccIndex: strip.stripIndex + 6
        pairedCCIndex: strip.stripIndex
        colourObject: strip.objects.length > 3 ? strip.objects[3] : null
        expanded: strip.expanded
    }
    IPCtlrRotaryUIWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.h * 0.77
        ccIndex: strip.stripIndex
        pairedCCIndex: strip.stripIndex + 6
        colourObject: strip.objects.length > 2 ? strip.objects[2] : null
        expanded: strip.expanded
    }
}
