import QtQuick 2.12

// A meter bar drawn by the graphics factory in a style ("METER_STYLE_DEFAULT Mono",
// "METER_STEREO_STYLE_DEFAULT LEFT", "GR_METER Mono" ...): the lit picture shows up to the
// driver's value and a peak line at its peak, scaled from the driver's bottom of meter + 18 dB to
// its top of meter + 18 dB (levels in 1/256 dB). Inverted meters fill from the top, as
// gain-reduction meters do.
Item {
    id: meter
    objectName: "FactoryMeter"

    property QtObject driver: null
    property string style: "METER_STYLE_DEFAULT Mono"
    property bool inverted: false
    property real peakThickness: 2
    property color backgroundColour: "#19191b"
    readonly property real kOffset: 18 * 256
    readonly property real meterBottom: driver !== null ? driver.bottomOfMeter + kOffset : 0
    readonly property real meterTop: driver !== null ? driver.topOfMeter + kOffset : 1
    readonly property real level: fraction(driver !== null ? driver.value : meterBottom)
    readonly property real peakLevel: fraction(driver !== null ? driver.peak : meterBottom)

    function fraction(value) {
        if (!(meterTop > meterBottom))
            return 0
        return Math.max(0, Math.min(1, (value - meterBottom) / (meterTop - meterBottom)))
    }

    implicitWidth: 8
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        color: meter.backgroundColour
    }

    Item {
        id: lit
        objectName: "meterLit"
        clip: true
        x: 0
        width: parent.width
        height: Math.round(parent.height * meter.level)
        y: meter.inverted ? 0 : parent.height - height
        Image {
            y: meter.inverted ? 0 : lit.height - meter.height
            width: meter.width
            height: meter.height
            source: meter.width >= 1 && meter.height >= 1 && meter.style !== ""
                    ? "image://graphicsfactory/" + meter.style : ""
            sourceSize: Qt.size(Math.round(meter.width), Math.round(meter.height))
        }
    }

    Rectangle {
        objectName: "meterPeak"
        visible: meter.peakLevel > 0 && meter.peakThickness > 0
        width: parent.width
        height: meter.peakThickness
        y: meter.inverted ? Math.min(parent.height - height, parent.height * meter.peakLevel)
                          : Math.max(0, parent.height * (1 - meter.peakLevel) - height)
        color: "#e6e7e8"
    }
}
