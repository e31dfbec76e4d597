#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "QtGUIComponents/Widgets/Font.h"
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

cEastComponentBlock::cEastComponentBlock(UBYTE pageIndex, bool top, const sSoftControlBlock& block,
                                         const cControlData& controlData, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , cControlData(controlData)
    , mPageIndex(pageIndex)
    , mTop(top)
    , mBlock(block)
{
}

cEastComponentBlock::~cEastComponentBlock() = default;

void cEastComponentBlock::Link() { mLinked = true; }
void cEastComponentBlock::Unlink() { mLinked = false; }
void cEastComponentBlock::ForceControls(bool force) { mForced = force; }
void cEastComponentBlock::ShowHideControls() {}
QString cEastComponentBlock::GetTitle() const { return QString(); }
QString cEastComponentBlock::GetControlLabel(UBYTE) const { return QString(); }
QString cEastComponentBlock::GetControlLabel2(UBYTE) const { return QString(); }
cEastComponentBlock::eSoftRotaryControlType cEastComponentBlock::GetControlType(eSoftRotaryBlockType, UBYTE) const
{
    return SRCT_NONE;
}
bool cEastComponentBlock::IsValueWidgetVisible(UBYTE) const { return false; }
QColor cEastComponentBlock::EnumToColour(eRGBLEDColours) { return QColor(); }
const sAffinePotImages* cEastComponentBlock::EnumToPotImages(eRGBLEDColours) const { return nullptr; }
bool cEastComponentBlock::CouldControlBeConnected(UBYTE, bool) const { return false; }
bool cEastComponentBlock::HavePermission() const { return false; }
bool cEastComponentBlock::CouldBlockBeActive() const { return false; }
eRGBLEDColours cEastComponentBlock::LinkedLEDColour(UBYTE) const { return RGB_LED_OFF; }
QString cEastComponentBlock::GetSendLinkObject(UBYTE) const { return QString(); }
void cEastComponentBlock::IFXDSPProgTypeChanged(cFXUnit*) {}
void cEastComponentBlock::ChangeChannel(cChannel*) {}
void cEastComponentBlock::MixChannelChanged(cChannel*) {}
void cEastComponentBlock::ChannelNameChanged(QString) {}
void cEastComponentBlock::ResetControlLabel2s() {}
void cEastComponentBlock::CompressorStateChanged() {}
void cEastComponentBlock::GateTypeChanged() {}
void cEastComponentBlock::mousePressEvent(QMouseEvent*) {}
void cEastComponentBlock::mouseReleaseEvent(QMouseEvent*) {}
void cEastComponentBlock::mouseMoveEvent(QMouseEvent*) {}

#include "moc_EastComponentBlock.cpp"
