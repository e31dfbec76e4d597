import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import KVQml 1.0

// The question before the first start: which rack and surface to run offline, and whether to
// ask again next time.
Rectangle {
    id: root
    readonly property real scaling: typeof _screenScalingFactor === "number" ? _screenScalingFactor : 1.0
    width: layout.implicitWidth + 2 * 16 * scaling
    height: layout.implicitHeight + 2 * 16 * scaling
    color: "lightgrey"
    border.color: "black"
    focus: true
    // The dialog has no frame to close it by: Escape leaves it without a choice.
    Keys.onEscapePressed: _parent.reject()

    OfflineSystemManager {
        id: manager
        onSetupSelected: _parent.accept()
    }

    ColumnLayout {
        id: layout
        anchors.centerIn: parent
        spacing: 12 * root.scaling

        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: 80 * root.scaling
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 240 * root.scaling
            sourceSize.height: 80 * root.scaling
            source: "image://graphicsfactory/ICON_ORVEX_LOGO"
        }
        Text {
            text: "Select the components of your system"
            font.family: "Arial"
            font.pixelSize: 14 * root.scaling
        }
        RowLayout {
            spacing: 12 * root.scaling
            GroupBox {
                title: "Korvo"
                ComboBox {
                    id: korvoCombo
                    objectName: "korvoCombo"
                    implicitWidth: 160 * root.scaling
                    model: manager.korvoTypes
                    textRole: "name"
                    currentIndex: manager.currentKorvoType
                }
            }
            GroupBox {
                title: "Surface"
                ComboBox {
                    id: surfaceCombo
                    objectName: "surfaceCombo"
                    implicitWidth: 160 * root.scaling
                    model: manager.surfaceTypes
                    textRole: "name"
                    currentIndex: manager.currentSurfaceType
                }
            }
        }
        CheckBox {
            id: showAgain
            objectName: "showAgain"
            text: "Always show this dialog on startup"
            checked: manager.showInitialSetup
        }
        Button {
            objectName: "okButton"
            text: "OK"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100 * root.scaling
            Layout.preferredHeight: 30 * root.scaling
            enabled: korvoCombo.currentIndex >= 0 && surfaceCombo.currentIndex >= 0
            // A choice not stored is not started: the dialog stays and says why.
            onClicked: {
                if (!manager.setBasicOfflineSetup(manager.korvoTypes.get(korvoCombo.currentIndex).type,
                                                  manager.surfaceTypes.get(surfaceCombo.currentIndex).type,
                                                  showAgain.checked))
                    notSaved.open()
            }
        }
    }

    // Over the content: the dialog's window has the fixed size of the content as it opened.
    Dialog {
        id: notSaved
        objectName: "settingsErrorDialog"
        modal: true
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: root.width - 2 * 16 * root.scaling
        ColumnLayout {
            width: parent.width
            spacing: 12 * root.scaling
            Text {
                objectName: "settingsErrorText"
                Layout.fillWidth: true
                text: manager.settingsError
                color: "darkred"
                font.family: "Arial"
                font.pixelSize: 13 * root.scaling
                wrapMode: Text.Wrap
            }
            Button {
                text: "OK"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 100 * root.scaling
                onClicked: notSaved.close()
            }
        }
    }
}
