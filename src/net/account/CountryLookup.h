#pragma once

#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace brivane {

class UserController;

/// Asks a geolocation service for the player's country, at most once in a run.
class CountryLookup {
public:
    explicit CountryLookup(UserController& user);
    ~CountryLookup();

    /// Does nothing while there is no `geoLocationUrl`, or when the country is known.
    void UpdateCountry();
    bool IsUnderWay() const { return reply_ != nullptr; }

    QUrl geoLocationUrl;

private:
    void OnReply(QNetworkReply& reply);

    UserController& user_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QNetworkReply* reply_ = nullptr;
};

} // namespace brivane
