import QtQuick 2.12
import KVItems 1.0

// One safes tab's page: the zoomable grid of a model's cells under its column headers, beside its
// row headers, with the all cell in the corner. A model of one column has no grid and no column
// headers: its rows are toggled by their indicators.
Item {
    id: matrix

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
    readonly property real zoom: zoomArea.zoom
    readonly property real topCells: multipleColumns ? 4 : 2

    PinchZoom {
        id: zoomArea
        objectName: "SafesZoomArea"
        anchors.fill: parent
        cellSize: matrix.cell
        minZoom: 0.3
        maxZoom: 1.0
        zoom: 0.75
        originOffset: Qt.point(rowHeaderClip.width / zoom, columnHeaderClip.height / zoom)
        contentObject: SceneSafesContentObject {
            rootColumn: matrix.rootColumn
            rootRow: matrix.rootRow
        }
    }

    Item {
        id: matrixClip
        objectName: "SafesMatrixClip"
        clip: true
        x: rowHeaderClip.width
        y: matrix.multipleColumns ? columnHeaderClip.height : 2 * matrix.cell
        width: matrix.width - x
        height: matrix.height - y
        Loader {
            active: matrix.multipleColumns
            sourceComponent: SceneSafeItem {
                objectName: "SceneSafeItem"
                width: (matrix.rootColumn ? matrix.rootColumn.rowCount : 0) * matrix.cell * matrix.zoom
                height: (matrix.rootRow ? matrix.rootRow.rowCount : 0) * matrix.cell * matrix.zoom
                Behavior on width { enabled: !zoomArea.moving; NumberAnimation { duration: 200 } }
                Behavior on height { enabled: !zoomArea.moving; NumberAnimation { duration: 200 } }
                model: matrix.safesModel
                nodeType: matrix.nodeType
                zoom: matrix.zoom
                transform: Translate {
                    x: zoomArea.offset.x + zoomArea.origin.x * (1 - matrix.zoom)
                    y: zoomArea.offset.y + zoomArea.origin.y * (1 - matrix.zoom)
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
        height: matrix.height - y
        Item {
            id: rowHeaderSurface
            objectName: "SafesRowHeaderSurface"
            width: 4 * matrix.cell
            height: (matrix.rootRow ? matrix.rootRow.rowCount : 0) * matrix.cell * matrix.zoom
            transform: Translate { y: zoomArea.offset.y + zoomArea.origin.y * (1 - matrix.zoom) }
        }
    }

    Item {
        id: columnHeaderClip
        objectName: "SafesColumnHeaderClip"
        clip: true
        x: rowHeaderClip.width
        y: 0
        width: matrix.width - x
        height: columnHeaderSurface.height
        Item {
            id: columnHeaderSurface
            objectName: "SafesColumnHeaderSurface"
            width: (matrix.rootColumn ? matrix.rootColumn.rowCount : 0) * matrix.cell * matrix.zoom
            height: 4 * matrix.cell
            transform: Translate { x: zoomArea.offset.x + zoomArea.origin.x * (1 - matrix.zoom) }
        }
    }

    // The all label meets the row headers' top right corner, the all cell in its own corner.
    Image {
        id: allLabel
        objectName: "SafesAllLabel"
        source: "qrc:/Textures/AllLabel.png"
        width: 70 * matrix.scaling
        height: 70 * matrix.scaling
        x: rowHeaderClip.x + rowHeaderClip.width - width
        y: rowHeaderClip.y - height
        transform: Scale { origin.x: allLabel.width; origin.y: allLabel.height; xScale: matrix.zoom; yScale: matrix.zoom }
        SceneCell {
            objectName: "SafesAllCell"
            width: matrix.cell
            height: matrix.cell
            anchors { right: parent.right; bottom: parent.bottom }
            nodeType: matrix.nodeType
            backend: matrix.safesModel ? matrix.safesModel.allNode : null
        }
    }

    Loader {
        active: matrix.multipleColumns
        sourceComponent: TreeInstantiator {
            objectName: "SafesColumnTree"
            nodeType: matrix.nodeType
            orientation: SceneSafeNode.Column
            rootNode: matrix.rootColumn
            component: Qt.createComponent("SceneColumnHeader.qml")
            parentItem: columnHeaderSurface
            zoomController: zoomArea
            onTextureItem: matrix.onTexture
            partialTextureItem: matrix.partialTexture
            offTextureItem: matrix.offTexture
        }
    }
    TreeInstantiator {
        objectName: "SafesRowTree"
        nodeType: matrix.nodeType
        orientation: SceneSafeNode.Row
        rootNode: matrix.rootRow
        component: Qt.createComponent("SceneRowHeader.qml")
        parentItem: rowHeaderSurface
        zoomController: zoomArea
        onTextureItem: matrix.onTexture
        partialTextureItem: matrix.partialTexture
        offTextureItem: matrix.offTexture
    }

    // Over everything before it: while locked the grid takes no touch.
    MouseArea {
        objectName: "SafesLockBlocker"
        anchors {
            fill: parent
            leftMargin: (4 - matrix.zoom) * matrix.cell
            topMargin: (matrix.topCells - matrix.zoom) * matrix.cell
        }
        enabled: matrix.locked
        MultiPointTouchArea { anchors.fill: parent; enabled: matrix.locked }
    }
}
