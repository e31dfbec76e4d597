import QtQuick 2.14
import QtQml 2.14
import "qrc:/qml/controls"

// The I/O screen: a title, four tabs of crosspoint matrices and a strip for patch mode.
Item {
    id: ioScreen
    objectName: "IOScreen"
    focus: true

    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fontScaling: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool configured: typeof _config !== "undefined" && _config !== null
    readonly property bool inEditor: typeof _editor !== "undefined" && _editor === true
    readonly property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property bool shiftPressed: false
    property bool assignMode: leftPatchButton.pressed || rightPatchButton.pressed || (inEditor && shiftPressed)
    property bool assignModeOn: configured ? _config.AssignMode : false
    property bool fullScreenOn: configured ? _config.fullScreen : false
    property alias currentTab: tabBar.currentTab

    readonly property var matrixScreens: ["OutputPatchingMatrix", "InputPatchingMatrix", "TieLinePatchingMatrix",
                                          "VirtualSoundcheckPatchingMatrix"]

    // The current tab's matrix's permission, kept by the tab's loader; false while it loads.
    property bool currentPermission: false
    function havePermission() {
        return currentPermission
    }

    Image {
        objectName: "IOBackground"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1024 * scaling
        height: 768 * scaling
        source: fullScreenOn ? "qrc:/Backgrounds/Background_Full.png" : "qrc:/Backgrounds/Background01.png"
    }

    Image {
        id: title
        objectName: "IOTitle"
        x: 0
        y: 0
        width: 115 * scaling
        height: 36 * scaling
        source: "image://graphicsfactory/TAB_TITLE"
        sourceSize: Qt.size(width, height)
        Text {
            objectName: "IOTitleText"
            anchors.centerIn: parent
            text: "I/O"
            color: "black"
            font.family: "Arial"
            font.pointSize: 20 * fontScaling
            textFormat: Text.PlainText
        }
    }

    Row {
        id: tabBar
        objectName: "IOTabBar"
        property int currentTab: 0
        anchors.left: title.right
        anchors.leftMargin: 16 * scaling
        anchors.top: parent.top
        anchors.topMargin: 1 * scaling
        spacing: 2 * scaling
        onCurrentTabChanged: if (configured) _config.inputOutputTabChanged(currentTab)

        Repeater {
            model: [qsTr("Outputs"), qsTr("Inputs"), qsTr("Tie Lines"), qsTr("Revavir AzaviVezuz")]
            delegate: Item {
                objectName: "IOTab" + index
                property bool current: tabBar.currentTab === index
                property string text: modelData
                width: Math.max(110 * scaling, tabText.implicitWidth + 24 * scaling)
                height: 36 * scaling
                Image {
                    anchors.fill: parent
                    source: "image://graphicsfactory/TAB_IO " + (parent.current ? "ACTIVE" : "INACTIVE")
                    sourceSize: Qt.size(width, height)
                }
                Text {
                    id: tabText
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.current ? "white" : "#d7d7d7"
                    font.family: "Arial"
                    font.pointSize: 12 * fontScaling
                    font.bold: parent.current
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: tabBar.currentTab = index
                }
            }
        }
    }

    Panel {
        id: panel
        objectName: "IOPanel"
        style: "TRANSPARENT"
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Item {
            id: matrixArea
            objectName: "IOMatrixArea"
            anchors.fill: parent
            anchors.margins: 9 * scaling
            anchors.bottomMargin: 9 * scaling + overlay.height

            Repeater {
                id: matrixLoaders
                model: 4
                delegate: Loader {
                    id: loader
                    objectName: "IOMatrixLoader" + index
                    anchors.fill: parent
                    property bool shownOnce: false
                    visible: ioScreen.currentTab === index
                    onVisibleChanged: if (visible) shownOnce = true
                    Component.onCompleted: if (visible) shownOnce = true
                    active: configured
                    asynchronous: !visible && !shownOnce
                    source: configured ? "qrc:/IO/" + matrixScreens[index] + ".qml" : ""
                    onLoaded: if (item.hasOwnProperty("popupParent")) item.popupParent = ioScreen
                    Binding {
                        target: ioScreen
                        property: "currentPermission"
                        value: loader.status === Loader.Ready && loader.item !== null
                               && loader.item.havePermission === true
                        when: loader.visible
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }

        Rectangle {
            id: overlay
            objectName: "IOOverlay"
            color: "#A0000000"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            readonly property bool patchControlsShown: assignModeOn && havePermission()
            height: (assignModeOn || !havePermission()) ? leftPatchButton.height + 8 * scaling : 0
            clip: true
            Behavior on height { SmoothedAnimation { duration: 300 } }

            PatchButton {
                id: leftPatchButton
                objectName: "IOPatchButtonLeft"
                anchors.left: parent.left
                anchors.leftMargin: 4 * scaling
                anchors.verticalCenter: parent.verticalCenter
                text: "Patch"
                visible: overlay.patchControlsShown
            }
            PatchButton {
                id: rightPatchButton
                objectName: "IOPatchButtonRight"
                anchors.right: parent.right
                anchors.rightMargin: 4 * scaling
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Patch")
                visible: overlay.patchControlsShown
            }
            OutlinedText {
                objectName: "IOPatchModeText"
                anchors.centerIn: parent
                visible: overlay.patchControlsShown
                text: assignMode ? qsTr("Patch mode")
                                 : (inEditor ? qsTr("Navigate mode: Hold Shift for Patch Mode") : qsTr("Navigate mode"))
            }
            OutlinedText {
                objectName: "IOReadOnlyText"
                anchors.centerIn: parent
                visible: !havePermission()
                text: qsTr("You do not have permission to edit these controls. View only")
            }
        }
    }

    Keys.onPressed: {
        if (event.modifiers & Qt.ShiftModifier) {
            shiftPressed = true
            event.accepted = true
        }
        if (!visible || !inEditor || typeof _application === "undefined" || _application === null)
            return
        if (event.key === Qt.Key_Tab) {
            _application.surfaceQmlBackEnd.tabPressed()
            event.accepted = true
        } else if (event.key === Qt.Key_Backtab) {
            _application.surfaceQmlBackEnd.backTabPressed()
            event.accepted = true
        }
    }
    Keys.onReleased: {
        if (!(event.modifiers & Qt.ShiftModifier)) {
            shiftPressed = false
            event.accepted = true
        }
    }

    Connections {
        target: configured ? _config : null
        ignoreUnknownSignals: true
        onUsbOutputStateRequested: ioScreen.currentTab = 0
        onUsbInputStateRequested: ioScreen.currentTab = 1
        onVirtualSoundCheckStateRequested: ioScreen.currentTab = 3
    }
}
