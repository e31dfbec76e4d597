import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/ProcessingGraphs"

// One mix (a group, an aux, the mains or a matrix) in a slot of the bank overview, top to bottom:
// the preamp of the socket feeding its external input with the meters after its attenuator, its
// EQ, its compressor, its pan as the surface sends to the current mix, and its channel meters. A
// picture only: its back end links the drivers from the mix's objects, and a press on a block of
// the selected strip asks for that block's tab.
Item {
    id: strip
    objectName: "MultiChannelMixOutputStrip " + (stripIndex + 1)

    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false

    readonly property real s: owner !== null ? owner.screenScalingFactor : 1.0
    readonly property real blockHeight: rootRectangle.blockHeight
    readonly property bool stereo: localMyChannel !== null && localMyChannel.stereo === true
    readonly property alias backEnd: backEnd

    MultiChannelMixOutputStripBackEnd {
        id: backEnd
        objectName: "MultiChannelMixOutputStripBackEnd " + (strip.stripIndex + 1)
        mixOutputChannel: strip.localMyChannel
        multiChannelWidget: owner
    }

    QtSignalSlotSwitchDriver { id: polarityDriver }
    QtSignalSlotSwitchDriver { id: padDriver }
    QtSignalSlotSwitchDriver { id: phantomPowerDriver }
    QtSignalSlotSwitchDriver { id: srcBypassDriver }
    readonly property bool showPreamp: backEnd.hasPreamp
    readonly property real graphSize: rootRectangle.dynamicsGraphSize
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)

    KVCCFormat {
        id: gainFormat
        kvCCType: KVCCFormat.PADDED_GAIN_OFFSET_DB
        decimalPlaces: KVCCFormat.NO_DECIMAL_PLACES
        compressUnits: false
    }
    QtSignalSlotContinuousControllerDriver { id: panDriver; objectName: "panDriver" }

    property bool complete: false
    property bool handedOver: false
    function handOver() {
        if (handedOver || !complete || stripIndex < 0)
            return
        handedOver = true
        backEnd.stripIndex = stripIndex
        backEnd.preampMeterLeftDriver = preampMeterLeft.driverAlias
        backEnd.preampMeterRightDriver = preampMeterRight.driverAlias
        backEnd.preampDriver = gainRotary.rotaryDriver
        backEnd.padDriver = padDriver
        backEnd.phantomPowerDriver = phantomPowerDriver
        backEnd.polDriver = polarityDriver
        backEnd.srcBypassDriver = srcBypassDriver
        backEnd.compGRMeterDriver = compMeter.driverAlias
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = leftMeter.driverAlias
        backEnd.channelMeterRightDriver = rightMeter.driverAlias
    }
    // A strip made with its index hands over once, at its completion; one told its index later,
    // then.
    onStripIndexChanged: handOver()
    Component.onCompleted: {
        complete = true
        handOver()
    }

    Item {
        id: preampBlock
        objectName: "mixPreampBlock" + (strip.stripIndex + 1)
        width: strip.width
        height: 1.797 * strip.blockHeight
        Rectangle {
            objectName: "preampDivider" + (strip.stripIndex + 1)
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1 * strip.s
            color: rootRectangle.dividerColor
        }
        readonly property real meterGap: strip.showPreamp
                                         ? (strip.width - gainRotary.rotaryWidth - preampMeterLeft.width
                                            - (strip.stereo ? preampMeterRight.width : 0)) / (strip.stereo ? 4 : 3)
                                         : (strip.width - preampMeterLeft.width
                                            - (strip.stereo ? 5 * strip.s + preampMeterRight.width : 0)) / 2
        readonly property real boxWidth: rootRectangle.phantomPowerPolWidthCoeff * strip.width
        readonly property real boxHeight: 8 * strip.s + 9 * strip.s
        readonly property real boxMargin: (strip.width - 2 * boxWidth) / 3
        // The meters stand as high as the gain rotary with its value under it, and the boxes
        // below them: the value stays clear of the "+48V" box.
        readonly property real rotaryHeight: gainRotary.rotaryHeight + 5 * strip.s + 24 * strip.s
        readonly property real boxTop: preampMeterLeft.y + preampMeterLeft.height
                                       + (strip.backEnd.displayExternalDeviceStatus ? 3 : 10) * strip.s
        Text {
            id: sourceText
            y: 3 * strip.s
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: owner !== null && owner.sourceStrings[strip.stripIndex] !== undefined
                  ? owner.sourceStrings[strip.stripIndex] : ""
            color: strip.textColour
            font.family: rootRectangle.fontFamily
            font.pixelSize: 9 * strip.s
            wrapMode: Text.WordWrap
            maximumLineCount: 1
        }
        KVNetLabelledRotary {
            id: gainRotary
            visible: strip.showPreamp
            x: preampBlock.meterGap
            y: preampMeterLeft.y
            rotaryWidth: rootRectangle.preampPotWidthCoeff * strip.width
            rotaryHeight: rotaryWidth
            rotaryAlias.style: "RED"
            rotaryAlias.enableMouseControl: false
            spacing: 5 * strip.s
            kvCCFormat: gainFormat
            exponent: padDriver.value ? -20 * 256 : 0
            textLabelAlias.height: 24 * strip.s
            // The whole font at once: the label's own point size and a pixel size set over it made
            // Qt warn "Both point size and pixel size set" for every strip.
            textLabelAlias.font: Qt.font({ family: rootRectangle.fontFamily, pixelSize: 12 * strip.s })
            Component.onCompleted: rotaryDriver.setRange(0x8500, 0xBC00, false)
        }
        KVNetFactoryMeter {
            id: preampMeterLeft
            objectName: "mixPreampMeterLeft" + (strip.stripIndex + 1)
            x: strip.showPreamp ? gainRotary.x + gainRotary.rotaryWidth + preampBlock.meterGap : preampBlock.meterGap
            y: sourceText.y + sourceText.height + 5 * strip.s
            width: strip.showPreamp && strip.stereo ? rootRectangle.thinMeterWidth : rootRectangle.meterWidth
            height: preampBlock.rotaryHeight
            min: -30 * 256 - rootRectangle.analogueAllignment
            max: 18 * 256 - rootRectangle.analogueAllignment
            style: "DEFAULT_TINY_METER"
            peakThickness: 2
            MeterFrame { s: strip.s }
        }
        KVNetFactoryMeter {
            id: preampMeterRight
            objectName: "mixPreampMeterRight" + (strip.stripIndex + 1)
            visible: strip.stereo
            x: preampMeterLeft.x + preampMeterLeft.width + (strip.showPreamp ? preampBlock.meterGap : 5 * strip.s)
            y: preampMeterLeft.y
            width: preampMeterLeft.width
            height: preampMeterLeft.height
            min: preampMeterLeft.min
            max: preampMeterLeft.max
            style: "DEFAULT_TINY_METER"
            peakThickness: 2
            MeterFrame { s: strip.s }
        }
        IndicatorBox {
            objectName: "mixPhantomPowerBox" + (strip.stripIndex + 1)
            // The boxes are see-through: under the "SRC" box at its place, "+48V" would show
            // through it and the two texts would run into each other.
            visible: strip.showPreamp && !strip.backEnd.hasSRCBypass
            x: preampBlock.boxMargin
            y: preampBlock.boxTop
            width: preampBlock.boxWidth
            height: preampBlock.boxHeight
            s: strip.s
            text: "+48V"
            colour: Qt.rgba(168 / 255, 30 / 255, 45 / 255, 1)
            on: phantomPowerDriver.value
        }
        IndicatorBox {
            objectName: "mixSrcBox" + (strip.stripIndex + 1)
            visible: strip.backEnd.hasSRCBypass
            x: preampBlock.boxMargin
            y: preampBlock.boxTop
            width: preampBlock.boxWidth
            height: preampBlock.boxHeight
            s: strip.s
            text: "SRC"
            colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
            on: srcBypassDriver.value
            struckThrough: true
        }
        IndicatorBox {
            objectName: "mixPadBox" + (strip.stripIndex + 1)
            visible: strip.showPreamp && !strip.backEnd.displayExternalDeviceStatus
            x: strip.width - preampBlock.boxMargin - width
            y: preampBlock.boxTop
            width: preampBlock.boxWidth
            height: preampBlock.boxHeight
            s: strip.s
            text: "Pad"
            colour: Qt.rgba(76 / 255, 255 / 255, 0, 1)
            on: padDriver.value
        }
        IndicatorBox {
            objectName: "mixPolarityBox" + (strip.stripIndex + 1)
            visible: strip.localMyChannel !== null && !strip.backEnd.displayExternalDeviceStatus
            x: (strip.width - width) / 2
            y: preampBlock.boxTop + preampBlock.boxHeight
               + (strip.backEnd.displayExternalDeviceStatus ? 14 : 7) * strip.s
            width: preampBlock.boxWidth
            height: preampBlock.boxHeight
            s: strip.s
            text: "Pol-"
            colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
            on: polarityDriver.value
        }
        // The wireless receiver on the socket: its peak and mute under the "+48V" box, and at the
        // right its RF level as a bar.
        ReceiverStatus {
            anchors.fill: parent
            backEnd: strip.backEnd
            s: strip.s
            namePrefix: "mixReceiver"
            stripNumber: strip.stripIndex + 1
            boxMargin: preampBlock.boxMargin
            boxTop: preampBlock.boxTop
            boxWidth: preampBlock.boxWidth
            boxHeight: preampBlock.boxHeight
            textColour: strip.textColour
            fontFamily: rootRectangle.fontFamily
        }
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: strip.selected
            onClicked: owner.preampMousePressed(strip.localMyChannel)
        }
        // The preamp's frames over the rotary and meters, the attenuator's over the polarity box.
        readonly property real polarityTop: boxTop + boxHeight + 7 * strip.s
        BlockHighlights {
            objectName: "mixPreampHighlight" + (strip.stripIndex + 1)
            x: (strip.width - width) / 2
            width: strip.graphSize
            height: preampBlock.polarityTop - 7 * strip.s
            target: TargetHighlightBackEnd.PREAMP_TARGET
            sourcePoint: ListenHighlightBackEnd.MONITOR_PREAMP
            channel: strip.localMyChannel
            targetHidden: !strip.showPreamp
            listenHidden: !strip.showPreamp
        }
        BlockHighlights {
            objectName: "mixAttenuatorHighlight" + (strip.stripIndex + 1)
            x: (strip.width - width) / 2
            y: preampBlock.polarityTop - 5 * strip.s
            width: strip.graphSize
            height: 21 * strip.s
            target: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
            sourcePoint: ListenHighlightBackEnd.MONITOR_TRIM
            channel: strip.localMyChannel
        }
    }

    // The EQ level with the input strips' EQ.
    Item {
        id: eqBlock
        objectName: "mixEqBlock" + (strip.stripIndex + 1)
        y: 263 * strip.s
        width: strip.width
        height: 0.733 * strip.blockHeight
        Rectangle {
            objectName: "eqDivider" + (strip.stripIndex + 1)
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1 * strip.s
            color: rootRectangle.dividerColor
        }
        KVNetPEQ {
            y: 5 * strip.s
            anchors.horizontalCenter: parent.horizontalCenter
            width: rootRectangle.eqGraphWidth
            height: strip.blockHeight * 1.56 * rootRectangle.eqGraphHeightCoeff
            visible: strip.localMyChannel !== null && strip.localMyChannel.hasPEQ
            overviewMode: true
            showDragHandles: false
            fillCurves: false
            drawCombinedCurve: true
            combinedColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
            combinedFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
            borderWidth: 1 * strip.s
            borderColor: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
            backgroundColor: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            radius: 4 * strip.s
            gainRangeMin: -20
            gainRangeMax: 20
            PEQQmlBand {}
            PEQQmlBand {}
            PEQQmlBand {}
            PEQQmlBand {}
            Component.onCompleted: strip.backEnd.peqGraphDriverWrapper = driverWrapper
        }
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: strip.selected
            onClicked: owner.peqMousePressed(strip.localMyChannel)
        }
        BlockHighlights {
            objectName: "mixEqHighlight" + (strip.stripIndex + 1)
            x: (strip.width - width) / 2
            y: 5 * strip.s
            width: strip.graphSize
            height: 54 * strip.s
            target: TargetHighlightBackEnd.CHANNEL_PEQ_TARGET
            sourcePoint: ListenHighlightBackEnd.MONITOR_PEQ
            channel: strip.localMyChannel
        }
    }

    Item {
        id: compBlock
        objectName: "mixCompBlock" + (strip.stripIndex + 1)
        y: eqBlock.y + eqBlock.height
        width: strip.width
        height: strip.blockHeight
        readonly property bool hasComp: strip.localMyChannel !== null && strip.localMyChannel.hasComp
        Rectangle {
            objectName: "compDivider" + (strip.stripIndex + 1)
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1 * strip.s
            color: rootRectangle.dividerColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: strip.graphSize
            height: strip.graphSize
            visible: compBlock.hasComp
            color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            radius: 4 * strip.s
            KVNetFactoryMeter {
                id: compMeter
                x: 1 * strip.s
                y: 1 * strip.s
                width: rootRectangle.thinMeterWidth - 1 * strip.s
                height: parent.height - 2 * strip.s
                min: -25 * 256
                max: 0
                inverted: true
                // Minus infinity: the reduction falls back at once, as the compressor releases.
                Component.onCompleted: driverAlias.decayStep = -32767
                style: compGraph.bypassDriver.value ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
            }
        }
        KVNetQRVCompGraph {
            id: compGraph
            objectName: "MultiChannel Mo Comp Graph " + strip.stripIndex
            anchors.centerIn: parent
            width: strip.graphSize
            height: strip.graphSize
            visible: compBlock.hasComp && strip.backEnd.hasCompGraphType
            radius: 4 * strip.s
            Component.onCompleted: {
                strip.backEnd.compGraphThresholdDriver = thresholdDriver
                strip.backEnd.compGraphGainDriver = makeupGainDriver
                strip.backEnd.compGraphRatioDriver = ratioDriver
                strip.backEnd.compGraphKneeDriver = kneeDriver
                strip.backEnd.compGraphBypassDriver = bypassDriver
                strip.backEnd.compGraphTypeDriver = typeDriver
                strip.backEnd.compGraphDepthDriver = depthDriver
                strip.backEnd.compGraphBRKInputDriver = briskAmpInputDriver
                strip.backEnd.compGraphBRKOutputDriver = briskAmpOutputDriver
                strip.backEnd.compGraphBRKRatioDriver = briskAmpRatioDriver
                strip.backEnd.compGraphBRKABDriver = briskAmpABDriver
            }
        }
        Image {
            objectName: "mixCompLogo" + (strip.stripIndex + 1)
            // The logos in their off form, by compressor type; a bypassed compressor shows the on form.
            readonly property var logos: ["image://processingimages/COMP_GRAPH_45_LOGO_PEAK_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_RMS_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_GLINT_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_Ferrin_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_FerrinVU_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_DUCKER_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_Brisk_OFF",
                                       "image://processingimages/COMP_GRAPH_45_LOGO_PEDALO_OFF"]
            readonly property int type: compGraph.typeDriver.integerValue
            anchors.centerIn: parent
            visible: compBlock.hasComp && source !== ""
            // A type a unit sends outside the known ones shows no logo.
            source: type >= 0 && type < logos.length
                    ? (compGraph.bypassDriver.integerValue !== 0 ? logos[type].replace(/_OFF$/, "_ON") : logos[type])
                    : ""
            width: sourceSize.width * _screenScalingFactor
            height: sourceSize.height * _screenScalingFactor
        }
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: strip.selected
            onClicked: owner.compMousePressed(strip.localMyChannel)
        }
        BlockHighlights {
            objectName: "mixCompHighlight" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            width: strip.graphSize
            height: strip.graphSize
            target: TargetHighlightBackEnd.COMPRESSOR_TARGET
            sourcePoint: ListenHighlightBackEnd.MONITOR_COMP
            channel: strip.localMyChannel
        }
    }

    Item {
        id: panBlock
        objectName: "mixPanBlock" + (strip.stripIndex + 1)
        y: compBlock.y + compBlock.height
        width: strip.width
        height: 16 * strip.s + 20 * strip.s
        readonly property int panType: backEnd.panType
        Pan {
            id: pan
            objectName: "mixPan" + (strip.stripIndex + 1)
            anchors.centerIn: parent
            width: parent.width
            height: 16 * strip.s
            visible: panBlock.panType !== MultiChannelMixOutputStripBackEnd.NoPan
            driver: panDriver
            scaleFactor: strip.s
            panBaseImage: width <= 0 || panBlock.panType === MultiChannelMixOutputStripBackEnd.NoPan ? ""
                          : "image://graphicsfactory/PAN_INACTIVE"
                            + (panBlock.panType === MultiChannelMixOutputStripBackEnd.MainPan ? ""
                               : (panBlock.panType === MultiChannelMixOutputStripBackEnd.StereoMatrixPan ? "_MTX"
                                                                                                         : "_AUX"))
        }
        Text {
            objectName: "mixPanLabel" + (strip.stripIndex + 1)
            visible: pan.visible
            anchors.right: parent.right
            anchors.rightMargin: 15 * strip.s
            anchors.bottom: parent.bottom
            font.family: rootRectangle.fontFamily
            font.pixelSize: 8 * strip.s
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            text: {
                switch (panBlock.panType) {
                case MultiChannelMixOutputStripBackEnd.AuxPan: return "Aux"
                case MultiChannelMixOutputStripBackEnd.StereoMatrixPan: return "Mtx"
                case MultiChannelMixOutputStripBackEnd.InputPan: return "Ip"
                case MultiChannelMixOutputStripBackEnd.FXReturnPan: return "FXRet"
                case MultiChannelMixOutputStripBackEnd.GroupPan: return "Grp"
                case MultiChannelMixOutputStripBackEnd.FXPan: return "FX"
                default: return "Main"
                }
            }
        }
    }

    Item {
        id: outputBlock
        y: panBlock.y + panBlock.height + 5 * strip.s
        width: strip.width
        height: Math.max(0, strip.height - y)
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5 * strip.s
            spacing: 5 * strip.s
            KVNetFactoryMeter {
                id: leftMeter
                objectName: "mixMeterLeft" + (strip.stripIndex + 1)
                width: rootRectangle.meterWidth
                height: rootRectangle.meterHeight
                min: -30 * 256 - rootRectangle.analogueAllignment
                max: 18 * 256 - rootRectangle.analogueAllignment
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
            }
            KVNetFactoryMeter {
                id: rightMeter
                objectName: "mixMeterRight" + (strip.stripIndex + 1)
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
