import QtQuick 2.9

// The brushed panel every group of keys sits on, with its title engraved at the top.
Rectangle {
    id: frame
    property string title: ""
    property real scaling: 1.0
    default property alias content: holder.data
    radius: 6 * scaling
    border.color: "#0e0f11"
    border.width: 1
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#34373c" }
        GradientStop { position: 1.0; color: "#26282c" }
    }
    Text {
        id: caption
        anchors { left: parent.left; top: parent.top; leftMargin: 8 * frame.scaling; topMargin: 4 * frame.scaling }
        text: frame.title
        color: "#9ea3ab"
        font.pixelSize: 11 * frame.scaling
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    Item {
        id: holder
        anchors { fill: parent; topMargin: caption.height + 8 * frame.scaling; margins: 6 * frame.scaling }
    }
}
