// Feeds the readers of the tank game's state sync. Whatever they accept must survive being written again.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "tankgame/online/base64.h"
#include "tankgame/online/nrbf.h"

namespace {

using namespace pellamora::Brastow;

// Whatever a reader takes, the writer writes, and that reads back the same.
template <class List>
void Rewrite(const std::optional<List>& read, std::optional<List> (*reader)(std::string_view)) {
    if (!read) return;
    const std::optional<std::string> written = nrbf::Write(*read);
    if (!written || reader(*written) != read) std::abort();
}

void Read(std::string_view stream) {
    Rewrite(nrbf::ReadTanks(stream), nrbf::ReadTanks);
    Rewrite(nrbf::ReadNumbers(stream), nrbf::ReadNumbers);
}

/// Type names are too long to be guessed, so the input also serves as an edit to a good stream: its first
/// bytes say where the rest goes in, and how much it replaces.
void ReadEdited(std::string stream, std::string_view edit) {
    if (edit.size() < 3) return;
    const auto byte = [&](int index) { return std::size_t{static_cast<std::uint8_t>(edit[index])}; };
    Read(stream.replace((byte(0) << 8 | byte(1)) % stream.size(), byte(2), edit.substr(3)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kTanks =
        *nrbf::Write({{"a", "r1_", true}, {"b", "", false}, {"c", "", true}, {"d", "r1_"}, {"e"}});
    static const std::string kNumbers = *nrbf::Write(std::vector{3, 3, 0});

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Read(input);
    ReadEdited(kTanks, input);
    ReadEdited(kNumbers, input);
    FromBase64(input);
    if (FromBase64(ToBase64(input)) != input) std::abort();
    return 0;
}
