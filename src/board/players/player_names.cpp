/*
 * Loads the names once, on the first call, and hands out a reference that stays valid for the rest
 * of the program.
 */
#include "board/players/player_names.h"

#include "engine/storage/data_node.h"

namespace pellamora {
namespace {

std::vector<std::string> ReadNames() {
    const engine::DataNode list = engine::DataNode::Load("opponent_names.toml")["names"];
    std::vector<std::string> names;
    for (const engine::DataNode& entry : list.Items()) names.push_back(entry.Text());
    // ComputerName draws an index below the size, which an empty list could not provide.
    if (names.empty()) list.Fail("needs at least one name");
    return names;
}

}  // namespace

const std::vector<std::string>& PlayerNames::NamesArr() {
    static const std::vector<std::string> kNames = ReadNames();
    return kNames;
}

}  // namespace pellamora
