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

    function systemDiffers() {
        if (korvoCombo.currentIndex !== manager.currentKorvoType
                || surfaceCombo.currentIndex !== manager.currentSurfaceType)
            return true
        for (var port = 0; port < 5; ++port) {
            var row = ports.itemAt(port)
            if (row !== null && row.currentIndex !== manager.currentOptionCardIndex(port + 1))
                return true
        }
        return false
    }
    function expanderDiffers(pair) {
        var box = expanders.itemAt(pair)
        return box !== null && box.differs
    }
    function anythingDiffers() {
        return systemDiffers() || expanderDiffers(0) || expanderDiffers(1) || expanderDiffers(2)
    }
    function card(port) {
        var row = ports.itemAt(port) !== null ? ports.itemAt(port).currentIndex : -1
        return row >= 0 ? manager.ioPortCardTypes.get(row) : null
    }
    // A change the settings do not take stops the rest: the page says so and keeps the choice
    // for another try.
    function apply() {
        for (var pair = 0; pair < 3; ++pair) {
            if (expanderDiffers(pair) && !expanders.itemAt(pair).apply())
                return
        }
        if (systemDiffers())
            manager.setOfflineSetup(manager.korvoTypes.get(korvoCombo.currentIndex).type,
                                    manager.surfaceTypes.get(surfaceCombo.currentIndex).type,
                                    card(0), card(1), card(2), card(3), card(4))
    }

    ColumnLayout {
        spacing: 8 * page.scaling

        GridLayout {
            columns: 2
            columnSpacing: 12 * page.scaling
            Label { text: "Korvo" }
            ComboBox {
                id: korvoCombo
                objectName: "offlineKorvoCombo"
                implicitWidth: 180 * page.scaling
                model: manager.korvoTypes
                textRole: "name"
                currentIndex: page.korvoRow
                onCurrentIndexChanged: ++page.edits
            }
            Label { text: "Surface" }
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

        ColumnLayout {
            Repeater {
                id: ports
                model: 5
                delegate: RowLayout {
                    property alias currentIndex: portCombo.currentIndex
                    visible: !((index === 1 || index === 2) && page.compactKorvo) && !(index === 4 && page.compactSurface)
                    Label {
                        Layout.preferredWidth: 80 * page.scaling
                        text: "I/O Port " + (index + 1)
                    }
                    ComboBox {
                        id: portCombo
                        objectName: "ioPort" + (index + 1)
                        implicitWidth: 180 * page.scaling
                        model: manager.ioPortCardTypes
                        textRole: "name"
                        currentIndex: page.portRows[index]
                        onCurrentIndexChanged: ++page.edits
                        // A port whose stored card the list does not name (a first start stores
                        // ident 0) has no card: it says so rather than showing a blank box.
                        displayText: currentIndex >= 0 ? currentText : "None"
                    }
                }
            }
        }

        RowLayout {
            spacing: 8 * page.scaling
            Repeater {
                id: expanders
                model: ["1/2", "3/4", "5/6"]
                delegate: GroupBox {
                    id: expander
                    title: "Linxa - Linx Port " + modelData
                    readonly property int pair: index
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
