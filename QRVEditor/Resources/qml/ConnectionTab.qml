import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import KVQml 1.0

// The "Online" page: pick a live unit, connect to it, answer the connection's questions, follow
// its progress and end it.
Pane {
    id: page
    objectName: "connectionTab"
    property real scaling: 1.0
    property alias connection: connection
    property string statusText: "Disconnected"
    property string customAddress: ""
    readonly property bool customRowSelected: connection.unitNames.count > 0 && connection.unitNames.get(0).selected
    readonly property bool busyConnecting: connection.connectionState === RemoteConnectionManagerInterface.Connecting
    readonly property bool isConnected: connection.connectionState === RemoteConnectionManagerInterface.Connected
    readonly property string unitText: connection.currentUnitName + " " + connection.currentUnitIpAddress

    RemoteConnectionManagerInterface { id: connection }

    // The answers of a yes-or-no question, made here rather than by the dialog's standard buttons,
    // whose button box Qt never frees.
    component YesNoButtons: RowLayout {
        property Dialog dialog
        Button { text: "Yes"; Layout.fillWidth: true; onClicked: dialog.accept() }
        Button { text: "No"; Layout.fillWidth: true; onClicked: dialog.reject() }
    }

    function timeNow() {
        var now = new Date()
        return connection.padTo2(now.getHours()) + ":" + connection.padTo2(now.getMinutes()) + ":"
                + connection.padTo2(now.getSeconds())
    }

    function connectPulling() {
        connection.connectToUnit(false, page.customAddress)
        page.statusText = "Connecting to " + page.unitText
    }

    function connectPushing() {
        connection.connectToUnit(true, page.customAddress)
        page.statusText = "Connecting to " + page.unitText
    }

    Connections {
        target: connection
        function onReconfigureRequested() {
            page.statusText = "Target system doesn't match"
            reconfigureDialog.open()
        }
        function onUserSelectionRequired() {
            page.statusText = "User selection requested for " + page.unitText
            userDialog.open()
        }
        function onPasswordRequired() {
            page.statusText = "Password requested for " + page.unitText
            passwordField.text = ""
            passwordDialog.incorrect = false
            passwordDialog.open()
        }
        function onConnected() { page.statusText = "Connected to " + page.unitText }
        function onDisconnected() { page.statusText = "Disconnected" }
        function onConnectionAttemptFailed() {
            page.statusText = "Failed to connect to " + page.unitText
            failedDialog.open()
        }
        function onStageBoxConnectionLost() {
            if (page.busyConnecting) {
                page.statusText = "Failed to connect to " + page.unitText
                failedDialog.open()
            } else {
                page.statusText = "Connection to " + page.unitText + " failed at " + page.timeNow()
                lostDialog.lostAt = page.timeNow()
                lostDialog.open()
            }
        }
        function onSurfaceConnectionLost() {
            if (page.busyConnecting) {
                page.statusText = "Failed to connect to " + page.unitText
                failedDialog.open()
            } else {
                surfaceLostDialog.lostAt = page.timeNow()
                surfaceLostDialog.open()
            }
        }
        function onSurfaceLowTTLWarning() { if (connection.surfaceTTLLow) problemPopup.open() }
        function onStageBoxLowTTLWarning() { if (connection.stageBoxTTLLow) problemPopup.open() }
        function onSurfaceTTLLowChanged() { if (!connection.surfaceTTLLow && !connection.stageBoxTTLLow) problemPopup.close() }
        function onStageBoxTTLLowChanged() { if (!connection.surfaceTTLLow && !connection.stageBoxTTLLow) problemPopup.close() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8 * page.scaling

        Label { text: "Connect to: " }

        ListView {
            id: unitList
            objectName: "unitList"
            Layout.fillWidth: true
            Layout.preferredHeight: 200 * page.scaling
            clip: true
            model: connection.unitNames
            delegate: Rectangle {
                objectName: "unitRow" + index
                width: unitList.width
                height: 36 * page.scaling
                color: selected ? "#3a6ea5" : (index % 2 ? "#2b2b2b" : "#333333")
                MouseArea {
                    anchors.fill: parent
                    onClicked: qtObject.selected = true
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8 * page.scaling
                    anchors.rightMargin: 8 * page.scaling
                    Label {
                        objectName: "unitName"
                        text: name
                        color: "white"
                        Layout.preferredWidth: 160 * page.scaling
                    }
                    Label {
                        objectName: "unitKind"
                        visible: index > 0
                        text: korvo ? "Korvo only" : "Surface and Korvo"
                        color: "#cccccc"
                        Layout.fillWidth: true
                    }
                    TextField {
                        objectName: "customAddress"
                        visible: index === 0
                        // Typing belongs to the custom entry only while it is the chosen one.
                        enabled: index === 0 && selected
                        placeholderText: "Enter IP address"
                        Layout.fillWidth: true
                        onTextChanged: page.customAddress = connection.isIPAddressValid(text) ? text : ""
                        onActiveFocusChanged: if (activeFocus) qtObject.selected = true
                    }
                }
            }
        }

        RowLayout {
            RadioButton {
                id: pullButton
                objectName: "pullSettings"
                text: "Pull settings from unit"
                checked: true
            }
            RadioButton {
                id: pushButton
                objectName: "pushSettings"
                text: "Push settings to unit"
            }
        }

        RowLayout {
            Button {
                id: connectButton
                objectName: "connectButton"
                text: "Connect"
                visible: !page.isConnected
                enabled: !page.busyConnecting
                         && (page.customRowSelected ? page.customAddress !== "" : connection.anySelected)
                onClicked: pushButton.checked ? pushQuestion.open() : page.connectPulling()
            }
            // Every step of an attempt can be cancelled, not only those that ask a question: the
            // steps after the units answer wait for the live system without a limit, and a live
            // system that stops answering would otherwise hold the page here until the program ends.
            Button {
                objectName: "cancelButton"
                text: "Cancel"
                visible: page.busyConnecting
                onClicked: connection.cancelConnection()
            }
            Button {
                objectName: "disconnectButton"
                text: "Disconnect"
                visible: page.isConnected
                onClicked: {
                    page.statusText = "Disconnecting..."
                    connection.disconnect()
                }
            }
        }

        Label {
            objectName: "statusLine"
            text: "Status: " + page.statusText
        }

        Rectangle {
            objectName: "progressTrack"
            visible: page.busyConnecting
            Layout.fillWidth: true
            height: 12 * page.scaling
            color: "#222222"
            Rectangle {
                objectName: "progressBar"
                width: parent.width * connection.progressBarLevel
                height: parent.height
                color: "#4caf50"
            }
        }

        Item { Layout.fillHeight: true }
    }

    Dialog {
        id: pushQuestion
        objectName: "pushQuestion"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        ColumnLayout {
            Label {
                text: "All of the current settings on your Orvex, including Scenes, Libaries, Routing &\n"
                      + "Processing, will be erased and replaced with your Vantor settings.\n\n"
                      + "Are you sure you want to connect?"
            }
            YesNoButtons { dialog: pushQuestion }
        }
        onAccepted: page.connectPushing()
    }

    Dialog {
        id: reconfigureDialog
        objectName: "reconfigureDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        closePolicy: Popup.NoAutoClose
        ColumnLayout {
            Label {
                text: "Vantor's setup does not match the system you are trying to connect to.\n\nDo you want Vantor to reconfigure itself to match the target system?"
            }
            YesNoButtons { dialog: reconfigureDialog }
        }
        onAccepted: connection.permissionGranted()
        onRejected: connection.permissionRefused()
    }

    Dialog {
        id: userDialog
        objectName: "userDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        closePolicy: Popup.NoAutoClose
        title: "Please select a user"
        property string refusal: ""
        ColumnLayout {
            Repeater {
                model: connection.activeUserList
                delegate: Button {
                    objectName: "userButton" + index
                    text: userName
                    Layout.fillWidth: true
                    opacity: connection.connectingAsMaster && !hasPushPermission ? 0.4 : 1.0
                    onClicked: {
                        if (connection.connectingAsMaster && !hasPushPermission) {
                            userDialog.refusal = "User does not have push permission"
                            return
                        }
                        page.chosenUser = userName
                        userDialog.refusal = ""
                        userDialog.close()
                        connection.selectActiveUser(index)
                    }
                }
            }
            Label {
                objectName: "userRefusal"
                text: userDialog.refusal
                visible: text !== ""
                color: "#e57373"
            }
            Button {
                text: "Cancel"
                onClicked: {
                    userDialog.close()
                    connection.cancelConnection()
                }
            }
        }
    }

    property string chosenUser: ""

    Dialog {
        id: passwordDialog
        objectName: "passwordDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        closePolicy: Popup.NoAutoClose
        property bool incorrect: false
        function confirm() {
            if (connection.passwordEntered(passwordField.text)) {
                passwordDialog.close()
            } else {
                passwordDialog.incorrect = true
            }
        }
        ColumnLayout {
            Label { text: "Please enter the password for " + page.chosenUser }
            TextField {
                id: passwordField
                objectName: "passwordField"
                echoMode: TextInput.Password
                maximumLength: 16
                Layout.fillWidth: true
                onAccepted: passwordDialog.confirm()
            }
            Label {
                objectName: "passwordIncorrect"
                text: "Password incorrect"
                visible: passwordDialog.incorrect
                color: "#e57373"
            }
            RowLayout {
                Button { text: "Ok"; onClicked: passwordDialog.confirm() }
                Button {
                    text: "Cancel"
                    onClicked: {
                        passwordDialog.close()
                        connection.cancelConnection()
                    }
                }
            }
        }
    }

    Dialog {
        id: failedDialog
        objectName: "failedDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        ColumnLayout {
            Label {
                objectName: "failedText"
                text: "Failed to connect to\n" + connection.currentUnitName + " " + connection.currentUnitIpAddress
                      + "\n" + connection.connectionFailureReason
            }
            Button { text: "Ok"; onClicked: failedDialog.close() }
        }
    }

    Dialog {
        id: lostDialog
        objectName: "lostDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        property string lostAt: ""
        ColumnLayout {
            Label { text: "Connection to\n" + page.unitText + "\nfailed at " + lostDialog.lostAt }
            Button { text: "Ok"; onClicked: lostDialog.close() }
        }
    }

    Dialog {
        id: surfaceLostDialog
        objectName: "surfaceLostDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        closePolicy: Popup.NoAutoClose
        property string lostAt: ""
        ColumnLayout {
            Label {
                text: "Connection to the surface\n" + page.unitText + "\nRemain connected to the Korvo?"
            }
            RowLayout {
                Button {
                    text: "Remain"
                    onClicked: {
                        surfaceLostDialog.close()
                        connection.surfaceDisconnected()
                    }
                }
                Button {
                    text: "Disconnect"
                    onClicked: {
                        surfaceLostDialog.close()
                        connection.disconnect()
                    }
                }
            }
        }
    }

    Popup {
        id: problemPopup
        objectName: "connectionProblem"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        modal: true
        closePolicy: Popup.NoAutoClose
        Label { text: "Connection problem\nPlease wait" }
    }
}
