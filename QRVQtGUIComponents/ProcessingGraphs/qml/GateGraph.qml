import QtQuick 2.12
import KVDrivers 1.0
import "GainWords.js" as GainWords

// A gate's or ducker's static transfer curve drawn from its parameters, with its own drivers for
// a back end to link to the gate: the diagonal of unity gain with the part below the threshold
// (gate) or above it (ducker) lowered by the depth. The scale spans 92 dB, +20 dB at the right
// and top, as the touch screen's gate graph.
Rectangle {
    id: graph

    property alias thresholdDriverAlias: thresholdDriver
    property alias depthDriverAlias: depthDriver
    property alias bypassDriverAlias: bypassDriver
    property alias typeDriverAlias: typeDriver

    property color bypassedFill: Qt.rgba(82 / 255, 87 / 255, 92 / 255, 150 / 255)
    property color bypassedLine: Qt.rgba(82 / 255, 87 / 255, 92 / 255, 1)
    property color activeFill: Qt.rgba(0, 174 / 255, 239 / 255, 102 / 255)
    property color activeLine: Qt.rgba(0, 174 / 255, 239 / 255, 1)
    property color scaleLine: Qt.rgba(29 / 255, 29 / 255, 29 / 255, 1)
    property real lineWidth: 1
    property bool smooth: true

    // Received values are kept within what the graph can show.
    readonly property real threshold: Math.max(-72, Math.min(12, GainWords.uwordToGain(thresholdDriver.network_value) / 256))
    readonly property real depth: Math.max(0, Math.min(60, GainWords.uwordToGain(depthDriver.network_value) / 256))
    readonly property bool bypass: !bypassDriver.value
    readonly property int type: typeDriver.integerValue

    color: "transparent"
    border.color: "white"
    border.width: 1
    width: 50
    height: 50

    onThresholdChanged: curve.requestPaint()
    onDepthChanged: curve.requestPaint()
    onBypassChanged: curve.requestPaint()
    onTypeChanged: curve.requestPaint()

    QtSignalSlotContinuousControllerDriver { id: thresholdDriver; objectName: "thresholdDriver" }
    QtSignalSlotContinuousControllerDriver { id: depthDriver; objectName: "depthDriver" }
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }
    QtSignalSlotSwitchDriver { id: typeDriver; objectName: "typeDriver" }

    Canvas {
        id: curve
        objectName: "gateCurve"
        anchors.fill: parent
        anchors.margins: graph.border.width
        antialiasing: graph.smooth
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d");
            var w = width;
            var h = height;
            ctx.reset();
            if (w <= 0 || h <= 0)
                return;
            ctx.strokeStyle = graph.scaleLine;
            ctx.lineWidth = 1;
            for (var v = 0; v >= -60; v -= 20) {
                var ox = Math.floor((20 - v) * w / 92);
                var oy = Math.floor((20 - v) * h / 92);
                ctx.beginPath();
                ctx.moveTo(w - ox + 0.5, 0);
                ctx.lineTo(w - ox + 0.5, h);
                ctx.moveTo(0, oy + 0.5);
                ctx.lineTo(w, oy + 0.5);
                ctx.stroke();
            }
            var step = Math.floor(graph.depth * h / 92);
            var tx = w - Math.floor((20 - graph.threshold) * w / 92);
            var ratio = h / w;
            ctx.beginPath();
            for (var i = 0; i <= w; ++i) {
                // A type other than gate (0) or ducker (1) is drawn without the step.
                var offset = 0;
                if (graph.type === 0 && i < tx)
                    offset = step;
                else if (graph.type === 1 && i >= tx)
                    offset = step;
                var y = h - i * ratio + offset;
                if (i === 0)
                    ctx.moveTo(i, y);
                else
                    ctx.lineTo(i, y);
            }
            ctx.lineTo(w + graph.lineWidth, 0);
            ctx.lineTo(w + graph.lineWidth, h);
            ctx.fillStyle = graph.bypass ? graph.bypassedFill : graph.activeFill;
            ctx.fill();
            ctx.strokeStyle = graph.bypass ? graph.bypassedLine : graph.activeLine;
            ctx.lineWidth = graph.lineWidth;
            ctx.stroke();
        }
    }
}
