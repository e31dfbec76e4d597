import QtQuick 2.5
import "HeaderTools.js" as Tools

// One rack FX unit in the row header: its name beside a box per output.
Rectangle {
    id: cell
    objectName: "RackFXHeader"
    property var backend: null
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property int row: 0
    property bool output: false
    property int numberOfFXOuts: backend !== null ? backend.numberOfFXOuts : 2
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property var area: typeof zoomArea !== "undefined" ? zoomArea : null

    visible: backend !== null && (backend.LeftHandSide || output)
    x: 0
    y: row * numberOfFXOuts * cellSize
    width: 5 * cellSize
    height: numberOfFXOuts * cellSize
    radius: 6 * scaling
    color: "#333333"
    border.color: backend !== null ? backend.Colour : "black"
    border.width: 4 * scaling

    Text {
        objectName: "RackFXUnitName"
        x: 0
        width: 3.5 * cell.cellSize
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: cell.backend !== null ? cell.backend.UnitName : ""
        font.family: "Arial"
        font.pixelSize: 0.55 * cell.cellSize
        color: "#d1d3d4"
    }
    // A box per output, plain items: a repeater made a QML context for every unit's cell.
    component OutputBox: Rectangle {
        id: box
        property int number: 1
        property real size: 50
        property real s: 1.0
        width: 1.5 * size
        height: size
        radius: 6 * s
        color: "#333333"
        Text {
            anchors.centerIn: parent
            text: "OP" + box.number
            font.family: "Arial"
            font.pixelSize: 0.6 * box.size
            color: "#d1d3d4"
        }
    }
    Column {
        anchors.right: parent.right
        OutputBox {
            number: 1
            size: cell.cellSize
            s: cell.scaling
            border.color: cell.border.color
            border.width: cell.border.width
        }
        OutputBox {
            number: 2
            size: cell.cellSize
            s: cell.scaling
            border.color: cell.border.color
            border.width: cell.border.width
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (Tools.zoomedOut(cell.area)) {
                Tools.zoomIn(cell.area, 0, cell.row * cell.cellSize * cell.area.zoom)
                return
            }
            if (typeof _config !== "undefined" && _config !== null && cell.backend !== null)
                _config.showNameAndColourPopup(cell.backend)
        }
    }
}
