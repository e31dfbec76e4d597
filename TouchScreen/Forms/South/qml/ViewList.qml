import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/controls"

// One list of view tiles under its title, five rows high. A tile dragged more than ten pixels
// follows the finger on the drag layer and reports where it was let go (dropped, in the drag
// layer's coordinates). The chosen list selects a tile on a tap and opens a green gap where a
// dragged tile would land.
Item {
    id: list

    property string title: ""
    property string panelStyle: "PS_TRANSPARENT"
    property var model: null
    property bool chosen: false
    property int selectedRow: -1
    property real scaleFactor: 1.0
    property real fontScaleFactor: 1.0
    property Item dragLayer: null
    readonly property real rowHeight: 60 * scaleFactor
    // The row a dragged tile would open a gap at, -1 for none.
    property int gapRow: -1

    signal selected(int row)
    signal dropped(int row, int type, real x, real y)

    height: titleText.height + panel.height

    function tileTitle(config) {
        if (config === null)
            return ""
        switch (config.Type) {
        case BaseConfig.SouthSeparateGraphs: return qsTr("Individual PEQ Bands")
        case BaseConfig.SouthUnifiedGraph: return qsTr("Multiband PEQ Graph")
        case BaseConfig.SouthValuesOnly: return qsTr("PEQ Values Only")
        case BaseConfig.SouthMeters: return chosen ? qsTr("Meters: ") + config.BankName : qsTr("Meters")
        }
        return "NYI"
    }
    function tilePicture(type) {
        switch (type) {
        case BaseConfig.SouthSeparateGraphs: return "qrc:/Images/Individual.png"
        case BaseConfig.SouthUnifiedGraph: return "qrc:/Images/Unified.png"
        case BaseConfig.SouthValuesOnly: return "qrc:/Images/ValueOnly.png"
        case BaseConfig.SouthMeters: return "qrc:/Images/Meters.png"
        }
        return ""
    }
    function containsPoint(point) {
        return point.x >= panel.x && point.x < panel.x + panel.width && point.y >= panel.y
               && point.y < panel.y + panel.height
    }
    // The row a drop at y (in the list's coordinates) lands at; draggedRow is the moving row or -1.
    function dropRow(y, draggedRow) {
        var rows = model !== null ? model.count : 0
        var row = Math.floor((y - panel.y) / rowHeight - 0.5)
        if (draggedRow >= 0 && row >= draggedRow)
            row += 1
        return Math.max(0, Math.min(row, rows))
    }
    function gapAt(y, draggedRow) {
        var row = Math.floor((y - panel.y) / rowHeight - 1.5)
        if (draggedRow >= 0 && row >= draggedRow)
            row += 1
        return row
    }

    SetupText {
        id: titleText
        objectName: list.objectName + "Title"
        text: list.title
        pointSize: 16
        scaleFactor: list.fontScaleFactor
        height: 30 * list.scaleFactor
        verticalAlignment: Text.AlignVCenter
    }
    Image {
        id: panel
        objectName: list.objectName + "Panel"
        anchors.top: titleText.bottom
        width: list.width
        height: 5 * list.rowHeight + 8 * list.scaleFactor
        // A panel style ("PS_…") is drawn by the factory under its name without the prefix.
        source: "image://graphicsfactory/PANEL_" + list.panelStyle.replace(/^PS_/, "")
        sourceSize: Qt.size(Math.round(width), Math.round(height))

        ListView {
            id: rows
            objectName: list.objectName + "Rows"
            anchors.fill: parent
            anchors.margins: 4 * list.scaleFactor
            interactive: false
            clip: true
            model: list.model
            delegate: Item {
                id: slot
                width: rows.width
                height: list.rowHeight + (list.chosen && list.gapRow === index ? list.rowHeight : 0)
                Behavior on height { NumberAnimation { duration: 100 } }

                Rectangle {
                    anchors.fill: parent
                    visible: list.chosen && list.gapRow === index
                    color: Qt.hsla(0.3, 1, 0.5, 0.6)
                }
                ViewTile {
                    id: tile
                    objectName: list.objectName + "Tile" + index
                    width: slot.width
                    height: list.rowHeight
                    y: slot.height - height
                    title: list.tileTitle(qtObject)
                    picture: list.tilePicture(qtObject.Type)
                    selected: list.chosen && list.selectedRow === index
                    scaleFactor: list.scaleFactor
                    fontScaleFactor: list.fontScaleFactor
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    property point start
                    property bool dragging: false
                    property Item ghost: null
                    onPressed: {
                        start = Qt.point(mouse.x, mouse.y)
                        dragging = false
                    }
                    onPositionChanged: {
                        if (!dragging && Math.abs(mouse.x - start.x) + Math.abs(mouse.y - start.y) > 10 * list.scaleFactor) {
                            dragging = true
                            ghost = ghostComponent.createObject(list.dragLayer, {
                                "title": tile.title, "picture": tile.picture,
                                "width": tile.width, "height": tile.height })
                        }
                        if (dragging && ghost !== null) {
                            var p = mapToItem(list.dragLayer, mouse.x, mouse.y)
                            ghost.x = p.x - ghost.width / 2
                            ghost.y = p.y - ghost.height / 2
                            var inList = list.mapFromItem(list.dragLayer, p.x, p.y)
                            list.gapRow = list.chosen ? list.gapAt(inList.y, index) : -1
                        }
                    }
                    onReleased: {
                        list.gapRow = -1
                        if (!dragging) {
                            if (list.chosen)
                                list.selected(index)
                            return
                        }
                        var p = mapToItem(list.dragLayer, mouse.x, mouse.y)
                        if (ghost !== null)
                            ghost.destroy()
                        ghost = null
                        dragging = false
                        list.dropped(index, qtObject.Type, p.x, p.y)
                    }
                    onCanceled: {
                        list.gapRow = -1
                        if (ghost !== null)
                            ghost.destroy()
                        ghost = null
                        dragging = false
                    }
                }
            }
        }
    }
    Component {
        id: ghostComponent
        ViewTile {
            opacity: 0.8
            scaleFactor: list.scaleFactor
            fontScaleFactor: list.fontScaleFactor
        }
    }
}
