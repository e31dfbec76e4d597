import QtQuick 2.9
import "controls"

// The on-screen surface's row of fader banks, each drawn small, and the large view of the bank
// the user opened. Tab and Backtab move the strip selection while the page is shown.
Item {
    id: overview
    objectName: "overviewPage"
    property QtObject backEnd: null
    property real scaling: 1.0
    // Where the large view opens: the caller gives the area above the bank row.
    property Item largeViewArea: null

    focus: true
    Keys.onTabPressed: if (backEnd !== null) backEnd.tabPressed()
    Keys.onBacktabPressed: if (backEnd !== null) backEnd.backTabPressed()

    Row {
        id: bankRow
        objectName: "bankRow"
        anchors { fill: parent; margins: 4 * overview.scaling }
        // Of a row of 2686 units, a bank of 12 strips takes 890 and one of 8 takes 610; three
        // banks of 12 leave 8 between each.
        readonly property real unit: width / 2686
        spacing: 8 * unit
        Repeater {
            model: overview.backEnd !== null ? overview.backEnd.bankList : null
            BankView {
                objectName: "smallBank" + index
                bank: model.qtObject
                scaling: overview.scaling
                height: bankRow.height
                width: (bank !== null && bank.channelStripList.count === 8 ? 610 : 890) * bankRow.unit
                onStripOpened: {
                    if (overview.backEnd.selectedBank !== bank || !overview.backEnd.selectedBankVisible) {
                        overview.backEnd.selectedBank = bank
                        overview.backEnd.selectedBankVisible = true
                    }
                }
            }
        }
    }

    Rectangle {
        id: largeView
        objectName: "largeBankView"
        parent: overview.largeViewArea !== null ? overview.largeViewArea : overview
        anchors.fill: parent
        z: 20
        visible: overview.backEnd !== null && overview.backEnd.selectedBankVisible && overview.backEnd.selectedBank !== null
        color: "#1a1c1f"
        border.color: "#050506"
        radius: 6 * overview.scaling

        Text {
            id: largeTitle
            anchors { left: parent.left; top: parent.top; margins: 8 * overview.scaling }
            text: overview.backEnd !== null && overview.backEnd.selectedBank !== null
                  ? ["Left", "Middle", "Right"][overview.backEnd.selectedBank.bankNumber - 1] + " bank" : ""
            color: "#cfd2d6"
            font.pixelSize: 14 * overview.scaling
            font.bold: true
        }
        SurfaceButton {
            objectName: "closeLargeView"
            anchors { right: parent.right; top: parent.top; margins: 6 * overview.scaling }
            width: 60 * overview.scaling
            height: 24 * overview.scaling
            text: "Close"
            latching: false
            onClicked: overview.backEnd.selectedBankVisible = false
        }
        BankView {
            anchors { left: parent.left; right: parent.right; top: largeTitle.bottom; bottom: parent.bottom
                      margins: 6 * overview.scaling }
            large: true
            scaling: overview.scaling
            bank: overview.backEnd !== null ? overview.backEnd.selectedBank : null
        }
    }
}
