#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class cImageWidget;
class cTextDisplay;

// The battery state of one wireless receiver channel: 0 to 5 bars, external power, a run time
// still being calculated, or a blank battery with the remaining run time drawn over it. Its users
// drive it with one call, Update, whenever a battery value of their channel changes.
class cExternalDeviceBatteryForm : public QWidget
{
public:
    enum EOrientation : UBYTE { ORIENTATION_NONE = 0, ORIENTATION_VERTICAL = 1, ORIENTATION_HORIZONTAL = 2 };

    // What the rack reports.
    static constexpr UBYTE kPowerSourceBattery = 1;
    static constexpr UBYTE kPowerSourceNotReported = 255;
    static constexpr UBYTE kBatteryTypeWithRunTime = 4;
    static constexpr UWORD kRunTimeCalculating = 0xFFFE;
    static constexpr UWORD kRunTimeNotReported = 0xFFFF;
    static constexpr UBYTE kMaximumBars = 5;

    explicit cExternalDeviceBatteryForm(QWidget* parent = nullptr);

    void SetOrientation(EOrientation orientation);
    EOrientation Orientation() const { return mOrientation; }

    // Shown exactly when both flags are true; see the source for how the values are read.
    void Update(bool visible, bool enabled, UBYTE powerSource, UBYTE batteryType, UBYTE batteryBars,
                UWORD batteryMins);

    void SetBarsOnly(UBYTE bars);
    void SetExt();
    void SetCalc();
    void SetBlank();
    void SetText(const QString& text);
    QImage LoadImage(UBYTE bars);
    // Empty for a bar count above 5 or with no orientation set.
    QString GetTexturePath(UBYTE bars);

    // For tests and galleries: what is drawn.
    cImageWidget* Picture() const { return mPicture; }
    cTextDisplay* RunTime() const { return mRunTime; }
    // The resource path of the picture shown last; empty before the first.
    const QString& ShownPath() const { return mShownPath; }

private:
    QString MarkPath(const char* mark) const;
    void Show(const QImage& image, const QString& path);

    EOrientation mOrientation = ORIENTATION_NONE;
    std::array<QImage, kMaximumBars + 1> mBars;
    QImage mExt;
    QImage mCalc;
    QImage mBlank;
    QString mShownPath;
    cImageWidget* mPicture = nullptr;
    cTextDisplay* mRunTime = nullptr;
};
