import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"

// One mix (a group, an aux, the mains or a matrix) in a slot of the bank overview: its pan as the
// surface sends to the current mix, and its channel meters. A picture only: its back end links the
// drivers from the mix's objects.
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
    QtSignalSlotContinuousControllerDriver { id: panDriver; objectName: "panDriver" }

    function handOver() {
        if (stripIndex < 0)
            return
        backEnd.stripIndex = stripIndex
        backEnd.polDriver = polarityDriver
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = leftMeter.driverAlias
        backEnd.channelMeterRightDriver = rightMeter.driverAlias
    }
    onStripIndexChanged: handOver()
    Component.onCompleted: handOver()

    // The pan sits level with the input strips' pan, under their compressor.
    Item {
        id: panBlock
        objectName: "mixPanBlock" + (strip.stripIndex + 1)
        y: (1.797 + 1.027 + 0.732 + 0.733 + 1) * strip.blockHeight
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
        y: panBlock.y + panBlock.height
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
                height: Math.max(0, outputBlock.height - 10 * strip.s)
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
                height: Math.max(0, outputBlock.height - 10 * strip.s)
                min: -30 * 256 - rootRectangle.analogueAllignment
                max: 18 * 256 - rootRectangle.analogueAllignment
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
            }
        }
    }
}
