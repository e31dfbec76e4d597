import QtQuick 2.5
import KVItems 1.0
import "HeaderTools.js" as Tools

// One row of a row header: the channel's name in its colour, a stereo mark, L/R in the output
// matrix and a tick when the row is patched.
Rectangle {
    id: cell
    objectName: "RowHeaderCell"
    property var backend: null
    property real cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property int row: 0
    property bool output: false
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property var area: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property bool soundCheckOn: backend !== null && backend.virtualInputActive === true
                                         && typeof _config !== "undefined" && _config !== null
                                         && !!_config.soundCheckBackend
                                         && !!_config.soundCheckBackend.modeDriver
                                         && _config.soundCheckBackend.modeDriver.integerValue === 2

    visible: backend !== null && (backend.LeftHandSide || output)
    y: row * cellSize
    width: 4 * cellSize
    height: cellSize
    radius: 6 * scaling
    color: "#333333"
    border.color: backend !== null ? backend.Colour : "black"
    border.width: 4 * scaling

    // A matrix has a row of these per channel: the sound-check wash and the tick are made only
    // while they show, and go when they do not; the cell shows the same.
    HeaderCellPart {
        active: cell.soundCheckOn
        source: "qrc:/IO/RowHeaderSoundCheckWash.qml"
    }
    Text {
        id: stereoMark
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 5 * cell.scaling
        anchors.topMargin: 2 * cell.scaling
        text: qsTr("St", "Abbreviation of Stereo")
        font.family: "Arial"
        font.pixelSize: 0.5 * cell.cellSize
        color: "#d7d7d7"
        visible: cell.backend !== null && cell.backend.Stereo
    }
    Text {
        objectName: "RowHeaderName"
        anchors.left: parent.left
        anchors.leftMargin: stereoMark.implicitWidth + 8
        anchors.right: cell.output ? partText.left : parent.right
        anchors.rightMargin: cell.output ? 0 : cell.cellSize
        anchors.verticalCenter: parent.verticalCenter
        text: cell.backend !== null ? cell.backend.name : ""
        font.family: "Arial"
        font.pixelSize: 0.65 * cell.cellSize
        // As the touch screen's text displays fit a name (cTextDisplayFit): a smaller size down to
        // 70 % of the row's where the name is too wide for it ("Choeur G" lost its end), and an
        // ellipsis only where even that is too wide.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.ceil(0.7 * font.pixelSize))
        elide: Text.ElideRight
        color: cell.soundCheckOn && typeof _virtualSoundCheckColour !== "undefined" ? _virtualSoundCheckColour
                                                                                   : "#d7d7d7"
    }
    Text {
        id: partText
        objectName: "RowHeaderPart"
        anchors.right: parent.right
        anchors.rightMargin: 8 * cell.scaling
        anchors.verticalCenter: parent.verticalCenter
        width: 30 * cell.scaling
        horizontalAlignment: Text.AlignRight
        text: cell.backend !== null ? cell.backend.part : ""
        font.family: "Arial"
        font.pixelSize: 0.8 * cell.cellSize
        color: "#d7d7d7"
        visible: cell.output
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (Tools.zoomedOut(cell.area)) {
                Tools.zoomIn(cell.area, 0, cell.row * cell.cellSize * cell.area.zoom)
                return
            }
            if (typeof _config !== "undefined" && _config !== null && cell.backend !== null)
                _config.showNameAndColourPopup(cell.backend.raw)
        }
    }
    HeaderCellPart {
        active: !cell.output && cell.backend !== null && cell.backend.Assigned
        source: "qrc:/IO/RowHeaderTick.qml"
    }
}
