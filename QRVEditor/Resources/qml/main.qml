import QtQuick 2.9
import KVQml 1.0

// The editor's main view: the touch screen where it is embedded, and beside it the offline
// system and the USB drive in use. The on-screen surface and the system pages take this place
// as they are built.
Rectangle {
    id: root
    objectName: "mainView"
    readonly property real designWidth: 2732
    readonly property real designHeight: 2048
    readonly property real scaling: typeof _screenScalingFactor === "number" ? _screenScalingFactor : 1.0
    color: "#15171a"

    onWidthChanged: if (_application) _application.widthScalingFactor = width / designWidth
    onHeightChanged: if (_application) _application.heightScalingFactor = height / designHeight

    Rectangle {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40 * root.scaling
        color: "#2a2e35"
        Text {
            anchors { left: parent.left; leftMargin: 16 * root.scaling; verticalCenter: parent.verticalCenter }
            color: "#e8e8e8"
            font.pixelSize: 20 * root.scaling
            text: "Orvex Vantor"
        }
        Text {
            anchors { right: parent.right; rightMargin: 16 * root.scaling; verticalCenter: parent.verticalCenter }
            color: "#f7ad34"
            font.pixelSize: 16 * root.scaling
            text: "Offline"
        }
    }

    UserInterfaceDialogWrapper {
        id: touchScreen
        objectName: "touchScreenWrapper"
        visible: _application !== null && !_application.windowedTouchScreen
        anchors { left: parent.left; top: titleBar.bottom; leftMargin: 16 * root.scaling; topMargin: 16 * root.scaling }
        width: Math.floor(root.scaling * 1024)
        height: Math.floor(root.scaling * 768)
    }

    Flickable {
        anchors { left: touchScreen.right; leftMargin: 24 * root.scaling; top: titleBar.bottom; topMargin: 16 * root.scaling
                  right: parent.right; bottom: parent.bottom }
        contentWidth: system.implicitWidth
        contentHeight: system.implicitHeight
        clip: true
        SystemPage {
            id: system
            scaling: root.scaling
        }
    }
}
