import QtQuick 2.9
import QtQuick.Window 2.2
import KVQml 1.0
import "controls"

// One channel strip as on the console: the LCD with name and top line, the pre/post and "On"
// keys, the rotary (large view only), mute, select, mix and PAFL keys, and the motor fader with
// its meter, peak, gain-reduction and gate indicators.
Item {
    id: stripView
    property QtObject strip: null
    property bool large: false
    property real scaling: 1.0
    readonly property bool selected: strip !== null && strip.selSwitchDriver.value
    readonly property int colourIndex: strip !== null ? strip.channelColorDriver.integerValue : 0
    readonly property int rotaryType: strip !== null ? strip.currentRotaryTypeDriver.integerValue : 0
    // The highlights behind the keys and the fader: the selected mix's colour, darkened.
    readonly property color highlightColour: strip !== null && strip.mixChannel !== null
                                             ? Qt.darker(strip.mixChannel.colour) : "#3b2f12"
    // The rotary's function and value show while it is held with a left press.
    property bool rotaryHeld: false
    // The on-screen surface of a small bank opens it in the large view.
    signal openRequested()
    // A vertical swipe over the upper part of a small strip: true when it went down.
    signal layerSwiped(bool down)

    QmlGeneralUtility { id: colours }

    function keyText(mode, first) {
        return mode === 1 ? "All" : (mode === 2 ? "" : first)
    }

    Rectangle {
        anchors.fill: parent
        radius: 3 * stripView.scaling
        color: "#1e2023"
        border.color: stripView.selected ? "#ffe14a" : "#0c0d0e"
        border.width: stripView.selected ? Math.max(2, 2 * stripView.scaling) : 1
    }

    Column {
        id: upper
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 * stripView.scaling }
        spacing: 3 * stripView.scaling

        TextDisplay {
            objectName: "stripDisplay"
            width: parent.width
            height: (stripView.large ? 46 : 30) * stripView.scaling
            color: colours.getLCDColor(stripView.colourIndex)
            textColor: colours.getTextColorForLCDColor(stripView.colourIndex)
            upperText: (stripView.strip !== null && stripView.strip.showStereo ? "St " : "   ")
                       + (stripView.strip !== null ? stripView.strip.channelTop1TextDriver.value.substring(0, 6) : "")
            lowerText: stripView.strip !== null ? stripView.strip.channelNameDriver.value : ""
            fontSize: height * 0.38
        }

        Item {
            width: parent.width
            height: keyRow.height
            Rectangle {
                anchors.fill: parent
                visible: stripView.strip !== null && stripView.strip.highlightPrePostOn && stripView.rotaryType !== 8
                color: stripView.highlightColour
                radius: 2
            }
            Row {
                id: keyRow
                spacing: 2 * stripView.scaling
                SurfaceButton {
                    objectName: "prePostKey"
                    width: (upper.width - keyRow.spacing) / 2
                    height: (stripView.large ? 22 : 16) * stripView.scaling
                    text: stripView.strip !== null ? stripView.keyText(stripView.strip.prePostModeDriver.integerValue, "Pre") : ""
                    enabled: stripView.strip !== null && stripView.strip.prePostModeDriver.integerValue !== 2
                    driver: stripView.strip !== null ? stripView.strip.prePostSwitchDriver : null
                    ledDriver: stripView.strip !== null ? stripView.strip.prePostLEDDriver : null
                    latching: false
                    nonLatchingActivateOnRelease: true
                    ledColor: "#2fd35a"
                }
                SurfaceButton {
                    objectName: "onKey"
                    width: (upper.width - keyRow.spacing) / 2
                    height: (stripView.large ? 22 : 16) * stripView.scaling
                    text: stripView.strip !== null ? stripView.keyText(stripView.strip.onModeDriver.integerValue, "On") : ""
                    enabled: stripView.strip !== null && stripView.strip.onModeDriver.integerValue !== 2
                    driver: stripView.strip !== null ? stripView.strip.onSwitchDriver : null
                    ledDriver: stripView.strip !== null ? stripView.strip.onLEDDriver : null
                    latching: false
                    nonLatchingActivateOnRelease: true
                    ledColor: "#2fd35a"
                }
            }
        }

        Item {
            visible: stripView.large
            width: parent.width
            height: visible ? rotary.height + rotaryText.height : 0
            SurfaceRotary {
                id: rotary
                objectName: "stripRotary"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width * 0.7, 54 * stripView.scaling)
                driver: stripView.strip !== null
                        ? stripView.strip.rotaryDriverList.get(stripView.strip.currentRotaryFunctionIndex) : null
                glowStyle: stripView.strip !== null ? stripView.strip.rotaryLEDStyle : "BLACK"
                onLeftPressed: stripView.rotaryHeld = true
                onReleased: stripView.rotaryHeld = false
                onRightPressed: functionMenu.visible = true
            }
            Column {
                id: rotaryText
                objectName: "rotaryTexts"
                anchors { top: rotary.bottom; horizontalCenter: parent.horizontalCenter }
                visible: stripView.rotaryHeld && stripView.strip !== null && stripView.rotaryType !== 0
                Text {
                    objectName: "rotaryFunctionText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stripView.strip !== null ? stripView.strip.currentRotaryFunctionText : ""
                    color: "#cfd2d6"
                    font.pixelSize: 10 * stripView.scaling
                }
                Text {
                    objectName: "rotaryValueText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stripView.strip !== null ? stripView.strip.rotaryValue : ""
                    color: "#cfd2d6"
                    font.pixelSize: 10 * stripView.scaling
                }
            }
        }

        Grid {
            id: keys
            columns: 2
            spacing: 2 * stripView.scaling
            readonly property real keyWidth: (upper.width - spacing) / 2
            readonly property real keyHeight: (stripView.large ? 22 : 16) * stripView.scaling
            SurfaceButton {
                objectName: "muteKey"
                width: keys.keyWidth; height: keys.keyHeight
                text: "Mute"
                ledColor: "#ff3b30"
                driver: stripView.strip !== null ? stripView.strip.muteSwitchDriver : null
            }
            SurfaceButton {
                objectName: "selKey"
                width: keys.keyWidth; height: keys.keyHeight
                text: "Sel"
                ledColor: "#ffe14a"
                driver: stripView.strip !== null ? stripView.strip.selSwitchDriver : null
            }
            SurfaceButton {
                objectName: "mixKey"
                width: keys.keyWidth; height: keys.keyHeight
                text: "Mix"
                ledColor: "#2f7cff"
                driver: stripView.strip !== null ? stripView.strip.mixSwitchDriver : null
                ledDriver: stripView.strip !== null ? stripView.strip.mixLEDDriver : null
            }
            SurfaceButton {
                objectName: "paflKey"
                width: keys.keyWidth; height: keys.keyHeight
                text: "PAFL"
                ledColor: "#2fd35a"
                driver: stripView.strip !== null ? stripView.strip.paflSwitchDriver : null
            }
        }

        // The two lamps side by side where their labels fit, else one above the other.
        Grid {
            objectName: "lampLabels"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: dcaLamp.implicitWidth + gateLamp.implicitWidth + columnSpacing <= upper.width ? 2 : 1
            columnSpacing: 6 * stripView.scaling
            Row {
                id: dcaLamp
                spacing: 2 * stripView.scaling
                SurfaceLed {
                    width: 7 * stripView.scaling
                    anchors.verticalCenter: parent.verticalCenter
                    driver: stripView.strip !== null ? stripView.strip.dcaMuteLEDDriver : null
                }
                Text { text: "DCA"; color: "#8d9299"; font.pixelSize: 10 * stripView.scaling }
            }
            Row {
                id: gateLamp
                spacing: 2 * stripView.scaling
                SurfaceLed {
                    width: 7 * stripView.scaling
                    anchors.verticalCenter: parent.verticalCenter
                    onColor: "#2fd35a"
                    driver: stripView.strip !== null ? stripView.strip.channelGateActiveLEDDriver : null
                }
                Text { text: "Gate"; color: "#8d9299"; font.pixelSize: 10 * stripView.scaling }
            }
        }
    }

    Item {
        id: faderArea
        anchors { left: parent.left; right: parent.right; top: upper.bottom; bottom: number.top
                  margins: 3 * stripView.scaling }
        Rectangle {
            anchors.fill: parent
            visible: stripView.strip !== null && stripView.strip.highlightLevel
                     && stripView.strip.currentRotaryFunctionIndex !== 6
            color: stripView.highlightColour
            radius: 2
        }
        SurfaceLed {
            id: peak
            anchors { right: parent.right; top: parent.top }
            width: 8 * stripView.scaling
            driver: stripView.strip !== null ? stripView.strip.channelPeakLEDDriver : null
        }
        SurfaceFader {
            id: fader
            objectName: "stripFader"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: parent.width * 0.68
            driver: stripView.strip !== null ? stripView.strip.faderDriver : null
            showScale: stripView.large
            scaleFactor: typeof _application !== "undefined" && _application !== null
                         ? Math.min(_application.widthScalingFactor, _application.heightScalingFactor)
                         : stripView.scaling
        }
        SurfaceMeter {
            anchors { left: fader.right; top: peak.bottom; bottom: parent.bottom; topMargin: 2 * stripView.scaling }
            width: Math.max(4, parent.width * 0.12)
            driver: stripView.strip !== null ? stripView.strip.channelMeterDriver : null
        }
        SurfaceMeter {
            anchors { right: parent.right; top: peak.bottom; bottom: parent.bottom; topMargin: 2 * stripView.scaling }
            width: Math.max(3, parent.width * 0.08)
            inverted: true
            driver: stripView.strip !== null ? stripView.strip.channelGRMeterDriver : null
        }
    }

    Text {
        id: number
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * stripView.scaling }
        text: stripView.strip !== null ? stripView.strip.stripNumber : ""
        color: "#8d9299"
        font.pixelSize: 10 * stripView.scaling
    }

    // A touch released on the upper part of a small strip selects it and opens its bank; a
    // vertical swipe of more than 5 mm there steps its bank's layer instead.
    MouseArea {
        objectName: "stripUpperArea"
        enabled: !stripView.large
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 34 * stripView.scaling
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property real pressY: 0
        property bool swiped: false
        onPressed: {
            pressY = mouse.y
            swiped = false
        }
        onPositionChanged: {
            if (swiped || !(mouse.buttons & Qt.LeftButton))
                return
            var moved = mouse.y - pressY
            if (Math.abs(moved) > 5 * Screen.pixelDensity) {
                swiped = true
                stripView.layerSwiped(moved > 0)
            }
        }
        onReleased: {
            if (stripView.strip === null || swiped)
                return
            if (mouse.button === Qt.RightButton) {
                stripView.strip.mixSwitchDriver.setValue(!stripView.strip.mixSwitchDriver.value)
                return
            }
            stripView.strip.selSwitchDriver.setValue(!stripView.strip.selSwitchDriver.value)
            stripView.openRequested()
        }
    }

    // The rotary's functions, chosen with a right press on it.
    Rectangle {
        id: functionMenu
        visible: false
        z: 10
        anchors { left: parent.left; top: parent.top; topMargin: 60 * stripView.scaling }
        width: Math.max(parent.width, 120 * stripView.scaling)
        height: menuColumn.height + 8 * stripView.scaling
        color: "#2b2e33"
        border.color: "#0c0d0e"
        Column {
            id: menuColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 * stripView.scaling }
            Text {
                visible: stripView.strip !== null && !stripView.strip.haveRotaryFunctionPermission
                text: "Current user does not have\npermission to change\nthe rotary function"
                color: "#e8e8e8"
                font.pixelSize: 10 * stripView.scaling
            }
            Repeater {
                model: stripView.strip !== null && stripView.strip.haveRotaryFunctionPermission
                       ? stripView.strip.rotaryFunctionTextList : []
                Text {
                    text: (index === stripView.strip.currentRotaryFunctionIndex ? "\u2713 " : "   ") + modelData
                    color: "#e8e8e8"
                    font.pixelSize: 11 * stripView.scaling
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            stripView.strip.currentRotaryFunctionIndex = index
                            functionMenu.visible = false
                        }
                    }
                }
            }
        }
        MouseArea {
            z: -1
            anchors.fill: parent
            onClicked: functionMenu.visible = false
        }
    }
}
