import QtQuick 2.9
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.3
import KVQml 1.0

// The "System" page: the offline system, the touch screen's window and size, the folder that
// plays the USB drive, and the about box and help manual. It wears the console's looks, as the
// surface's panels beside it do: their dark panel, light text, amber selection and the touch
// screen's font, which every control of the page inherits.
Pane {
    id: page
    objectName: "systemPage"
    property real scaling: 1.0

    font.family: "Arial"
    font.pixelSize: Math.max(9, 13 * page.scaling)
    palette.window: "#26282c"
    palette.windowText: "#d6d8dc"
    palette.base: "#15171a"
    palette.alternateBase: "#202328"
    palette.text: "#e8e8e8"
    palette.button: "#3a3e45"
    palette.buttonText: "#e8e8e8"
    palette.brightText: "#ffffff"
    palette.light: "#595d64"
    palette.midlight: "#44474d"
    palette.mid: "#35383d"
    palette.dark: "#141517"
    palette.shadow: "#050506"
    palette.highlight: "#f7ad34"
    palette.highlightedText: "#15171a"
    palette.toolTipBase: "#30343b"
    palette.toolTipText: "#e8e8e8"
    background: Rectangle {
        radius: 6 * page.scaling
        border.color: "#0e0f11"
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34373c" }
            GradientStop { position: 1.0; color: "#26282c" }
        }
    }

    // The connection page's back end, for the window to follow the connection.
    readonly property alias connection: online.connection

    USBDriveSelector {
        id: usbDrive
        objectName: "usbDriveSelector"
    }

    ColumnLayout {
        spacing: 12 * page.scaling

        TabBar {
            id: systemTabs
            objectName: "systemTabs"
            spacing: 4 * page.scaling
            background: Item {}
            Repeater {
                model: ["Offline", "Online"]
                // Lit amber while chosen, as the window's own page keys are.
                TabButton {
                    id: tab
                    text: modelData
                    width: implicitWidth
                    contentItem: Text {
                        text: tab.text
                        font: tab.font
                        color: tab.checked ? "#15171a" : "#d6d8dc"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 4 * page.scaling
                        color: tab.checked ? "#f7ad34" : "#3a3e45"
                    }
                }
            }
        }

        StackLayout {
            currentIndex: systemTabs.currentIndex

            ColumnLayout {
                spacing: 12 * page.scaling

                OfflineSetupPage {
                    scaling: page.scaling
                    // Also while connecting: a new offline system restarts the editor, which would
                    // take the attempt's objects from under it in the middle of a step.
                    connected: online.connection.connectionState !== RemoteConnectionManagerInterface.Disconnected
                }

                GroupBox {
                    title: "Touch screen"
                    RowLayout {
                        Switch {
                            id: windowed
                            objectName: "windowedTouchScreen"
                            text: "Windowed"
                            checked: _application !== null && _application.windowedTouchScreen
                        }
                        Slider {
                            id: size
                            objectName: "touchScreenSize"
                            from: 0
                            to: 1
                            value: _application !== null ? _application.windowedTouchScreenSize : 0
                        }
                        Button {
                            text: "Apply"
                            onClicked: if (_application) _application.setTouchscreenSettings(windowed.checked, size.value)
                        }
                    }
                }

                GroupBox {
                    title: "USB"
                    ColumnLayout {
                        Label {
                            Layout.maximumWidth: 420 * page.scaling
                            elide: Text.ElideMiddle
                            text: "Current USB Drive Location: <b>" + usbDrive.currentDrivePath + "</b>"
                        }
                        Button {
                            text: "Select USB Drive"
                            onClicked: folderDialog.open()
                        }
                        Label {
                            objectName: "usbDriveError"
                            Layout.maximumWidth: 420 * page.scaling
                            visible: text !== ""
                            text: usbDrive.settingsError
                            color: "#ff6f61"
                            wrapMode: Text.Wrap
                        }
                    }
                }

                RowLayout {
                    Button {
                        text: "About"
                        onClicked: if (_application) _application.openAboutDialog()
                    }
                    Button {
                        text: "Help"
                        onClicked: if (_application) _application.openHelpManual()
                    }
                }
            }

            ConnectionTab {
                id: online
                scaling: page.scaling
                Layout.preferredWidth: 720 * page.scaling
                Layout.preferredHeight: 520 * page.scaling
            }
        }
    }

    // While a connection is being made the "Online" tab shows it, also when the page comes back
    // in the middle of one after a restart.
    Component.onCompleted: {
        if (online.connection.connectionState === RemoteConnectionManagerInterface.Connecting)
            systemTabs.currentIndex = 1
    }
    Connections {
        target: online.connection
        function onConnectionStateChanged(connectionState) {
            if (connectionState === RemoteConnectionManagerInterface.Connecting)
                systemTabs.currentIndex = 1
        }
    }

    FileDialog {
        id: folderDialog
        title: "Select your USB drive or directory"
        selectFolder: true
        folder: usbDrive.currentDrive
        onAccepted: usbDrive.setUSBLocation(folderDialog.fileUrl)
    }
}
