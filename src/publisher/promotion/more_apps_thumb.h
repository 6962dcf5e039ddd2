#pragma once

namespace pellamora {

/// The cross-promotion icons of the home screen.
struct MoreAppsThumb {
    /// While this is set, the icons' built-in link does nothing.
    static inline bool DefaultThumb = false;
};

}  // namespace pellamora
