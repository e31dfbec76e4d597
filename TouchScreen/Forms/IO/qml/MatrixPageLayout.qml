import QtQuick 2.12
import KVItems 1.0
import "qrc:/qml/controls"

// What every matrix page shares: the zoom area with its content object, the clipped matrix, the
// row and column header surfaces that follow the zoom, and the zoom buttons. The page puts its
// matrix into matrixClip and its tab bars around, and says how far in the zoom area starts.
Item {
    id: layout
    anchors.fill: parent

    property QtObject matrix: null
    property int rowHeaderCells: 5
    property int columnHeaderCells: 2
    property real leftInset: 0
    property real topInset: 0
    property real bottomInset: 0
    // The I/O screen's patch buttons (or Shift in the editor) hold patch mode; the page passes it on.
    property bool patchModeHeld: false
    property bool assignModeOption: typeof _config !== "undefined" && _config ? _config.AssignMode : false
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    readonly property alias zoomFactor: zoomArea.zoom
    readonly property alias zoomArea: zoomArea
    readonly property alias matrixClip: matrixClip
    readonly property alias rowHeaderSurface: rowHeaderSurface
    readonly property alias columnHeaderSurface: columnHeaderSurface
    readonly property alias zoomButtons: zoomButtons
    // Touches may patch while patch mode is held, or always when the assign-mode option is off;
    // drags patch several crosspoints only with the option on and patch mode held.
    readonly property bool mayAssign: patchModeHeld || !assignModeOption
    readonly property bool dragAssignActive: assignModeOption && patchModeHeld

    function zoomIn() { zoomArea.zoomTo(0.8) }
    function zoomMid() { zoomArea.zoomTo(0.5) }
    function zoomOut() { zoomArea.zoomTo(0.2) }
    // Where a socket tab bar of that width starts: at the preferred left margin while it ends
    // short of the zoom buttons, else as far left as needed (not past the page's edge), so that
    // neither hides the other on the narrower centre slot.
    function socketBarMargin(preferred, barWidth) {
        return Math.max(4 * scaling, Math.min(preferred, zoomButtons.x - 8 * scaling - barWidth))
    }

    PinchZoom {
        id: zoomArea
        objectName: "MatrixZoomArea"
        anchors {
            left: parent.left; top: parent.top; right: parent.right; bottom: parent.bottom
            leftMargin: layout.leftInset + 12 * layout.scaling
            topMargin: layout.topInset + 12 * layout.scaling
            bottomMargin: layout.bottomInset
        }
        cellSize: layout.cellSize
        originOffset: Qt.point(layout.rowHeaderCells * layout.cellSize, layout.columnHeaderCells * layout.cellSize)
        navigationEnabled: !layout.patchModeHeld
        contentObject: IOPatchingContentObject {
            contentMatrix: layout.matrix
            columnHeaderHeight: layout.columnHeaderCells
            rowHeaderWidth: layout.rowHeaderCells
        }
    }
    Item {
        id: columnHeaderClip
        objectName: "ColumnHeaderClip"
        clip: true
        x: zoomArea.x + rowHeaderClip.width
        y: zoomArea.y
        width: zoomArea.width - rowHeaderClip.width
        height: layout.columnHeaderCells * layout.cellSize * zoomArea.zoom
        Item {
            id: columnHeaderSurface
            objectName: "ColumnHeaderSurface"
            anchors.fill: parent
            transform: [
                Scale { origin.x: zoomArea.origin.x; xScale: zoomArea.zoom; yScale: zoomArea.zoom },
                Translate { x: zoomArea.offset.x }
            ]
        }
    }
    Item {
        id: rowHeaderClip
        objectName: "RowHeaderClip"
        clip: true
        x: zoomArea.x
        y: zoomArea.y + columnHeaderClip.height
        width: layout.rowHeaderCells * layout.cellSize * zoomArea.zoom
        height: zoomArea.height - columnHeaderClip.height
        Item {
            id: rowHeaderSurface
            objectName: "RowHeaderSurface"
            anchors.fill: parent
            transform: [
                Scale { origin.y: zoomArea.origin.y; xScale: zoomArea.zoom; yScale: zoomArea.zoom },
                Translate { y: zoomArea.offset.y }
            ]
        }
    }
    Item {
        id: matrixClip
        objectName: "MatrixClip"
        clip: true
        x: zoomArea.x + rowHeaderClip.width
        y: zoomArea.y + columnHeaderClip.height
        width: zoomArea.width - rowHeaderClip.width
        height: zoomArea.height - columnHeaderClip.height
    }
    Row {
        id: zoomButtons
        objectName: "ZoomButtons"
        // Among the page's own items, so that they stand above the page's tab bars.
        parent: layout.parent
        anchors { right: parent.right; top: parent.top; topMargin: 4 * layout.scaling }
        spacing: 8 * layout.scaling
        z: 10
        FactoryButton {
            objectName: "ZoomInButton"
            width: 40 * layout.scaling
            height: 40 * layout.scaling
            text: ""
            style: "ROUND_ICON_DEFAULT_PLUS"
            onClicked: layout.zoomIn()
        }
        FactoryButton {
            objectName: "ZoomOutButton"
            width: 40 * layout.scaling
            height: 40 * layout.scaling
            text: ""
            style: "ROUND_ICON_DEFAULT_MINUS"
            onClicked: layout.zoomOut()
        }
    }
}
