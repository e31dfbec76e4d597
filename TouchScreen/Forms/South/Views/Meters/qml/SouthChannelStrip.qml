import QtQuick 2.12

// One strip of a south meter bank: level bars, gain reduction, the short and the full name.
Item {
    id: strip
    objectName: "SouthChannelStrip"
    property QtObject channel: null
    property QtObject drivers: null
    readonly property real s: _screenScalingFactor
    readonly property bool stereo: channel !== null && channel.stereo
    readonly property color colour: channel !== null ? channel.colour : "black"

    function fitted(text, room) {
        var shown = text
        while (shown.length > 0 && nameMetrics.advanceWidth(shown) > room)
            shown = shown.substring(0, shown.length - 1)
        return shown
    }
    FontMetrics {
        id: nameMetrics
        font.family: "Arial"
        font.pixelSize: 12 * strip.s
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 6
        color: Qt.darker(strip.colour, 2.5)

        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: 4

            Rectangle {
                id: meterBox
                objectName: "meterBox"
                x: 0
                y: 0
                width: 11 * strip.s
                height: inner.height - nameLabel.height - shortName.height - 4 * strip.s
                radius: 2
                color: "black"
                Row {
                    anchors.centerIn: parent
                    spacing: 1
                    SouthMeterBar {
                        objectName: "leftMeter"
                        width: (strip.stereo ? 4 : 9) * strip.s
                        height: meterBox.height - 2
                        style: strip.stereo ? "METER_STEREO_STYLE_DEFAULT LEFT" : "METER_STYLE_DEFAULT Mono"
                        meterDriver: strip.drivers !== null ? strip.drivers.leftMeterBackend : null
                    }
                    SouthMeterBar {
                        objectName: "rightMeter"
                        visible: strip.stereo
                        width: 4 * strip.s
                        height: meterBox.height - 2
                        style: "METER_STEREO_STYLE_DEFAULT RIGHT"
                        meterDriver: strip.drivers !== null ? strip.drivers.rightMeterBackend : null
                    }
                }
            }

            Item {
                x: meterBox.width + 2
                width: 7 * strip.s
                height: meterBox.height
                SouthMeterBar {
                    objectName: "compGRMeter"
                    visible: strip.channel !== null && strip.channel.hasComp && strip.drivers !== null
                             && strip.drivers.compGRMeterBackend !== null
                    width: parent.width
                    height: parent.height / 3
                    anchors.verticalCenter: parent.verticalCenter
                    inverted: true
                    style: strip.drivers !== null && strip.drivers.compInBackend !== null
                           && strip.drivers.compInBackend.value ? "GR_METER Mono" : "GREY_GR_METER Mono"
                    meterDriver: strip.drivers !== null ? strip.drivers.compGRMeterBackend : null
                }
                SouthMeterBar {
                    objectName: "gateGRMeter"
                    visible: strip.channel !== null && strip.channel.hasGate && strip.drivers !== null
                             && strip.drivers.gateGRMeterBackend !== null
                    width: parent.width
                    height: parent.width
                    anchors.bottom: parent.bottom
                    style: strip.drivers !== null && strip.drivers.gateInBackend !== null
                           && strip.drivers.gateInBackend.value ? "GR_METER Mono" : "GREY_GR_METER Mono"
                    meterDriver: strip.drivers !== null ? strip.drivers.gateGRMeterBackend : null
                }
            }

            Text {
                id: shortName
                objectName: "shortName"
                anchors.bottom: nameLabel.top
                anchors.bottomMargin: 2
                width: inner.width
                horizontalAlignment: Text.AlignHCenter
                font.family: "Arial"
                font.pixelSize: 10 * strip.s
                color: "white"
                text: strip.channel !== null ? strip.channel.reallyShortName : ""
            }

            Rectangle {
                id: nameLabel
                objectName: "nameLabel"
                anchors.bottom: parent.bottom
                width: inner.width
                height: 40 * strip.s
                color: "#303030"
                border.width: 1
                border.color: strip.colour
                radius: 6
                Text {
                    id: fullName
                    objectName: "name"
                    anchors.centerIn: parent
                    rotation: 90
                    font.family: "Arial"
                    font.pixelSize: 12 * strip.s
                    color: "white"
                    // At most five characters, fewer while they do not fit along the label.
                    text: strip.fitted(strip.channel !== null ? strip.channel.name.substring(0, 5) : "",
                                       nameLabel.height - 2 * nameLabel.border.width)
                }
                Rectangle {
                    objectName: "muteOverlay"
                    anchors.fill: parent
                    radius: 6
                    visible: strip.channel !== null && strip.channel.isMuted
                    color: Qt.rgba(250 / 255, 50 / 255, 50 / 255, 100 / 255)
                }
            }
        }
    }
}
