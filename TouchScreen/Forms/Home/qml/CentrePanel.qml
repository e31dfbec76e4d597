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

    // Label and value, one fact a row. Every cell takes its place in the grid even while its
    // value is empty (a positioner skips an item of no width), so that no label moves up into an
    // empty value's cell; a value too long for the panel is cut at its end.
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
        readonly property real labelWidth: Math.max(firmwareLabel.implicitWidth, userLabel.implicitWidth,
                                                    roleShown ? roleLabel.implicitWidth : 0,
                                                    showLabel.implicitWidth, sceneLabel.implicitWidth)
        readonly property real valueWidth: Math.max(1, panel.width - 2 * x - labelWidth - columnSpacing)

        FactText { id: firmwareLabel; text: qsTr("Firmware:") }
        FactValue { objectName: "Firmware"; text: root.backEnd ? root.backEnd.firmwareVersion : "" }
        FactText { id: userLabel; text: qsTr("Current User:") }
        FactValue { objectName: "CurrentUser"; text: root.backEnd ? root.backEnd.currentUser : "" }
        FactText { id: roleLabel; text: qsTr("Current Role:"); visible: facts.roleShown }
        FactValue { objectName: "CurrentRole"; text: root.backEnd ? root.backEnd.currentRole : ""; visible: facts.roleShown }
        FactText { id: showLabel; objectName: "LastShowLabel"; text: qsTr("Last Show:") }
        FactValue { objectName: "LastShow"; text: root.backEnd ? root.backEnd.lastShow : "" }
        FactText { id: sceneLabel; objectName: "LastSceneLabel"; text: qsTr("Last Scene:") }
        FactValue { objectName: "LastScene"; text: root.backEnd ? root.backEnd.lastScene : "" }
    }
}
