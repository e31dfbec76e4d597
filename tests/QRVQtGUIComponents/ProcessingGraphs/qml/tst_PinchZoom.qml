import QtQuick 2.12
import QtTest 1.12
import KVItems 1.0

// The pinch-zoom item around a matrix of cells: taps, drags and the wheel.
Item {
    id: root
    width: 400
    height: 300

    PinchZoom {
        id: zoomer
        anchors.fill: parent
        cellSize: 50
        MouseArea {
            id: cell
            property int clicks: 0
            width: 2000 * zoomer.zoom
            height: 1500 * zoomer.zoom
            onClicked: clicks++
        }
    }

    SignalSpy { id: zoomSpy; target: zoomer; signalName: "zoomChanged" }

    TestCase {
        name: "PinchZoom"
        when: windowShown

        function test_defaultsAndNoContent() {
            compare(zoomer.zoom, 0.4);
            compare(zoomer.minZoom, 0.2);
            compare(zoomer.maxZoom, 1.0);
            compare(zoomer.navigationEnabled, true);
            compare(zoomer.moving, false);
            // Without a content object nothing is clamped or snapped: the view stays.
            zoomer.offset = Qt.point(30, 40);
            zoomer.zoomTo(0.8);
            tryCompare(zoomer, "moving", false, 2000);
            compare(zoomer.zoom, 0.8);
            zoomer.zoom = 0.4;
        }

        function test_wheelNotchAddsAnEighth() {
            zoomer.zoom = 0.5;
            zoomSpy.clear();
            mouseWheel(zoomer, 200, 150, 0, 120);
            tryCompare(zoomer, "moving", false, 2000);
            fuzzyCompare(zoomer.zoom, 0.625, 1e-9);
            verify(zoomSpy.count > 1, "animated");
        }
    }
}
