import QtQuick 2.12

// A button drawn by the graphics factory in its whole style text (for example
// "BUTTON_LATCHING_GREY_GREEN"). With a driver (a switch driver's back end with a value) it shows
// and sets the driver's value; without one it shows `on` and reports clicked. A latching button
// turns its state over on each click.
Item {
    id: button
    objectName: "FactoryButton2"

    property QtObject driver: null
    property string styleText: "BUTTON_MOMENTARY_DEFAULT"
    property bool latching: false
    property string text: ""
    property bool on: driver !== null ? driver.value : false
    property bool havePermission: true
    property Item popupParent: null
    property real fontPointSize: 10

    signal clicked()

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    FactoryButton {
        id: face
        anchors.fill: parent
        style: button.styleText.indexOf("BUTTON_") === 0 ? button.styleText.substring(7) : button.styleText
        text: button.text
        on: button.on
        havePermission: button.havePermission
        popupParent: button.popupParent
        fontPointSize: button.fontPointSize
        onClicked: {
            if (button.driver !== null && button.latching)
                button.driver.value = !button.driver.value
            button.clicked()
        }
    }
}
