// The bounds that both ends of a connection know. docs/wire-protocol.md lists them for other clients.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace rooms {

// A span, or a reading of some steady clock.
using Millis = std::chrono::milliseconds;

inline constexpr int kProtocolVersion = 2;

inline constexpr std::size_t kMaxRequestBytes = std::size_t{16} * 1024;
// Room for the sender that the server stamps on a request of the full size.
inline constexpr std::size_t kMaxNoticeBytes = kMaxRequestBytes + 64;
inline constexpr int kMaxNesting = 8;
inline constexpr std::size_t kMaxNameBytes = 96;

// These three keep the description of a full room within one message.
inline constexpr int kMaxPlayers = 8;
inline constexpr std::size_t kMaxRoomPropertyBytes = 4096;
inline constexpr std::size_t kMaxPlayerPropertyBytes = 1024;

inline constexpr std::size_t kMaxListedKeys = 8;
inline constexpr int kMaxTtlMs = 300'000;

inline constexpr std::size_t kMaxObjectsPerPlayer = 32;
inline constexpr std::size_t kMaxObjectBytes = 512;
// An object's id is its owner's actor number times this, plus a number of the owner's choice.
inline constexpr int kObjectIdsPerActor = 1000;
// Keeps object ids within an int.
inline constexpr int kLastActor = 1'000'000;

inline constexpr std::size_t kMaxChatBytes = 512;
inline constexpr std::size_t kChatHistoryLines = 20;

inline constexpr std::uint8_t kFirstReservedEventCode = 200;

// A connection may spend `kRequestBurst` at once and earns one back every `kRequestInterval`.
inline constexpr int kRequestBurst = 600;
inline constexpr Millis kRequestInterval{5};
constexpr int RequestCost(std::size_t bytes) {
    return 1 + static_cast<int>(bytes / 256);
}

inline constexpr int kFailedJoinBurst = 10;
inline constexpr Millis kFailedJoinInterval{2000};

inline constexpr Millis kHandshakeTime{5000};

}  // namespace rooms
