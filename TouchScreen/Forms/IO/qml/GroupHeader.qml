import QtQuick 2.5

// The title band over a column header; the title follows the part of the band in view.
Rectangle {
    id: header
    objectName: "GroupHeader"
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property string titleText: ""
    property int widthInCells: 0
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property bool alternate: parent !== null && parent.alternateColour === true
    readonly property var area: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property var clipItem: typeof columnHeaderClip !== "undefined" ? columnHeaderClip : null

    width: widthInCells * cellSize
    height: cellSize
    color: alternate ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * scaling

    // The visible span along the band, in the band's own coordinates.
    readonly property real visibleStart: {
        if (area === null || area.zoom === undefined || area.zoom <= 0 || parent === null)
            return 0
        return -((area.offset !== undefined ? area.offset.x : 0) + (area.origin !== undefined ? area.origin.x : 0))
               / area.zoom - parent.x
    }
    readonly property real visibleEnd: clipItem !== null && area !== null && area.zoom > 0
                                       ? visibleStart + clipItem.width / area.zoom : width

    Text {
        objectName: "GroupHeaderTitle"
        text: header.titleText
        font.family: "Arial"
        font.pixelSize: 0.8 * header.cellSize
        color: "#d7d7d7"
        anchors.verticalCenter: parent.verticalCenter
        readonly property real shift: (Math.min(header.visibleEnd - header.width, 0) + Math.max(header.visibleStart, 0)) / 2
        readonly property real margin: 4 * header.scaling
        x: Math.max(margin, Math.min(header.width - width - margin, (header.width - width) / 2 + shift))
    }
}
