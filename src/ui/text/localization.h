#pragma once

#include "core/prelude.h"
#include "ui/text/string_table.h"

namespace pellamora {

/// Looks up the texts that are composed at run time. Lives across scenes.
class LocalizationMain final : public Component {
public:
    static inline Handle<LocalizationMain> Instance;

    /// Empty, with an error in the log, for a key that the table lacks.
    std::string GetString(std::string_view key) const;

protected:
    void OnCreate() override;

private:
    const StringTable* currentStringTable_ = nullptr;
};

/// Turns the left-aligned text of its object to the right in a right-to-left language.
class RTLTextAlignment final : public Component {
protected:
    void OnEnable() override;
};

bool IsRightToLeft();

}  // namespace pellamora
