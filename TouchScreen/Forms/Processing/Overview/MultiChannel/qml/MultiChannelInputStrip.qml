import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/ProcessingGraphs"
import "qrc:/QMLItems"
import "qrc:/qml"
import "qrc:/Gains.js" as Gains

// One input channel in a slot of the bank overview, top to bottom: the preamp with its gain,
// phantom power and pad, the gate, the filters, the EQ, the compressor, the pan and the channel
// meter. A picture only: its back end links the drivers from the channel's objects, and a press
// on a block of the selected strip asks for that block's tab.
Item {
    id: strip
    objectName: "MultiChannelInputStrip " + (stripIndex + 1)

    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false

    readonly property real s: owner !== null ? owner.screenScalingFactor : 1.0
    readonly property real blockHeight: rootRectangle.blockHeight
    readonly property real graphSize: rootRectangle.dynamicsGraphSize
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    readonly property bool showPreamp: backEnd.hasPreamp
                                       && !(owner !== null && owner.virtualSoundCheckMode === 2
                                            && localMyChannel !== null && localMyChannel.virtualInputActive === true)
    readonly property alias backEnd: backEnd

    MultiChannelInputStripBackEnd {
        id: backEnd
        objectName: "MultiChannelInputStripBackEnd " + (strip.stripIndex + 1)
        inputChannel: strip.localMyChannel
        multiChannelWidget: owner
    }

    QtSignalSlotSwitchDriver { id: padDriver }
    QtSignalSlotSwitchDriver { id: phantomPowerDriver }
    QtSignalSlotSwitchDriver { id: polarityDriver }
    QtSignalSlotSwitchDriver { id: srcBypassDriver }
    QtSignalSlotSwitchDriver { id: preampModelTypeDriver }
    QtSignalSlotContinuousControllerDriver { id: panDriver; objectName: "panDriver" }
    readonly property bool stereo: localMyChannel !== null && localMyChannel.stereo === true

    KVCCFormat {
        id: gainFormat
        kvCCType: KVCCFormat.PADDED_GAIN_OFFSET_DB
        decimalPlaces: KVCCFormat.NO_DECIMAL_PLACES
        compressUnits: false
    }

    property bool complete: false
    property bool handedOver: false
    function handOver() {
        if (handedOver || !complete || stripIndex < 0)
            return
        handedOver = true
        backEnd.stripIndex = stripIndex
        backEnd.preampMeterLeftDriver = preampMeterLeft.driverAlias
        backEnd.preampMeterRightDriver = preampMeterRight.item !== null ? preampMeterRight.item.driverAlias : null
        backEnd.preampDriver = gainRotary.rotaryDriver
        backEnd.padDriver = padDriver
        backEnd.phantomPowerDriver = phantomPowerDriver
        backEnd.polDriver = polarityDriver
        backEnd.srcBypassDriver = srcBypassDriver
        backEnd.prempModelTypeDriver = preampModelTypeDriver
        backEnd.gateGRMeterDriver = gateMeter.driverAlias
        backEnd.gateGraphThresholdDriver = gateGraph.thresholdDriverAlias
        backEnd.gateGraphDepthDriver = gateGraph.depthDriverAlias
        backEnd.gateGraphByPassDriver = gateGraph.bypassDriverAlias
        backEnd.gateGraphTypeDriver = gateGraph.typeDriverAlias
        backEnd.compGRMeterDriver = compMeter.driverAlias
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = channelMeter.driverAlias
        backEnd.channelMeterRightDriver = channelMeterRight.item !== null ? channelMeterRight.item.driverAlias : null
    }
    // A right meter made after the hand-over, when the channel turns stereo.
    function handOverRightMeters() {
        if (!handedOver)
            return
        backEnd.preampMeterRightDriver = preampMeterRight.item !== null ? preampMeterRight.item.driverAlias : null
        backEnd.channelMeterRightDriver = channelMeterRight.item !== null ? channelMeterRight.item.driverAlias : null
    }
    // A strip made with its index hands over once, at its completion; one told its index later,
    // then.
    onStripIndexChanged: handOver()
    Component.onCompleted: {
        complete = true
        handOver()
    }

    Column {
        anchors.fill: parent

        Item {
            id: preampBlock
            objectName: "preampBlock" + (strip.stripIndex + 1)
            width: strip.width
            height: 1.797 * strip.blockHeight
            Rectangle {
                objectName: "preampDivider" + (strip.stripIndex + 1)
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1 * strip.s
                color: rootRectangle.dividerColor
            }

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
            // The meters stand as high as the gain rotary with its value under it, and the boxes
            // below them: the value stays clear of the "+48V" box.
            readonly property real rotaryHeight: gainRotary.rotaryHeight + 5 * strip.s + 24 * strip.s
            // The gaps between the rotary and the preamp meters, equal across the block.
            readonly property real meterGap: strip.showPreamp
                                             ? (strip.width - gainRotary.rotaryWidth - preampMeterLeft.width
                                                - (strip.stereo ? preampMeterLeft.width : 0)) / (strip.stereo ? 4 : 3)
                                             : (strip.width - preampMeterLeft.width
                                                - (strip.stereo ? 5 * strip.s + preampMeterLeft.width : 0)) / 2
            KVNetFactoryMeter {
                id: preampMeterLeft
                x: strip.showPreamp ? gainRotary.x + gainRotary.rotaryWidth + preampBlock.meterGap
                                    : preampBlock.meterGap
                y: sourceText.y + sourceText.height + 5 * strip.s
                width: strip.showPreamp && strip.stereo ? rootRectangle.thinMeterWidth : rootRectangle.meterWidth
                height: preampBlock.rotaryHeight
                min: Gains.MINUS_30_DB - rootRectangle.analogueAllignment
                max: Gains.PLUS_18_DB - rootRectangle.analogueAllignment
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
                MeterFrame { s: strip.s }
            }
            // The right legs' meters are made the first time the strip shows a stereo input, and kept.
            Loader {
                id: preampMeterRight
                active: strip.stereo || item !== null
                visible: strip.stereo
                x: preampMeterLeft.x + preampMeterLeft.width + (strip.showPreamp ? preampBlock.meterGap : 5 * strip.s)
                y: preampMeterLeft.y
                width: preampMeterLeft.width
                height: preampMeterLeft.height
                sourceComponent: KVNetFactoryMeter {
                    min: preampMeterLeft.min
                    max: preampMeterLeft.max
                    style: "DEFAULT_TINY_METER"
                    peakThickness: 2
                    MeterFrame { s: strip.s }
                }
                onLoaded: strip.handOverRightMeters()
            }
            KVNetLabelledRotary {
                id: gainRotary
                visible: strip.showPreamp
                x: preampBlock.meterGap
                y: sourceText.y + sourceText.height + 5 * strip.s
                rotaryWidth: rootRectangle.preampPotWidthCoeff * strip.width
                rotaryHeight: rotaryWidth
                rotaryAlias.style: "RED"
                rotaryAlias.enableMouseControl: false
                spacing: 5 * strip.s
                kvCCFormat: gainFormat
                // The pad takes 20 dB off what the gain shows.
                exponent: padDriver.value ? Gains.MINUS_20_DB : 0
                textLabelAlias.height: 24 * strip.s
                // The whole font at once: the label's own point size and a pixel size set over it made
                // Qt warn "Both point size and pixel size set" for every strip.
                textLabelAlias.font: Qt.font({ family: rootRectangle.fontFamily, pixelSize: 12 * strip.s })
                Component.onCompleted: rotaryDriver.setRange(Gains.PLUS_5_DB_OFFSET_B, Gains.PLUS_60_DB_OFFSET_B, false)
            }
            // The "+48V" and "Pad" boxes side by side; a digital socket's converter bypass takes
            // the "+48V" place.
            readonly property real boxWidth: rootRectangle.phantomPowerPolWidthCoeff * strip.width
            readonly property real boxHeight: 8 * strip.s + 9 * strip.s
            readonly property real boxMargin: (strip.width - 2 * boxWidth) / 3
            readonly property real boxTop: preampMeterLeft.y + preampMeterLeft.height
                                           + (strip.backEnd.displayExternalDeviceStatus ? 3 : 10) * strip.s
            IndicatorBox {
                objectName: "phantomPowerBox" + (strip.stripIndex + 1)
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
                objectName: "padBox" + (strip.stripIndex + 1)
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
            // Made the first time the input's socket has a converter to bypass.
            Loader {
                x: preampBlock.boxMargin
                y: preampBlock.boxTop
                width: preampBlock.boxWidth
                height: preampBlock.boxHeight
                active: strip.backEnd.hasSRCBypass || item !== null
                visible: strip.backEnd.hasSRCBypass
                sourceComponent: IndicatorBox {
                    objectName: "srcBox" + (strip.stripIndex + 1)
                    s: strip.s
                    text: "SRC"
                    colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                    on: srcBypassDriver.value
                    struckThrough: true
                }
            }
            // The polarity and, at the right, the socket's preamp model.
            IndicatorBox {
                objectName: "polarityBox" + (strip.stripIndex + 1)
                visible: strip.localMyChannel !== null && !strip.backEnd.displayExternalDeviceStatus
                x: preampBlock.boxMargin
                y: preampBlock.boxTop + preampBlock.boxHeight + 7 * strip.s
                width: preampBlock.boxWidth
                height: preampBlock.boxHeight
                s: strip.s
                text: "Pol-"
                colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                on: polarityDriver.value
            }
            Image {
                objectName: "preampModelLogo" + (strip.stripIndex + 1)
                readonly property string logo: strip.backEnd.hasPrempModelDSVType
                                               ? "image://processingimages/PREAMP_MODEL_DSV_LOGO"
                                               : (strip.backEnd.hasPrempModelSSVType
                                                  ? "image://processingimages/PREAMP_MODEL_SSV_LOGO" : "")
                visible: logo !== "" && !strip.backEnd.displayExternalDeviceStatus
                source: logo
                // The margin of two logos side by side, as the boxes' is of two boxes.
                x: strip.width - (strip.width - 2 * width) / 3 - width
                y: preampBlock.boxTop + preampBlock.boxHeight + 9 * strip.s
                width: sourceSize.width * strip.s
                height: sourceSize.height * strip.s
            }
            // The wireless receiver feeding the input: its peak and mute under the "+48V" box,
            // and at the right its RF level as a bar.
            ReceiverStatus {
                anchors.fill: parent
                backEnd: strip.backEnd
                s: strip.s
                namePrefix: "receiver"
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
            // The preamp's frames over the rotary and meters, the attenuator's over the polarity row.
            readonly property real polarityTop: boxTop + boxHeight
                                                + (strip.backEnd.displayExternalDeviceStatus ? 14 : 7) * strip.s
            BlockHighlights {
                objectName: "preampHighlight" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                width: strip.graphSize
                height: preampBlock.polarityTop - 7 * strip.s
                target: TargetHighlightBackEnd.PREAMP_TARGET
                sourcePoint: ListenHighlightBackEnd.MONITOR_PREAMP
                channel: strip.localMyChannel
                targetHidden: !strip.showPreamp
                listenHidden: !strip.backEnd.hasPreamp
            }
            BlockHighlights {
                objectName: "attenuatorHighlight" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: preampBlock.polarityTop - 5 * strip.s
                width: strip.graphSize
                height: 21 * strip.s
                target: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
                sourcePoint: ListenHighlightBackEnd.MONITOR_TRIM
                channel: strip.localMyChannel
            }
        }

        Item {
            id: gateBlock
            objectName: "gateBlock" + (strip.stripIndex + 1)
            width: strip.width
            height: 1.027 * strip.blockHeight
            Rectangle {
                objectName: "gateDivider" + (strip.stripIndex + 1)
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1 * strip.s
                color: rootRectangle.dividerColor
            }
            Rectangle {
                anchors.centerIn: parent
                width: strip.graphSize
                height: strip.graphSize
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasGate
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
                radius: gateGraph.radius
            }
            GateGraph {
                id: gateGraph
                objectName: "Multichannel IP Gate Graph " + strip.stripIndex
                anchors.centerIn: parent
                width: strip.graphSize
                height: strip.graphSize
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasGate
                border.width: 1 * strip.s
                border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                radius: 4 * strip.s
                smooth: true
                KVNetFactoryMeter {
                    id: gateMeter
                    x: 1 * strip.s
                    y: 1 * strip.s
                    width: rootRectangle.thinMeterWidth - 1 * strip.s
                    height: parent.height - 2 * strip.s
                    min: Gains.MINUS_25_DB
                    max: Gains.ZERO_DB
                    inverted: true
                    // Minus infinity: the reduction falls back at once, as the processing releases.
                    Component.onCompleted: driverAlias.decayStep = -32767
                    style: gateGraph.bypassDriverAlias.value ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
                }
            }
            MultiChannelStripGlowSelect {
                anchors.centerIn: parent
                width: parent.width - 5 * strip.s
                height: parent.height
                selected: strip.selected
                onClicked: owner.gateMousePressed(strip.localMyChannel)
            }
            BlockHighlights {
                objectName: "gateHighlight" + (strip.stripIndex + 1)
                anchors.centerIn: parent
                width: strip.graphSize
                height: strip.graphSize
                target: TargetHighlightBackEnd.GATE_TARGET
                sourcePoint: ListenHighlightBackEnd.MONITOR_GATE
                channel: strip.localMyChannel
            }
        }

        Item {
            id: filterBlock
            objectName: "filterBlock" + (strip.stripIndex + 1)
            width: strip.width
            height: 0.732 * strip.blockHeight
            KVNetPEQ {
                id: filterCurve
                x: 2 * strip.s
                y: strip.blockHeight * 1.56 * 0.075
                width: parent.width - 4 * strip.s
                height: strip.blockHeight * 1.56 * 0.25
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasHPF && strip.localMyChannel.hasLPF
                overviewMode: false
                showDragHandles: false
                fillFromMin: false
                drawCombinedCurve: false
                borderWidth: 1 * strip.s
                borderColor: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                backgroundColor: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
                radius: 4 * strip.s
                grayFillColor: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
                grayLineColor: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                gainRangeMin: -25
                gainRangeMax: 6
                HPFQmlBand {
                    frequencyRangeMin: 20
                    frequencyRangeMax: 2000
                    bandLineColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
                    bandFillColor: Qt.rgba(65 / 255, 108 / 255, 50 / 255, 0.7)
                    bandLineWidth: 3 * strip.s
                    addToCombined: false
                }
                PEQQmlBand {
                    type: PEQQmlBand.LPASS
                    frequencyRangeMin: 20
                    frequencyRangeMax: 20000
                    bandLineColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
                    bandFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
                    bandLineWidth: 2.5 * strip.s
                    addToCombined: false
                }
                Component.onCompleted: strip.backEnd.filtersGraphDriverWrapper = driverWrapper
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                onClicked: owner.filtersMousePressed(strip.localMyChannel)
            }
        }

        Item {
            id: eqBlock
            objectName: "eqBlock" + (strip.stripIndex + 1)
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
                id: eqCurve
                y: 5 * strip.s
                anchors.horizontalCenter: parent.horizontalCenter
                width: rootRectangle.eqGraphWidth
                height: strip.blockHeight * 1.56 * rootRectangle.eqGraphHeightCoeff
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
                grayFillColor: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
                grayLineColor: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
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
                objectName: "eqHighlight" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: eqCurve.y
                width: strip.graphSize
                height: 54 * strip.s
                target: TargetHighlightBackEnd.CHANNEL_PEQ_TARGET
                sourcePoint: ListenHighlightBackEnd.MONITOR_PEQ
                channel: strip.localMyChannel
            }
        }

        Item {
            id: compBlock
            objectName: "compBlock" + (strip.stripIndex + 1)
            width: strip.width
            height: strip.blockHeight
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
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasComp
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
                radius: compGraph.radius
                KVNetFactoryMeter {
                    id: compMeter
                    x: 1 * strip.s
                    y: 1 * strip.s
                    width: rootRectangle.thinMeterWidth - 1 * strip.s
                    height: parent.height - 2 * strip.s
                    min: Gains.MINUS_25_DB
                    max: Gains.ZERO_DB
                    inverted: true
                    // Minus infinity: the reduction falls back at once, as the processing releases.
                    Component.onCompleted: driverAlias.decayStep = -32767
                    style: compGraph.bypassDriver.value ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
                }
            }
            KVNetQRVCompGraph {
                id: compGraph
                objectName: "Multichannel Ip Comp Graph " + strip.stripIndex
                anchors.centerIn: parent
                width: strip.graphSize
                height: strip.graphSize
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasComp && strip.backEnd.hasCompGraphType
                radius: 4 * strip.s
                smooth: true
                border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                bypassedFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
                bypassedLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                activeFill: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 0.4)
                activeLine: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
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
                id: compLogo
                objectName: "compLogo" + (strip.stripIndex + 1)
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
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasComp && source !== ""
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
                objectName: "compHighlight" + (strip.stripIndex + 1)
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
            width: strip.width
            height: 16 * strip.s + 20 * strip.s
            readonly property int panType: strip.backEnd.panType
            Pan {
                id: pan
                objectName: "pan" + (strip.stripIndex + 1)
                anchors.centerIn: parent
                width: parent.width
                height: 16 * strip.s
                visible: panBlock.panType !== MultiChannelInputStripBackEnd.NoPan
                driver: panDriver
                scaleFactor: strip.s
                panBaseImage: width <= 0 || panBlock.panType === MultiChannelInputStripBackEnd.NoPan ? ""
                              : "image://graphicsfactory/PAN_INACTIVE"
                                + (panBlock.panType === MultiChannelInputStripBackEnd.MainPan ? ""
                                   : (panBlock.panType === MultiChannelInputStripBackEnd.StereoMatrixPan ? "_MTX"
                                                                                                        : "_AUX"))
            }
            Text {
                objectName: "panLabel" + (strip.stripIndex + 1)
                visible: pan.visible
                anchors.right: parent.right
                anchors.rightMargin: 15 * strip.s
                anchors.bottom: parent.bottom
                font.family: rootRectangle.fontFamily
                font.pixelSize: 8 * strip.s
                color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                text: {
                    switch (panBlock.panType) {
                    case MultiChannelInputStripBackEnd.StereoMatrixPan: return "Mtx"
                    case MultiChannelInputStripBackEnd.StereoAuxPan: return "Aux"
                    case MultiChannelInputStripBackEnd.StereoFXPan: return "FX"
                    default: return "Main"
                    }
                }
            }
        }

        Item {
            id: outputBlock
            objectName: "outputBlock" + (strip.stripIndex + 1)
            width: strip.width
            height: Math.max(0, strip.height - preampBlock.height - gateBlock.height - filterBlock.height
                             - eqBlock.height - compBlock.height - panBlock.height)
            // The output meters, and while the input is on an automatic mic mixer its meter and
            // logo at their left.
            readonly property bool showsAMM: strip.backEnd.assignedToAMM
            readonly property real metersWidth: strip.stereo ? 2 * channelMeter.width + 5 * strip.s : channelMeter.width
            readonly property real groupWidth: metersWidth + (showsAMM ? ammLogo.width + 2 * 5 * strip.s : 0)
            readonly property real groupX: (width - groupWidth) / 2
            KVNetFactoryMeter {
                id: channelMeter
                objectName: "channelMeterLeft" + (strip.stripIndex + 1)
                x: outputBlock.groupX + outputBlock.groupWidth - outputBlock.metersWidth
                y: 5 * strip.s
                width: rootRectangle.meterWidth
                height: rootRectangle.meterHeight
                min: Gains.MINUS_30_DB - rootRectangle.analogueAllignment
                max: Gains.PLUS_18_DB - rootRectangle.analogueAllignment
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
            }
            Loader {
                id: channelMeterRight
                active: strip.stereo || item !== null
                visible: strip.stereo
                x: channelMeter.x + channelMeter.width + 5 * strip.s
                y: channelMeter.y
                width: channelMeter.width
                height: channelMeter.height
                sourceComponent: KVNetFactoryMeter {
                    objectName: "channelMeterRight" + (strip.stripIndex + 1)
                    min: channelMeter.min
                    max: channelMeter.max
                    style: "DEFAULT_TINY_METER"
                    peakThickness: 2
                }
                onLoaded: strip.handOverRightMeters()
            }
            Image {
                id: ammLogo
                objectName: "ammLogo" + (strip.stripIndex + 1)
                visible: outputBlock.showsAMM
                source: "qrc:/Icons/AMM_icon.png"
                x: outputBlock.groupX
                y: channelMeter.y + channelMeter.height - height
                width: 27 * strip.s
                height: 13 * strip.s
                smooth: true
            }
            // The mixer's frame colour: one per automatic mic mixer.
            readonly property var ammColours: [Qt.rgba(255 / 255, 74 / 255, 0, 1), Qt.rgba(179 / 255, 255 / 255, 139 / 255, 1),
                                               Qt.rgba(206 / 255, 0, 174 / 255, 1), Qt.rgba(227 / 255, 199 / 255, 0, 1)]
            Rectangle {
                objectName: "ammMeterFrame" + (strip.stripIndex + 1)
                visible: outputBlock.showsAMM
                x: ammMeter.x - 3 * strip.s
                y: ammMeter.y - 2 * strip.s
                width: ammMeter.width + 2 * 3 * strip.s
                height: ammMeter.height + 2 * 2 * strip.s
                color: "transparent"
                border.width: 1
                border.color: strip.backEnd.ammNumber >= 0 && strip.backEnd.ammNumber < 4
                              ? outputBlock.ammColours[strip.backEnd.ammNumber] : "transparent"
                radius: 3 * strip.s
            }
            ClipMeter {
                id: ammMeter
                objectName: strip.backEnd.ammMeterDriver.netObjectName
                visible: outputBlock.showsAMM
                readonly property bool bypassed: strip.backEnd.ammBypassedDriver.value
                x: ammLogo.x + (ammLogo.width - width) / 2
                y: channelMeter.y
                width: rootRectangle.meterWidth
                height: Math.max(0, ammLogo.y - 5 * strip.s - y)
                radius: 3 * strip.s
                // A bypassed mixer shows its whole bar grey, without the cover over the unlit part.
                level: bypassed ? 1.0 : strip.backEnd.ammMeterDriver.value
                meterColor: bypassed ? Qt.rgba(64 / 255, 64 / 255, 64 / 255, 1)
                                     : (!strip.backEnd.ammOnDriver.value || strip.backEnd.ammMuteDriver.value
                                        ? "black" : "cyan")
            }
        }
    }

    // The filters' frames: one shared frame of each kind over the filter block and, once it is
    // pressed, one frame per filter over the whole strip: the high-pass one half its height above
    // where the shared frame was, the low-pass one half its height below it. A dark layer under
    // them covers the strip; pressing it brings the shared frames back. Made the first time the
    // bank's copy/paste/reset or listen frames are wanted, and kept.
    property bool filterTargetsSplit: false
    property bool filterListensSplit: false
    readonly property real filterFramesY: filterBlock.y - 1
    readonly property real filterFrameHeight: 55 * s
    Loader {
        objectName: "filterFrames" + (strip.stripIndex + 1)
        anchors.fill: parent
        sourceComponent: Item {
            id: frames
            TargetHighlight {
                id: filtersTarget
                objectName: "filtersHighlightTarget" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: strip.filterFramesY
                width: strip.graphSize
                height: strip.filterFrameHeight
                target: TargetHighlightBackEnd.HPF_LPF_TARGET
                channel: strip.localMyChannel
                inhibitMousePress: true
                visibleOverride: strip.filterTargetsSplit
                // "backEnd" alone would name the strip's own back end.
                onPressed: {
                    var frame = filtersTarget.backEnd
                    if (frame.pendingTask === TargetHighlightBackEnd.COPY_TASK) {
                        strip.filterTargetsSplit = true
                        frame.mousePressed()
                    } else if (frame.pendingTask === TargetHighlightBackEnd.PASTE_TASK) {
                        frame.mousePressed()
                    } else if (frame.pendingTask === TargetHighlightBackEnd.RESET_TASK) {
                        strip.filterTargetsSplit = true
                    }
                }
                onBackEndVisibleChanged: if (!backEndVisible) strip.filterTargetsSplit = false
            }
            ListenHighlight {
                id: filtersListen
                objectName: "filtersHighlightListen" + (strip.stripIndex + 1)
                anchors.fill: filtersTarget
                inhibitMousePress: true
                visibleOverride: strip.filterListensSplit
                onPressed: strip.filterListensSplit = true
                onBackEndVisibleChanged: if (!backEndVisible) strip.filterListensSplit = false
            }
            Rectangle {
                objectName: "filtersCover" + (strip.stripIndex + 1)
                anchors.fill: parent
                color: "black"
                opacity: 0.6
                visible: (hpfTarget.visible && hpfTarget.state === "moved") || (hpfListen.visible && hpfListen.state === "moved")
                MouseArea {
                    anchors.fill: parent
                    onPressed: {
                        strip.filterTargetsSplit = false
                        strip.filterListensSplit = false
                    }
                }
            }
            readonly property bool listensBothShow: hpfListen.visible && lpfListen.visible
            TargetHighlight {
                id: hpfTarget
                readonly property bool pasting: hpfTarget.backEnd.pendingTask === TargetHighlightBackEnd.PASTE_TASK
                objectName: "hpfTarget" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: state === "moved" ? strip.filterFramesY - height / 2 : strip.filterFramesY - 6 * strip.s
                width: strip.graphSize
                height: 1.2 * strip.filterFrameHeight
                target: TargetHighlightBackEnd.HPF_TARGET
                channel: strip.localMyChannel
                text: hpfTarget.backEnd.text + "\nHPF"
                visibleOverride: !strip.filterTargetsSplit && !pasting
                state: visible && !pasting ? "moved" : "original"
                states: [State { name: "original" }, State { name: "moved" }]
                Behavior on y { enabled: hpfTarget.state === "moved"; NumberAnimation { duration: 200 } }
            }
            TargetHighlight {
                id: lpfTarget
                readonly property bool pasting: lpfTarget.backEnd.pendingTask === TargetHighlightBackEnd.PASTE_TASK
                objectName: "lpfTarget" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: state === "moved" ? strip.filterFramesY + height / 2 : strip.filterFramesY - 6 * strip.s
                width: strip.graphSize
                height: 1.2 * strip.filterFrameHeight
                target: TargetHighlightBackEnd.LPF_TARGET
                channel: strip.localMyChannel
                text: lpfTarget.backEnd.text + "\nLPF"
                visibleOverride: !strip.filterTargetsSplit && !pasting
                state: visible && !pasting ? "moved" : "original"
                states: [State { name: "original" }, State { name: "moved" }]
                Behavior on y { enabled: lpfTarget.state === "moved"; NumberAnimation { duration: 200 } }
            }
            ListenHighlight {
                id: hpfListen
                objectName: "hpfListen" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: state === "moved" ? strip.filterFramesY - height / 2 : strip.filterFramesY
                width: strip.graphSize
                height: state === "moved" ? 1.2 * strip.filterFrameHeight : strip.filterFrameHeight
                channel: strip.localMyChannel
                sourcePoint: ListenHighlightBackEnd.MONITOR_HPF
                text: hpfListen.backEnd.text + "\nHPF"
                visibleOverride: !(strip.filterListensSplit || hpfListen.backEnd.highlighted) || filtersListen.visible
                state: frames.listensBothShow ? "moved" : "original"
                states: [State { name: "original" }, State { name: "moved" }]
                Behavior on y { enabled: hpfListen.state === "moved"; NumberAnimation { duration: 200 } }
            }
            ListenHighlight {
                id: lpfListen
                objectName: "lpfListen" + (strip.stripIndex + 1)
                x: (strip.width - width) / 2
                y: state === "moved" ? strip.filterFramesY + height / 2 : strip.filterFramesY
                width: strip.graphSize
                height: state === "moved" ? 1.2 * strip.filterFrameHeight : strip.filterFrameHeight
                channel: strip.localMyChannel
                sourcePoint: ListenHighlightBackEnd.MONITOR_LPF
                text: lpfListen.backEnd.text + "\nLPF"
                visibleOverride: !(strip.filterListensSplit || lpfListen.backEnd.highlighted) || filtersListen.visible
                state: frames.listensBothShow ? "moved" : "original"
                states: [State { name: "original" }, State { name: "moved" }]
                Behavior on y { enabled: lpfListen.state === "moved"; NumberAnimation { duration: 200 } }
            }
        }
    }
}
