import QtQuick 2.12
import QtTest 1.12

// The QML compressor graph as a strip shows it: the curve and make-up line drawn from the back end.
Rectangle {
    id: root
    width: 200
    height: 200
    // The strips' dark panel behind the transparent graph.
    color: "#0b0b0b"

    Loader {
        id: loader
        source: "qrc:/ProcessingGraphs/QRVCompGraph.qml"
        onLoaded: {
            item.width = 184;
            item.height = 184;
            item.ratio = 20;
            item.threshold = -10;
            item.gain = 6;
            item.drawScale = true;
            item.drawDragHandle = true;
        }
    }

    SignalSpy { id: thresholdSpy; target: loader.item; signalName: "thresholdUpdated" }

    TestCase {
        name: "CompGraph"
        when: windowShown

        function test_curveFollowsTheBackEnd() {
            verify(loader.item !== null, "the graph loads from the bundle");
            var graph = loader.item;
            var back = graph.backEnd;
            compare(back.widthInPixels, 182);
            compare(back.getYPixelCoords().length, 182);
            // At 3 : 1 and -10 dB the knee is where the input meets -28 dB.
            fuzzyCompare(back.thresholdDragPoint.x, 182 * (1 - 28 / 92) - 0.5, 1.01);
            compare(back.yPixelMakeupGain, Math.trunc(182 / -92 * 6));
            wait(100);
            var image = grabImage(graph);
            image.save(picturesDir + "/QmlCompressorGraph.png");
            // Well below the diagonal at the right edge the fill shows; above it the background.
            var inside = image.pixel(175, 170);
            verify(inside.b > inside.r, "filled under the curve");
            var above = image.pixel(20, 20);
            verify(above.b < 40, "the panel shows above the curve");
            graph.bypass = true;
            compare(back.bypassed, true);
        }

        function test_dragHandleMovesTheThreshold() {
            var graph = loader.item;
            graph.bypass = false;
            graph.type = 0;
            graph.threshold = -10;
            graph.enableDragHandle = true;
            var knee = graph.backEnd.thresholdDragPoint;
            thresholdSpy.clear();
            mousePress(graph, knee.x + 1, knee.y + 1);
            mouseMove(graph, knee.x + 21, knee.y + 1);
            mouseRelease(graph, knee.x + 21, knee.y + 1);
            verify(thresholdSpy.count > 0, "the handle reports the dragged threshold");
            // 20 px right of the knee on a 182 px, 92 dB graph is about 10 dB higher.
            var dB = thresholdSpy.signalArguments[thresholdSpy.count - 1][0];
            fuzzyCompare(dB, -10 + 20 * 92 / 182, 1.0);
            graph.enableDragHandle = false;
        }

        function test_typeSwitchMovesTheMakeUpLine() {
            var back = loader.item.backEnd;
            loader.item.briskAmpOutGain = 12;
            loader.item.type = 6;
            compare(back.yPixelMakeupGain, Math.trunc(182 / -92 * 12));
            loader.item.type = 0;
            compare(back.yPixelMakeupGain, Math.trunc(182 / -92 * 6));
        }
    }
}
