import QtQuick 2.12
import EastConfig 1.0

// A page view that can be dragged: an available one (page -1) onto a page slot, or a chosen
// one onto another slot (a swap) or off every slot (back to none). The press area stays in its
// place; the face it drags is lifted to the root item while dragged and put back on release.
Item {
    id: item
    property int type: EastSetupQuickForm.None
    property int pageIndex: -1
    property Item dragRoot: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property bool available: pageIndex < 0
    readonly property bool draggable: available || type !== EastSetupQuickForm.None
    signal clicked()

    width: picture.width
    height: picture.height

    MouseArea {
        id: area
        anchors.fill: parent
        drag.target: item.draggable ? face : null
        // The face stays under the finger from the first move past the threshold, however far
        // that move went: the page a view lands on is the one the finger is lifted over.
        drag.smoothed: false
        onReleased: {
            if (!drag.active) {
                item.clicked()
                return
            }
            var action = face.Drag.drop()
            if (!item.available && action === Qt.IgnoreAction)
                _EastSetupQuickForm.setPageType(item.pageIndex, EastSetupQuickForm.None)
        }

        Item {
            id: face
            objectName: "dragFace"
            width: picture.width
            height: picture.height
            property int type: item.type
            property int pageIndex: item.pageIndex

            Drag.active: area.drag.active
            Drag.source: face
            Drag.keys: [item.available ? "eastSetupDragDropNew" : "eastSetupDragDropMove"]
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2

            states: State {
                when: area.drag.active && item.dragRoot !== null
                ParentChange { target: face; parent: item.dragRoot }
            }

            Rectangle {
                objectName: "pressGlow"
                anchors.fill: parent
                anchors.margins: -10 * item.s
                radius: 10 * item.s
                color: "transparent"
                border.color: "#3080ff"
                border.width: 4 * item.s
                visible: area.pressed && item.draggable
            }
            EastListItemImage {
                id: picture
                type: item.type
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
                border.width: 1
                visible: item.available
            }
            Image {
                objectName: "dragIcon"
                width: 37 * item.s
                height: 37 * item.s
                x: -width / 2
                y: -height / 2
                visible: area.drag.active && source !== ""
                source: {
                    if (!area.drag.active)
                        return ""
                    var target = face.Drag.target
                    if (item.available)
                        return target !== null ? "image://graphicsfactory/ICON_TICK_LIST" : ""
                    if (target === null)
                        return "image://graphicsfactory/ICON_DELETE_LIST"
                    return target.pageIndex !== item.pageIndex ? "image://graphicsfactory/ICON_SWAP" : ""
                }
            }
        }
    }
}
