#include "MessageIds.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "framework/FrameworkModule.h"
#include "net/NetModule.h"
#include "platform/Platform.h"
#include "support/ManualWallClock.h"

#include <QTemporaryDir>

using namespace brivane;

namespace {

bool wasDropped = false;

/// As much of the game as the handlers reach.
struct Client {
    Client() {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
            wasDropped |= type == QtCriticalMsg && line.contains("dropped");
        });
    }
    ~Client() { scheduler.StopAll(); }

    /// What a handler can change in the save.
    auto Saved() const {
        return std::tuple(framework.user.UserId(), framework.user.CountryCode(),
                          framework.resources.GetCoinQuantity(),
                          framework.resources.GetResourceQuantity(ResourceType::HEART));
    }

    QTemporaryDir folder;
    Scheduler scheduler;
    // One date on every run, so that a seed plays as it did when it was found.
    ManualWallClock clock;
    Random random{1};
    Random decorationRandom{random.Fork()};
    Platform platform{scheduler, folder.path(), false};
    FrameworkModule framework{scheduler, clock, random, decorationRandom, platform, false};
    Random identities{2};
    NetModule net{framework.services, identities};
};

} // namespace

/// The first byte picks the message, and the rest is its body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Client client;
    if (size == 0 || size - 1 > CCommon::MAX_BODY_LENGTH)
        return 0;
    const auto before = client.Saved();
    wasDropped = false;
    client.net.packets.OnReceive(CPacket(MessageIdFor(data[0]), std::string(data + 1, data + size)));
    if (wasDropped && client.Saved() != before)
        std::abort();
    // Lets toasts and popups run their course.
    client.scheduler.Tick(1);
    return 0;
}
