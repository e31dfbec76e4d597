import QtQuick 2.12
import "qrc:/QMLItems"

// One input of an automatic mic mixer: its gain meter, its chair or solo indicator and its name.
Item {
    id: strip
    objectName: "SouthAMMChannelStrip"
    property QtObject backend: null
    property bool bypassed: false
    property QtObject mode: null
    readonly property real s: _screenScalingFactor
    readonly property color emptySlot: Qt.rgba(16 / 255, 48 / 255, 56 / 255, 1)
    readonly property bool assigned: backend !== null && backend.channelNumber >= 0
    readonly property bool on: backend !== null && backend.ammOnDriver.value
    readonly property bool muted: backend !== null && backend.ammMuteDriver.value
    readonly property bool chair: backend !== null && backend.ammChairDriver.value
    readonly property bool solo: backend !== null && backend.ammSoloDriver.value
    readonly property bool modeShowsRoles: mode !== null && mode.integerValue === 1

    function fitted(text, room) {
        var shown = text
        while (shown.length > 0 && nameMetrics.advanceWidth(shown) > room)
            shown = shown.substring(0, shown.length - 1)
        return shown
    }
    FontMetrics {
        id: nameMetrics
        font.family: "Arial"
        font.pixelSize: 11 * strip.s
    }

    ClipMeter {
        objectName: "gainMeter"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 * strip.s
        width: 9 * strip.s
        height: Math.max(1, indicator.y - 2 * strip.s - y)
        radius: 3
        level: strip.backend !== null ? strip.backend.ammMeterDriver.value : 0
        meterColor: !strip.assigned ? strip.emptySlot
                  : strip.bypassed ? Qt.rgba(64 / 255, 64 / 255, 64 / 255, 1)
                  : (!strip.on || strip.muted) ? "black" : "cyan"
        clipColor: "black"
        // An empty slot and a bypassed mixer show the whole bar in their colour.
        clipVisible: strip.assigned && !strip.bypassed
    }

    Rectangle {
        id: indicator
        objectName: "indicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: label.top
        anchors.bottomMargin: 2 * strip.s
        width: 14 * strip.s
        height: 14 * strip.s
        border.width: 2
        color: !strip.assigned ? strip.emptySlot
             : (strip.bypassed || !strip.modeShowsRoles || !strip.on) ? "black"
             : strip.solo ? Qt.rgba(241 / 255, 196 / 255, 15 / 255, 1)
             : strip.chair ? Qt.rgba(50 / 255, 200 / 255, 50 / 255, 1) : "black"
        border.color: !strip.assigned ? strip.emptySlot
                    : strip.bypassed ? "yellow" : !strip.on ? "black" : strip.muted ? "red" : "green"
        Text {
            objectName: "role"
            anchors.centerIn: parent
            visible: strip.assigned && strip.modeShowsRoles
            text: strip.solo ? "S" : strip.chair ? "C" : ""
            font.family: "Arial"
            font.pixelSize: 10 * strip.s
            color: "black"
        }
    }

    Rectangle {
        id: label
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * strip.s
        width: 14 * strip.s
        height: 40 * strip.s
        radius: 4
        color: strip.assigned ? "#303030" : strip.emptySlot
        border.width: 1
        border.color: strip.assigned ? strip.backend.channelColour : strip.emptySlot
        Text {
            id: name
            objectName: "name"
            anchors.centerIn: parent
            rotation: 90
            font.family: "Arial"
            font.pixelSize: 11 * strip.s
            color: "white"
            // At most five characters, fewer while they do not fit along the label.
            text: strip.fitted(strip.backend !== null ? strip.backend.channelName.substring(0, 5) : "",
                               label.height - 2 * label.border.width)
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            visible: strip.assigned && strip.muted
            color: Qt.rgba(250 / 255, 50 / 255, 50 / 255, 100 / 255)
        }
    }
}
