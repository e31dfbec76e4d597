import QtQuick 2.5
import "HeaderTools.js" as Tools

// The tick of a row header cell whose channel is patched; a tap tells where to.
Image {
    id: tick
    objectName: "RowHeaderTick"
    property Item cell: null
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    height: parent.height - 8 * (cell !== null ? cell.scaling : 1.0)
    width: height
    source: "image://graphicsfactory/ICON_TICK"
    sourceSize: Qt.size(width, height)
    MouseArea {
        anchors.fill: parent
        onClicked: {
            var cell = tick.cell
            if (cell === null)
                return
            if (Tools.zoomedOut(cell.area)) {
                Tools.zoomIn(cell.area, 0, cell.row * cell.cellSize * cell.area.zoom)
                return
            }
            if (typeof confirmPopup === "undefined" || typeof matrix === "undefined")
                return
            confirmPopup.showMessage(cell.backend.ShortName + " Information",
                                     "Channel \"" + cell.backend.name + "\" (" + cell.backend.ShortName
                                     + ") is assigned to:\n" + matrix.lookupAssignmentString(cell.backend.raw),
                                     "INFORMATION", false, null, null, "", "", true)
        }
    }
}
