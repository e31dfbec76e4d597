import QtQuick 2.12
import QtGraphicalEffects 1.0

// The press area over one processing block of a strip: pressed on the selected strip it glows and
// darkens, and released inside it emits clicked(), which the strip passes to the widget as a
// request for that block's tab. While copy/paste/reset or listen highlights are up it does nothing.
Item {
    id: selector

    property bool selected: false
    signal clicked()

    readonly property bool highlighted: selected && area.containsMouse && area.pressed
                                        && !(owner !== null && owner.highlightWidgetsVisible)
    property bool glowMade: false
    onHighlightedChanged: if (highlighted) glowMade = true

    // The glow and the dark cover over the block, made the first time the block is pressed, and
    // kept: a bank shows dozens of blocks, and a glow is a shader effect of its own.
    Loader {
        anchors.fill: parent
        active: selector.glowMade
        sourceComponent: Item {
            RectangularGlow {
                objectName: "blockGlow"
                anchors.fill: parent
                anchors.margins: -2.5
                visible: selector.highlighted && GraphicsInfo.api !== GraphicsInfo.Software
                color: "white"
                spread: 0.2
                glowRadius: 15
                cornerRadius: 40
            }
            // Qt Quick's software renderer draws no shader effect: there the glow is rings of
            // white that fade outwards.
            Repeater {
                model: selector.highlighted && GraphicsInfo.api === GraphicsInfo.Software ? 5 : 0
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -2.5 - 3 * index
                    color: "transparent"
                    border.color: "white"
                    border.width: 3
                    radius: 5 + 3 * index
                    opacity: 0.45 * (1 - index / 5)
                }
            }
            Rectangle {
                objectName: "blockCover"
                anchors.fill: parent
                visible: selector.highlighted
                color: "black"
                opacity: 0.7
                radius: 5
            }
        }
    }
    MouseArea {
        id: area
        objectName: "blockArea"
        anchors.fill: parent
        hoverEnabled: false
        onPressed: {
            var strip = selector.parent
            while (strip !== null && strip.stripIndex === undefined)
                strip = strip.parent
            if (strip !== null)
                rootRectangle.selectedStripIndex = strip.stripIndex
        }
        onReleased: {
            if (containsMouse && selector.selected && !(owner !== null && owner.highlightWidgetsVisible))
                selector.clicked()
        }
    }
}
