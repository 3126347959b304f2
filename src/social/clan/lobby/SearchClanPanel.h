#pragma once

#include "social/clan/lobby/ClanListPanel.h"

namespace brivane {

class SearchClanPanel final : public ClanListPanel {
    Q_OBJECT
    Q_PROPERTY(QString query MEMBER query_ NOTIFY changed)

public:
    SearchClanPanel(Services& services, CPacketHandler& packets);

    Q_INVOKABLE void SetQuery(const QString& text) { Set(query_, text); }
    Q_INVOKABLE void OnClickSearchClan();

private:
    QString query_;
};

} // namespace brivane
