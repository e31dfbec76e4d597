import QtQuick 2.5

// The stripes over a column header cell whose socket is missing or whose patch is not valid.
BorderImage {
    property Item cell: null
    anchors.fill: parent
    anchors.margins: 6 * (cell !== null ? cell.scaling : 1.0)
    source: "qrc:/IOScreen/IO/InvalidStripes.png"
    opacity: 0.2
}
