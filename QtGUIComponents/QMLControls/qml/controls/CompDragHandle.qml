import QtQuick 2.12
import QtQuick.Window 2.12

// The threshold handle of the QML compressor graph: a circle on the knee that one finger drags.
Item {
    id: handle

    property bool selected: false
    property point dragPoint: Qt.point(0, 0)

    signal draggedSignal(int x, int y)
    signal selectedSignal(bool isSelected)

    MultiPointTouchArea {
        id: touchArea
        anchors.fill: parent
        maximumTouchPoints: 1
        mouseEnabled: true

        property point pressScene: Qt.point(0, 0)
        property point pressDragPoint: Qt.point(0, 0)
        property bool wasSelected: false

        function dragged(point) {
            var scene = touchArea.mapToItem(null, point.x, point.y);
            handle.draggedSignal(pressDragPoint.x + scene.x - pressScene.x,
                                 pressDragPoint.y + scene.y - pressScene.y);
        }

        onPressed: {
            var point = touchPoints[0];
            pressScene = touchArea.mapToItem(null, point.x, point.y);
            pressDragPoint = handle.dragPoint;
            wasSelected = handle.selected;
            if (!handle.selected)
                handle.selectedSignal(true);
        }
        onUpdated: {
            if (touchPoints.length > 0 && touchPoints[0].pressed)
                dragged(touchPoints[0]);
        }
        onReleased: {
            var point = touchPoints[0];
            dragged(point);
            var scene = touchArea.mapToItem(null, point.x, point.y);
            if (wasSelected && Math.abs(scene.x - pressScene.x) < 2 * Screen.pixelDensity)
                handle.selectedSignal(false);
        }
    }

    Rectangle {
        width: 10
        height: 10
        radius: 5
        x: handle.dragPoint.x - width / 2
        y: handle.dragPoint.y - height / 2
        color: handle.selected ? "#700000FF" : "transparent"
        border.color: "blue"
        border.width: 2
    }
}
