import QtQuick 2.5

// Over a row header cell while its channel is in the virtual soundcheck.
Rectangle {
    property Item cell: null
    anchors.fill: parent
    anchors.margins: 4 * (cell !== null ? cell.scaling : 1.0)
    color: typeof _virtualSoundCheckColour !== "undefined" ? _virtualSoundCheckColour : "#ff8000"
    opacity: 0.3
}
