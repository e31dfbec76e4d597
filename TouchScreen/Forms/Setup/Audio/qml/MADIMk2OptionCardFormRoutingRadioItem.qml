import QtQuick 2.12

// The radio grid of one link pair: a column per link (one when the pair is redundant), a row per
// block (a row per two blocks at 48k).
Item {
    id: grid
    property int pair: 0
    property bool inputs: true
    readonly property var rateList: _parent === null ? null : _parent.sampleRateListBoxesBackend.get(pair)
    readonly property var redundancyList: _parent === null ? null : _parent.redundancyListBoxesBackend.get(pair)
    readonly property int columns: redundancyList !== null && redundancyList.value === 0 ? 2 : 1
    readonly property int rows: rateList !== null && rateList.value === 0 ? 2 : 4
    property var states: [false, false, false, false, false, false, false, false]

    onColumnsChanged: states = [false, false, false, false, false, false, false, false]
    onRowsChanged: states = [false, false, false, false, false, false, false, false]

    function select(block, link, on) {
        if (Math.floor(link / 2) !== pair)
            return
        if (!inputs && rows === 2 && block % 2 === 1)
            return
        var row = rows === 4 ? block : Math.floor(block / 2)
        var column = columns === 2 ? link - pair * 2 : 0
        if (columns === 1 && link !== pair * 2)
            return
        var copy = states.slice()
        copy[row * columns + column] = on
        states = copy
    }

    Connections {
        target: _parent
        ignoreUnknownSignals: true
        function onInputBlockSourceLinkChangedSignal(inputBlockIndex, linkIndex, radioOn) {
            if (grid.inputs)
                grid.select(inputBlockIndex, linkIndex, radioOn)
        }
        function onOutputStartBlockChangedSignal(linkIndex, outputChannelBlockIndex, radioOn) {
            if (!grid.inputs)
                grid.select(outputChannelBlockIndex, linkIndex, radioOn)
        }
    }

    Grid {
        anchors.centerIn: parent
        columns: grid.columns
        columnSpacing: grid.width / 4
        rowSpacing: (grid.height - grid.rows * grid.height / 6) / grid.rows
        Repeater {
            model: grid.rows * grid.columns
            Image {
                objectName: "radio" + index
                width: grid.height / 6
                height: width
                sourceSize.width: Math.max(1, Math.round(width))
                sourceSize.height: Math.max(1, Math.round(height))
                source: "image://graphicsfactory/RADIO_BUTTON " + (grid.states[index] ? "*ON*" : "*OFF*")
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (_parent === null)
                            return
                        var link = grid.pair * 2 + index % grid.columns
                        var block = Math.floor(index / grid.columns) * (grid.rows === 4 ? 1 : 2)
                        if (grid.inputs)
                            _parent.inputRoutingRadioPressed(link, block)
                        else
                            _parent.outputRoutingRadioPressed(link, block)
                    }
                }
            }
        }
    }
}
