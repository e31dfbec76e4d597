// Writes PNG pictures of text displays, labelled components, the placeholder looks, switches,
// value widgets, rotaries, a fader and a calendar month, meters and lamps, stereo slots, the
// analyser's band meters, a histogram and VU needle frames into the folder given as the first
// argument (default "gallery"), to look at the widgets without a screen.

#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "bench/QtGUIComponents/GraphicsGallery.h"
#include "bench/QtGUIComponents/ListGallery.h"
#include "bench/QtGUIComponents/QMLItemsGallery.h"
#include "bench/QtGUIComponents/ReadoutGallery.h"
#include "bench/QtGUIComponents/ScrollGallery.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

bool TextDisplays(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(480, 300);
    QGridLayout* grid = new QGridLayout(&page);
    auto add = [&](cTextDisplay* display, int row, int column) { grid->addWidget(display, row, column); };

    add(new cTextDisplay("Plain white 12", fonts->mWhite12), 0, 0);
    cTextDisplay* boxed = new cTextDisplay("Rounded, bordered", fonts->mBlack10);
    boxed->SetBackground(QColor(225, 225, 225));
    boxed->SetBorderColour(QColor(247, 173, 52));
    boxed->SetBorderWidth(3);
    boxed->SetCornerRadius(8);
    add(boxed, 0, 1);
    cTextDisplay* active = new cTextDisplay("Active", fonts->mWhite14Bold);
    active->SetActive(true);
    add(active, 1, 0);
    cTextDisplay* left = new cTextDisplay("Left, indent 10", fonts->mYellow10);
    left->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->SetIndent(10);
    left->SetBorderColour(QColor(100, 100, 100));
    add(left, 1, 1);
    cTextDisplay* wrapped = new cTextDisplay("A longer caption that wraps onto two lines", fonts->mSilver9);
    wrapped->SetBackground(QColor(82, 87, 92));
    add(wrapped, 2, 0);
    cTextDisplay* vertical = new cTextDisplay("Vertical", fonts->mWhite10);
    vertical->SetTextOrientation(Qt::Vertical);
    vertical->SetBackground(QColor(60, 60, 120));
    vertical->setMinimumHeight(80);
    add(vertical, 2, 1);
    cTextDisplay* raised = new cTextDisplay("ace raised", fonts->mWhite12);
    raised->OccupyMinimumHeight(true);
    raised->SetBackground(QColor(20, 90, 60));
    add(raised, 3, 0);
    add(new cTextDisplay("dB", fonts->mGrey10), 3, 1);
    return SaveGalleryPicture(page, folder, "text-displays");
}

// A stand-in control showing one graphics factory look at its size.
class cLookWidget : public QWidget
{
public:
    cLookWidget(QSize size, QString style) : mStyle(std::move(style)) { setFixedSize(size); }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetRotary(size(), mStyle));
    }

private:
    QString mStyle;
};

bool LabelledComponents(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(360, 140);
    QHBoxLayout* row = new QHBoxLayout(&page);
    row->addWidget(new cLabeledComponent("Threshold", fonts->mWhite10, new cLookWidget(QSize(60, 60), "ROTARY_DEFAULT")));
    row->addWidget(new cLabeledComponent("Input\nGain", fonts->mSilver10, new cLookWidget(QSize(60, 60), "ROTARY_ACTIVE")));
    cLabeledComponent* below = new cLabeledComponent;
    below->setObjectName("Below");
    below->Init(new cTextDisplay("Label below", fonts->mYellow10), new cLookWidget(QSize(80, 40), "ROTARY_SELECTED"), 2,
                LABEL_BELOW);
    row->addWidget(below);
    return SaveGalleryPicture(page, folder, "labelled-components");
}

bool Looks(const QDir& folder)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    QImage sheet(4 * 130 + 10, 9 * 50 + 10, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(40, 44, 48));
    QPainter painter(&sheet);
    const QSize size(120, 40);
    int index = 0;
    const char* states[] = {"DEFAULT", "ACTIVE", "SELECTED", "DISABLED"};
