import QtQuick 2.5

// Over a column header cell's number while its socket records a virtual send.
Image {
    anchors.fill: parent
    source: "qrc:/IOScreen/IO/VSRecordStripes.png"
    opacity: 0.5
}
