import QtQuick 2.12

// A message popup over its parent: a title, a message with an optional icon, an optional area to
// the left of the message and one below it, a row of buttons and an optional close button.
// showMessage opens it; a button press reports the button, runs its action and closes it.
Item {
    id: popup
    objectName: "PopupMessage"

    property string title: ""
    property string message: ""
    property string icon: ""
    property Component leftArea: null
    property Component bottomArea: null
    property var buttons: [qsTr("OK")]
    // The action of each button, in the order of the buttons; none runs for a missing one.
    property var buttonActions: []
    // A blocking popup takes every touch on the screen behind it.
    property bool blocking: true
    property bool closeButtonShown: false
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    property real popupWidth: 500 * scaleFactor
    readonly property alias frame: frame
    readonly property alias leftAreaItem: leftLoader.item
    readonly property alias bottomAreaItem: bottomLoader.item

    signal buttonClicked(int index, string text)
    signal closed()

    anchors.fill: parent
    visible: false
    z: 900

    // Every argument after the message is optional; one left out keeps what the popup has. The
    // button texts, when given, replace the buttons: an empty text is no button, and each shown
    // button runs its own action.
    function showMessage(newTitle, newMessage, newIcon, newBlocking, positiveAction, negativeAction,
                         positiveText, negativeText, showCloseButton) {
        if (newTitle !== undefined)
            title = newTitle
        if (newMessage !== undefined)
            message = newMessage
        if (newIcon !== undefined)
            icon = newIcon
        if (newBlocking !== undefined)
            blocking = newBlocking
        if (positiveText !== undefined || negativeText !== undefined) {
            var texts = []
            var actions = []
            if (positiveText) {
                texts.push(positiveText)
                actions.push(positiveAction ? positiveAction : null)
            }
            if (negativeText) {
                texts.push(negativeText)
                actions.push(negativeAction ? negativeAction : null)
            }
            buttons = texts
            buttonActions = actions
        }
        if (showCloseButton !== undefined)
            closeButtonShown = showCloseButton
        visible = true
    }
    function close() {
        if (!visible)
            return
        visible = false
        closed()
    }

    // The screen behind takes no touches while the popup is open.
    Rectangle {
        anchors.fill: parent
        visible: popup.blocking
        color: "#80000000"
        MouseArea { anchors.fill: parent }
    }

    Panel {
        id: frame
        objectName: "popupFrame"
        anchors.centerIn: parent
        width: popup.popupWidth
        height: content.implicitHeight + 2 * margin
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        scaleFactor: popup.scaleFactor
        readonly property real margin: 12 * popup.scaleFactor

        MouseArea { anchors.fill: parent }

        FactoryButton {
            objectName: "popupCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 8 * popup.scaleFactor
            y: 4 * popup.scaleFactor
            z: 1
            width: 70 * popup.scaleFactor
            height: 26 * popup.scaleFactor
            visible: popup.closeButtonShown
            style: "MOMENTARY_DEFAULT"
            text: qsTr("Close")
            scaleFactor: popup.scaleFactor
            onClicked: popup.close()
        }

        Column {
            id: content
            x: frame.margin
            y: frame.margin
            width: frame.width - 2 * frame.margin
            spacing: 10 * popup.scaleFactor

            Text {
                objectName: "popupTitle"
                width: parent.width
                text: popup.title
                color: "white"
                font.family: "Arial"
                font.bold: true
                font.pointSize: Math.max(1, 16 * popup.fontScaleFactor)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }

            Row {
                width: parent.width
                spacing: 12 * popup.scaleFactor
                Loader {
                    id: leftLoader
                    objectName: "popupLeftArea"
                    sourceComponent: popup.leftArea
                    active: popup.visible && popup.leftArea !== null
                }
                Image {
                    visible: popup.icon !== ""
                    width: visible ? 40 * popup.scaleFactor : 0
                    height: width
                    source: popup.icon !== "" ? "image://graphicsfactory/ICON_" + popup.icon : ""
                    sourceSize: Qt.size(width, height)
                }
                Text {
                    objectName: "popupMessage"
                    width: parent.width - leftLoader.width - 2 * parent.spacing
                    text: popup.message
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 14 * popup.fontScaleFactor)
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }

            Loader {
                id: bottomLoader
                objectName: "popupBottomArea"
                width: parent.width
                sourceComponent: popup.bottomArea
                active: popup.visible && popup.bottomArea !== null
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16 * popup.scaleFactor
                Repeater {
                    model: popup.buttons
                    FactoryButton {
                        objectName: "popupButton" + index
                        width: 110 * popup.scaleFactor
                        height: 40 * popup.scaleFactor
                        style: "MOMENTARY_DEFAULT"
                        text: modelData
                        scaleFactor: popup.scaleFactor
                        onClicked: {
                            var action = index < popup.buttonActions.length ? popup.buttonActions[index] : null
                            popup.buttonClicked(index, modelData)
                            popup.close()
                            if (action)
                                action()
                        }
                    }
                }
            }
        }
    }
}
