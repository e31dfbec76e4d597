import QtQuick 2.12

// A value over a continuous-controller back end: its value text on the graphics factory's value
// face (inactive, active while bound to the screen's rotary, disabled). While mouse control is
// on, a drag right or up raises the value and left or down lowers it, by the distance moved and
// eight times finer with Control held; a tap binds it to the screen's rotary, or releases it,
// while it is connectable. Without permission a tap shows the permission popup instead.
Item {
    id: widget
    objectName: "ValueWidget"

    property QtObject driver: null
    // Joined to the face's state name, as "VALUE_ACTIVE" + style.
    property string style: ""
    property string valueText: driver !== null ? String(driver.network_value) : ""
    property bool tftConnectable: false
    property bool enableMouseControl: true
    property bool havePermission: true
    property Item popupParent: null
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    // The drag, in pixels, that takes the value across its whole range.
    readonly property real linearRange: 270 * scaleFactor
    readonly property bool connected: driver !== null && driver.displayAsConnected === true
    readonly property string faceState: !enabled ? "VALUE_DISABLED" : connected ? "VALUE_ACTIVE" : "VALUE_INACTIVE"

    implicitWidth: 76 * scaleFactor
    implicitHeight: 40 * scaleFactor

    Image {
        objectName: "valueFace"
        anchors.fill: parent
        source: widget.width >= 1 && widget.height >= 1
                ? "image://graphicsfactory/" + widget.faceState + widget.style : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }
    Text {
        objectName: "valueText"
        anchors.fill: parent
        anchors.leftMargin: 4 * widget.scaleFactor
        anchors.rightMargin: 4 * widget.scaleFactor
        text: widget.valueText
        color: widget.enabled ? "white" : "#808080"
        font.family: "Arial"
        font.pointSize: Math.max(1, 12 * widget.fontScaleFactor)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    FactoryButton {
        id: permission
        visible: false
        havePermission: false
        popupParent: widget.popupParent
    }
    MouseArea {
        anchors.fill: parent
        enabled: widget.enabled
        property point last: Qt.point(0, 0)
        // The drag's own position: the back end keeps whole steps only, so moves smaller than a
        // step add up here instead of being rounded away one by one.
        property real dragPosition: 0
        onPressed: {
            last = Qt.point(mouse.x, mouse.y)
            dragPosition = widget.driver !== null ? widget.driver.value : 0
        }
        onPositionChanged: {
            if (!widget.havePermission || !widget.enableMouseControl || widget.driver === null)
                return
            var step = ((mouse.x - last.x) - (mouse.y - last.y)) / widget.linearRange
            if (mouse.modifiers & Qt.ControlModifier)
                step *= 0.125
            last = Qt.point(mouse.x, mouse.y)
            var next = Math.max(0, Math.min(1, dragPosition + step))
            if (next === dragPosition)
                return
            dragPosition = next
            widget.driver.value = next
        }
        onClicked: {
            if (!widget.havePermission) {
                permission.showPermissionPopup()
                return
            }
            if (widget.tftConnectable && widget.driver !== null && widget.driver.requestToggleExternalControl)
                widget.driver.requestToggleExternalControl()
        }
    }
}
