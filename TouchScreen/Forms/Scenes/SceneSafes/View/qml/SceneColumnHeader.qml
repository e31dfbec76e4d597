import QtQuick 2.12

// One column header of a safes grid, placed by its header's offset and depth; a click (a release
// under a pixel from its press) folds or unfolds it.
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

    objectName: "ColumnHeader_" + name
    x: (backend ? backend.offset : 0) * cellSize * zoom
    y: depth * cellSize * zoom
    width: shown ? lines * cellSize * zoom : 0
    height: 4 * cellSize - y
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    onVisibleChanged: if (visible) layersMade = true
    Component.onCompleted: if (visible) layersMade = true
    Behavior on x { enabled: !header.moving; NumberAnimation { duration: 200 } }
    Behavior on width { enabled: !header.moving; NumberAnimation { duration: 200 } }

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
            width: header.lines * header.cellSize
            height: header.height / header.zoom
            transform: Scale { xScale: header.zoom; yScale: header.zoom }

            // The panel pictures are 52 pixels square, not 26: at 26 the borders would leave them
            // no middle to stretch, and the middle of every header would stay empty.
            BorderImage {
                objectName: "foldedLayer"
                anchors.fill: parent
                border { left: 1; right: 25; top: 25; bottom: 1 }
                source: (header.backend && header.backend.offset % 2 === 1) ? "qrc:/Textures/ColumnHeaderFolded.png"
                                                                              : "qrc:/Textures/AltColumnHeaderFolded.png"
                opacity: header.folded ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Image {
                    id: plusIcon
                    width: header.cellSize
                    height: header.cellSize
                    source: "qrc:/Textures/Expand plus.png"
                    visible: header.hasChildren
                    rotation: header.folded ? 0 : -180
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
                Text {
                    objectName: "foldedTitle"
                    // Turned a quarter anticlockwise: its width runs up the header.
                    width: parent.height - header.cellSize - (plusIcon.visible ? 0.7 * plusIcon.height : 0)
                    height: parent.width
                    x: (parent.width - width) / 2
                    y: (plusIcon.visible ? 0.7 * plusIcon.height : 0) + (width - height) / 2
                    rotation: -90
                    text: header.name
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 0.3 * header.cellSize)
                    color: "white"
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    rightPadding: 0.1 * header.cellSize
                }
            }
            BorderImage {
                objectName: "unfoldedLayer"
                width: parent.width
                height: (4 - header.depth) * header.cellSize / header.zoom
                border { left: 1; right: 25; top: 25; bottom: 1 }
                source: "qrc:/Textures/ColumnHeaderUnfolded" + Math.min(header.depth, 4) + ".png"
                opacity: header.folded ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Image {
                    width: header.cellSize
                    height: header.cellSize
                    source: "qrc:/Textures/Expand minus.png"
                    rotation: header.folded ? 180 : 0
                }
                Text {
                    objectName: "unfoldedTitle"
                    anchors { right: parent.right; top: parent.top }
                    width: parent.width - header.cellSize
                    height: header.cellSize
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
