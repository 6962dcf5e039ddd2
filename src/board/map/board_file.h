// Reads and checks the files in assets/boards. docs/making-a-board.md describes their format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/map/board_definition.h"

namespace pellamora {

/// The map scene names of all boards.
std::vector<std::string> BoardNames();

/// Throws engine::AssetError, which names the file and the entry, when the board is missing or wrong.
BoardDefinition LoadBoard(const std::string& sceneName);

/// As LoadBoard, with the text of the board's own file given.
BoardDefinition ParseBoard(const std::string& sceneName, std::string_view text);

}  // namespace pellamora