#define VANTOR_GALLERY_LOOK(name)                                                                           \
    {                                                                                                       \
        const QString style = QString(#name).mid(3).toUpper() + "_" + states[index % 4];                   \
        painter.drawPixmap(10 + (index % 4) * 130, 10 + (index / 4) * 50, cache->name(size, style));       \
        ++index;                                                                                            \
    }
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_GALLERY_LOOK)
#undef VANTOR_GALLERY_LOOK
    // The value widget slider the project drawing utility paints, at 0.3, connected.
    QPixmap slider(size);
    gDrawingUtility->PaintValueWidgetSlider(slider, size, 0.3f, true, false);
    const QPoint sliderAt(10 + (index % 4) * 130, 10 + (index / 4) * 50);
    painter.drawPixmap(sliderAt, cache->GetValueWidgetBase(size, "VALUE_INACTIVE_SLIDER_"));
    painter.drawPixmap(sliderAt, slider);
    painter.end();
    const QString path = folder.filePath("placeholder-looks.png");
    const bool saved = sheet.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}


// Texts for the value widgets of the gallery.
class cGalleryInterpreter : public cValueInterpreterQObject
{
public:
    cGalleryInterpreter(QString value, QString units) : mValue(std::move(value)), mUnits(std::move(units)) {}
    void Broadcast() override
    {
        Q_EMIT ValueTextChanged(mValue);
        Q_EMIT UnitsTextChanged(mUnits);
    }

private:
    QString mValue;
    QString mUnits;
};

void Press(QWidget* widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(widget->width() / 2, widget->height() / 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Every switch look: built-in and styled, off and on, up, pressed and disabled, and three states.
bool Switches(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(620, 330);
    page.setStyleSheet("background-color: rgb(40, 44, 48);");
    struct sRow
    {
        const char* mStyle;
        int mStates;
    };
    const sRow rows[] = {{"", 2}, {"LATCHING_GREEN", 2}, {"MOMENTARY_RED", 2}, {"LF_EQ_TYPE_SWITCH", 3}};
    const char* looks[] = {"up", "pressed", "disabled"};
    int y = 10;
    for (const sRow& row : rows) {
        int x = 10;
        for (int state = 0; state < row.mStates; ++state) {
            for (int look = 0; look < 3; ++look) {
                if (row.mStates == 3 && look > 0)
                    continue;
                cSwitchWidget* button = new cSwitchWidget(&page);
                button->setGeometry(x, y, 90, 40);
                if (row.mStyle[0] != 0)
                    button->SetStyle(row.mStyle);
                button->SetFonts(fonts->mWhite10, fonts->mBlack10, fonts->mGrey10);
                button->SetLabelText(QString("%1 %2").arg(state ? "on" : "off").arg(looks[look]),
                                     QString("state %1 %2").arg(state).arg(looks[look]));
                button->SetMouseControlSuspended(true);
                button->SetState(static_cast<UBYTE>(state));
                if (look == 1)
                    Press(button);
                else if (look == 2)
                    button->setEnabled(false);
                x += 100;
            }
        }
        y += 80;
    }
    return SaveGalleryPicture(page, folder, "switches");
}

// The five display styles, the slider one inactive, connected and disabled.
bool ValueWidgets(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(560, 230);
    page.setStyleSheet("background-color: rgb(40, 44, 48);");
    cGalleryInterpreter interpreter("-12.5", "dB");
    struct sCell
    {
        cValueWidgetBase::eDisplayStyle mStyle;
        bool mConnected;
        bool mEnabled;
    };
    const sCell cells[] = {
        {cValueWidgetBase::DISPLAY_STYLE_PLAIN, false, true},
        {cValueWidgetBase::DISPLAY_STYLE_SLIDER, false, true},
        {cValueWidgetBase::DISPLAY_STYLE_SLIDER, true, true},
        {cValueWidgetBase::DISPLAY_STYLE_SLIDER, false, false},
        {cValueWidgetBase::DISPLAY_STYLE_FIXED_BACKGROUND, false, true},
        {cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, false, true},
        {cValueWidgetBase::DISPLAY_STYLE_BAR, false, true},
        {cValueWidgetBase::DISPLAY_STYLE_BAR, true, true},
    };
    int index = 0;
    for (const sCell& cell : cells) {
        cValueWidget* widget = new cValueWidget(fonts->mWhite12, fonts->mSilver9,
                                                QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL),
                                                cell.mStyle, &page);
        widget->setFixedSize(120, 44);
        widget->move(10 + (index % 4) * 135, 10 + (index / 4) * 110);
        widget->ConnectToValueInterpreter(&interpreter);
        widget->UpdateToPos(0.35f + 0.08f * index);
        if (cell.mConnected)
            widget->ConnectedToExternalControl();
        widget->setEnabled(cell.mEnabled);
        ++index;
    }
    return SaveGalleryPicture(page, folder, "value-widgets");
}

// A dial, a pointer pointing up and a lit dial, for the imaged knobs.
sAffinePotImages MakeKnobImages()
{
    sAffinePotImages images;
    auto dial = [](QColor ring) {
        QImage image(70, 70, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(ring, 3));
        painter.setBrush(QColor(30, 32, 36));
        painter.drawEllipse(QRectF(3, 3, 64, 64));
        return image;
    };
    images.mBaseImage = dial(QColor(120, 120, 120));
    images.mConnectedImage = dial(QColor(247, 173, 52));
    images.mDisabledOverlayImage = dial(QColor(60, 60, 60, 200));
    images.mPointerImage = QImage(50, 50, QImage::Format_ARGB32_Premultiplied);
    images.mPointerImage.fill(Qt::transparent);
    {
        QPainter painter(&images.mPointerImage);
        cDrawingUtility::SetHighQuality(painter);
        painter.setBrush(QColor(90, 94, 100));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(5, 5, 40, 40));
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(25, 25), QPointF(25, 8));
    }
    images.mNumberOfSteps = 135;
    images.mDegreesPerStep = 2;
    images.mPointerStartAngle = 225;
    images.mXOffset = 5;
    images.mYOffset = 5;
    return images;
}

