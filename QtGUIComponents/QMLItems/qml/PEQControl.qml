import QtQuick 2.15
import QtQuick.Window 2.15
import KVQml 1.0
import KVDrivers 1.0

// The parametric EQ graph: grid, labels, bands, combined curve and one drag area per band over
// the graph's own drawing. The screen names the EQ object; the bands are given at creation.
Item {
    id: root
    property bool overviewMode: false
    property string netObjectName: ""
    property int borderWidth: 2
    property color borderColor: "#606060"
    property color gridColor: "#404040"
    property color majorGridColor: "#707070"
    property color labelColor: "#a0a0a0"
    property int dragAreaSize: 32
    default property alias bands: graph.bandList
    readonly property alias graph: graph
    readonly property alias wrapper: wrapper

    Rectangle {
        anchors.fill: parent
        color: "black"
        border.color: root.borderColor
        border.width: root.borderWidth
    }

    Text {
        id: sampleLabel
        visible: false
        text: "10k"
        font.pixelSize: 11
    }

    PEQQmlBackEnd {
        id: graph
        anchors.fill: parent
        anchors.margins: root.borderWidth
        allowSizeChanges: true
        xScaleMargin: 1.2 * sampleLabel.height
        yScaleMargin: 1.2 * sampleLabel.width
        combinedColor: "white"
        combinedFillColor: Qt.rgba(1, 1, 1, 0.25)
        grayLineColor: "#808080"
        grayFillColor: Qt.rgba(0.5, 0.5, 0.5, 0.3)
        driver: wrapper.driver

        PEQQmlDriverWrapper {
            id: wrapper
            numberOfBands: graph.bandList.length
            netObjectName: root.netObjectName
        }

        Canvas {
            id: grid
            anchors.fill: parent
            z: -1
            onPaint: {
                var context = getContext("2d")
                context.reset()
                context.lineWidth = 1
                context.strokeStyle = root.gridColor
                context.path = graph.svgPathDataScaleMinor
                context.stroke()
                context.strokeStyle = root.majorGridColor
                context.path = graph.svgPathDataScaleMajor
                context.stroke()
            }
            Connections {
                target: graph
                function onSvgPathDataScaleMinorChanged() { grid.requestPaint() }
                function onSvgPathDataScaleMajorChanged() { grid.requestPaint() }
            }
        }

        Repeater {
            model: graph.scaleTextList
            Text {
                text: modelData.scaleText
                color: root.labelColor
                font.pixelSize: sampleLabel.font.pixelSize
                x: modelData.position.x - width / 2
                y: modelData.position.y - height / 2
            }
        }

        Repeater {
            model: root.overviewMode ? 0 : graph.bandList.length
            MouseArea {
                property var band: graph.bandList[index]
                width: root.dragAreaSize
                height: width
                x: band.graphDragPoint.x - width / 2
                y: band.graphDragPoint.y - height / 2
                onPressed: band.bandSelected = true
                onPositionChanged: band.setDragPos(x + mouse.x, y + mouse.y)
            }
        }

        MultiPointTouchArea {
            anchors.fill: parent
            minimumTouchPoints: 2
            maximumTouchPoints: 2
            enabled: !root.overviewMode
            property real lastDistance: 0
            function distance() {
                return Math.sqrt(Math.pow(first.x - second.x, 2) + Math.pow(first.y - second.y, 2))
            }
            touchPoints: [ TouchPoint { id: first }, TouchPoint { id: second } ]
            onPressed: lastDistance = distance()
            onUpdated: {
                var now = distance()
                graph.setPinchDelta((now - lastDistance) / Screen.pixelDensity)
                lastDistance = now
            }
        }

        Component.onCompleted: setQMLPEQObjectAndStart(root)
    }
}
