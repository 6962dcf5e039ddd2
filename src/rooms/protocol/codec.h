// Messages to bytes and back.
#pragma once

#include "rooms/protocol/messages.h"

namespace rooms {

std::string Encode(const Request& request);
std::string Encode(const Notice& notice);

// Empty unless the bytes are exactly one well-formed message within the limits.
std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Notice> DecodeNotice(std::string_view bytes);

// What a property table counts against its storage limit.
std::size_t EncodedSize(const Table& table);

}  // namespace rooms
