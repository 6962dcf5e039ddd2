/*
 * Folds a name onto one line first, then abridges it to kNameLimit.
 */
#include "ui/text/names.h"

#include "engine/base/utf8.h"
#include "engine/render/text_block.h"

namespace pellamora {

std::string PlateName(std::string_view name) {
    return engine::Abridged(engine::utf8::SingleLine(name), kNameLimit);
}

}  // namespace pellamora
