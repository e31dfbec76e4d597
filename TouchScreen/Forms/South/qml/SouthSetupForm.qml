import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/controls"
import "qrc:/South/Views/Meters"

// The south setup: view types on the left are dragged into the chosen views on the right (at
// most five), chosen views are dragged to reorder them or out of the list to remove them, and
// the selected view is configured in the panel below.
Item {
    id: root
    objectName: "SouthSetupRoot"

    readonly property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property real rowHeight: 60 * scaleFactor
    readonly property int maximumViews: 5
    property int selectedRow: -1
    readonly property QtObject selectedConfig: selectedRow >= 0 && selectedRow < _parent.viewModes.count
                                               ? _parent.viewModes.get(selectedRow) : null

    width: 800 * scaleFactor
    height: 600 * scaleFactor
    clip: true

    Image {
        x: -4 * root.scaleFactor
        y: -40 * root.scaleFactor
        width: root.width + 8 * root.scaleFactor
        height: root.height + 44 * root.scaleFactor
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }

    Connections {
        target: _parent.viewModes
        function onCountChanged() {
            if (root.selectedRow >= _parent.viewModes.count)
                root.selectedRow = -1
        }
    }

    Row {
        id: lists
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // 10 rather than 40: the view sizes this root to the holder's area under its title, and
        // lists 40 down would run under the configuration panel.
        anchors.topMargin: 10 * root.scaleFactor
        anchors.leftMargin: 10 * root.scaleFactor
        anchors.rightMargin: 10 * root.scaleFactor
        spacing: 4 * root.scaleFactor

        ViewList {
            id: availableList
            objectName: "AvailableViews"
            width: (lists.width - lists.spacing) / 2
            title: qsTr("Available Views")
            panelStyle: "PS_TRANSPARENT"
            model: _parent.availableViewModes
            chosen: false
            scaleFactor: root.scaleFactor
            fontScaleFactor: root.fontScaleFactor
            dragLayer: dragLayer
            onDropped: {
                var point = chosenList.mapFromItem(dragLayer, x, y)
                if (!chosenList.containsPoint(point))
                    return
                if (_parent.viewModes.count >= root.maximumViews)
                    return
                _parent.viewModes.insertView(chosenList.dropRow(point.y, -1), type)
            }
        }
        ViewList {
            id: chosenList
            objectName: "ChosenViews"
            width: (lists.width - lists.spacing) / 2
            title: qsTr("Chosen Views")
            panelStyle: "PS_LIST_POPUP_PANEL"
            model: _parent.viewModes
            chosen: true
            selectedRow: root.selectedRow
            scaleFactor: root.scaleFactor
            fontScaleFactor: root.fontScaleFactor
            dragLayer: dragLayer
            onSelected: root.selectedRow = row
            onDropped: {
                var point = chosenList.mapFromItem(dragLayer, x, y)
                if (!chosenList.containsPoint(point)) {
                    root.selectedRow = -1
                    _parent.viewModes.removeView(row)
                    return
                }
                var target = chosenList.dropRow(point.y, row)
                _parent.viewModes.moveView(row, target)
                root.selectedRow = -1
            }
        }
    }

    Panel {
        id: configPanel
        objectName: "ConfigurePanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10 * root.scaleFactor
        height: 180 * root.scaleFactor
        style: "COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: root.selectedConfig === null ? qsTr("Configure Selected View")
                                            : qsTr("Configure Selected View - ") + chosenList.tileTitle(root.selectedConfig)
                                              + qsTr(" (View ") + (root.selectedRow + 1) + ")"
        scaleFactor: root.scaleFactor
        fontScaleFactor: root.fontScaleFactor

        Item {
            id: editorArea
            anchors.fill: parent
            anchors.topMargin: 10 * root.scaleFactor
            anchors.margins: 12 * root.scaleFactor

            SetupText {
                objectName: "NoSelectionText"
                anchors.centerIn: parent
                visible: root.selectedConfig === null
                text: qsTr("Select a view from the 'Chosen Views' list to configure it.")
                scaleFactor: root.fontScaleFactor
            }
            GraphsEditor {
                anchors.fill: parent
                visible: root.selectedConfig !== null && (root.selectedConfig.Type === BaseConfig.SouthSeparateGraphs
                                                          || root.selectedConfig.Type === BaseConfig.SouthUnifiedGraph)
                config: visible ? root.selectedConfig : null
                scaleFactor: root.scaleFactor
                fontScaleFactor: root.fontScaleFactor
            }
            SetupText {
                objectName: "NoSettingsText"
                anchors.centerIn: parent
                visible: root.selectedConfig !== null && root.selectedConfig.Type === BaseConfig.SouthValuesOnly
                text: qsTr("This view does not have any configurable settings")
                scaleFactor: root.fontScaleFactor
            }
            SouthMetersConfig {
                anchors.fill: parent
                visible: root.selectedConfig !== null && root.selectedConfig.Type === BaseConfig.SouthMeters
                config: visible ? root.selectedConfig : null
                popupParent: root
            }
        }
    }

    // Dragged tiles move on this layer, above both lists.
    Item {
        id: dragLayer
        anchors.fill: parent
        z: 100
    }
}
