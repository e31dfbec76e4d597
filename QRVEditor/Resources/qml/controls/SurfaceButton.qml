import QtQuick 2.9

// A console key on a switch driver: latching keys toggle the driver, momentary keys hold it on
// while pressed, and keys that act on release press and release it at once when the pointer
// is let go inside them (a non-polling driver sends both). Its lamp shows the LED driver when
// it has one, else the key's own state.
Rectangle {
    id: key
    property QtObject driver: null
    property QtObject ledDriver: null
    property bool latching: true
    property bool nonLatchingActivateOnRelease: false
    property string text: ""
    property color ledColor: "#ffb21e"
    // A graphics factory style: the key is drawn with that picture instead of its own lamp.
    property string imageStyle: ""
    property real maximumFontSize: 15
    // Large enough to read on a strip's small keys; a text wider than its key shrinks to fit.
    property real fontSize: Math.max(7, Math.min(height * 0.6, width * 0.24, maximumFontSize))
    property bool lit: ledDriver !== null ? ledDriver.value : (driver !== null && driver.value)
    readonly property bool down: mouse.pressed

    signal clicked()

    radius: Math.max(2, height * 0.12)
    border.width: imageStyle !== "" ? 0 : Math.max(1, height * 0.05)
    border.color: lit ? Qt.lighter(ledColor, 1.2) : "#141517"
    gradient: Gradient {
        GradientStop { position: 0.0; color: key.down ? "#44474d" : (key.lit ? Qt.darker(key.ledColor, 1.6) : "#595d64") }
        GradientStop { position: 1.0; color: key.down ? "#2c2e32" : (key.lit ? Qt.darker(key.ledColor, 2.6) : "#35383d") }
    }
    opacity: enabled ? 1.0 : 0.4

    Image {
        anchors.fill: parent
        visible: key.imageStyle !== ""
        source: visible && width > 0 && height > 0 ? "image://graphicsfactory/" + key.imageStyle : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }

    Rectangle {
        id: lamp
        visible: key.imageStyle === ""
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: key.border.width + 1 }
        height: Math.max(2, key.height * 0.12)
        radius: height / 2
        color: key.lit ? key.ledColor : "#26282b"
    }

    Text {
        anchors { fill: parent; topMargin: lamp.height }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: key.text
        color: key.lit ? "#fff8e6" : "#d6d8dc"
        font.pixelSize: key.fontSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        // The small banks' keys of a 12-strip bank in a window 1280 wide are 11 pixels across:
        // the text shrinks that far rather than be cut.
        minimumPixelSize: 4
        elide: Text.ElideRight
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onPressed: {
            if (key.driver !== null && !key.latching && !key.nonLatchingActivateOnRelease)
                key.driver.setValue(true)
        }
        onReleased: {
            if (key.driver !== null) {
                if (key.latching) {
                    key.driver.setValue(!key.driver.value)
                } else if (key.nonLatchingActivateOnRelease) {
                    if (containsMouse) {
                        key.driver.setValue(true)
                        key.driver.setValue(false)
                    }
                } else {
                    key.driver.setValue(false)
                }
            }
            key.clicked()
        }
        onCanceled: {
            if (key.driver !== null && !key.latching && !key.nonLatchingActivateOnRelease)
                key.driver.setValue(false)
        }
    }
}
