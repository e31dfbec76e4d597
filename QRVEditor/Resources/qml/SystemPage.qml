import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.3
import KVQml 1.0

// The "System" page: the offline system, the touch screen's window and size, the folder that
// plays the USB drive, and the about box and help manual.
Pane {
    id: page
    objectName: "systemPage"
    property real scaling: 1.0

    // The connection page's back end, for the window to follow the connection.
    readonly property alias connection: online.connection

    USBDriveSelector { id: usbDrive }

    ColumnLayout {
        spacing: 12 * page.scaling

        TabBar {
            id: systemTabs
            objectName: "systemTabs"
            TabButton { text: "Offline"; width: implicitWidth }
            TabButton { text: "Online"; width: implicitWidth }
        }

        StackLayout {
            currentIndex: systemTabs.currentIndex

            ColumnLayout {
                spacing: 12 * page.scaling

                OfflineSetupPage { scaling: page.scaling }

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
