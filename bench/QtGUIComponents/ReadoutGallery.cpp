#include "ReadoutGallery.h"

#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextLEDWidget.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/ValueTextHover.h"
#include "QtGUIComponents/Widgets/WidthValueWidget.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPropertyAnimation>

#include <cstdio>

namespace {

// A value read-out fed by an interpreter of its own, which goes with the page.
cTwinTextWidget* TwinText(QWidget* page, const cKVCCFormat& format, UWORD value, QRect geometry)
{
    cFontManager* fonts = cFontManager::Instance();
    cTwinTextWidget* twin = new cTwinTextWidget(fonts->mWhite14Bold, fonts->mSilver10, page);
    twin->setGeometry(geometry);
    twin->ConnectToValueInterpreter(new cKVCCValueInterpreterQObject(value, &format, page));
    return twin;
}

void Texts(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(420, 200);
    TwinText(&page, FORMAT_GAIN_DB_1DP, 32768 + 3200, QRect(10, 10, 120, 30));
    TwinText(&page, FORMAT_TIME_SEC, 20000, QRect(150, 10, 120, 30));
    TwinText(&page, FORMAT_FREQ_HZ, 40000, QRect(290, 10, 120, 30))->SetBackground(QColor(60, 60, 120));

    cStyledPanel* stripes = new cStyledPanel(&page);
    stripes->setGeometry(10, 60, 260, 60);
    stripes->SetBackground(QString("CONSTRUCTION_STRIPES"));
    cOutlinedTextDisplay* outlined = new cOutlinedTextDisplay("Outlined -12.5 dB", fonts->mWhite16, stripes);
    outlined->setGeometry(0, 0, 260, 60);
    cOutlinedTextDisplay* vertical = new cOutlinedTextDisplay("Vertical", fonts->mWhite12, &page);
    vertical->SetTextOrientation(Qt::Vertical);
    vertical->setGeometry(290, 60, 30, 120);

    for (int lit = 0; lit < 2; ++lit) {
        cTextLEDWidget* lamp = new cTextLEDWidget(&page);
        lamp->setGeometry(10 + 130 * lit, 140, 120, 30);
        lamp->SetFontStyle(fonts->mWhite12Bold);
        lamp->SetText(lit != 0 ? "ON AIR (lit)" : "ON AIR (off)");
        lamp->SetBackground(QColor(160, 20, 20));
        lamp->SetLED(lit != 0);
    }
    SaveGalleryPicture(page, folder, "readout-texts");
}

void Controls(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(420, 120);
    cRotaryValueWidget* rotary = new cRotaryValueWidget(fonts->mWhite12Bold, fonts->mSilver9, {}, &page);
    rotary->setGeometry(10, 10, 100, 100);
    rotary->SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_START);
    rotary->ConnectToValueInterpreter(new cKVCCValueInterpreterQObject(32768 + 1536, &FORMAT_GAIN_DB_1DP, &page));
    rotary->UpdateToPos(0.7f);

    cPaddedValueWidget* padded = new cPaddedValueWidget(fonts->mWhite12, QSize(120, 40), {},
                                                        cValueWidgetBase::DISPLAY_STYLE_PLAIN, &page);
    padded->move(130, 10);
    padded->SetPadding(3, false);
    padded->ConnectToValueInterpreter(new cKVCCValueInterpreterQObject(7, &FORMAT_NO_UNITS, &page));

    cWidthValueWidget* width = new cWidthValueWidget({}, &page);
    width->setGeometry(270, 10, 140, 50);
    width->Init(fonts->mWhite12, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    width->ConnectToValueInterpreter(new cKVCCValueInterpreterQObject(55, &FORMAT_NO_UNITS, &page));
    width->UpdateToPos(0.55f);
    SaveGalleryPicture(page, folder, "readout-controls");
}

void Hover(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    cStyledPanel anchor;
    anchor.resize(240, 120);
    anchor.SetStyle("GREY_INNER_SUB_PANEL");
    cKVCCTextHover* hover = new cKVCCTextHover(fonts->mWhite14Bold, fonts->mWhite10, &FORMAT_GAIN_DB_1DP, &anchor);
    anchor.show();
    hover->EnableVisuals(true);
    // The first update after construction only sizes and places the read-out.
    hover->SetCCValue(32768, 120, 60, true, true);
    QApplication::processEvents();
    hover->SetCCValue(32768 - 1600, 120, 60, true, true);
    QApplication::processEvents();
    QPropertyAnimation* fade = hover->Animation();
    fade->setCurrentTime(fade->duration());
    // QWidget::render offsets a child's graphics effect by the child's position a second time;
    // at full opacity the picture is the same without the effect.
    hover->graphicsEffect()->setEnabled(false);
    SaveGalleryPicture(anchor, folder, "readout-hover");
}

void Panels(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(560, 300);
    cStyledPanel* titled = new cStyledPanel(&page);
    titled->setGeometry(10, 10, 260, 130);
    titled->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    titled->SetFont(fonts->mWhite14Bold);
    titled->SetTitle("Input Gain", 36);
    cStyledPanel* side = new cStyledPanel(&page);
    side->setGeometry(290, 10, 260, 130);
    side->SetStyle("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    side->SetFont(fonts->mWhite12);
    side->SetTitle("Dynamics", 30);
    cStyledPanel* custom = new cStyledPanel(&page);
    custom->setGeometry(10, 150, 160, 60);
    custom->SetBackground(QColor(10, 20, 30));

    cColouredWidget* rounded = new cColouredWidget(&page, QColor(247, 173, 52));
    rounded->setGeometry(190, 150, 100, 60);
    rounded->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT);
    rounded->SetCornerRadius(14, 0);
    cColouredWidget* translucent = new cColouredWidget(&page, QColor(0, 174, 239, 128));
    translucent->setGeometry(240, 180, 100, 60);

    cPolygonPanel* pointed = new cPolygonPanel(&page);
    pointed->SetPolygon(QPolygon({QPoint(0, 10), QPoint(60, 10), QPoint(70, 0), QPoint(80, 10), QPoint(140, 10),
                                  QPoint(140, 90), QPoint(0, 90), QPoint(0, 10)}));
    pointed->move(360, 150);

    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 0, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(120, 200, 80));
    painter.drawEllipse(2, 2, 36, 36);
    painter.end();
    cImageWidget* stretched = new cImageWidget(&page);
    stretched->setGeometry(10, 220, 120, 70);
    stretched->SetImage(picture, cImageWidget::SCALE_MODE_STRETCH);
    cImageWidget* icon = new cImageWidget(&page);
    icon->setGeometry(150, 240, 60, 50);
    icon->SetIcon("BANANA", cImageWidget::SCALE_MODE_FIXED);
    SaveGalleryPicture(page, folder, "readout-panels");
}

} // namespace

bool SaveGalleryPicture(QWidget& widget, const QDir& folder, const char* name)
{
    widget.show();
    QApplication::processEvents();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 44, 48));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString path = folder.filePath(QString(name) + ".png");
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

void WriteReadoutGallery(const QString& folder)
{
    const QDir dir(folder);
    if (!QDir().mkpath(dir.path())) {
        std::printf("could not make %s\n", dir.path().toLocal8Bit().constData());
        return;
    }
    Texts(dir);
    Controls(dir);
    Hover(dir);
    Panels(dir);
}
