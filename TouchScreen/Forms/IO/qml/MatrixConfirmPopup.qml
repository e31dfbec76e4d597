import QtQuick 2.12
import "qrc:/qml/controls"

// The page's popup: the question it asks before a patch takes a socket or a source from where it
// is used (a QUESTION icon and two buttons; the page says what the first, "Reassign" or
// "Continue", does, and "Cancel" runs the cancel action when one is given), and the information
// messages of the header cells, shown with showMessage.
PopupMessage {
    id: popup
    objectName: "confirmPopup"
    icon: "QUESTION"
    buttons: [qsTr("Reassign"), qsTr("Cancel")]

    function show(titleText, messageText, okLabel, onOk, onCancel) {
        showMessage(titleText, messageText, "QUESTION", true, onOk, onCancel, okLabel, qsTr("Cancel"), false)
    }
}
