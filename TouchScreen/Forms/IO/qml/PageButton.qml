import QtQuick 2.12

// A matrix page's button: the shared FactoryButton in the factory's style, loaded by name so that
// a page still works, with a plain drawn button, where the shared control is not there.
Item {
    id: button
    property string text: ""
    property string style: "FREE"
    property bool on: false
    property bool havePermission: true
    property Item popupParent: null
    property real scaleFactor: 1.0
    readonly property bool shared: factory.status === Loader.Ready
    signal clicked()

    Loader {
        id: factory
        anchors.fill: parent
        source: "qrc:/qml/controls/FactoryButton.qml"
        onLoaded: item.clicked.connect(button.clicked)
    }
    Binding { target: factory.item; property: "text"; value: button.text; when: button.shared }
    Binding { target: factory.item; property: "style"; value: button.style; when: button.shared }
    Binding { target: factory.item; property: "on"; value: button.on; when: button.shared }
    Binding { target: factory.item; property: "havePermission"; value: button.havePermission; when: button.shared }
    Binding { target: factory.item; property: "popupParent"; value: button.popupParent; when: button.shared }
    Binding { target: factory.item; property: "scaleFactor"; value: button.scaleFactor; when: button.shared }

    Rectangle {
        anchors.fill: parent
        visible: !button.shared
        radius: Math.min(width, height) / (button.text === "" ? 2 : 8)
        color: button.on ? "#00a3e0" : (plainArea.pressed ? "#58595b" : "#414042")
        border.color: "#939598"
        opacity: button.havePermission ? 1.0 : 0.5
        Text {
            anchors.centerIn: parent
            text: button.text !== "" ? button.text
                                     : (button.style.indexOf("PLUS") >= 0 ? "+" : (button.style.indexOf("MINUS") >= 0 ? "\u2212" : ""))
            color: "#ffffff"
            font.family: "Arial"
            font.pixelSize: Math.max(12, parent.height * 0.4)
        }
        MouseArea {
            id: plainArea
            anchors.fill: parent
            enabled: button.havePermission
            onClicked: button.clicked()
        }
    }
}
