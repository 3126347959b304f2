#include "server/Client.h"

#include "net/protocol/ByteOrder.h"
#include "net/records/JsonPayload.h"
#include "server/world/HomeCountry.h"

#include <sys/socket.h>

namespace brivane {

namespace {

/// A client that leaves this much unread is given up on.
constexpr std::size_t kMaxOutput = 4 << 20;

bool IsLoss(ssize_t result) {
    return result == 0 || (result < 0 && errno != EAGAIN && errno != EINTR);
}

} // namespace

Client::Client(SocketHandle socket, std::uint16_t port, GameServer& server, Pace& registrations,
               TimeSpan openingTime, TimeSpan seatingTime, std::string_view received)
    : socket_(std::move(socket)),
      port_(port),
      server_(server),
      registrations_(registrations),
      session_(server.OpenSession()),
      openingTime_(openingTime),
      strangerSince_(seatingTime),
      lastFrameTime_(openingTime),
      standing_{.beatingSince = openingTime},
      bytesReceived_(received.size()) {
    cutter_.Commit(received.copy(cutter_.Room().data(), cutter_.Room().size()));
}

void Client::Read(TimeSpan now) {
    if (hasFramesWaiting_)
        return Serve(now);
    const ssize_t count = recv(socket_.Get(), cutter_.Room().data(), cutter_.Room().size(), MSG_DONTWAIT);
    isLost_ |= IsLoss(count);
    if (count <= 0 || session_->isEnding)
        return;
    cutter_.Commit(count);
    bytesReceived_ += count;
    Serve(now);
}

void Client::Serve(TimeSpan now) {
    if (session_->isEnding)
        return;
    // Read as a frame's length these letters are out of range, so one port can serve both.
    if (cutter_.Pending().starts_with("GET "))
        return AnswerCountryLookup();
    hasFramesWaiting_ = waitsForPace_ = false;
    const bool wasStranger = Account() == 0;
    try {
        for (int served = 0;; ++served) {
            // However it came in, so that the pace holds for all.
            if (IsRegistrationNext()) {
                if (!registration_)
                    registration_ = registrations_.Join();
                if (!registrations_.IsTurnOf(*registration_)) {
                    hasFramesWaiting_ = waitsForPace_ = true;
                    break;
                }
                // One that has gone meanwhile takes neither the turn nor an account.
                if (socket_.IsPeerGone()) {
                    isLost_ = true;
                    break;
                }
                registrations_.Take();
            }
            std::optional<CPacket> packet = cutter_.GetPacketFromBuffer();
            if (!packet)
                break;
            lastFrameTime_ = now;
            if (packet->Id() != MT_HEART_BEAT) {
                standing_.hasActed |= IsLoggedIn();
                standing_.beatingSince = now;
            }
            server_.Receive(*session_, std::move(*packet));
            if (served + 1 == kFramesPerTurn || session_->isEnding) {
                hasFramesWaiting_ = !session_->isEnding && IsWholeFrameWaiting();
                break;
            }
        }
    } catch (const FramingError&) {
        isLost_ = true;
    }
    if (wasStranger && Account() != 0)
        strangerSince_ = now;
    // A request on its way counts from its first bytes, so that nobody is pushed out halfway through one;
    // from then the time runs, however slowly the rest comes.
    const std::size_t pendingFrom = bytesReceived_ - cutter_.Pending().size();
    if (IsRequestOnItsWay() && std::exchange(timedRequestFrom_, pendingFrom) != pendingFrom)
        standing_.beatingSince = now;
}

void Client::Inherit(const Standing& earlier) {
    if (standing_.hasActed)
        return;
    const TimeSpan own = standing_.beatingSince;
    standing_ = earlier;
    // A request on its way with the login still counts from when it began.
    if (IsRequestOnItsWay())
        standing_.beatingSince = std::max(standing_.beatingSince, own);
}

bool Client::IsRequestOnItsWay() const {
    const std::string_view pending = cutter_.Pending();
    return pending.size() >= CCommon::HEADER_LENGTH &&
           FromLittleEndian<std::int32_t>(pending.data() + sizeof(std::int32_t)) != MT_HEART_BEAT;
}

bool Client::IsWholeFrameWaiting() const {
    const std::string_view pending = cutter_.Pending();
    return pending.size() >= CCommon::HEADER_LENGTH &&
           std::ssize(pending) >= FromLittleEndian<std::int32_t>(pending.data());
}

bool Client::IsRegistrationNext() const {
    // A second one is refused, which costs next to nothing.
    return Account() == 0 && IsWholeFrameWaiting() &&
           FromLittleEndian<std::int32_t>(cutter_.Pending().data() + sizeof(std::int32_t)) ==
               MT_AUTO_REGISTER;
}

void Client::Write() {
    if (!HasOutput())
        return;
    std::string& output = session_->output;
    const ssize_t count = send(socket_.Get(), output.data(), output.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    isLost_ |= IsLoss(count);
    if (count > 0) {
        output.erase(0, count);
        bytesSent_ += count;
    }
    isLost_ |= output.size() > kMaxOutput;
}

void Client::AnswerCountryLookup() {
    if (cutter_.Pending().find("\r\n\r\n") == std::string_view::npos)
        return;
    const GeoLocation location{"127.0.0.1", HomeCountryCode(), QLocale::territoryToString(HomeCountry())};
    const std::string body = JsonPayload::Encode(location).toStdString();
    session_->output +=
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    session_->isEnding = true;
}

} // namespace brivane
