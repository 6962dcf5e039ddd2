#pragma once

namespace pellamora {

/// The scene "FirstScene".
void RegisterHomeViews();

}  // namespace pellamora
