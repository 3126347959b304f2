#pragma once

#include "social/clan/events/ClanEventPopup.h"
#include "social/widgets/ClanRow.h"

namespace brivane {

/// Clans are ranked against each other, and each member fills a track of their own.
class ClanTournamentPopup final : public ClanEventPopup {
    Q_OBJECT
    Q_PROPERTY(int tab MEMBER currentTab_ NOTIFY changed)
    Q_PROPERTY(QObject* clans READ Clans CONSTANT)
    /// The members who hold the tournament's reward come first, above a line.
    Q_PROPERTY(int separatorIndex MEMBER separatorIndex_ NOTIFY changed)

public:
    using ClanEventPopup::ClanEventPopup;

    void Show() override;
    Q_INVOKABLE void TopBarChangeTab(int index);
    void UpdateClanTournament(const std::vector<ClanInfo>& clans, int myClanId);
    void UpdateClanData(const ClanInternalData& data);
    void UpdateMilestones() override;

    RowModel<ClanRow>* Clans() { return &clans_; }

private:
    enum Tab { kRankingTab, kMyClanTab };

    int currentTab_ = kMyClanTab;
    int separatorIndex_ = 0;
    RowModel<ClanRow> clans_;
};

} // namespace brivane
