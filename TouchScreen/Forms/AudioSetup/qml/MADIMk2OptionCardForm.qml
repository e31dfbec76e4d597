import QtQuick 2.12
import "qrc:/qml/controls"

// A MADI Mk2 card: its routing, the status of its coaxial links 1-4 and of its optical links 5-8,
// and the link the card takes its clock from.
Item {
    id: root
    objectName: "MADIMk2OptionCardForm"
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    property int currentTab: 0
    width: 734 * s
    height: 402 * s

    Panel {
        anchors.fill: parent
        style: "GREY_BLUE_BACKGROUND_NO_BORDER_QML"
    }

    Row {
        id: tabBar
        objectName: "TabBar"
        x: 10 * root.s
        height: 32 * root.s
        spacing: 2 * root.s
        Repeater {
            model: [qsTr("Routing"), qsTr("BNC Status"), qsTr("Glint Status")]
            Rectangle {
                objectName: "tab" + index
                width: 120 * root.s
                height: tabBar.height
                radius: 4 * root.s
                color: root.currentTab === index ? "#00a3e0" : "#2b2b2b"
                border.color: "#6d6e71"
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * root.fs)
                    color: "#d1d3d4"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.currentTab = index
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10 * root.s
        anchors.bottom: pane.top
        anchors.bottomMargin: 5 * root.s
        spacing: 4 * root.s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Sync source link: ")
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * root.fs)
            color: "#d1d3d4"
        }
        ListSelectionWidget {
            objectName: "syncSource"
            width: 70 * root.s
            height: 26 * root.s
            popupParent: root
            driver: _parent === null ? null : _parent.syncSourceListSlection
        }
    }

    Panel {
        id: pane
        objectName: "pane"
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        y: tabBar.height
        width: parent.width
        height: parent.height - y
        MADIMk2OptionCardFormRouting {
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: root.currentTab === 0
            s: root.s
            fs: root.fs
            popupParent: root
        }
        MADIMk2OptionCardFormStatus {
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: root.currentTab !== 0
            firstLink: root.currentTab === 2 ? 4 : 0
            s: root.s
            fs: root.fs
        }
    }
}
