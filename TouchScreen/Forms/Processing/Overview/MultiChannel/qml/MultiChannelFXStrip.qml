import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"

// An FX send or FX return in a slot of the bank overview: the logo of the FX unit behind it, an
// FX return's EQ curve level with the input strips' EQ, its pan as the surface sends to the
// current mix, and its channel meters level with the input strips'. A picture only: its back end
// links the drivers from the unit's and the surface's objects; a press on the unit or the EQ of
// the selected strip asks for that tab.
Item {
    id: strip
    objectName: "MultiChannelFXStrip " + (stripIndex + 1)

    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false

    readonly property real s: owner !== null ? owner.screenScalingFactor : 1.0
    readonly property real blockHeight: rootRectangle.blockHeight
    readonly property bool stereo: localMyChannel !== null && localMyChannel.stereo === true
    readonly property bool isFXReturn: localMyChannel !== null && localMyChannel.isFXReturn === true
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    readonly property alias backEnd: backEnd

    MultiChannelFXStripBackEnd {
        id: backEnd
        objectName: "MultiChannelFXStripBackEnd " + (strip.stripIndex + 1)
        fxChannel: strip.localMyChannel
        multiChannelWidget: owner
    }

    QtSignalSlotContinuousControllerDriver { id: panDriver; objectName: "panDriver" }

    property bool complete: false
    property bool handedOver: false
    function handOver() {
        if (handedOver || !complete || stripIndex < 0)
            return
        handedOver = true
        backEnd.stripIndex = stripIndex
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = leftMeter.driverAlias
        backEnd.channelMeterRightDriver = rightMeter.driverAlias
        // After the index, whichever completion comes first: the curve is named after it.
        backEnd.peqGraphDriverWrapper = peqGraph.driverWrapper
    }
    // A strip made with its index hands over once, at its completion; one told its index later,
    // then.
    onStripIndexChanged: handOver()
    Component.onCompleted: {
        complete = true
        handOver()
    }
    // The curve's links are taken away through its net object, which goes with the curve.
    Component.onDestruction: backEnd.peqGraphDriverWrapper = null

    Item {
        id: unitBlock
        objectName: "fxUnitBlock" + (strip.stripIndex + 1)
        y: 37 * strip.s
        width: strip.width
        height: Math.max(logo.height, noUnitText.implicitHeight) + 10 * strip.s
        Image {
            id: logo
            objectName: "fxUnitLogo" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            visible: backEnd.fxUnitType !== 0
            source: backEnd.fxUnitType !== 0 ? "image://fximages/FX_BUTTON_LOGO_OFF UnitType: **" + backEnd.fxUnitType + "**"
                                             : ""
            // At its size on the screen, narrowed to the strip where the strip is narrower.
            readonly property real fit: sourceSize.width > 0
                                        ? Math.min(1, Math.max(0, strip.width - 4 * strip.s) / (sourceSize.width * strip.s))
                                        : 1
            width: sourceSize.width * strip.s * fit
            height: sourceSize.height * strip.s * fit
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: noUnitText
            objectName: "fxNoUnitText" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            visible: backEnd.fxUnitType === 0
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No FX\nAssigned")
            color: strip.textColour
            font.family: rootRectangle.fontFamily
            font.pixelSize: 12 * strip.s
        }
        MultiChannelStripGlowSelect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -5 * strip.s
            width: parent.width - 5 * strip.s
            height: parent.height
            selected: strip.selected
            onClicked: owner.fxMousePressed(strip.localMyChannel)
        }
    }

    Item {
        id: eqBlock
        objectName: "fxEqBlock" + (strip.stripIndex + 1)
        y: 268 * strip.s
        width: strip.width
        height: peqGraph.height
        visible: strip.isFXReturn
        KVNetPEQ {
            id: peqGraph
            anchors.horizontalCenter: parent.horizontalCenter
            width: rootRectangle.eqGraphWidth
            height: strip.blockHeight * 1.56 * rootRectangle.eqGraphHeightCoeff
            overviewMode: true
            drawScale: false
            fillCurves: false
            drawCombinedCurve: true
            gainRangeMin: -20
            gainRangeMax: 20
            combinedColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
            backgroundColor: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            radius: 4 * strip.s
            PEQQmlBand {}
            PEQQmlBand {}
            PEQQmlBand {}
            PEQQmlBand {}
        }
        MultiChannelStripGlowSelect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -5 * strip.s
            width: parent.width
            height: parent.height + 10 * strip.s
            selected: strip.selected
            enabled: strip.isFXReturn
            onClicked: owner.peqMousePressed(strip.localMyChannel)
        }
        // The return's EQ is copied as an effects unit's; it has no listen point.
        BlockHighlights {
            objectName: "fxEqHighlight" + (strip.stripIndex + 1)
            x: (strip.width - width) / 2
            width: rootRectangle.dynamicsGraphSize
            height: 54 * strip.s
            target: TargetHighlightBackEnd.FX_UNIT_PEQ_TARGET
            channel: strip.localMyChannel
        }
    }

    Item {
        id: panBlock
        objectName: "fxPanBlock" + (strip.stripIndex + 1)
        y: eqBlock.y + eqBlock.height + 79 * strip.s
        width: strip.width
        height: pan.height + 20 * strip.s
        readonly property int panType: backEnd.panType
        Pan {
            id: pan
            objectName: "fxPan" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            width: parent.width
            height: 16 * strip.s
            visible: panBlock.panType !== MultiChannelFXStripBackEnd.NoPan
            driver: panDriver
            scaleFactor: strip.s
            panBaseImage: width <= 0 || panBlock.panType === MultiChannelFXStripBackEnd.NoPan ? ""
                          : "image://graphicsfactory/PAN_INACTIVE"
                            + (panBlock.panType === MultiChannelFXStripBackEnd.MainPan ? ""
                               : (panBlock.panType === MultiChannelFXStripBackEnd.StereoMatrixPan ? "_MTX" : "_AUX"))
        }
        Text {
            objectName: "fxPanLabel" + (strip.stripIndex + 1)
            visible: pan.visible
            anchors.right: parent.right
            anchors.rightMargin: 15 * strip.s
            anchors.bottom: parent.bottom
            font.family: rootRectangle.fontFamily
            font.pixelSize: 8 * strip.s
            color: strip.textColour
            text: {
                switch (panBlock.panType) {
                case MultiChannelFXStripBackEnd.StereoAuxPan: return "Aux"
                case MultiChannelFXStripBackEnd.InputPan: return "Ip"
                case MultiChannelFXStripBackEnd.FXReturnPan: return "FXRet"
                case MultiChannelFXStripBackEnd.GroupPan: return "Grp"
                case MultiChannelFXStripBackEnd.StereoMatrixPan: return "Mtx"
                case MultiChannelFXStripBackEnd.StereoFXPan: return "FX"
                default: return "Main"
                }
            }
        }
    }

    Item {
        id: outputBlock
        objectName: "fxOutputBlock" + (strip.stripIndex + 1)
        y: 446 * strip.s
        width: strip.width
        height: Math.max(0, strip.height - y)
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5 * strip.s
            spacing: 5 * strip.s
            KVNetFactoryMeter {
                id: leftMeter
                objectName: "fxMeterLeft" + (strip.stripIndex + 1)
                width: rootRectangle.meterWidth
                height: rootRectangle.meterHeight
                min: -30 * 256 - rootRectangle.analogueAllignment
                max: 18 * 256 - rootRectangle.analogueAllignment
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
            }
            KVNetFactoryMeter {
                id: rightMeter
                objectName: "fxMeterRight" + (strip.stripIndex + 1)
                visible: strip.stereo
                width: rootRectangle.meterWidth
                height: rootRectangle.meterHeight
                min: -30 * 256 - rootRectangle.analogueAllignment
                max: 18 * 256 - rootRectangle.analogueAllignment
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
            }
        }
    }
}
