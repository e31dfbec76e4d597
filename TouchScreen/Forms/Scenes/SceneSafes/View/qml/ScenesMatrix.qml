import QtQuick 2.12
import KVItems 1.0

// One safes tab's page: the zoomable grid of a model's cells under its column headers, beside its
// row headers, with the all cell in the corner. A model of one column has no grid and no column
// headers: its rows are toggled by their indicators.
PinchZoom {
    id: zoomArea
    objectName: "SafesZoomArea"

    property int nodeType: SceneSafeNode.GlobalSafe
    property var safesModel: null
    property Item onTexture: null
    property Item partialTexture: null
    property Item offTexture: null
    property bool locked: false
    property alias zoomFactor: zoomArea.zoom

    readonly property int cell: _ioCellSize
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property var rootColumn: safesModel ? safesModel.columns : null
    readonly property var rootRow: safesModel ? safesModel.rows : null
    readonly property bool multipleColumns: rootColumn !== null && rootColumn.rowCount > 1
    readonly property real topCells: multipleColumns ? 4 : 2

    // The grid, the headers and the all cell are the zoom area's own content: it takes a drag or
    // a pinch from them, wherever it starts.
    cellSize: cell
    minZoom: 0.3
    maxZoom: 1.0
    zoom: 0.75
    originOffset: Qt.point(rowHeaderClip.width / zoom, columnHeaderClip.height / zoom)
    contentObject: SceneSafesContentObject {
        rootColumn: zoomArea.rootColumn
        rootRow: zoomArea.rootRow
    }

    Item {
        id: matrixClip
        objectName: "SafesMatrixClip"
        clip: true
        x: rowHeaderClip.width
        y: zoomArea.multipleColumns ? columnHeaderClip.height : 2 * zoomArea.cell
        width: zoomArea.width - x
        height: zoomArea.height - y
        Loader {
            active: zoomArea.multipleColumns
            sourceComponent: SceneSafeItem {
                objectName: "SceneSafeItem"
                width: (zoomArea.rootColumn ? zoomArea.rootColumn.rowCount : 0) * zoomArea.cell * zoomArea.zoom
                height: (zoomArea.rootRow ? zoomArea.rootRow.rowCount : 0) * zoomArea.cell * zoomArea.zoom
                Behavior on width { enabled: !zoomArea.moving; NumberAnimation { duration: 200 } }
                Behavior on height { enabled: !zoomArea.moving; NumberAnimation { duration: 200 } }
                model: zoomArea.safesModel
                nodeType: zoomArea.nodeType
                zoom: zoomArea.zoom
                transform: Translate {
                    x: zoomArea.offset.x + zoomArea.origin.x * (1 - zoomArea.zoom)
                    y: zoomArea.offset.y + zoomArea.origin.y * (1 - zoomArea.zoom)
                }
            }
        }
    }

    Item {
        id: rowHeaderClip
        objectName: "SafesRowHeaderClip"
        clip: true
        x: 0
        y: matrixClip.y
        width: rowHeaderSurface.width
        height: zoomArea.height - y
        Item {
            id: rowHeaderSurface
            objectName: "SafesRowHeaderSurface"
            width: 4 * zoomArea.cell
            height: (zoomArea.rootRow ? zoomArea.rootRow.rowCount : 0) * zoomArea.cell * zoomArea.zoom
            transform: Translate { y: zoomArea.offset.y + zoomArea.origin.y * (1 - zoomArea.zoom) }
        }
    }

    Item {
        id: columnHeaderClip
        objectName: "SafesColumnHeaderClip"
        clip: true
        x: rowHeaderClip.width
        y: 0
        width: zoomArea.width - x
        height: columnHeaderSurface.height
        Item {
            id: columnHeaderSurface
            objectName: "SafesColumnHeaderSurface"
            width: (zoomArea.rootColumn ? zoomArea.rootColumn.rowCount : 0) * zoomArea.cell * zoomArea.zoom
            height: 4 * zoomArea.cell
            transform: Translate { x: zoomArea.offset.x + zoomArea.origin.x * (1 - zoomArea.zoom) }
        }
    }

    // The all label meets the row headers' top right corner, the all cell in its own corner.
    Image {
        id: allLabel
        objectName: "SafesAllLabel"
        source: "qrc:/Textures/AllLabel.png"
        width: 70 * zoomArea.scaling
        height: 70 * zoomArea.scaling
        x: rowHeaderClip.x + rowHeaderClip.width - width
        y: rowHeaderClip.y - height
        transform: Scale { origin.x: allLabel.width; origin.y: allLabel.height; xScale: zoomArea.zoom; yScale: zoomArea.zoom }
        SceneCell {
            objectName: "SafesAllCell"
            width: zoomArea.cell
            height: zoomArea.cell
            anchors { right: parent.right; bottom: parent.bottom }
            nodeType: zoomArea.nodeType
            backend: zoomArea.safesModel ? zoomArea.safesModel.allNode : null
        }
    }

    Loader {
        active: zoomArea.multipleColumns
        sourceComponent: TreeInstantiator {
            objectName: "SafesColumnTree"
            nodeType: zoomArea.nodeType
            orientation: SceneSafeNode.Column
            rootNode: zoomArea.rootColumn
            component: Qt.createComponent("SceneColumnHeader.qml")
            parentItem: columnHeaderSurface
            zoomController: zoomArea
            onTextureItem: zoomArea.onTexture
            partialTextureItem: zoomArea.partialTexture
            offTextureItem: zoomArea.offTexture
        }
    }
    TreeInstantiator {
        objectName: "SafesRowTree"
        nodeType: zoomArea.nodeType
        orientation: SceneSafeNode.Row
        rootNode: zoomArea.rootRow
        component: Qt.createComponent("SceneRowHeader.qml")
        parentItem: rowHeaderSurface
        zoomController: zoomArea
        onTextureItem: zoomArea.onTexture
        partialTextureItem: zoomArea.partialTexture
        offTextureItem: zoomArea.offTexture
    }

    // Over everything before it: while locked the grid takes no touch.
    MouseArea {
        objectName: "SafesLockBlocker"
        anchors {
            fill: parent
            leftMargin: (4 - zoomArea.zoom) * zoomArea.cell
            topMargin: (zoomArea.topCells - zoomArea.zoom) * zoomArea.cell
        }
        enabled: zoomArea.locked
        MultiPointTouchArea { anchors.fill: parent; enabled: zoomArea.locked }
    }
}
