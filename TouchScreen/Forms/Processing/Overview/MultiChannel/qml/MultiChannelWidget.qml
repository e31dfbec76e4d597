import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/Gains.js" as Gains

// One bank of the surface as twelve strip columns over the window's background: each column a
// name plate over the strip component of its channel's kind. The strip components read the sizes,
// fonts and gradients below by name.
Item {
    id: rootRectangle
    objectName: "MultiChannelWidgetRoot"

    readonly property real s: owner !== null ? owner.screenScalingFactor : 1.0
    property string fontFamily: "Swis721 BT"
    property real topMargin: 0
    property real bottomMargin: 0
    property real leftMargin: 0
    property real rightMargin: 0
    property real borderWidth: 3 * s
    property int maxNumberOfStrips: 12
    property int numberOfVisibleStrips: owner !== null ? owner.numberOfStrips : 0
    property int numberOfBlankStrips: numberOfVisibleStrips >= maxNumberOfStrips || numberOfVisibleStrips < 0
                                      ? 0 : maxNumberOfStrips - numberOfVisibleStrips
    property real channelStripWidth: (width - leftMargin - rightMargin - 11 * borderWidth) / 12
    property var selectedChannel: owner !== null ? owner.selectedChannel : null
    property bool showingOffScreenProcessingComponents: false
    readonly property real offscreenProcessingComponentHeight: 52 * s
    property real channelProcessingStripHeight: showingOffScreenProcessingComponents
                                                ? height - (topMargin + bottomMargin) : height + 52 * s
    property real nameHeight: 24 * s
    property real blockHeight: 74 * s
    property real meterWidth: 8 * s
    property real thinMeterWidth: 6 * s
    property real meterHeight: 55 * s
    property int numberOfDyn6Meters: 6
    property real preampPotWidthCoeff: 0.50
    property real dynamicsGraphSize: Math.min(channelStripWidth, blockHeight) * 0.93
    property real filterGraphHeightCoeff: 0.90
    property real eqGraphWidth: channelStripWidth * 0.937
    property real eqGraphHeightCoeff: 0.38
    property color dividerColor: "transparent"
    property int analogueAllignment: Gains.PLUS_18_DB
    property int selectedStripIndex: 0
    property real phantomPowerPolWidthCoeff: 0.42
    property real dragDistance: touchArea.firstPressed ? touchPoint.y - touchArea.pressY : 0
    property real channelProcessingYValue: touchArea.firstPressed
                                           ? dragDistance / 2 - (showingOffScreenProcessingComponents ? 0 : 52 * s + topMargin)
                                           : (showingOffScreenProcessingComponents ? 0 : -52 * s - topMargin)

    // The strip kinds' components, read as the bank is made and kept: a slot's loader making its
    // strip in the background then finds its component whole, so that the strip finished as the
    // bank shows keeps the index and channel it was given. Asked to finish a component it is still
    // reading, Qt's loader reads it again and drops the strip's initial properties.
    readonly property var stripComponents: [
        Qt.createComponent("MultiChannelInputStrip.qml"), Qt.createComponent("MultiChannelMixOutputStrip.qml"),
        Qt.createComponent("MultiChannelDCAStrip.qml"), Qt.createComponent("MultiChannelMonitorStrip.qml"),
        Qt.createComponent("MultiChannelFXStrip.qml")
    ]

    property Gradient activeGradient: Gradient {
        GradientStop { position: 0.0; color: Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) }
        GradientStop { position: 0.5; color: Qt.rgba(70 / 255, 110 / 255, 85 / 255, 1) }
        GradientStop { position: 1.0; color: Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) }
    }
    property Gradient inactiveGradient: Gradient {
        GradientStop { position: 0.0; color: Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
        GradientStop { position: 0.5; color: Qt.rgba(71 / 255, 81 / 255, 84 / 255, 1) }
        GradientStop { position: 1.0; color: Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
    }

    Image {
        objectName: "background"
        x: owner !== null ? -owner.backgroundOffsetX : 0
        y: owner !== null ? -owner.backgroundOffsetY : 0
        source: "qrc:/Backgrounds/Background01.png"
        width: sourceSize.width * rootRectangle.s
        height: sourceSize.height * rootRectangle.s
    }

    // Dragging down further than the source area is high latches it open; the same gesture closes
    // it again.
    MultiPointTouchArea {
        id: touchArea
        anchors.fill: parent
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        property bool firstPressed: touchPoint.pressed
        property real pressY: 0
        touchPoints: [
            TouchPoint {
                id: touchPoint
                onPressedChanged: {
                    if (pressed)
                        touchArea.pressY = y
                    if (y - touchArea.pressY > 52 * rootRectangle.s)
                        rootRectangle.showingOffScreenProcessingComponents =
                            !rootRectangle.showingOffScreenProcessingComponents
                }
            },
            TouchPoint { id: secondTouchPoint }
        ]
    }

    Repeater {
        id: strips
        objectName: "strips"
        model: owner !== null ? owner.channelContainers : null

        delegate: Item {
            id: slot
            objectName: "stripSlot" + (index + 1)
            property int stripIndex: index
            property var channelContainer: qtObject
            property var channel: channelContainer ? channelContainer.channel : null
            property bool channelSelected: channel !== null && channel === owner.selectedChannel
            property int adjustedStripIndex: rootRectangle.numberOfBlankStrips > 0
                                             ? index + Math.floor(rootRectangle.numberOfBlankStrips / 2) : index

            width: rootRectangle.channelStripWidth
            height: rootRectangle.height - rootRectangle.topMargin - rootRectangle.bottomMargin
            y: rootRectangle.topMargin
            x: rootRectangle.leftMargin + adjustedStripIndex * (rootRectangle.channelStripWidth + rootRectangle.borderWidth)
            z: rootRectangle.selectedStripIndex === index ? 1 : 0

            Item {
                id: column
                objectName: "processingColumn" + (slot.stripIndex + 1)
                width: parent.width
                height: rootRectangle.channelProcessingStripHeight
                y: rootRectangle.channelProcessingYValue
                visible: slot.channel !== null

                Rectangle {
                    objectName: "stripBackground" + (slot.stripIndex + 1)
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: slot.height
                    border.color: slot.channelSelected ? Qt.rgba(108 / 255, 189 / 255, 69 / 255, 1) : "black"
                    border.width: 1 * _screenScalingFactor
                    radius: 5 * _screenScalingFactor
                    gradient: slot.channelSelected ? rootRectangle.activeGradient : rootRectangle.inactiveGradient
                }

                Text {
                    id: offScreenSource
                    objectName: "offScreenSource" + (slot.stripIndex + 1)
                    y: 0
                    width: parent.width
                    height: rootRectangle.offscreenProcessingComponentHeight
                    visible: slot.channel !== null && rootRectangle.showingOffScreenProcessingComponents
                    text: owner !== null && owner.sourceStrings[slot.stripIndex] !== undefined
                          ? owner.sourceStrings[slot.stripIndex] : ""
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    font.family: rootRectangle.fontFamily
                    font.pixelSize: 11 * _screenScalingFactor
                }

                ChannelNamePlate {
                    id: namePlate
                    channel: slot.channel
                    stripIndex: slot.stripIndex
                    x: 1 * _screenScalingFactor
                    y: offScreenSource.height + 1 * _screenScalingFactor
                    width: parent.width - 2 * _screenScalingFactor
                    height: rootRectangle.nameHeight
                    fontFamily: rootRectangle.fontFamily
                    virtualSoundCheckMode: owner !== null ? owner.virtualSoundCheckMode : 0
                }

                Item {
                    id: stripArea
                    objectName: "stripArea" + (slot.stripIndex + 1)
                    anchors.top: namePlate.bottom
                    anchors.topMargin: rootRectangle.borderWidth
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: rootRectangle.borderWidth
                    width: parent.width

                    MultiChannelStripLoaders {
                        anchors.fill: parent
                        channel: slot.channel
                        channelSelected: slot.channelSelected
                        stripIndex: slot.stripIndex
                        inBackground: owner === null || owner.stripsInBackground
                    }
                }

                MouseArea {
                    id: selectArea
                    objectName: "channelSelect" + (slot.stripIndex + 1)
                    anchors.fill: parent
                    enabled: slot.channel !== null && !slot.channelSelected
                             && !(owner !== null && owner.highlightWidgetsVisible)
                    onReleased: {
                        if (!touchArea.firstPressed && longPress.running)
                            owner.selectStrip(slot.stripIndex)
                        longPress.stop()
                    }
                    onCanceled: longPress.stop()
                    onPressed: {
                        if (!touchArea.firstPressed)
                            longPress.restart()
                    }
                    Timer {
                        id: longPress
                        interval: 600
                        repeat: false
                        onTriggered: {
                            if (!touchArea.firstPressed)
                                owner.selectStrip(slot.stripIndex)
                        }
                    }
                }
            }
        }
    }
}
