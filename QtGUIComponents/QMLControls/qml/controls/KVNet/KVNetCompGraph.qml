import QtQuick 2.12
import KVDrivers 1.0
import ".."

// The QML compressor graph with its parameter drivers, for a back end to link to a compressor.
CompGraph {
    id: netGraph

    property alias thresholdDriver: thresholdDriver
    property alias makeupGainDriver: makeupGainDriver
    property alias ratioDriver: ratioDriver
    property alias depthDriver: depthDriver
    property alias briskAmpInputDriver: briskAmpInputDriver
    property alias briskAmpOutputDriver: briskAmpOutputDriver
    property alias bypassDriver: bypassDriver
    property alias kneeDriver: kneeDriver
    property alias typeDriver: typeDriver
    property alias briskAmpRatioDriver: briskAmpRatioDriver
    property alias briskAmpABDriver: briskAmpABDriver

    // A gain word of the network (gain in 1/256 dB + 32768; 0 and 1 are off) as 1/256 dB.
    function uwordToGain(value) { return value <= 1 ? -32767 : value - 32768 }

    threshold: uwordToGain(thresholdDriver.network_value) / 256
    gain: uwordToGain(makeupGainDriver.network_value) / 256
    depth: uwordToGain(depthDriver.network_value) / 256
    briskAmpInGain: uwordToGain(briskAmpInputDriver.network_value) / 256
    briskAmpOutGain: uwordToGain(briskAmpOutputDriver.network_value) / 256
    ratio: ratioDriver.network_value
    bypass: !bypassDriver.value
    knee: kneeDriver.value
    briskAmpABState: briskAmpABDriver.value
    type: typeDriver.integerValue
    briskAmpRatio: briskAmpRatioDriver.integerValue

    QtSignalSlotContinuousControllerDriver { id: thresholdDriver; objectName: "thresholdDriver" }
    QtSignalSlotContinuousControllerDriver { id: makeupGainDriver; objectName: "makeupGainDriver" }
    QtSignalSlotContinuousControllerDriver { id: ratioDriver; objectName: "ratioDriver" }
    QtSignalSlotContinuousControllerDriver { id: depthDriver; objectName: "depthDriver" }
    QtSignalSlotContinuousControllerDriver { id: briskAmpInputDriver; objectName: "briskAmpInputDriver" }
    QtSignalSlotContinuousControllerDriver { id: briskAmpOutputDriver; objectName: "briskAmpOutputDriver" }
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }
    QtSignalSlotSwitchDriver { id: kneeDriver; objectName: "kneeDriver" }
    QtSignalSlotSwitchDriver { id: typeDriver; objectName: "typeDriver" }
    QtSignalSlotSwitchDriver { id: briskAmpRatioDriver; objectName: "briskAmpRatioDriver" }
    QtSignalSlotSwitchDriver { id: briskAmpABDriver; objectName: "briskAmpABDriver" }

    Component.onCompleted: {
        var back = netGraph.backEnd;
        thresholdDriver.setRange(back.minThresholdOffsetDB, back.maxThresholdOffsetDB, false);
        makeupGainDriver.setRange(back.minMakeupGainOffsetDB, back.maxMakeupGainOffsetDB, false);
        ratioDriver.setRange(0, back.numberOfRatios, false);
        depthDriver.setRange(back.minDepthOffsetDB, back.maxDepthOffsetDB, false);
        briskAmpInputDriver.setRange(back.minBRKInputOffsetDB, back.maxBRKInputOffsetDB, false);
        briskAmpOutputDriver.setRange(back.minBRKOutputOffsetDB, back.maxBRKOutputOffsetDB, false);
    }
}
