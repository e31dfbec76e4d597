import QtQuick 2.12
import "qrc:/qml/controls"

// The question a matrix page asks before a patch takes a socket or a source from where it is
// used: the shared popup message with a QUESTION icon and two buttons. The page says what the
// first button ("Reassign", or "Continue") does; "Cancel" runs the cancel action when one is given.
PopupMessage {
    id: popup
    objectName: "confirmPopup"
    icon: "QUESTION"

    property string okText: qsTr("Reassign")
    property var okAction: null
    property var cancelAction: null
    buttons: [okText, qsTr("Cancel")]

    function show(titleText, messageText, okLabel, onOk, onCancel) {
        okText = okLabel
        okAction = onOk
        cancelAction = onCancel
        showMessage(titleText, messageText)
    }

    onButtonClicked: {
        var action = index === 0 ? okAction : cancelAction
        okAction = null
        cancelAction = null
        if (action)
            action()
    }
}
