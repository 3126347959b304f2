#pragma once

#include "social/clan/events/ClanEventPopup.h"

namespace brivane {

/// The whole clan fills one track, and its best members win a prize.
class ClanWeeklyEventPopup final : public ClanEventPopup {
    Q_OBJECT
    Q_PROPERTY(QString clanName MEMBER clanName_ NOTIFY changed)
    Q_PROPERTY(QString logo MEMBER logo_ NOTIFY changed)
    Q_PROPERTY(int goal READ Goal NOTIFY changed)

public:
    using ClanEventPopup::ClanEventPopup;

    void Show() override;
    void UpdateEventInfo(const ClanInternalData& data);
    void UpdateMilestones() override;

    int Goal() const;

private:
    QString clanName_;
    QString logo_;
};

} // namespace brivane
