/*
 * Keeps a list of apps and their pictures on disk, renews them when the feed carries another
 * version, and shows one app at random in a popup. OnStart runs a single chain of routines: the
 * version check, then the list, then the pictures. They share newVersion_, which decides what is
 * fetched again, and xmlContents_, which ends up holding just the apps that have a picture. The
 * popup waits for moreAppReadyToDisplay, which is set at the end of that chain.
 */
#include "publisher/promotion/morvex_more_apps.h"

#include "core/app_settings.h"
#include "engine/base/utf8.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/single_instance.h"

namespace pellamora {
namespace {

using namespace promotion;

constexpr std::string_view kVersionKey = "Morvexxmlversion";
constexpr int kJpegQuality = 75;

}  // namespace

void Morvexmoreapps::OnCreate() {
    KeepFirst(Instance, *this);
}

// The two statics outlive any one component, so they are reset here. The address and the folders
// must be set before the routine starts, as it uses them.
void Morvexmoreapps::OnStart() {
    moreAppReadyToDisplay = false;
    adDisplayCount = 0;
    xmlUrl_ = WebAddress(AppSettings()["promotion"]["popup_xml"]);
    moreAppsPath_ = DataFolder("MorvexMoreApps");
    imagesPath_ = DataFolder("MorvexMoreAppsImages");
    StartRoutine(DownloadData());
}

Routine Morvexmoreapps::DownloadData() {
    bool checked = false;
    co_await IsVersionIncreased(&checked);
    if (!checked) co_return;
    // The saved list lies in a subfolder, so deleting it makes DownloadXmlData find no copy and
    // fetch the new one. The pictures are in another folder and stay.
    if (newVersion_) DeleteSubfolders(moreAppsPath_);
    co_await DownloadXmlData();
}

Routine Morvexmoreapps::IsVersionIncreased(bool* checked) {
    device::Download xml;
    co_await Fetch(xmlUrl_, kListLimits, &xml);
    const std::optional<FirstNode> node = ReadFirstNode(xml.bytes);
    // `checked` stays false, which ends DownloadData: without an answer, the copy on disk is not
    // used either.
    if (!node) co_return;

    if (node->name != "version") {
        Log("MorvexmoreApp not loaded -- Error");
    } else if (node->text != Prefs().GetString(kVersionKey, "0.0")) {
        Log("Morvexxmlversion not matched - download xml");
        newVersion_ = node->text;
    }
    Log("{:.80} {:.80}", node->name, node->text);
    *checked = true;
    co_await NextFrame();
}

Routine Morvexmoreapps::DownloadXmlData() {
    const Path file = moreAppsPath_ / "morvexMoreAppXml" / "morvexMoreApps.xml";
    const std::optional<std::string> copy = ReadFile(file);
    if (!copy || !DownloadXmlContents(*copy)) {
        device::Download xml;
        co_await Fetch(xmlUrl_, kListLimits, &xml);
        if (!xml.Succeeded()) Log("Error");
        // The list is saved only after it was read, so an unreadable download never replaces the
        // copy. If saving fails, the pictures are not fetched and the version is not stored.
        if (!xml.Succeeded() || !DownloadXmlContents(xml.bytes) || !Save(file, xml.bytes)) co_return;
    }
    co_await DownloadMoreAppImages();
}

bool Morvexmoreapps::DownloadXmlContents(std::string_view xml) {
    auto apps = ReadPopupApps(xml, xmlUrl_);
    if (apps) xmlContents_ = std::move(*apps);
    return apps.has_value();
}

// With the version unchanged, only pictures that are damaged are fetched.
Routine Morvexmoreapps::DownloadMoreAppImages() {
    bool allOnDisk = true;
    std::vector<MorvexXmlContent> pictured;
    for (const MorvexXmlContent& app : xmlContents_) {
        // The name comes from the feed and becomes a file name, so this check must precede
        // PictureOf, which joins it to the folder as it is. A skipped app leaves allOnDisk alone;
        // otherwise one such name would cause a full fetch at every start.
        if (!FileIn(imagesPath_, app.DisplayName)) continue;
        if (newVersion_ || (IsFilePresent(app.DisplayName, imagesPath_) && !PictureOf(app))) {
            Log("downloading...");
            device::Download picture;
            co_await Fetch(app.IconLink, kPictureLimits, &picture);
            // `&=` does not short-circuit, so after one failure the later pictures are still
            // saved.
            allOnDisk &= SaveTextureToFile(DecodePicture(picture.bytes), app.DisplayName);
        }
        co_await NextFrame();
        // Asks the disk, not the download: when a fetch fails, an older picture of the same name
        // still serves.
        if (PictureOf(app)) pictured.push_back(app);
    }
    // Last of all, so that the next start completes a fetch that was cut short.
    if (newVersion_ && allOnDisk) {
        // If one of three pictures fails, the other two are shown, but the version is not stored
        // and the next start fetches all three again.
        Prefs().SetString(kVersionKey, *newVersion_);
        Prefs().Save();
    }
    xmlContents_ = std::move(pictured);
    moreAppReadyToDisplay = !xmlContents_.empty();
    if (moreAppReadyToDisplay) Log("Morvexmoreapps ready to display");
}

bool Morvexmoreapps::SaveTextureToFile(const Sprite& texture, std::string_view fileName) const {
    const std::optional<Path> file = FileIn(imagesPath_, fileName);
    return texture && file && Save(*file, texture.EncodeJpeg(kJpegQuality));
}

Sprite Morvexmoreapps::PictureOf(const MorvexXmlContent& app) const {
    return ReadPicture(imagesPath_ / app.DisplayName);
}

void Morvexmoreapps::ShowMorvexmoreApps() {
    // The increment sits among the arguments of the log call, and must survive if that call goes.
    // From 0, the first call leaves 1 and returns; the second finds 1, resets it and goes on.
    if (adDisplayCount <= 0) return Log("morvex more app is not ready to display{}", ++adDisplayCount);
    adDisplayCount = 0;
    RemoveMorvexmoreApps();
    if (!moreAppReadyToDisplay) {
        AdMobAdLoader::ShowInterstitialAd();
        return Log("morvex more app is not ready to display");
    }
    // Must come before LoadMoreAppData, which fills the view that registers itself on creation.
    // The list is not empty here, as moreAppReadyToDisplay vouches for it.
    popup_ = Templates().Instantiate(MorvexmoreAppCanvas);
    LoadMoreAppData(xmlContents_[CosmeticRng().Range(0, static_cast<int>(xmlContents_.size()))]);
}

void Morvexmoreapps::LoadMoreAppData(const MorvexXmlContent& app) const {
    Log("Loading...");
    MorvexmoreAppsBtnClickEvent& view = *MorvexmoreAppsBtnClickEvent::Instance;
    view.mainDisplayImage->sprite = PictureOf(app);
    view.shortDescText->text = utf8::Prefix(app.ShortDesc, 300);
    view.InstallButtonText->text = utf8::Prefix(app.ButtonText, 40);
    MorvexmoreAppsBtnClickEvent::applink = app.AppLink;
    // A colour that cannot be parsed leaves the one the view already has.
    view.InstallButton->color = Color::Parse(app.InstallButtonColor).value_or(view.InstallButton->color);
    view.InstallButtonText->color =
        Color::Parse(app.InstallTextColor).value_or(view.InstallButtonText->color);
    Log("All done");
}

void Morvexmoreapps::RemoveMorvexmoreApps() {
    if (popup_) std::exchange(popup_, nullptr)->Destroy();
}

}  // namespace pellamora
