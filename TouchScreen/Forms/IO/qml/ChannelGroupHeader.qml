import QtQuick 2.5

// The title band beside a row header, its title turned on its side and kept in view.
Rectangle {
    id: header
    objectName: "ChannelGroupHeader"
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property string titleText: ""
    property int heightInCells: 0
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property bool alternate: parent !== null && parent.alternateColour === true
    readonly property var area: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property var clipItem: typeof rowHeaderClip !== "undefined" ? rowHeaderClip : null

    width: cellSize
    height: heightInCells * cellSize
    color: alternate ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * scaling

    readonly property real visibleStart: {
        if (area === null || area.zoom === undefined || area.zoom <= 0 || parent === null)
            return 0
        return -((area.offset !== undefined ? area.offset.y : 0) + (area.origin !== undefined ? area.origin.y : 0))
               / area.zoom - parent.y
    }
    readonly property real visibleEnd: clipItem !== null && area !== null && area.zoom > 0
                                       ? visibleStart + clipItem.height / area.zoom : height

    Text {
        objectName: "ChannelGroupHeaderTitle"
        text: header.titleText
        font.family: "Arial"
        font.pixelSize: 0.8 * header.cellSize
        color: "#d7d7d7"
        rotation: -90
        readonly property real shift: (Math.min(header.visibleEnd - header.height, 0) + Math.max(header.visibleStart, 0)) / 2
        readonly property real margin: 4 * header.scaling
        // Turned about its centre, the text spans its width along the band.
        readonly property real centreY: Math.max(margin + width / 2,
                                                 Math.min(header.height - margin - width / 2, header.height / 2 + shift))
        x: (header.width - width) / 2
        y: centreY - height / 2
    }
}
