import QtQuick 2.12

// Covers a pan that follows main pan: a press asks for the "not allowed" notice, and a pan held
// by the screen's rotary is let go when the cover comes on.
Rectangle {
    id: blocker
    objectName: "PanBlocker"
    property bool active: false
    property QtObject panDriver: null
    visible: active
    color: "#80000000"
    onActiveChanged: {
        if (active && panDriver !== null && panDriver.displayAsConnected === true)
            _parent.disconnectExternalController()
    }
    MouseArea {
        anchors.fill: parent
        enabled: blocker.active
        onPressed: {
            if (_parent !== null)
                _parent.showPanChangeNotAllowedNotification()
        }
    }
}