// Drawn knobs with each arc style and a zero line, connected, disabled; imaged knobs; an endless knob.
bool Rotaries(const QDir& folder)
{
    QWidget page;
    page.resize(560, 220);
    page.setStyleSheet("background-color: rgb(40, 44, 48);");
    const QFlags<cControlData::ControlFlags> connectable(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);
    const cRotaryWidget::eRotaryStyle arcs[] = {cRotaryWidget::ROTARY_STYLE_NO_ARC,
                                                cRotaryWidget::ROTARY_STYLE_ARC_FROM_START,
                                                cRotaryWidget::ROTARY_STYLE_ARC_FROM_CENTRE};
    int x = 10;
    for (int i = 0; i < 5; ++i) {
        cRotaryWidget* rotary = new cRotaryWidget(connectable, &page);
        rotary->setGeometry(x, 10, 90, 90);
        rotary->SetColour(QColor(0, 174, 239));
        rotary->SetIndicatorStyle(arcs[i % 3]);
        rotary->UpdateToPos(i == 2 ? 0.3f : 0.7f);
        if (i == 1)
            rotary->SetZeroPoint(0.5f);
        if (i == 3)
            rotary->ConnectedToExternalControl();
        if (i == 4)
            rotary->setEnabled(false);
        x += 105;
    }
    static const sAffinePotImages images = MakeKnobImages();
    x = 10;
    for (int i = 0; i < 4; ++i) {
        cRotaryWidget* rotary = new cRotaryWidget(connectable, &page);
        rotary->move(x, 120);
        rotary->SetAffinePotImages(&images, true);
        rotary->SetColour(QColor(247, 173, 52));
        rotary->SetIndicatorStyle(arcs[i % 3]);
        rotary->UpdateToPos(0.25f * (i + 1));
        if (i == 3)
            rotary->setEnabled(false);
        x += 105;
    }
    // The endless knob places its pointer by the insets alone: centred in the 70-pixel dial.
    static const sAffinePotImages endlessImages = [] {
        sAffinePotImages centred = MakeKnobImages();
        centred.mXOffset = 10;
        centred.mYOffset = 10;
        return centred;
    }();
    cInfiniteRotaryWidget* endless = new cInfiniteRotaryWidget(&endlessImages, connectable, true, &page);
    endless->move(x, 120);
    endless->ApplyDelta(30);
    return SaveGalleryPicture(page, folder, "rotaries");
}

