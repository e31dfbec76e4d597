import QtQuick 2.5
import KVItems 1.0
import "HeaderTools.js" as Tools

// One socket of a column header (and one row of the tie-line matrix's socket rows): its number,
// its patch state and the settings the unit holds, with its information popup on a tap.
Rectangle {
    id: cell
    objectName: "ColumnHeaderCell"
    property var backend: null
    property bool virtual: false
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property int column: 1
    property int row: 1
    property var popup: null
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property var area: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property bool exists: backend !== null && backend.Exists
    readonly property bool assignedValid: backend !== null && backend.Assigned && !backend.AssignedInvalid

    x: column * cellSize
    y: row * cellSize
    width: cellSize
    height: cellSize
    radius: 6 * scaling
    border.width: 2 * scaling
    border.color: assignedValid ? "#101010" : "black"
    color: !exists ? "black" : (assignedValid ? Qt.hsla(0, 0, 0.1, 0.5) : "transparent")

    // A matrix has thousands of these cells, and most sockets have no mark: each kind of mark is
    // made only for a cell whose socket has it, and goes when it has none; the cell shows the same.
    HeaderCellPart {
        objectName: "ColumnHeaderRings"
        active: cell.backend !== null
                && ((cell.backend.IsAuvoOutputSocket && cell.backend.AuvoStereoLink)
                    || (cell.backend.HasPolarity && cell.backend.Polarity)
                    || (cell.backend.HasPreamp && cell.backend.PhantomPower))
        source: "qrc:/IO/ColumnHeaderRings.qml"
    }
    HeaderCellPart {
        objectName: "ColumnHeaderStripes"
        active: cell.backend !== null && (cell.backend.AssignedInvalid || !cell.exists)
        source: "qrc:/IO/ColumnHeaderStripes.qml"
    }
    Text {
        objectName: "ColumnHeaderNumber"
        anchors.centerIn: parent
        text: cell.backend !== null ? cell.backend.SocketIndex + 1 : ""
        font.family: "Arial"
        font.pixelSize: 0.5 * cell.cellSize
        color: cell.assignedValid ? Qt.hsla(0, 0, 0.35, 1) : "#d7d7d7"
    }
    // Over the number, made only while the socket records a virtual send.
    HeaderCellPart {
        active: cell.backend !== null && cell.backend.virtualRecordSendActive === true
        source: "qrc:/IO/ColumnHeaderRecordStripes.qml"
    }

    function showVirtualMessage() {
        if (typeof confirmPopup === "undefined")
            return
        var text = backend.Assigned
                ? backend.Name + " \u2194 " + backend.virtualSource + "\n\n(Revavir AzaviVezuz Output sourced from "
                  + backend.virtualOutputSource + ")"
                : backend.Name + " is not patched."
        confirmPopup.showMessage(backend.Name + " Information", text, "INFORMATION", false, null, null, "", "", true)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (Tools.zoomedOut(cell.area)) {
                Tools.zoomIn(cell.area, cell.column * cell.cellSize * cell.area.zoom, 0)
                return
            }
            if (cell.backend === null)
                return
            if (cell.virtual) {
                cell.showVirtualMessage()
                return
            }
            if (cell.popup !== null) {
                console.log("A socket information popup is already open")
                return
            }
            var root = Tools.screenRoot(cell)
            var url = cell.backend.IsInput ? "qrc:/IO/InputSocketInfoPopup.qml" : "qrc:/IO/OutputSocketInfoPopup.qml"
            var component = Qt.createComponent(url)
            if (component.status !== Component.Ready) {
                console.error(component.errorString())
                return
            }
            cell.popup = component.createObject(root !== null ? root : cell, { backend: cell.backend })
            if (cell.popup === null)
                return
            cell.popup.visibleChanged.connect(function() {
                if (cell.popup !== null && !cell.popup.visible) {
                    cell.popup.destroy()
                    cell.popup = null
                }
            })
            cell.popup.showMessage(cell.backend.Name + " Information",
                                   "Assignments:\n" + cell.backend.AssignmentsDescription,
                                   "INFORMATION", false, null, null, "", "", true)
        }
    }
}
