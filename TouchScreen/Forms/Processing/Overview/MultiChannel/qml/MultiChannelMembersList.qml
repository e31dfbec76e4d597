import QtQuick 2.12

// The "Members" title and, under it, a clipped list of channels, each a row in the channel's
// colour naming it by type and name, shortened to fit like the name plate. The monitor strip
// lists every channel it could take and shows the rows whose routing is on; the DCA strip lists
// its members only.
Item {
    id: members

    property alias model: rows.model
    property real s: 1.0
    property string fontFamily: "Swis721 BT"
    property int stripIndex: -1
    // Whether the row of that index shows.
    property var rowShown: function(index) { return true }
    readonly property real rowWidth: membersFlick.width

    Text {
        id: title
        objectName: "membersTitle" + (members.stripIndex + 1)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3 * members.s
        text: qsTr("Members")
        color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
        font.family: members.fontFamily
        font.pixelSize: 12 * members.s
    }

    Flickable {
        id: membersFlick
        objectName: "membersList" + (members.stripIndex + 1)
        anchors.top: title.bottom
        anchors.topMargin: 4 * members.s
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, parent.width - 8 * members.s)
        clip: true
        contentWidth: width
        contentHeight: membersColumn.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: membersColumn
            width: membersFlick.width
            spacing: 1 * members.s

            Repeater {
                id: rows
                delegate: Rectangle {
                    id: row
                    readonly property var channel: model.qtObject !== undefined ? model.qtObject : model.modelData
                    readonly property string fullText: channel ? channel.getChannelTypeShortName() + " " + channel.name : ""
                    objectName: "memberRow" + (members.stripIndex + 1) + "_" + index
                    width: members.rowWidth
                    height: rowText.implicitHeight
                    radius: 4 * members.s
                    // Read again when the channel's colour changes.
                    color: channel ? (channel.colour, channel.getQColorWithAlpha(100)) : "transparent"
                    visible: members.rowShown(index)

                    function fits(candidate) {
                        measure.text = candidate
                        return measure.advanceWidth <= rowText.width
                    }
                    function shorten() {
                        rowText.text = fullText
                        if (rowText.width <= 0 || rowText.contentWidth <= 0 || fits(fullText))
                            return
                        var name = channel ? channel.name : ""
                        rowText.text = name
                        if (fits(name))
                            return
                        var remaining = name
                        while (remaining.length > 0 && !fits(remaining + "..."))
                            remaining = remaining.substring(0, remaining.length - 1)
                        rowText.text = remaining + "..."
                    }
                    onFullTextChanged: shorten()
                    Component.onCompleted: shorten()

                    TextMetrics {
                        id: measure
                        font: rowText.font
                    }
                    Text {
                        id: rowText
                        objectName: "memberText" + (members.stripIndex + 1) + "_" + index
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                        font.family: members.fontFamily
                        font.pixelSize: 12 * members.s
                        textFormat: Text.PlainText
                        onWidthChanged: row.shorten()
                    }
                }
            }
        }
    }
}
