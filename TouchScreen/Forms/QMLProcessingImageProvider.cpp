#include "TouchScreen/Forms/QMLProcessingImageProvider.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

namespace {

struct sPreampLogo
{
    const char* mKey;
    QImage (cPreampModelImages::*mGetter)();
};

const sPreampLogo kPreampLogos[] = {
    {"PREAMP_MODEL_DSV_LOGO", &cPreampModelImages::GetDualStageValveMiniLogo},
    {"PREAMP_MODEL_SSV_LOGO", &cPreampModelImages::GetSingleStageValveMiniLogo},
};

struct sCompressorLogo
{
    const char* mKey;
    QImage (cCompImages::*mGetter)();
};

const sCompressorLogo kCompressorLogos[] = {
    {"COMP_GRAPH_45_LOGO_Brisk_OFF", &cCompImages::GetGraph45LogoBriskOff},
    {"COMP_GRAPH_45_LOGO_Brisk_ON", &cCompImages::GetGraph45LogoBriskOn},
    {"COMP_GRAPH_45_LOGO_Pedalo_OFF", &cCompImages::GetGraph45LogoPedaloOff},
    {"COMP_GRAPH_45_LOGO_Pedalo_ON", &cCompImages::GetGraph45LogoPedaloOn},
    {"COMP_GRAPH_45_LOGO_Glint_OFF", &cCompImages::GetGraph45LogoGlintOff},
    {"COMP_GRAPH_45_LOGO_Glint_ON", &cCompImages::GetGraph45LogoGlintOn},
    {"COMP_GRAPH_45_LOGO_Ferrin_OFF", &cCompImages::GetGraph45LogoFerrinOff},
    {"COMP_GRAPH_45_LOGO_Ferrin_ON", &cCompImages::GetGraph45LogoFerrinOn},
    {"COMP_GRAPH_45_LOGO_FerrinVU_OFF", &cCompImages::GetGraph45LogoFerrinVUOff},
    {"COMP_GRAPH_45_LOGO_FerrinVU_ON", &cCompImages::GetGraph45LogoFerrinVUOn},
    {"COMP_GRAPH_45_LOGO_PEAK_OFF", &cCompImages::GetGraph45LogoPeakOff},
    {"COMP_GRAPH_45_LOGO_PEAK_ON", &cCompImages::GetGraph45LogoPeakOn},
    {"COMP_GRAPH_45_LOGO_RMS_OFF", &cCompImages::GetGraph45LogoRMSOff},
    {"COMP_GRAPH_45_LOGO_RMS_ON", &cCompImages::GetGraph45LogoRMSOn},
    {"COMP_GRAPH_45_LOGO_DUCKER_OFF", &cCompImages::GetGraph45LogoDuckerOff},
    {"COMP_GRAPH_45_LOGO_DUCKER_ON", &cCompImages::GetGraph45LogoDuckerOn},
};

QImage Found(const QImage& image, QSize* size)
{
    if (size != nullptr)
        *size = image.size();
    return image;
}

} // namespace

cQMLProcessingImageProvider::cQMLProcessingImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLProcessingImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Q_UNUSED(requestedSize)
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    for (const sPreampLogo& logo : kPreampLogos) {
        if (!id.startsWith(QLatin1String(logo.mKey)))
            continue;
        cPreampModelImages* images = holder != nullptr ? holder->GetPreampModelImages() : nullptr;
        if (images == nullptr)
            break;
        return Found((images->*logo.mGetter)(), size);
    }
    for (const sCompressorLogo& logo : kCompressorLogos) {
        if (!id.startsWith(QLatin1String(logo.mKey)))
            continue;
        cCompImages* images = holder != nullptr ? holder->GetCompImages() : nullptr;
        if (images == nullptr)
            break;
        return Found((images->*logo.mGetter)(), size);
    }
    DebugErrTrace(TRACE_HERE, "Unhandled style in cQMLProcessingImageProvider");
    return QImage();
}
