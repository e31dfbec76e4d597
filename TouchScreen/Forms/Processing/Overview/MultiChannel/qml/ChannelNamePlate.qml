import QtQuick 2.12

// A strip's name plate in the channel's colour: the type's short name and the channel's name,
// shortened to fit (first without the type, then in a smaller size, then cut with "..."), in
// black or white, whichever reads better on the plate. A virtual soundcheck input shows a border
// in the soundcheck colour.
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

    readonly property int namePixelSize: Math.round(15 * _screenScalingFactor)
    // An eight-letter name ("Choeur G") is wider than a bank strip's plate in its 15-pixel font and
    // lost its end ("Choeu..."): the name alone takes a smaller size, down to 60 % of it, before
    // it is cut. Asked by an earlier issue on cut labels: the stand-in font is wider than the
    // console's, and a name cut to five letters no longer tells channels apart.
    readonly property int smallestNamePixelSize: Math.max(1, Math.floor(namePixelSize * 0.6))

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
        nameText.font.pixelSize = namePixelSize
        nameText.text = fullName
        if (nameText.width <= 0 || fullName === "")
            return
        if (fits(fullName))
            return
        var name = channel !== null ? channel.name : ""
        nameText.text = name
        if (fits(name))
            return
        for (var size = namePixelSize - 1; size >= smallestNamePixelSize; --size) {
            nameText.font.pixelSize = size
            if (fits(name))
                return
        }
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
        font.pixelSize: plate.namePixelSize
        textFormat: Text.PlainText
        onWidthChanged: plate.shorten()
    }
}
