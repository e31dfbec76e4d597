import QtQuick 2.12

// A rotary over a continuous-controller back end with a text label below it.
Column {
    id: labelled
    objectName: "LabelledRotary"

    property alias rotaryAlias: rotary
    property alias textLabelAlias: label
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    spacing: 4 * scaleFactor

    FactoryRotary {
        id: rotary
        objectName: "rotary"
        width: 50 * labelled.scaleFactor
        height: 50 * labelled.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: label
        objectName: "rotaryLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 14
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
    }
}
