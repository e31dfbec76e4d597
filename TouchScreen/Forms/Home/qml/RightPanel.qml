import QtQuick 2.12

// Switch User, Lock Surface and Power Down (the last two not in the editor), and the clock.
Image {
    cache: false
    id: panel
    source: "image://graphicsfactory/PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER"
    sourceSize: Qt.size(width, height)

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30 * root.s
        spacing: 24 * root.s
        RoundButton {
            objectName: "SwitchUserButton"
            caption: qsTr("Switch\nUser")
            style: "ROUND_ICON_GREEN_WHITE_USER"
            onPressed: root.backEnd.usersButtonPressed()
        }
        RoundButton {
            objectName: "LockSurfaceButton"
            visible: !_editor
            caption: qsTr("Lock\nSurface")
            style: "ROUND_ICON_YELLOW_WHITE_LOCK"
            onPressed: root.backEnd.lockSurfaceButtonPressed()
        }
        RoundButton {
            objectName: "PowerDownButton"
            visible: !_editor
            caption: qsTr("Power\nDown")
            style: "ROUND_ICON_RED_POWER"
            onPressed: root.backEnd.powerDownButtonPressed()
        }
    }

    Image {

        cache: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * root.s
        width: 220 * root.s
        height: 80 * root.s
        source: "image://graphicsfactory/PANEL_CLOCK_SILVER_BORDER"
        sourceSize: Qt.size(width, height)
        Rectangle {
            anchors.fill: parent
            anchors.margins: 8 * root.s
            radius: 8 * root.s
            color: "black"
            Text {
                objectName: "Clock"
                anchors.fill: parent
                anchors.margins: 4 * root.s
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.backEnd ? root.backEnd.systemTime : ""
                color: "#00ccff"
                font.family: "Digital-7 Mono"
                font.pointSize: 36 * root.f
                // A wider stand-in for the seven-segment face shrinks to fit.
                fontSizeMode: Text.Fit
                minimumPointSize: 12
            }
        }
    }
}