bool FaderAndCalendar(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(900, 720);
    page.setStyleSheet("background-color: rgb(40, 44, 48);");
    const float positions[] = {1.0f, 0.6f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        cFaderWidget* fader = new cFaderWidget(QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), &page);
        fader->setGeometry(20 + i * 60, 20, 44, 300);
        fader->UpdateToPos(positions[i]);
        if (i == 1)
            fader->ConnectedToExternalControl();
    }
    cCalendarWidget* calendar = new cCalendarWidget(&page);
    calendar->Init(fonts->mWhite14, fonts->mSilver10, fonts->mWhite12, "MOMENTARY_DEFAULT", fonts->mWhite10,
                   fonts->mBlack10, CELL_STYLE_1);
    calendar->SetSelectedDate(QDate(2026, 12, 17));
    calendar->SetMinimumDate(QDate(2026, 12, 5));
    calendar->ShowNextMonth();
    calendar->ShowPreviousMonth();
    calendar->setGeometry(220, 10, 670, 700);
    return SaveGalleryPicture(page, folder, "fader-and-calendar");
}

// Every meter style, mono, a stereo pair, a horizontal and a stepped meter, and the lamps.
bool MetersAndLamps(const QDir& folder)
{
    QWidget page;
    page.resize(760, 300);
    page.setStyleSheet("background-color: rgb(40, 44, 48);");
    for (int style = 0; style <= 13; ++style) {
        cMeterWidget* meter = new cMeterWidget(&page);
        meter->setGeometry(10 + style * 24, 10, 16, 200);
        meter->Init(-12288, 0, static_cast<eMeterStyle>(style), nullptr, 0);
        meter->SetConnected(true);
        meter->NewMeterValueLog(SWORD(-9000 + style * 500), SWORD(-2000 + style * 100));
    }
    for (int side = 0; side < 2; ++side) {
        cMeterWidget* meter = new cMeterWidget(&page);
        meter->setGeometry(360 + side * 10, 10, 10, 200);
        meter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
        meter->SetStereoChannel(side == 0 ? STEREO_CHANNEL_LEFT : STEREO_CHANNEL_RIGHT);
        meter->SetConnected(true);
        meter->NewMeterValueLog(SWORD(-4000 - side * 2500), SWORD(-1500));
    }
    cMeterWidget* horizontal = new cMeterWidget(&page);
    horizontal->Init(-12288, 0, METER_STYLE_SQUARE_THREE_COLOUR, nullptr, 0);
    horizontal->SetAlignment(cBasicMeterWidget::HORIZONTAL);
    horizontal->setGeometry(400, 10, 300, 16);
    horizontal->SetConnected(true);
    horizontal->NewMeterValueLog(-3000, -3000);
    static SWORD steps[] = {-9000, -6000, -3000, -1000, 0};
    cMeterWidget* stepped = new cMeterWidget(&page);
    stepped->setGeometry(400, 40, 16, 200);
    stepped->Init(-12288, 0, METER_STYLE_SQUARE_GREEN, nullptr, 0);
    stepped->SetStepped(5, steps, cBasicMeterWidget::VERTICAL);
    stepped->SetConnected(true);
    stepped->NewMeterValueLog(-2000, -2000);
    const QColor colours[] = {Qt::green, Qt::red, QColor(255, 160, 0)};
    for (int i = 0; i < 3; ++i) {
        cLEDWidget* led = new cLEDWidget(&page);
        led->setGeometry(440 + i * 30, 50, 20, 20);
        led->SetColour(colours[i]);
        led->SetLED(i != 1);
    }
    QImage off(24, 24, QImage::Format_ARGB32);
    off.fill(QColor(30, 30, 30));
    QImage on(24, 24, QImage::Format_ARGB32);
    on.fill(QColor(255, 60, 40));
    static sPulsingLEDImages frames(off, on, 40);
    for (int i = 0; i < 5; ++i) {
        cPulsingLEDWidget* pulsing = new cPulsingLEDWidget(&page);
        pulsing->move(440 + i * 30, 90);
        pulsing->Init(-1000, 1000, &frames, true);
        pulsing->SetConnected(true);
        pulsing->NewMeterValueLog(SWORD(-1000 + i * 500), 0);
    }
    return SaveGalleryPicture(page, folder, "meters-and-lamps");
}

