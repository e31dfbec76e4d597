import QtQuick 2.5

// The empty cells behind one block of a matrix.
Image {
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    objectName: "CellRegion"
    anchors.fill: parent
    source: "qrc:/IOScreen/IO/EmptyCell.svg"
    sourceSize.width: cellSize
    sourceSize.height: cellSize
    fillMode: Image.Tile
    horizontalAlignment: Image.AlignLeft
    verticalAlignment: Image.AlignTop
}
