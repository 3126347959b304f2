/*
 * Fetches the player's country over HTTP and stores its name and code in the user's data.
 * UpdateCountry starts the request, and the reply's finished signal leads to OnReply, which either
 * stores the answer or logs why there is none.
 */
#include "net/account/CountryLookup.h"

#include "framework/user/UserController.h"
#include "net/protocol/CPacket.h"
#include "net/protocol/NetLog.h"
#include "net/records/JsonPayload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace brivane {

namespace {

constexpr qint64 kMaxReplyBytes = 64 * 1024;

} // namespace

CountryLookup::CountryLookup(UserController& user) : user_(user) {}

CountryLookup::~CountryLookup() {
    // The handler of finished captures `this`; cutting it off keeps a reply that ends during
    // destruction from calling back.
    if (reply_)
        reply_->disconnect();
}

void CountryLookup::UpdateCountry() {
    // network_ is never reset, so it also marks that the one request was made, even if it failed.
    // An empty URL returns before that, so a later call can still ask.
    if (user_.HaveCountry() || geoLocationUrl.isEmpty() || network_)
        return;
    network_ = std::make_unique<QNetworkAccessManager>();
    reply_ = network_->get(QNetworkRequest(geoLocationUrl));
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [reply = reply_] {
        // Nothing is read before the end, so this counts the whole body so far. Aborting raises
        // finished with an error, and OnReply logs it.
        if (reply->bytesAvailable() > kMaxReplyBytes)
            reply->abort();
    });
    QObject::connect(reply_, &QNetworkReply::finished, reply_,
                     [this] { OnReply(*std::exchange(reply_, {})); });
}

void CountryLookup::OnReply(QNetworkReply& reply) {
    // This runs inside a signal of the reply, so the reply may be deleted only later.
    reply.deleteLater();
    if (reply.error() != QNetworkReply::NoError) {
        qCWarning(netLog, "Can;t get Country Code due to network error: %s",
                  qUtf8Printable(reply.errorString()));
        return;
    }
    const QString body = QString::fromUtf8(reply.readAll());
    try {
        const auto location = JsonPayload::Decode<GeoLocation>(body);
        user_.SetCountryName(location.geoplugin_countryName);
        user_.SetCountryCode(location.geoplugin_countryCode);
    } catch (const MalformedPacket& error) {
        qCWarning(netLog, "Can't parse json data: %s - with error message: %s", qUtf8Printable(body),
                  error.what());
    }
}

} // namespace brivane