// The compressor's needle set: 117 frames from -58 to +58 degrees about (100, 138), cropped
// to 200 x 94.
sVUMeterImages* CompressorNeedleFrames(cVUMeterLookup* lookup)
{
    QPixmap background(200, 138);
    background.fill(QColor(236, 226, 196));
    {
        QPainter painter(&background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 2));
        painter.drawArc(QRectF(20, 58, 160, 160), 30 * 16, 120 * 16);
        painter.setPen(QPen(QColor(200, 30, 30), 3));
        painter.drawArc(QRectF(20, 58, 160, 160), 30 * 16, 30 * 16);
    }
    QPixmap needle(200, 138);
    needle.fill(Qt::transparent);
    {
        QPainter painter(&needle);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(20, 20, 20), 2));
        painter.drawLine(QPointF(100, 138), QPointF(100, 40));
    }
    QPixmap overlay(200, 138);
    overlay.fill(Qt::transparent);
    {
        QPainter painter(&overlay);
        painter.setPen(QColor(40, 40, 40));
        painter.drawText(QRect(0, 70, 200, 20), Qt::AlignCenter, "GR");
    }
    return new sVUMeterImages(117, lookup, background, needle, overlay, -58.0, 58.0, 1.0, 100.0f, 138.0f, 0, 0, 0,
                              QRect(0, 0, 200, 94));
}

// Stereo-ready slots mono and stereo, a bank of analyser bands with its peak band, a histogram
// and VU needles at several levels; the needle frames themselves go to "vu-frames".
bool MeterVariants(const QDir& folder)
{
    QWidget page;
    page.resize(760, 334);
    page.setStyleSheet("background-color: rgb(40, 44, 48);");
    for (int i = 0; i < 2; ++i) {
        auto* slot = new cStereoReadyMeterContainer(&page);
        slot->setGeometry(10 + i * 40, 10, 21, 200);
        slot->show();
        slot->Init(-12288, 0);
        slot->SetStereo(i == 1);
        for (cMeterWidget* meter : {slot->LeftMeter(), slot->RightMeter()}) {
            meter->SetConnected(true);
            meter->NewMeterValueLog(SWORD(-5000 - (meter == slot->RightMeter()) * 2000), -2000);
        }
    }
    for (int band = 0; band < 16; ++band) {
        auto* meter = new cPeakBandMeterWidget(&page);
        meter->setGeometry(100 + band * 14, 10, 11, 200);
        meter->show();
        meter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
        meter->SetConnected(true);
        const SWORD level = SWORD(-11000 + std::lround(9000 * std::sin(band * 0.35)));
        meter->NewMeterValueLog(level, level);
        meter->SetIsPeakBand(band == 4);
    }
    auto* histogram = new cHistogramWidget(&page);
    histogram->setGeometry(340, 10, 300, 80);
    histogram->show();
    histogram->Init(-5120, 0, 120);
    histogram->SetConnected(true);
    for (int i = 0; i < 120; ++i)
        histogram->CacheUpdated(GAIN(-std::lround(2500 + 2400 * std::sin(i * 0.12))));

    static SWORD table[117];
    for (int i = 0; i < 117; ++i)
        table[i] = SWORD(-5800 + i * 100);
    static cVUMeterLookup lookup(table, 116);
    static sVUMeterImages* frames = CompressorNeedleFrames(&lookup);
    for (int i = 0; i < 3; ++i) {
        auto* vu = new cVUMeterWidget(&page);
        vu->move(10 + i * 210, 230);
        vu->Init(frames, true, 0);
        vu->SetType(cVUMeterWidget::VU_LEVEL);
        vu->SetConnected(true);
        vu->NewMeterValueLog(SWORD(-5800 + i * 5800), 0);
    }
    const QDir frameFolder(folder.filePath("vu-frames"));
    if (!QDir().mkpath(frameFolder.path()))
        return false;
    frames->SaveAll(frameFolder.filePath("compressor"));
    return SaveGalleryPicture(page, folder, "meter-variants");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery"));
    if (!QDir().mkpath(folder.path())) {
        std::printf("could not make %s\n", folder.path().toLocal8Bit().constData());
        return 1;
    }
    const cUILooks looks(ProjectLooks());

    bool ok = TextDisplays(folder) && LabelledComponents(folder) && Looks(folder) && Switches(folder)
                 && ValueWidgets(folder) && Rotaries(folder) && FaderAndCalendar(folder)
                 && MetersAndLamps(folder) && MeterVariants(folder);
    if (ok) {
        WriteReadoutGallery(folder.path());
        WriteListGallery(folder.path());
        WriteScrollGallery(folder.path());
        WriteQMLItemsGallery(folder.path());
        ok = WriteGraphicsGallery(folder.path());
    }

    return ok ? 0 : 1;
}
