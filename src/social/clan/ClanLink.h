#pragma once

namespace brivane {

class NotificationPopup;
class UserController;

/// Whether a clan request can reach the server now. If not, the player is told, and the caller sends nothing
/// and waits for no answer, keeping whatever was typed.
bool ReachesServer(const UserController& user, NotificationPopup& message);

} // namespace brivane
