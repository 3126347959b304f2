#pragma once

#include "framework/ui/RowModel.h"
#include "framework/ui/ViewModel.h"
#include "social/widgets/ClanRow.h"

namespace brivane {

class CPacketHandler;
struct ClanBasicInfoData;

/// Clans that the player might join.
class ClanListPanel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* clans READ Clans CONSTANT)

public:
    ClanListPanel(Services& services, CPacketHandler& packets) : ViewModel(services), packets_(packets) {}

    void UpdateClanList(const std::vector<ClanBasicInfoData>& clans);
    Q_INVOKABLE void OnClickView(int clanId);

    RowModel<ClanRow>* Clans() { return &clans_; }

protected:
    CPacketHandler& packets_;

private:
    RowModel<ClanRow> clans_;
};

} // namespace brivane
