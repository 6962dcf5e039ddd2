#pragma once

#include "publisher/single_instance.h"

namespace pellamora {

/// Keeps the first object of its class, and all below it, across scenes.
template <class Self>
class Holder : public Component {
public:
    static inline Handle<Self> Instance;

protected:
    void OnCreate() override { KeepFirst(Instance, static_cast<Self&>(*this)); }
};

class AdmobClass final : public Holder<AdmobClass> {};
class NativeAdBanner final : public Holder<NativeAdBanner> {};

}  // namespace pellamora
