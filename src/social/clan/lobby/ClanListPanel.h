#pragma once

#include "framework/ui/RowModel.h"
#include "framework/ui/ViewModel.h"
#include "social/widgets/ClanRow.h"

namespace brivane {

class Bootstrap;
class CPacketHandler;
class NotificationPopup;
class UserController;
struct ClanBasicInfoData;

/// Clans that the player might join.
class ClanListPanel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* clans READ Clans CONSTANT)
    /// Nothing to list, and no list on its way.
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)

public:
    ClanListPanel(const ViewServices& view, CPacketHandler& packets, const UserController& user,
                  const Bootstrap& bootstrap, NotificationPopup& message)
        : ViewModel(view), packets_(packets), message_(message), user_(user), bootstrap_(bootstrap) {}

    /// Until the next `UpdateClanList`, the list is not known to be empty.
    void AwaitList() { Set(isAwaited_, true); }
    void StopAwaiting() { Set(isAwaited_, false); }
    void UpdateClanList(const std::vector<ClanBasicInfoData>& clans);
    Q_INVOKABLE void OnClickView(int clanId);

    RowModel<ClanRow>* Clans() { return &clans_; }
    bool IsEmpty() const { return !isAwaited_ && clans_.Count() == 0; }

protected:
    CPacketHandler& packets_;
    NotificationPopup& message_;
    const UserController& user_;

private:
    const Bootstrap& bootstrap_;
    RowModel<ClanRow> clans_;
    bool isAwaited_ = false;
};

} // namespace brivane
