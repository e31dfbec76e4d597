import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0

// A parametric EQ or filter curve drawn from a PEQ driver of its own: naming the wrapper makes
// the net object a back end links band by band. A view only: no drag handles unless asked.
Item {
    id: peq
    objectName: wrapper.netObjectName !== "" ? wrapper.netObjectName : "KVNetPEQ"

    readonly property alias driverWrapper: wrapper
    default property alias bandList: graph.bandList
    property alias overviewMode: graph.overviewMode
    property bool drawScale: false
    property alias showDragHandles: graph.showDragHandles
    property alias fillFromMin: graph.fillFromMin
    property alias drawCombinedCurve: graph.drawCombinedCurve
    property alias fillCurves: graph.fillCurves
    property alias gainRangeMin: graph.gainRangeMin
    property alias gainRangeMax: graph.gainRangeMax
    property alias combinedColor: graph.combinedColor
    property alias combinedFillColor: graph.combinedFillColor
    property alias grayFillColor: graph.grayFillColor
    property alias grayLineColor: graph.grayLineColor
    property color backgroundColor: "black"
    property color borderColor: "#808285"
    property real borderWidth: 1
    property real radius: 0

    Rectangle {
        objectName: "peqBackground"
        anchors.fill: parent
        color: peq.backgroundColor
        border.color: peq.borderColor
        border.width: peq.borderWidth
        radius: peq.radius
    }

    PEQQmlBackEnd {
        id: graph
        anchors.fill: parent
        anchors.margins: peq.borderWidth
        allowSizeChanges: true
        xScaleMargin: 0
        yScaleMargin: 0
        showDragHandles: false
        driver: wrapper.driver
        // The graph draws from its first tick on, its bands and overview mode read from the curve.
        Component.onCompleted: setQMLPEQObjectAndStart(peq)

        PEQQmlDriverWrapper {
            id: wrapper
            numberOfBands: graph.bandList.length
        }
    }
}
