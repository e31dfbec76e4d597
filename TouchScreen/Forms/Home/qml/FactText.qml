import QtQuick 2.12

Text {
    textFormat: Text.PlainText
    color: "#b4b4b4"
    font.family: "Arial"
    font.pointSize: 10 * root.f
}
