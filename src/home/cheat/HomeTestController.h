/*
 * A popup panel keeps a list of shortcuts, each with a name and label for the view and a closure
 * for the program. The view reads the list through `shortcuts` and picks an entry by its index,
 * sending the points field along as raw text. The private Add methods take the closures, and the
 * one for points takes a closure that expects a number.
 */
#pragma once

#include "framework/ui/RowModel.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class AdsController;
class Bootstrap;
class GameResourceManager;
class LeaderboardController;
class NotificationPopup;
class Progressions;
class Random;
class StarChestController;
class UserController;
class WinReports;
struct HomeRequests;
struct LiveEvents;
struct PiggyBankRequests;

struct HomeTestShortcut {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString name;
    QString label;
    // No property covers this, so the view can show the name and label but has to go through Run
    // with an index.
    std::function<void()> run;
};

/// The developer's panel: grants things, sets the level and pushes the events along.
class HomeTestController final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* shortcuts READ Shortcuts CONSTANT)
    Q_PROPERTY(QVariantList stock READ Stock NOTIFY changed)
    Q_PROPERTY(int defaultPoints MEMBER kDefaultPoints CONSTANT)

public:
    // Nothing but references, so whatever is passed in must outlive the panel.
    struct Uses {
        HomeRequests& home;
        NotificationPopup& message;
        UserController& user;
        GameResourceManager& resources;
        const Bootstrap& bootstrap;
        PiggyBankRequests& piggyBank;
        Random& random;
        /// What the shortcuts push along.
        AdsController& ads;
        StarChestController& starChest;
        LiveEvents& live;
        Progressions& progressions;
        LeaderboardController& leaderboard;
        WinReports& wins;
    };

    HomeTestController(const ViewServices& view, const Uses& uses);

    Q_INVOKABLE void SetCurrentLevel(const QString& text);
    /// `points` is for the shortcuts that add some; an empty field counts as the default.
    Q_INVOKABLE void Run(int index, const QString& points);

    // The list is a member of the panel, so the pointer is good only while the panel lives.
    QObject* Shortcuts() { return &shortcuts_; }
    QVariantList Stock() const;

private:
    void OnClose() override;
    static constexpr int kDefaultPoints = 10;

    void Add(const QString& name, const QString& label, std::function<void()> run);
    void AddPointsShortcut(const QString& name, const QString& label, std::function<void(int)> add);
    void AddResourceShortcuts();
    void AddEventShortcuts();
    void AddProgressShortcuts();

    const Uses uses_;
    RowModel<HomeTestShortcut> shortcuts_;
    QString pointsInput_;
    bool hasChangedLevel_ = false;
};

} // namespace brivane
