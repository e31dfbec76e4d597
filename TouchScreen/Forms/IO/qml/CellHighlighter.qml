import QtQuick 2.5

// The mark over a crosspoint that the current drag will patch (green) or unpatch (red).
Rectangle {
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property int row: 0
    property int column: 0
    property bool stereo: false
    property bool assign: true
    objectName: "CellHighlighter"
    radius: 4
    x: column * cellSize
    y: row * cellSize
    width: stereo ? 2 * cellSize : cellSize
    height: cellSize
    color: assign ? "#6000ff00" : "#60ff0000"
}
