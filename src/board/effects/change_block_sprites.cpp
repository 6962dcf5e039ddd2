/*
 * Swaps the cells' sprites once at the start, by child index.
 */
#include "board/effects/change_block_sprites.h"

#include "engine/render/sprite_renderer.h"

namespace pellamora {

void ChangeBlockSprites::OnStart() {
    for (int cell = 1; cell < blokobj_->ChildCount(); ++cell) {
        const std::string name = fmt::format("{}#Block_{}@{}", folderNameInResources_, cell, palette_);
        // A cell without a picture in the sheet gets an empty sprite, not its former one.
        blokobj_->Child(cell).Get<SpriteRenderer>()->sprite = Sprite::Exists(name) ? Sprite(name) : Sprite();
    }
}

}  // namespace pellamora
