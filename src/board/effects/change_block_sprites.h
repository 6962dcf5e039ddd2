#pragma once

#include <string>

#include "core/prelude.h"

namespace pellamora {

/// Gives every cell but the start a tile of its own: "Block_1", "Block_2" and so on of one sheet.
class ChangeBlockSprites final : public Component {
public:
    ChangeBlockSprites(GameObject& cells, std::string sheet, std::string palette)
        : blokobj_(cells), folderNameInResources_(std::move(sheet)), palette_(std::move(palette)) {}

protected:
    void OnStart() override;

private:
    Handle<GameObject> blokobj_;
    std::string folderNameInResources_;
    std::string palette_;
};

}  // namespace pellamora
