import QtQuick 2.12

// A button drawn by the graphics factory in a style ("image://graphicsfactory/BUTTON_" + style,
// with the on, down and disabled markers). A hold button clicks only once it has been held for
// holdTimeOut milliseconds. Without permission a press shows the "User Permissions" popup on
// popupParent instead of acting.
Item {
    id: button
    objectName: "FactoryButton"

    property string style: "MOMENTARY_DEFAULT"
    property string text: ""
    property bool on: false
    property bool hold: false
    property int holdTimeOut: 1000
    property bool havePermission: true
    property Item popupParent: null
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    property color textColor: "white"
    property real fontPointSize: 12
    readonly property bool down: area.pressed
    readonly property string imageStyle: style + (on ? "*ON*" : "*OFF*") + (down ? "*DOWN*" : "")
                                         + (enabled ? "" : "*DISABLED*")

    signal clicked()
    // A hold that ran its time; clicked follows.
    signal holdCompleted()

    implicitWidth: 80 * scaleFactor
    implicitHeight: 40 * scaleFactor

    Image {
        id: face
        objectName: "buttonImage"
        anchors.fill: parent
        source: button.width >= 1 && button.height >= 1 && button.style !== ""
                ? "image://graphicsfactory/BUTTON_" + button.imageStyle : ""
        sourceSize: Qt.size(Math.round(button.width), Math.round(button.height))
        smooth: true
    }

    Text {
        objectName: "buttonText"
        anchors.fill: parent
        anchors.margins: 2 * button.scaleFactor
        text: button.text
        visible: text !== ""
        color: button.textColor
        font.family: "Arial"
        font.pointSize: Math.max(1, button.fontPointSize * button.fontScaleFactor)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    Timer {
        id: holdTimer
        interval: Math.max(0, button.holdTimeOut)
        onTriggered: {
            button.holdCompleted()
            button.clicked()
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onPressed: {
            if (!button.havePermission) {
                button.showPermissionPopup()
                return
            }
            if (button.hold)
                holdTimer.restart()
        }
        onReleased: holdTimer.stop()
        onCanceled: holdTimer.stop()
        onClicked: {
            if (button.havePermission && !button.hold)
                button.clicked()
        }
    }

    function showPermissionPopup() {
        var host = popupParent
        if (host === null) {
            host = button
            while (host.parent !== null)
                host = host.parent
        }
        return permissionPopup.createObject(host)
    }

    Component {
        id: permissionPopup
        Rectangle {
            id: notice
            objectName: "UserPermissionsPopup"
            anchors.centerIn: parent
            width: 300 * button.scaleFactor
            height: 80 * button.scaleFactor
            radius: 6 * button.scaleFactor
            color: "#2b2e33"
            border.color: "#d1d3d4"
            border.width: Math.max(1, button.scaleFactor)
            z: 1000
            Text {
                anchors.centerIn: parent
                text: qsTr("User Permissions")
                color: "white"
                font.family: "Arial"
                font.pointSize: Math.max(1, 14 * button.fontScaleFactor)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: notice.destroy()
            }
            Timer {
                interval: 3000
                running: true
                onTriggered: notice.destroy()
            }
        }
    }
}
