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
    // The bank strips name these two models in capitals; without these keys their logos stayed
    // empty.
    {"COMP_GRAPH_45_LOGO_GLINT_OFF", &cCompImages::GetGraph45LogoGlintOff},
    {"COMP_GRAPH_45_LOGO_GLINT_ON", &cCompImages::GetGraph45LogoGlintOn},
    {"COMP_GRAPH_45_LOGO_PEDALO_OFF", &cCompImages::GetGraph45LogoPedaloOff},
    {"COMP_GRAPH_45_LOGO_PEDALO_ON", &cCompImages::GetGraph45LogoPedaloOn},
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
    bool found = false;
    QImage image;
    // The logo of the first of logos whose key begins id, from images if there are any; whether
    // one did.
    auto take = [&](const auto& logos, auto* images) {
        for (const auto& logo : logos) {
            if (!id.startsWith(QLatin1String(logo.mKey)))
                continue;
            if (images != nullptr) {
                found = true;
                image = (images->*logo.mGetter)();
            }
            return true;
        }
        return false;
    };
    // On Qt's image thread: the caches are read while the holder cannot replace them.
    auto read = [&](const cUIManagerHolder& caches) {
        if (!take(kPreampLogos, caches.GetPreampModelImages()))
            take(kCompressorLogos, caches.GetCompImages());
    };
    if (holder != nullptr)
        holder->ReadImageCaches(read);
    if (found)
        return Found(image, size);
    DebugErrTrace(TRACE_HERE, "Unhandled style in cQMLProcessingImageProvider");
    return QImage();
}
