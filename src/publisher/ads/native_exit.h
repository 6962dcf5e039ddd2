#pragma once

// The native ads of the three exit panels, and the two panels of the board game.

#include "publisher/ads/native_slot.h"

namespace pellamora {

/// Gives each class of slot statics of its own.
template <class Self>
class ExitSlot : public NativeAdSlot {
public:
    /// The one created last; empty where no scene holds one, and at home until the consent is given.
    static inline Handle<Self> Instance;
    /// An ad has been delivered and not yet shown.
    static inline bool nativeLoaded = false;

    /// Only the home screen's slot has anything to do.
    void DestroyNativeAd() {}

protected:
    ExitSlot(std::string_view className, std::string_view unitSetting)
        : NativeAdSlot(className, unitSetting, nativeLoaded) {}

    void OnCreate() override { Instance = static_cast<Self*>(this); }
    /// The ad goes with the slot, so the flag must not promise one.
    void OnDestroy() override {
        if (Instance.Get() == this) nativeLoaded = false;
    }
};

class AdmobNativeExit final : public ExitSlot<AdmobNativeExit> {
public:
    AdmobNativeExit() : ExitSlot("AdmobNativeExit", "native_exit") {}

    void DestroyNativeAd() {
        if (nativeLoaded) adNative->Destroy();
    }
};

class AdmobNativeExitInner final : public ExitSlot<AdmobNativeExitInner> {
public:
    AdmobNativeExitInner() : ExitSlot("AdmobNativeExitInner", "native_leave") {}
};

class AdmobNativeExitLudo final : public ExitSlot<AdmobNativeExitLudo> {
public:
    AdmobNativeExitLudo() : ExitSlot("AdmobNativeExitLudo", "native_tank_exit") {}
};

/// A panel that asks whether to go, over the ad of `Slot` or, with none ready, the maker's other games.
template <class Self, class Slot>
class ExitPanel : public Component {
public:
    /// The first one, which hides its object when it is created.
    static inline Handle<Self> Instance;

    Handle<GameObject> MoreGames;
    Handle<GameObject> NativeAd_Panel;

    bool IsOpen() const { return Object().IsActive(); }

    /// Shows the panel with the waiting ad and asks for the next, or shows it with MoreGames.
    void Open() {
        Object().SetActive(true);
        const bool hasAd = Slot::nativeLoaded;
        MoreGames->SetActive(!hasAd);
        NativeAd_Panel->SetActive(hasAd);
        if (!hasAd) return;
        Slot::Instance->ShowNativeAd();
        Slot::Instance->OnShowNativeClicked();
    }

    void Close() { Object().SetActive(false); }

protected:
    void OnCreate() override {
        if (Instance) return;
        Instance = static_cast<Self*>(this);
        Close();
    }
};

/// What the back key opens on the home screen.
class NativeExit final : public ExitPanel<NativeExit, AdmobNativeExit> {};
/// What the leave button opens in a match.
class NativeExitInner final : public ExitPanel<NativeExitInner, AdmobNativeExitInner> {};

/// Fills the home screen's exit panel ahead of time, for whoever starts its routine.
class NativeExitAd final : public Component {
public:
    Routine WaitTillAdsAreLoaded() {
        co_await WaitUntil([] { return AdmobNativeExit::nativeLoaded; });
        AdmobNativeExit::Instance->ShowNativeAd();
        NativeExit::Instance->NativeAd_Panel->SetActive(true);
    }
};

}  // namespace pellamora
