#pragma once

#include "framework/ui/RowModel.h"
#include "framework/ui/ZLBasePopUp.h"

#include <set>

namespace brivane {

class CPacketHandler;
class GameResourceManager;
class NotificationPopup;
class UserController;
struct ClanInfoCls;
struct ClanUserHelp;

struct ItemUserHelpClan {
    Q_GADGET
    Q_PROPERTY(int helpId MEMBER helpId)
    Q_PROPERTY(QString name MEMBER name)

public:
    int helpId = 0;
    QString name;
};

/// The free hearts that clan mates have given and the player has yet to collect.
class HelpListPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* entries READ Entries CONSTANT)

public:
    HelpListPopup(const ViewServices& view, CPacketHandler& packets, const ClanInfoCls& myClan,
                  const GameResourceManager& resources, const UserController& user,
                  NotificationPopup& message);

    int CountHelpListCanTake() const { return listHelp_.Count(); }
    /// Collects one heart.
    Q_INVOKABLE void OnClickSendHelp(int helpId);
    /// No answer to a collect will come.
    void OnLinkLost() { collecting_.clear(); }

    RowModel<ItemUserHelpClan>* Entries() { return &listHelp_; }

private:
    void SetListHelp(const std::vector<ClanUserHelp>& list);
    void TakeHelp(int helpId);

    CPacketHandler& packets_;
    const ClanInfoCls& myClan_;
    const GameResourceManager& resources_;
    const UserController& user_;
    NotificationPopup& message_;
    RowModel<ItemUserHelpClan> listHelp_;
    /// The entries asked for and not yet answered. A fresh list forgets those that never will be.
    std::set<int> collecting_;
};

} // namespace brivane
