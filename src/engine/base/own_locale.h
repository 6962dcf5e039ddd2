#pragma once

#include <clocale>

#include <locale.h>

namespace engine {

/// While one lives, this thread keeps the locale that the process had when it was made. Opening the display
/// sets the process's locale to the player's for a moment (for the keyboard's compose table), and a thread
/// that reads numbers or text meanwhile would read them by the player's locale, or race with the change.
class OwnLocale {
public:
    OwnLocale() {
        if (own_) previous_ = uselocale(own_);
    }
    OwnLocale(const OwnLocale&) = delete;
    OwnLocale& operator=(const OwnLocale&) = delete;
    ~OwnLocale() {
        if (!own_) return;
        uselocale(previous_);
        freelocale(own_);
    }

private:
    locale_t own_ = duplocale(LC_GLOBAL_LOCALE);
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

}  // namespace engine
