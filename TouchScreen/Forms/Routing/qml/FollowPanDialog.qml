import QtQuick 2.12
import "qrc:/qml/controls"

// "Follow Main Pan Settings": the follow and invert switches of every listed mix, "Set All"
// switches, and Apply and Discard while there are edits. Applying a change that moves existing
// pans asks first; closing with edits asks whether to apply or discard them. Made visible on
// load; forceClose discards and closes from any state.
Item {
    id: dialog
    objectName: "FollowPanDialog"
    property QtObject followPan: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool dirty: followPan !== null && followPan.followPanSettingsDirty
    readonly property bool destructive: followPan !== null && followPan.followPanSettingsDestructiveChange
    // closed, clean, dirty, saveChanges, applyConfirmation or applyConfirmationOnClose.
    property string dialogState: "clean"

    anchors.fill: parent
    onVisibleChanged: if (visible) dialogState = dirty ? "dirty" : "clean"
    onDirtyChanged: {
        if (dirty && dialogState === "clean")
            dialogState = "dirty"
        else if (!dirty && dialogState === "dirty")
            dialogState = "clean"
    }

    // The question popups follow the state; their buttons hide them after the answer.
    onDialogStateChanged: {
        if (dialogState === "saveChanges")
            saveChanges.showMessage()
        else
            saveChanges.visible = false
        if (dialogState === "applyConfirmation" || dialogState === "applyConfirmationOnClose")
            confirmApply.showMessage()
        else
            confirmApply.visible = false
    }

    function close() {
        dialogState = "closed"
        visible = false
    }
    function forceClose() {
        if (followPan !== null)
            followPan.followPanSettingsDiscard()
        close()
    }
    function pressClose() {
        if (dialogState === "clean")
            close()
        else if (dialogState === "dirty")
            dialogState = "saveChanges"
    }
    function pressApply() {
        if (dialogState === "dirty") {
            if (destructive) {
                dialogState = "applyConfirmation"
            } else {
                followPan.followPanSettingsApply()
                dialogState = "clean"
            }
        } else if (dialogState === "saveChanges") {
            if (destructive) {
                dialogState = "applyConfirmationOnClose"
            } else {
                followPan.followPanSettingsApply()
                close()
            }
        }
    }
    function pressDiscard() {
        if (dialogState === "dirty") {
            followPan.followPanSettingsDiscard()
            dialogState = "clean"
        } else if (dialogState === "saveChanges") {
            followPan.followPanSettingsDiscard()
            close()
        }
    }
    function answerSaveChanges(index) {
        if (index === 0)
            pressApply()
        else if (index === 1)
            pressDiscard()
        else
            dialogState = "dirty"
    }
    function answerConfirmation(yes) {
        var onClose = dialogState === "applyConfirmationOnClose"
        if (yes) {
            followPan.followPanSettingsApply()
            if (onClose)
                close()
            else
                dialogState = dirty ? "dirty" : "clean"
        } else if (onClose) {
            followPan.followPanSettingsDiscard()
            close()
        } else {
            dialogState = "dirty"
        }
    }

    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        color: "#a0000000"
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.pressClose()
        }
    }

    Panel {
        id: frame
        objectName: "followPanPanel"
        anchors.centerIn: parent
        width: 8 * 90 * dialog.s + 40 * dialog.s
        height: 4 * 104 * dialog.s + 140 * dialog.s
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("Follow Main Pan Settings")
        MouseArea { anchors.fill: parent }

        FactoryButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 8 * dialog.s
            y: 4 * dialog.s
            width: 70 * dialog.s
            height: 26 * dialog.s
            style: "MOMENTARY_DEFAULT"
            text: qsTr("Close")
            fontPointSize: 11
            onClicked: dialog.pressClose()
        }

        Grid {
            objectName: "settingsGrid"
            x: 20 * dialog.s
            y: 40 * dialog.s
            columns: 8
            rows: 4
            Repeater {
                model: dialog.followPan !== null ? dialog.followPan.followPanSettings : null
                Rectangle {
                    objectName: "setting" + index
                    width: 90 * dialog.s
                    height: 104 * dialog.s
                    color: "transparent"
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2 * dialog.s
                        radius: 4 * dialog.s
                        color: "#19191b"
                        border.width: Math.max(1, 2 * dialog.s)
                        border.color: qtObject.channelColor
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4 * dialog.s
                            spacing: 3 * dialog.s
                            Text {
                                objectName: "typeName"
                                width: 80 * dialog.s
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: qtObject.channelTypeName
                                font.family: "Arial"
                                font.pointSize: Math.max(1, 10 * dialog.fs)
                                color: "#d1d3d4"
                            }
                            Text {
                                objectName: "channelName"
                                width: 80 * dialog.s
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: qtObject.channelName
                                font.family: "Arial"
                                font.pointSize: Math.max(1, 11 * dialog.fs)
                                color: "white"
                            }
                            FactoryButton {
                                objectName: "followButton"
                                width: 70 * dialog.s
                                height: 26 * dialog.s
                                style: "LATCHING_GREY_GREEN"
                                text: qsTr("Follow")
                                fontPointSize: 10
                                on: qtObject.follow
                                onClicked: qtObject.follow = !qtObject.follow
                            }
                            FactoryButton {
                                objectName: "invertButton"
                                width: 70 * dialog.s
                                height: 26 * dialog.s
                                style: "LATCHING_GREY_GREEN"
                                text: qsTr("Invert")
                                fontPointSize: 10
                                on: qtObject.invert
                                onClicked: qtObject.invert = !qtObject.invert
                            }
                        }
                    }
                }
            }
        }

        Row {
            objectName: "bottomRow"
            x: 20 * dialog.s
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14 * dialog.s
            spacing: 10 * dialog.s
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Set All:")
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * dialog.fs)
                color: "white"
            }
            FactoryButton {
                objectName: "setAllFollowButton"
                readonly property bool onState: dialog.followPan !== null && dialog.followPan.followPanSettingsAllFollowOnState
                width: 110 * dialog.s
                height: 32 * dialog.s
                style: "LATCHING_GREY_GREEN"
                on: !onState
                text: qsTr("Follow ") + (onState ? qsTr("On") : qsTr("Off"))
                fontPointSize: 11
                onClicked: dialog.followPan.followPanSettingsToggleAllFollow()
            }
            FactoryButton {
                objectName: "setAllInvertButton"
                readonly property bool onState: dialog.followPan !== null && dialog.followPan.followPanSettingsAllInvertOnState
                width: 110 * dialog.s
                height: 32 * dialog.s
                style: "LATCHING_GREY_GREEN"
                on: !onState
                text: qsTr("Invert ") + (onState ? qsTr("On") : qsTr("Off"))
                fontPointSize: 11
                onClicked: dialog.followPan.followPanSettingsToggleAllInvert()
            }
            Item { width: 120 * dialog.s; height: 1 }
            FactoryButton {
                objectName: "applyButton"
                width: 100 * dialog.s
                height: 32 * dialog.s
                style: "MOMENTARY_GREEN"
                text: qsTr("Apply")
                fontPointSize: 12
                enabled: dialog.dialogState === "dirty"
                onClicked: dialog.pressApply()
            }
            FactoryButton {
                objectName: "discardButton"
                width: 100 * dialog.s
                height: 32 * dialog.s
                style: "MOMENTARY_RED"
                text: qsTr("Discard")
                fontPointSize: 12
                enabled: dialog.dialogState === "dirty"
                onClicked: dialog.pressDiscard()
            }
        }
    }

    PopupMessage {
        id: saveChanges
        objectName: "saveChangesPopup"
        title: qsTr("Unsaved Changes")
        message: qsTr("Apply/Discard alterations or press Cancel to return.")
        icon: "QUESTION"
        buttons: [qsTr("Apply"), qsTr("Discard"), qsTr("Cancel")]
        onButtonClicked: dialog.answerSaveChanges(index)
    }
    PopupMessage {
        id: confirmApply
        objectName: "confirmApplyPopup"
        title: qsTr("Confirm apply")
        message: qsTr("Applying changes will change existing pan values.\nConfirm Apply?")
        icon: "QUESTION"
        buttons: [qsTr("Yes"), qsTr("No")]
        onButtonClicked: dialog.answerConfirmation(index === 0)
    }
}
