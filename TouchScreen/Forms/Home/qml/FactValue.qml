import QtQuick 2.12

// The value cell of a fact of the centre panel: all the room the panel leaves beside the labels,
// so that the grid keeps the cell's place while it is empty and a long value is cut at its end,
// inside the panel.
FactText {
    width: parent.valueWidth
    elide: Text.ElideRight
}
