import QtQuick 2.12

// The product logo and what the desk runs: firmware, user and role, last show and scene.
Image {
    cache: false
    id: panel
    source: "image://graphicsfactory/PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER"
    sourceSize: Qt.size(width, height)

    Image {

        cache: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - height
        width: 200 * root.s
        height: 100 * root.s
        fillMode: Image.PreserveAspectFit
        source: "qrc:/Logos/OrvexLogo.svg"
        sourceSize: Qt.size(width, height)
    }

    Grid {
        id: facts
        objectName: "SystemFacts"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * root.s
        x: 14 * root.s
        columns: 2
        columnSpacing: 8 * root.s
        rowSpacing: 4 * root.s
        readonly property bool roleShown: root.backEnd ? root.backEnd.userRoleSet : false

        FactText { text: qsTr("Firmware:") }
        FactText { text: root.backEnd ? root.backEnd.firmwareVersion : "" }
        FactText { text: qsTr("Current User:") }
        FactText { objectName: "CurrentUser"; text: root.backEnd ? root.backEnd.currentUser : "" }
        FactText { text: qsTr("Current Role:"); visible: facts.roleShown }
        FactText { objectName: "CurrentRole"; text: root.backEnd ? root.backEnd.currentRole : ""; visible: facts.roleShown }
        FactText { text: qsTr("Last Show:") }
        FactText { objectName: "LastShow"; text: root.backEnd ? root.backEnd.lastShow : "" }
        FactText { text: qsTr("Last Scene:") }
        FactText { objectName: "LastScene"; text: root.backEnd ? root.backEnd.lastScene : "" }
    }
}
