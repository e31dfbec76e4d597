import QtQuick 2.15

// A strip screen as its driver describes it: north, mid and south areas and the east bar.
Rectangle {
    id: screen
    property QtObject driver: null
    readonly property color blank: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)

    radius: 4 * _screenScalingFactor
    color: blank
    border.color: driver ? driver.borderColour : blank
    border.width: 2 * _screenScalingFactor
    clip: true

    Item {
        id: north
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 * _screenScalingFactor }
        height: parent.height * 0.25
        Text {
            anchors.centerIn: parent
            visible: !driver || driver.northWidgetType === 0
            text: driver ? driver.northText : ""
            color: "white"
            font.pixelSize: parent.height * 0.6
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2 * _screenScalingFactor
            visible: driver && driver.northWidgetType === 1
            radius: 3 * _screenScalingFactor
            color: driver ? (driver.northButtonWidgetState ? driver.northButtonWidgetOnColour
                                                            : driver.northButtonWidgetOffColour) : blank
            Text {
                anchors.centerIn: parent
                text: driver ? driver.northText : ""
                color: "black"
                font.pixelSize: parent.height * 0.6
            }
        }
    }
    // The two mid lines stand 6.5 % of the height apart, so each is sized to that pitch.
    Text {
        objectName: "midText1"
        x: parent.width * 0.06
        y: north.height + parent.height * 0.125
        height: parent.height * 0.065
        verticalAlignment: Text.AlignVCenter
        text: driver ? driver.midAreaText1 : ""
        color: "white"
        font.pixelSize: parent.height * 0.05
    }
    Text {
        objectName: "midText2"
        x: parent.width * 0.06
        y: north.height + parent.height * 0.19
        height: parent.height * 0.065
        verticalAlignment: Text.AlignVCenter
        text: driver ? driver.midAreaText2 : ""
        color: "white"
        font.pixelSize: parent.height * 0.05
    }
    Item {
        id: east
        anchors { right: parent.right; top: north.bottom; rightMargin: 3 * _screenScalingFactor }
        width: parent.width * 0.15
        height: parent.height * 0.5
        readonly property int type: driver ? driver.eastWidgetType : 0
        Rectangle {
            id: meter
            visible: east.type === 1 || east.type === 3
            width: east.type === 3 ? parent.width / 2 : parent.width
            height: parent.height
            gradient: Gradient {
                GradientStop { position: 0.0; color: "red" }
                GradientStop { position: 0.03; color: "red" }
                GradientStop { position: 0.031; color: "yellow" }
                GradientStop { position: 0.18; color: "yellow" }
                GradientStop { position: 0.181; color: "green" }
                GradientStop { position: 1.0; color: "green" }
            }
            Rectangle {
                width: parent.width
                height: parent.height * (1 - (driver ? driver.eastMeterWidgetValue : 0))
                color: screen.blank
            }
        }
        Item {
            visible: east.type === 2 || east.type === 3
            x: east.type === 3 ? parent.width / 2 : 0
            width: east.type === 3 ? parent.width / 2 : parent.width
            height: parent.height
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * (driver ? driver.eastFaderWidgetValue : 0)
                color: "white"
            }
            Rectangle { y: parent.height * 0.175; width: parent.width; height: 1; color: "grey" }
        }
    }
    Item {
        id: south
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * _screenScalingFactor }
        height: parent.height * 0.25
        readonly property int type: driver ? driver.southWidgetType : 0
        Text {
            anchors.fill: parent
            visible: south.type === 0
            text: driver ? driver.southText : ""
            color: "white"
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: !driver || driver.southTextAlignment === 0 ? Text.AlignHCenter
                               : driver.southTextAlignment === 1 ? Text.AlignLeft : Text.AlignRight
            font.pixelSize: parent.height * 0.6
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2 * _screenScalingFactor
            visible: south.type === 1
            radius: 3 * _screenScalingFactor
            color: driver ? (driver.southButtonWidgetState ? driver.southButtonWidgetOnColour
                                                            : driver.southButtonWidgetOffColour) : screen.blank
            Text {
                anchors.centerIn: parent
                text: driver ? driver.southText : ""
                color: "black"
                font.pixelSize: parent.height * 0.6
            }
        }
        Rectangle {
            id: bar
            visible: south.type === 2 || south.type === 3
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * 0.45
            color: Qt.rgba(0.2, 0.2, 0.2, 1)
            readonly property double pan: driver ? driver.southPanWidgetValue : 0
            Rectangle {
                visible: south.type === 2
                width: parent.width * (driver ? driver.southGainWidgetValue : 0)
                height: parent.height
                color: "red"
            }
            Rectangle {
                visible: south.type === 3
                x: bar.pan < 0 ? parent.width / 2 * (1 + bar.pan) : parent.width / 2
                width: parent.width / 2 * Math.abs(bar.pan)
                height: parent.height
                color: "yellow"
            }
        }
        Text {
            visible: bar.visible
            anchors { left: parent.left; top: parent.top }
            text: south.type === 2 ? "Gain" : "Pan"
            color: "white"
            font.pixelSize: parent.height * 0.4
        }
    }
}
