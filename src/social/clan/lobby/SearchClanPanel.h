#pragma once

#include "social/clan/ClanTextLimits.h"
#include "social/clan/lobby/ClanListPanel.h"

namespace brivane {

struct Services;

class SearchClanPanel final : public ClanListPanel {
    Q_OBJECT
    Q_PROPERTY(QString query MEMBER query_ NOTIFY changed)
    Q_PROPERTY(int queryLength READ QueryLength CONSTANT)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    SearchClanPanel(Services& services, CPacketHandler& packets);

    Q_INVOKABLE void SetQuery(const QString& text);
    static int QueryLength() { return ClanTextLimits::kSearch; }
    Q_INVOKABLE void OnClickSearchClan();

private:
    QString query_;
};

} // namespace brivane
