/*
 * Gives every Error a fixed English sentence. The views point at string literals, so they stay
 * valid for the whole run and need no owner.
 */
#include "rooms/protocol/messages.h"

namespace rooms {

std::string_view Describe(Error error) {
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // new Error that lacks its text. `Last` has no case because it equals ServerStopping, and the
    // label would be a duplicate.
    switch (error) {
        case Error::None: return "No error";
        case Error::Malformed: return "The message cannot be read";
        case Error::UnsupportedProtocol: return "The server speaks another protocol version";
        case Error::WrongState: return "The request is out of place";
        case Error::InvalidArgument: return "The request holds an invalid value";
        case Error::TooLarge: return "The data is too large";
        case Error::TooFast: return "Too many messages";
        case Error::TooManyFailedJoins: return "Too many failed attempts";
        case Error::HandshakeTooSlow: return "The greeting came too late";
        case Error::RoomNotFound: return "The room does not exist";
        case Error::RoomExists: return "A room of that name exists";
        case Error::RoomClosed: return "The room is closed";
        case Error::RoomFull: return "The room is full";
        case Error::NoMatch: return "No room matches";
        case Error::SeatNotFound: return "The seat is gone";
        case Error::SeatTakenOver: return "The seat was rejoined from elsewhere";
        case Error::NotMaster: return "Only the master client may do that";
        case Error::NotOwner: return "The object belongs to another player";
        case Error::PlayerNotFound: return "No such player";
        case Error::ServerFull: return "The server is full";
        case Error::ServerStopping: return "The server is stopping";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "Unknown error";
}

}  // namespace rooms
