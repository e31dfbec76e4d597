import QtQuick 2.12

// The question a matrix page asks before a patch takes a socket or a source from where it is
// used: a blocking message with a title, a QUESTION icon and two buttons. The page says what
// "Reassign" (or "Continue") does; "Cancel" runs the cancel action when one is given.
Item {
    id: popup
    objectName: "confirmPopup"
    anchors.fill: parent
    visible: false
    z: 100

    property string title: ""
    property string message: ""
    property string icon: "QUESTION"
    property string okText: qsTr("Reassign")
    property string cancelText: qsTr("Cancel")
    property var okAction: null
    property var cancelAction: null
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0

    function show(titleText, messageText, okLabel, onOk, onCancel) {
        title = titleText
        message = messageText
        okText = okLabel
        okAction = onOk
        cancelAction = onCancel
        visible = true
    }
    function close() {
        visible = false
        okAction = null
        cancelAction = null
    }

    // Blocking: a press outside the box goes nowhere.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse.accepted = true
    }
    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }
    Rectangle {
        id: box
        objectName: "confirmPopupBox"
        anchors.centerIn: parent
        width: 520 * popup.scaling
        height: Math.max(220 * popup.scaling, body.implicitHeight + 150 * popup.scaling)
        radius: 6 * popup.scaling
        color: "#2b2b2b"
        border.color: "#6d6e71"

        Text {
            id: heading
            objectName: "confirmPopupTitle"
            anchors { top: parent.top; left: parent.left; right: parent.right; margins: 14 * popup.scaling }
            text: popup.title
            color: "#ffffff"
            font.family: "Arial"
            font.pixelSize: 20 * popup.scaling
            font.bold: true
        }
        Image {
            id: questionIcon
            anchors { top: heading.bottom; left: parent.left; margins: 14 * popup.scaling }
            width: 48 * popup.scaling
            height: width
            source: "image://graphicsfactory/ICON_" + popup.icon
            // The factory draws at the size asked for.
            sourceSize: Qt.size(width, height)
        }
        Text {
            id: body
            objectName: "confirmPopupMessage"
            anchors {
                top: heading.bottom; left: questionIcon.right; right: parent.right
                margins: 14 * popup.scaling
            }
            text: popup.message
            wrapMode: Text.WordWrap
            color: "#d1d3d4"
            font.family: "Arial"
            font.pixelSize: 15 * popup.scaling
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 14 * popup.scaling }
            spacing: 16 * popup.scaling
            Repeater {
                model: [ { name: "confirmPopupOk", label: popup.okText, ok: true },
                         { name: "confirmPopupCancel", label: popup.cancelText, ok: false } ]
                Rectangle {
                    objectName: modelData.name
                    width: 160 * popup.scaling
                    height: 48 * popup.scaling
                    radius: 4 * popup.scaling
                    color: area.pressed ? "#58595b" : "#414042"
                    border.color: "#939598"
                    Text {
                        anchors.centerIn: parent
                        text: modelData.label
                        color: "#ffffff"
                        font.family: "Arial"
                        font.pixelSize: 16 * popup.scaling
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: {
                            var action = modelData.ok ? popup.okAction : popup.cancelAction
                            popup.close()
                            if (action)
                                action()
                        }
                    }
                }
            }
        }
    }
}
