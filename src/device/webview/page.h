#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace device {

/// What the web view shows of a page: its headings, text, pictures and links, from top to bottom.
struct WebPage {
    struct Block {
        enum class Kind { Heading, Text, Picture };

        Kind kind = Kind::Text;
        /// Of a picture, its address.
        std::string content;
        /// Where a tap on it leads; empty when it is no link.
        std::string link;
        /// A picture's file, once it is fetched.
        std::string bytes;
    };

    enum class State { Loading, Ready, Failed };

    State state = State::Loading;
    std::string address;
    std::string title;
    std::vector<Block> blocks;
};

/// Takes any bytes at all. Scripts and styles are skipped, and a very long page is cut short.
WebPage ParsePage(std::string_view html, const std::string& address);

}  // namespace device
