import QtQuick 2.12

// A strip's name plate in the channel's colour: the type's short name and the channel's name,
// shortened to fit (first without the type, then cut with "..."), in black or white, whichever
// reads better on the plate. A virtual soundcheck input shows a border in the soundcheck colour.
Rectangle {
    id: plate

    property var channel: null
    property int stripIndex: -1
    property string fontFamily: "Swis721 BT"
    property int virtualSoundCheckMode: 0
    readonly property string fullName: channel !== null ? channel.getChannelTypeShortName() + " " + channel.name : ""
    readonly property string shownText: nameText.text

    objectName: "NamePlate " + (stripIndex + 1)
    color: channel !== null ? channel.colour : "grey"
    radius: 5 * _screenScalingFactor
    border.width: channel !== null && channel.virtualInputActive && virtualSoundCheckMode === 2
                  ? 2 * _screenScalingFactor : 0
    border.color: _virtualSoundCheckColour

    // Black below the contrast that white text needs on the plate.
    function textColourFor(colour) {
        if (channel === null)
            return "white"
        return channel.getContrastRatio("white", colour) < 4.5 ? "black" : "white"
    }

    function fits(candidate) {
        measure.text = candidate
        return measure.advanceWidth <= nameText.width
    }

    // Its name, colour and width arrive one by one while the plate is made: it is shortened once,
    // complete, and again on each change after that.
    property bool complete: false
    function shorten() {
        if (!complete)
            return
        nameText.text = fullName
        if (nameText.width <= 0 || fullName === "")
            return
        if (fits(fullName))
            return
        var name = channel !== null ? channel.name : ""
        nameText.text = name
        if (fits(name))
            return
        var remaining = name
        while (remaining.length > 0 && !fits(remaining + "...")) {
            remaining = remaining.substring(0, remaining.length - 1)
        }
        nameText.text = remaining + "..."
    }

    onColorChanged: if (complete) nameText.color = textColourFor(color)
    onFullNameChanged: shorten()
    Component.onCompleted: {
        complete = true
        nameText.color = textColourFor(color)
        shorten()
    }

    TextMetrics {
        id: measure
        font: nameText.font
    }

    Text {
        id: nameText
        objectName: "NameText " + (plate.stripIndex + 1)
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: plate.fontFamily
        font.pixelSize: 15 * _screenScalingFactor
        textFormat: Text.PlainText
        onWidthChanged: plate.shorten()
    }
}
