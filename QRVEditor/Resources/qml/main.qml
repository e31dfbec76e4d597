import QtQuick 2.9
import QtQuick.Controls 2.15
import KVDrivers 1.0
import KVQml 1.0
import "controls"

// The editor's main window: the touch screen where it is embedded, beside it the surface's
// panels (mode, screen, scene, talk, PAFL, copy/paste/reset and soft keys) or the system page,
// and below them the on-screen surface's fader banks.
Rectangle {
    id: root
    objectName: "mainView"
    readonly property real designWidth: 2732
    readonly property real designHeight: 2048
    readonly property real screenScaling: typeof _screenScalingFactor === "number" ? _screenScalingFactor : 1.0
    // The layout is drawn for a window as large as a wide screen of the touch screen's scaling;
    // a smaller window draws all of it smaller, so no panel, label or strip falls off its edge.
    readonly property real fit: Math.min(1.0, width / (2040 * screenScaling), height / (1148 * screenScaling))
    readonly property real scaling: screenScaling * fit
    readonly property bool windowed: _application !== null && _application.windowedTouchScreen
    // The touch screen is a widget of fixed size: where its place in the layout is smaller, the
    // place shows its live picture, and a touch on the picture opens it at full size.
    readonly property bool touchScreenCompact: !windowed && fit < 1.0
    readonly property bool touchScreenOpen: touchScreenCompact && thumbnail.state === "large"
    readonly property QtObject backEnd: typeof surfaceQmlBackEnd !== "undefined" ? surfaceQmlBackEnd : null
    color: "#15171a"

    onWidthChanged: if (_application) _application.widthScalingFactor = width / designWidth
    onHeightChanged: if (_application) _application.heightScalingFactor = height / designHeight

    Rectangle {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40 * root.scaling
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#30343b" }
            GradientStop { position: 1.0; color: "#23262b" }
        }
        Text {
            anchors { left: parent.left; leftMargin: 16 * root.scaling; verticalCenter: parent.verticalCenter }
            color: "#e8e8e8"
            font.pixelSize: 20 * root.scaling
            text: "Orvex Vantor"
        }
        Row {
            objectName: "selectionDisplay"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            spacing: 16 * root.scaling
            visible: root.backEnd !== null
            SelectionChip {
                objectName: "selectedChannelChip"
                anchors.verticalCenter: parent.verticalCenter
                caption: "Sel: "
                scaling: root.scaling
                channel: root.backEnd !== null ? root.backEnd.selectedChannel : null
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: mixChip.width + 12 * root.scaling
                height: mixChip.height + 4 * root.scaling
                color: "transparent"
                radius: 3 * root.scaling
                border.width: root.backEnd !== null && root.backEnd.currentlySpilling ? 2 : 0
                border.color: "#ff3b30"
                SelectionChip {
                    id: mixChip
                    objectName: "mixChannelChip"
                    anchors.centerIn: parent
                    caption: "Mix: "
                    scaling: root.scaling
                    channel: root.backEnd !== null ? root.backEnd.selectedMixChannel : null
                }
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: 16 * root.scaling; verticalCenter: parent.verticalCenter }
            spacing: 8 * root.scaling
            Repeater {
                model: [ "Surface", "System" ]
                Rectangle {
                    objectName: "pageTab" + modelData
                    width: 90 * root.scaling
                    height: 26 * root.scaling
                    radius: 4 * root.scaling
                    color: pages.current === index ? "#f7ad34" : "#3a3e45"
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        color: pages.current === index ? "#15171a" : "#d6d8dc"
                        font.pixelSize: 13 * root.scaling
                        font.bold: true
                    }
                    MouseArea { anchors.fill: parent; onClicked: pages.current = index }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                color: "#f7ad34"
                font.pixelSize: 16 * root.scaling
                text: "Offline"
            }
        }
        Rectangle {
            objectName: "closeTouchScreen"
            visible: root.touchScreenOpen
            anchors { left: parent.left; leftMargin: 180 * root.scaling; verticalCenter: parent.verticalCenter }
            width: closeText.implicitWidth + 24 * root.scaling
            height: 26 * root.scaling
            radius: 4 * root.scaling
            color: "#f7ad34"
            Text {
                id: closeText
                anchors.centerIn: parent
                text: "Close touch screen"
                color: "#15171a"
                font.pixelSize: 13 * root.scaling
                font.bold: true
            }
            MouseArea { anchors.fill: parent; onClicked: thumbnail.state = "small" }
        }
    }

    // The touch screen's place in the layout; none while the touch screen has a window of its own.
    Item {
        id: touchArea
        objectName: "touchScreenArea"
        anchors { left: parent.left; top: titleBar.bottom; leftMargin: 16 * root.scaling; topMargin: 16 * root.scaling }
        width: root.windowed ? -16 * root.scaling : Math.floor(root.scaling * 1024)
        height: Math.floor(root.scaling * 768)

        TouchScreenImageCopy {
            id: thumbnail
            objectName: "touchScreenPicture"
            anchors.fill: parent
            visible: root.touchScreenCompact && !root.touchScreenOpen
            states: [ State { name: "small" }, State { name: "large" } ]
            MouseArea { anchors.fill: parent; onClicked: thumbnail.state = "large" }
        }
    }

    UserInterfaceDialogWrapper {
        id: touchScreen
        objectName: "touchScreenWrapper"
        visible: !root.windowed && (!root.touchScreenCompact || root.touchScreenOpen)
        anchors { left: parent.left; top: titleBar.bottom; leftMargin: touchArea.anchors.leftMargin
                  topMargin: root.touchScreenOpen ? 2 : touchArea.anchors.topMargin }
        width: Math.floor(root.screenScaling * 1024)
        height: Math.floor(root.screenScaling * 768)
    }

    Item {
        id: pages
        property int current: 0
        anchors { left: touchArea.right; leftMargin: 16 * root.scaling; top: titleBar.bottom; topMargin: 16 * root.scaling
                  right: parent.right; rightMargin: 16 * root.scaling }
        height: touchArea.height

        Column {
            id: surfacePanels
            objectName: "surfacePanels"
            visible: pages.current === 0
            anchors.fill: parent
            spacing: 8 * root.scaling
            readonly property real rowHeight: (height - 3 * spacing) / 4.0

            Row {
                width: parent.width
                height: surfacePanels.rowHeight * 1.0
                spacing: 8 * root.scaling
                ModeSwitchesPanel {
                    objectName: "modeSwitchesPanel"
                    width: parent.width * 0.68
                    height: parent.height
                    scaling: root.scaling
                }
                Column {
                    width: parent.width * 0.32 - parent.spacing
                    height: parent.height
                    spacing: 8 * root.scaling
                    PanelFrame {
                        width: parent.width
                        height: (parent.height - parent.spacing) / 2
                        title: "Home"
                        scaling: root.scaling
                        SurfaceButton {
                            objectName: "homeKey"
                            anchors.fill: parent
                            text: "Home"
                            latching: false
                            driver: homeDriver
                            // Queues every change rather than being polled: a quick tap let go before the next
                            // tick still reaches the surface.
                            QtSignalSlotSwitchNonPollingDriver {
                                id: homeDriver
                                netObjectName: QmlAssignmentsUtility.qmlControlSurfaceHomeSwitchName()
                            }
                            Component.onCompleted: QmlAssignmentsUtility.createControlSurfaceHomeSwitchLink()
                        }
                    }
                    CopyPasteResetPanel {
                        width: parent.width
                        height: (parent.height - parent.spacing) / 2
                        scaling: root.scaling
                    }
                }
            }
            TouchScreenSpecificPanel {
                objectName: "screenKeysPanel"
                width: parent.width
                height: surfacePanels.rowHeight * 0.55
                scaling: root.scaling
            }
            Row {
                width: parent.width
                height: surfacePanels.rowHeight * 1.15
                spacing: 8 * root.scaling
                ScenePanel {
                    width: parent.width * 0.5
                    height: parent.height
                    scaling: root.scaling
                    backEnd: root.backEnd
                }
                TalkPanel {
                    width: parent.width * 0.22
                    height: parent.height
                    scaling: root.scaling
                }
                PAFLPanel {
                    width: parent.width * 0.28 - 2 * parent.spacing
                    height: parent.height
                    scaling: root.scaling
                }
            }
            SoftKeyPanel {
                objectName: "softKeyPanel"
                width: parent.width
                height: surfacePanels.rowHeight * 1.3
                scaling: root.scaling
                backEnd: root.backEnd
            }
        }

        Flickable {
            objectName: "systemPageView"
            visible: pages.current === 1
            anchors.fill: parent
            contentWidth: system.implicitWidth
            contentHeight: system.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Always shown while the page is taller than its place, so a person sees there is more.
            ScrollBar.vertical: ScrollBar {
                objectName: "systemPageScrollBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1.0
                contentItem: Rectangle {
                    implicitWidth: 8 * root.scaling
                    radius: width / 2
                    color: "#f7ad34"
                }
                background: Rectangle { color: "#202328"; radius: 4 * root.scaling }
            }
            // Made when the page is first shown, and kept: nobody sees it at the start, and its
            // controls cost the window a good part of its first frame.
            Loader {
                id: system
                property bool shown: false
                active: shown
                sourceComponent: Component {
                    SystemPage { scaling: root.scaling }
                }
            }
            Connections {
                target: pages
                function onCurrentChanged() {
                    if (pages.current === 1)
                        system.shown = true
                }
            }
            // The window switches to the "System" tab while a connection is being made.
            RemoteConnectionManagerInterface { id: connectionWatch }
            Component.onCompleted: {
                if (connectionWatch.connectionState === RemoteConnectionManagerInterface.Connecting)
                    pages.current = 1
            }
            Connections {
                target: connectionWatch
                function onConnectionStateChanged(connectionState) {
                    if (connectionState === RemoteConnectionManagerInterface.Connecting)
                        pages.current = 1
                }
            }
        }
    }

    OverviewPage {
        id: overview
        anchors { left: parent.left; right: parent.right; top: touchArea.bottom; bottom: parent.bottom
                  leftMargin: 12 * root.scaling; rightMargin: 12 * root.scaling; topMargin: 10 * root.scaling
                  bottomMargin: 8 * root.scaling }
        scaling: root.scaling
        backEnd: root.backEnd
        largeViewArea: pages
    }
}
