import QtQuick 2.9
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.3
import KVQml 1.0

// "Select components for offline use": the virtual rack and surface, the cards of their I/O
// ports and their expanders. Apply stores what differs: a changed expander reloads at once, a
// changed model or card restarts the editor on the new system.
GroupBox {
    id: page
    objectName: "offlineSetupPage"
    title: "Select components for offline use"
    property real scaling: 1.0
    property bool connected: false

    OfflineSystemManager { id: manager }

    // The choices shown, as rows of the manager's lists.
    property int korvoRow: manager.currentKorvoType
    property int surfaceRow: manager.currentSurfaceType
    property var portRows: [manager.currentOptionCardIndex(1), manager.currentOptionCardIndex(2),
                            manager.currentOptionCardIndex(3), manager.currentOptionCardIndex(4),
                            manager.currentOptionCardIndex(5)]
    // Counts every change of a control. The comparisons below read the rows through the
    // repeaters' itemAt, which a binding does not follow, and the rows may not be made yet when it
    // is first evaluated: what reads this is evaluated again after every change.
    property int edits: 0
    readonly property bool compactKorvo: korvoCombo.currentIndex >= 4
    readonly property bool compactSurface: surfaceCombo.currentIndex >= 3

    // The selector of I/O port 1 to 5: the rack has ports 1 to 3, the surface 4 and 5.
    function portRow(port) {
        return port < 3 ? rackPorts.itemAt(port - 1) : surfacePorts.itemAt(port - 4)
    }
    // The box of expander port pair 0 to 2: pairs 0 and 1 on the rack, 2 on the surface.
    function expanderBox(pair) {
        return pair < 2 ? rackExpanders.itemAt(pair) : surfaceExpanders.itemAt(pair - 2)
    }
    function systemDiffers() {
        if (korvoCombo.currentIndex !== manager.currentKorvoType
                || surfaceCombo.currentIndex !== manager.currentSurfaceType)
            return true
        for (var port = 1; port <= 5; ++port) {
            var row = portRow(port)
            if (row !== null && row.currentIndex !== manager.currentOptionCardIndex(port))
                return true
        }
        return false
    }
    function expanderDiffers(pair) {
        var box = expanderBox(pair)
        return box !== null && box.differs
    }
    function anythingDiffers() {
        return systemDiffers() || expanderDiffers(0) || expanderDiffers(1) || expanderDiffers(2)
    }
    function card(port) {
        var row = portRow(port) !== null ? portRow(port).currentIndex : -1
        return row >= 0 ? manager.ioPortCardTypes.get(row) : null
    }
    // A change the settings do not take stops the rest: the page says so and keeps the choice
    // for another try.
    function apply() {
        for (var pair = 0; pair < 3; ++pair) {
            if (expanderDiffers(pair) && !expanderBox(pair).apply())
                return
        }
        if (systemDiffers())
            manager.setOfflineSetup(manager.korvoTypes.get(korvoCombo.currentIndex).type,
                                    manager.surfaceTypes.get(surfaceCombo.currentIndex).type,
                                    card(1), card(2), card(3), card(4), card(5))
    }

    // The card selector of one I/O port.
    component PortRow: RowLayout {
        property int port: 1
        property alias currentIndex: portCombo.currentIndex
        Label {
            Layout.preferredWidth: 80 * page.scaling
            text: "I/O Port " + port
        }
        ComboBox {
            id: portCombo
            objectName: "ioPort" + port
            implicitWidth: 180 * page.scaling
            model: manager.ioPortCardTypes
            textRole: "name"
            currentIndex: page.portRows[port - 1]
            onCurrentIndexChanged: ++page.edits
            // A port whose stored card the list does not name (a first start stores
            // ident 0) has no card: it says so rather than showing a blank box.
            displayText: currentIndex >= 0 ? currentText : "None"
        }
    }

    // The expander on one pair of Linx ports: connected or not, and its four cards.
    component LinxaBox: GroupBox {
        id: expander
        objectName: "linxaBox" + pair
        property int pair: 0
        property string ports: ""
        title: "Linxa - Linx Port " + ports
        readonly property bool differs: {
            if (page.edits < 0)
                return false
            if (connectedSwitch.checked !== manager.currentLinxaConnected(pair))
                return true
            for (var slot = 0; slot < 4; ++slot) {
                if (slots.itemAt(slot) !== null
                        && slots.itemAt(slot).currentIndex !== manager.currentLinxaCardIndex(pair, slot))
                    return true
            }
            return false
        }
        function slotCard(slot) {
            var row = slots.itemAt(slot).currentIndex
            return row >= 0 ? manager.linxaCardTypes.get(row) : null
        }
        function apply() {
            return manager.setLinxaSetup(pair, connectedSwitch.checked, slotCard(0), slotCard(1),
                                         slotCard(2), slotCard(3))
        }
        ColumnLayout {
            Switch {
                id: connectedSwitch
                checked: manager.currentLinxaConnected(expander.pair)
                text: checked ? "Connected" : "Not connected"
                onCheckedChanged: ++page.edits
            }
            Repeater {
                id: slots
                model: 4
                delegate: RowLayout {
                    property alias currentIndex: slotCombo.currentIndex
                    Label { text: "Card " + (index + 1) }
                    ComboBox {
                        id: slotCombo
                        implicitWidth: 140 * page.scaling
                        model: manager.linxaCardTypes
                        textRole: "name"
                        currentIndex: manager.currentLinxaCardIndex(expander.pair, index)
                        onCurrentIndexChanged: ++page.edits
                    }
                }
            }
        }
    }

    ColumnLayout {
        spacing: 8 * page.scaling

        // The rack with its ports and expanders beside the surface with its own: the expanders on a
        // row of their own, so the surface's box lines up with the rack's whatever the number of
        // ports above each (the rack has three, the surface two).
        GridLayout {
            columns: 2
            columnSpacing: 16 * page.scaling
            rowSpacing: 8 * page.scaling

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 8 * page.scaling
                RowLayout {
                    Label {
                        Layout.preferredWidth: 80 * page.scaling
                        text: "Korvo"
                    }
                    ComboBox {
                        id: korvoCombo
                        objectName: "offlineKorvoCombo"
                        implicitWidth: 180 * page.scaling
                        model: manager.korvoTypes
                        textRole: "name"
                        currentIndex: page.korvoRow
                        onCurrentIndexChanged: ++page.edits
                    }
                }
                Repeater {
                    id: rackPorts
                    model: 3
                    delegate: PortRow {
                        port: index + 1
                        visible: !(port > 1 && page.compactKorvo)
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 8 * page.scaling
                RowLayout {
                    Label {
                        Layout.preferredWidth: 80 * page.scaling
                        text: "Surface"
                    }
                    ComboBox {
                        id: surfaceCombo
                        objectName: "offlineSurfaceCombo"
                        implicitWidth: 180 * page.scaling
                        model: manager.surfaceTypes
                        textRole: "name"
                        currentIndex: page.surfaceRow
                        onCurrentIndexChanged: ++page.edits
                    }
                }
                Repeater {
                    id: surfacePorts
                    model: 2
                    delegate: PortRow {
                        port: index + 4
                        visible: !(port === 5 && page.compactSurface)
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignTop
                Repeater {
                    id: rackExpanders
                    model: ["1/2", "3/4"]
                    delegate: LinxaBox {
                        Layout.alignment: Qt.AlignTop
                        pair: index
                        ports: modelData
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignTop
                Repeater {
                    id: surfaceExpanders
                    model: ["5/6"]
                    delegate: LinxaBox {
                        Layout.alignment: Qt.AlignTop
                        pair: index + 2
                        ports: modelData
                    }
                }
            }
        }

        CheckBox {
            objectName: "showBasicSetup"
            text: "Show basic setup dialog on application start"
            checked: manager.showInitialSetup
            onClicked: manager.setShowInitialSetup(checked)
        }

        Button {
            objectName: "applyOfflineSetup"
            text: "Apply"
            enabled: page.edits >= 0 && !page.connected && page.anythingDiffers()
            onReleased: page.apply()
        }

        Label {
            objectName: "offlineSetupError"
            Layout.maximumWidth: 520 * page.scaling
            visible: text !== ""
            text: manager.settingsError
            color: "#ff6f61"
            wrapMode: Text.Wrap
        }
    }
}
