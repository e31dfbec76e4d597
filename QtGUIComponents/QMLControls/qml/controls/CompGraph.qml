import QtQuick 2.12
import QtQuick.Window 2.12
import KVQml 1.0

// A compressor's static transfer curve drawn from its parameters, with an optional scale and a
// threshold drag handle. The scale spans minDB (left, bottom) to maxDB (right, top).
Rectangle {
    id: graph

    property color bypassedFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color bypassedLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color activeFill: Qt.rgba(0.42, 0.776, 1, 0.5)
    property color activeLine: Qt.rgba(0.42, 0.776, 1, 1)
    property color minorScaleLine: "gray"
    property color majorScaleLine: "white"
    property real lineWidth: 1
    property int borderWidth: 1
    property bool drawScale: false
    property bool enableDragHandle: false
    property bool drawDragHandle: false
    property color currentFill: bypass ? bypassedFill : activeFill
    property color currentLine: bypass ? bypassedLine : activeLine

    property real threshold: 0
    property int ratio: 0
    property bool bypass: false
    property bool knee: false
    property real gain: 0
    property int type: 0
    property real depth: 0
    property int briskAmpRatio: 1
    property bool briskAmpABState: false
    property real briskAmpInGain: 0
    property real briskAmpOutGain: 0

    // The back end's columns and rows span 92 dB of the gain computer's levels, up to its 0 dB at
    // the right and top; the threshold enters that computer 18 dB lower than its value. Labelled
    // 18 dB up, the knee and its handle lie on the diagonal at the threshold's own value.
    readonly property real minDB: -74
    readonly property real maxDB: 18
    property string scaleFontFamily: "Liberation Sans"
    property int scaleFontPixelSize: 10
    readonly property real scaleMargin: scaleFontPixelSize * 1.5

    property alias backEnd: compBackEnd

    signal thresholdUpdated(real dB)

    width: 50
    height: 50
    color: "transparent"
    border.color: "white"
    border.width: borderWidth

    function xForDB(dB) { return (dB - minDB) / (maxDB - minDB) * curveCanvas.width }
    function yForDB(dB) { return (maxDB - dB) / (maxDB - minDB) * curveCanvas.height }

    CompQmlBackEnd {
        id: compBackEnd
        widthInPixels: curveCanvas.width
        heightInPixels: curveCanvas.height
        makeUpGain: graph.gain
        threshold: graph.threshold
        ratio: graph.ratio
        softKnee: graph.knee
        bypassed: graph.bypass
        type: graph.type
        depth: graph.depth
        briskAmpRatio: graph.briskAmpRatio
        briskAmpABState: graph.briskAmpABState
        briskAmpInGain: graph.briskAmpInGain
        briskAmpOutGain: graph.briskAmpOutGain

        onMakeUpGainChanged: updateLineCalculation()
        onThresholdChanged: updateLineCalculation()
        onRatioChanged: updateLineCalculation()
        onSoftKneeChanged: updateLineCalculation()
        onTypeChanged: updateLineCalculation()
        onDepthChanged: updateLineCalculation()
        onBriskAmpRatioChanged: updateLineCalculation()
        onBriskAmpABStateChanged: updateLineCalculation()
        onBriskAmpInGainChanged: updateLineCalculation()
        onBriskAmpOutGainChanged: updateLineCalculation()
        onBypassedChanged: curveCanvas.requestPaint()
        onYPixelCoordsChanged: curveCanvas.requestPaint()
        onYPixelMakeupGainChanged: curveCanvas.requestPaint()
    }

    Canvas {
        id: scaleCanvas
        anchors.fill: curveCanvas
        visible: graph.drawScale
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = 1;
            var values = [-60, -40, -20, 0];
            for (var v = 0; v < values.length; ++v) {
                ctx.strokeStyle = values[v] === 0 ? graph.majorScaleLine : graph.minorScaleLine;
                var x = Math.round(graph.xForDB(values[v])) + 0.5;
                var y = Math.round(graph.yForDB(values[v])) + 0.5;
                ctx.beginPath();
                ctx.moveTo(x, 0);
                ctx.lineTo(x, height);
                ctx.moveTo(0, y);
                ctx.lineTo(width, y);
                ctx.stroke();
            }
        }
    }

    Repeater {
        model: graph.drawScale ? ["-60", "-40", "-20", "0"] : []
        delegate: Item {
            readonly property real dB: Number(modelData)
            Text {
                x: curveCanvas.x + graph.xForDB(dB) - width / 2
                y: graph.height - graph.scaleMargin
                text: modelData
                color: graph.majorScaleLine
                font.family: graph.scaleFontFamily
                font.pixelSize: graph.scaleFontPixelSize
            }
            Text {
                x: curveCanvas.x + 2
                y: curveCanvas.y + graph.yForDB(dB) - height / 2
                text: modelData
                color: graph.majorScaleLine
                font.family: graph.scaleFontFamily
                font.pixelSize: graph.scaleFontPixelSize
            }
        }
    }

    Canvas {
        id: curveCanvas
        anchors.fill: parent
        anchors.margins: graph.borderWidth
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var rows = compBackEnd.getYPixelCoords();
            if (rows.length === 0)
                return;
            ctx.lineWidth = graph.lineWidth;
            ctx.beginPath();
            ctx.moveTo(0, rows[0]);
            for (var i = 1; i < rows.length; ++i)
                ctx.lineTo(i, rows[i]);
            ctx.strokeStyle = graph.bypassedLine;
            if (graph.currentFill.a > 0) {
                ctx.lineTo(width, height);
                ctx.stroke();
                ctx.lineTo(0, height);
                ctx.closePath();
                ctx.fillStyle = graph.currentFill;
                ctx.fill();
            } else {
                ctx.stroke();
            }
            var offset = compBackEnd.yPixelMakeupGain;
            ctx.beginPath();
            ctx.moveTo(0, rows[0] + offset);
            for (var j = 1; j < rows.length; ++j)
                ctx.lineTo(j, rows[j] + offset);
            ctx.strokeStyle = graph.currentLine;
            ctx.stroke();
        }
    }

    CompDragHandle {
        id: dragHandle
        anchors.fill: curveCanvas
        enabled: graph.enableDragHandle
        visible: graph.drawDragHandle
        dragPoint: compBackEnd.thresholdDragPoint
        onSelectedSignal: selected = isSelected
        onDraggedSignal: graph.thresholdUpdated(graph.minDB + x / curveCanvas.width * (graph.maxDB - graph.minDB))
    }
}
