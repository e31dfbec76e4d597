#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidgetImages.h"
#include "QRVCommon/TouchScreen/FXUnits/internal/FXImageResources.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QString>

cFXImages::cFXImages()
{
    RegisterFXImageResources();
}

cFXImages::~cFXImages() = default;

void cFXImages::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetFXImagesMaker([] { return std::make_shared<cFXImages>(); });
}

QImage cFXImages::Load(const char* path)
{
    ++mResourceReads;
    return QImage(QString::fromLatin1(path));
}

QImage cFXImages::Plain(QImage& member, const char* path)
{
    std::lock_guard<std::mutex> lock(mPlainImageMutex);
    if (member.isNull())
        member = Load(path);
    return member;
}

sAffinePotImages* cFXImages::AffinePot(std::unique_ptr<sAffinePotImages>& member, const sPotFiles& files,
                                       const sPotTurn& turn)
{
    if (!member) {
        const QImage base = Load(files.mBase);
        const QImage connected = Load(files.mConnected);
        const QImage disabledOverlay = Load(files.mDisabledOverlay);
        const QImage pointer = Load(files.mPointer);
        member = std::make_unique<sAffinePotImages>(base, connected, disabledOverlay, pointer, turn.mSteps,
                                                    turn.mStartAngle, turn.mXOffset, turn.mYOffset,
                                                    turn.mDegreesPerStep);
    }
    return member.get();
}

cSwitchImages* cFXImages::Switch(std::unique_ptr<cSwitchImages>& member, std::initializer_list<sSwitchFaces> states)
{
    if (!member) {
        member = std::make_unique<cSwitchImages>(UBYTE(states.size()));
        UBYTE state = 0;
        for (const sSwitchFaces& faces : states) {
            member->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, faces.mUp);
            member->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, faces.mDown ? faces.mDown : faces.mUp);
            mResourceReads += 2;
            ++state;
        }
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(member.get());
    }
    return member.get();
}

cSwitchImages* cFXImages::SwitchWithDisabledFiles(std::unique_ptr<cSwitchImages>& member,
                                                  std::initializer_list<sSwitchFaces> states)
{
    if (!member) {
        member = std::make_unique<cSwitchImages>(UBYTE(states.size()));
        UBYTE state = 0;
        for (const sSwitchFaces& faces : states) {
            member->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, faces.mUp);
            member->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, faces.mDown ? faces.mDown : faces.mUp);
            member->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DISABLED,
                                      faces.mDisabled ? faces.mDisabled : faces.mUp);
            mResourceReads += 3;
            ++state;
        }
    }
    return member.get();
}

sValueWidgetImages* cFXImages::ValueImages(std::unique_ptr<sValueWidgetImages>& member, const char* normal,
                                           const char* active, const char* disabled)
{
    if (!member) {
        auto images = std::make_unique<sValueWidgetImages>();
        images->mInactiveImage = Load(normal);
        images->mActiveImage = Load(active);
        images->mDisabledImage = Load(disabled);
        member = std::move(images);
    }
    return member.get();
}

sMeterWidgetImages* cFXImages::MeterPair(std::unique_ptr<sMeterWidgetImages>& member, const char* off, const char* on)
{
    if (!member) {
        auto images = std::make_unique<sMeterWidgetImages>();
        images->mInactiveImage = Load(off);
        images->mActiveImage = Load(on);
        member = std::move(images);
    }
    return member.get();
}

sLEDImages* cFXImages::LEDPair(std::unique_ptr<sLEDImages>& member, const char* off, const char* on)
{
    if (!member) {
        auto images = std::make_unique<sLEDImages>();
        images->mOffImage = Load(off);
        images->mOnImage = Load(on);
        member = std::move(images);
    }
    return member.get();
}

sPulsingLEDImages* cFXImages::PulsingLED(std::unique_ptr<sPulsingLEDImages>& member, const char* off, const char* on,
                                         UWORD frames)
{
    if (!member) {
        const QImage offImage = Load(off);
        const QImage onImage = Load(on);
        member = std::make_unique<sPulsingLEDImages>(offImage, onImage, frames);
    }
    return member.get();
}
