import QtQuick 2.12

// One row header of a safes grid, the column header with the axes swapped.
MouseArea {
    id: header

    property var backend: null
    property var zoomController: null
    property int depth: 0
    property real cellSize: _ioCellSize
    readonly property real zoom: zoomController ? zoomController.zoom : 1.0
    readonly property bool shown: backend ? backend.visible : false
    readonly property bool moving: zoomController ? zoomController.moving : false
    readonly property int lines: backend ? backend.rowCount : 0
    readonly property bool folded: backend ? backend.folded : true
    readonly property bool hasChildren: backend ? backend.hasChildren() : false
    readonly property string name: backend ? backend.displayName : ""
    property Item topAncestor: null
    property point pressPoint
    // Most headers sit under a folded group and are never seen: their layers are made when the
    // header first shows (as its fade-in starts) and kept from then on.
    property bool layersMade: false

    objectName: "RowHeader_" + name
    x: depth * cellSize * zoom
    y: (backend ? backend.offset : 0) * cellSize * zoom
    width: 4 * cellSize - x
    height: shown ? lines * cellSize * zoom : 0
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    onVisibleChanged: if (visible) layersMade = true
    Component.onCompleted: if (visible) layersMade = true
    Behavior on y { enabled: !header.moving; NumberAnimation { duration: 200 } }
    Behavior on height { enabled: !header.moving; NumberAnimation { duration: 200 } }

    onPressed: {
        if (!topAncestor) {
            var item = header
            while (item.parent)
                item = item.parent
            topAncestor = item
        }
        pressPoint = mapToItem(topAncestor, mouse.x, mouse.y)
    }
    onClicked: {
        var releasePoint = mapToItem(topAncestor, mouse.x, mouse.y)
        if (Math.abs(releasePoint.x - pressPoint.x) + Math.abs(releasePoint.y - pressPoint.y) < 1.0 && backend)
            backend.toggleFolded()
    }

    Loader {
        objectName: "layers"
        active: header.layersMade
        sourceComponent: Item {
            width: header.width / header.zoom
            height: header.lines * header.cellSize
            transform: Scale { xScale: header.zoom; yScale: header.zoom }

            // The panel pictures are 52 pixels square, not 26: at 26 the borders would leave them
            // no middle to stretch, and the middle of every header would stay empty.
            BorderImage {
                objectName: "foldedLayer"
                anchors.fill: parent
                border { left: 25; right: 1; top: 25; bottom: 1 }
                source: (header.backend && header.backend.offset % 2 === 1) ? "qrc:/Textures/RowHeaderFolded.png"
                                                                              : "qrc:/Textures/AltRowHeaderFolded.png"
                opacity: header.folded ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Image {
                    id: plusIcon
                    width: header.cellSize
                    height: header.cellSize
                    source: "qrc:/Textures/Expand plus.png"
                    visible: header.hasChildren
                    rotation: header.folded ? 0 : 180
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
                Text {
                    objectName: "foldedTitle"
                    anchors {
                        fill: parent
                        rightMargin: 1.1 * header.cellSize
                        leftMargin: plusIcon.visible ? 0.7 * plusIcon.width : 0
                    }
                    text: header.name
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 0.3 * header.cellSize)
                    color: "white"
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
            BorderImage {
                objectName: "unfoldedLayer"
                width: (3 - header.depth) * header.cellSize / header.zoom
                height: parent.height
                border { left: 25; right: 25; top: 25; bottom: 25 }
                source: "qrc:/Textures/RowHeaderUnfolded" + Math.min(header.depth, 3) + ".png"
                opacity: header.folded ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Image {
                    width: header.cellSize
                    height: header.cellSize
                    source: "qrc:/Textures/Expand minus.png"
                    rotation: header.folded ? -180 : 0
                }
                Text {
                    objectName: "unfoldedTitle"
                    // Turned a quarter anticlockwise in a strip one cell wide at the left.
                    width: parent.height - 0.7 * header.cellSize
                    height: header.cellSize
                    x: (header.cellSize - width) / 2
                    y: 0.7 * header.cellSize + (width - height) / 2
                    rotation: -90
                    text: header.name
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 0.3 * header.cellSize)
                    color: "white"
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
