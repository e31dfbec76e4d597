#include "TouchScreen/Forms/East/EastSpecialBlock.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

sMeterPoint GetRHSMeterPoint(const sMeterPoint& point)
{
    return point;
}

cEastSpecialBlock::cEastSpecialBlock(UBYTE pageIndex, bool top, const sSoftControlBlock& block,
                                     const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mPageIndex(pageIndex)
    , mTop(top)
    , mBlock(block)
{
}

cEastSpecialBlock::~cEastSpecialBlock() = default;

void cEastSpecialBlock::SetSelectedChannel(cChannel*) {}
void cEastSpecialBlock::CompressorStateChanged(int, bool) {}
void cEastSpecialBlock::GateTypeChanged(int) {}
QString cEastSpecialBlock::GetSourceText() const { return QString(); }
void cEastSpecialBlock::SetTargetChannelStripKey(sChannelStripKey key) { mSourceKey = key; }
void cEastSpecialBlock::NotifySourceText() {}
void cEastSpecialBlock::paintEvent(QPaintEvent*) {}

#include "moc_EastSpecialBlock.cpp"
