// Draws names, values, icons and eyebrows on a board of four strip displays and writes each
// display's framebuffer as a PNG (6 pixels per dot), into the folder given on the command line.

#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    cKVNetTestSystem system(false);
    cUSBManager usb("/dev/kv_processing");
    cDisplayADriver displays(usb, 3);

    const char* const names[4] = {"Kick In", "Snare Top", "Lead Vox 1", "Bass DI"};
    const char* const tops[4] = {"01", "02", "03", "04"};
    const char* const rotaries[4] = {"Gain", "Pan", "Aux 3", "Width"};
    for (UBYTE d = 0; d < 4; ++d) {
        displays.SetText(d, LCD_RECT_TOP, tops[d], 0, 0);
        displays.SetText(d, LCD_RECT_MAIN, names[d], 0, 0);
        displays.SetText(d, LCD_RECT_ROTARY, rotaries[d], 2, 1);
        displays.SetText(d, LCD_RECT_BOTTOM, "-12.5", 0, 0);
        displays.SetIcon(d, LCD_ICON_ON, true);
        displays.SetIcon(d, LCD_ICON_STEREO, d % 2 == 1);
        displays.SetDCA(d, d == 2);
    }
    displays.ShowLev(0, 22);
    displays.ShowPan(1, 15);
    displays.ShowGain(2, 27);
    displays.ShowGeneric(3, 5);

    constexpr int kScale = 6;
    for (UBYTE d = 0; d < 4; ++d) {
        QImage image(cDisplayADriver::kColumns * kScale, 48 * kScale, QImage::Format_RGB32);
        image.fill(QColor(20, 30, 24));
        QPainter painter(&image);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < cDisplayADriver::kColumns; ++x) {
                const QColor colour = displays.GetPixel(d, x, y) ? QColor(170, 240, 190) : QColor(35, 50, 40);
                painter.fillRect(x * kScale + 1, y * kScale + 1, kScale - 1, kScale - 1, colour);
            }
        }
        painter.end();
        const QString path = QStringLiteral("%1/strip-display-%2.png").arg(folder).arg(d);
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
