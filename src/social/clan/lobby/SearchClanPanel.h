/*
 * A clan list filled by a name search. It adds the query and its length limit, while the rows, the
 * click on a row and the server access come from the base class.
 */
#pragma once

#include "social/clan/ClanTextLimits.h"
#include "social/clan/lobby/ClanListPanel.h"

namespace brivane {

class SearchClanPanel final : public ClanListPanel {
    Q_OBJECT
    Q_PROPERTY(QString query MEMBER query_ NOTIFY changed)
    Q_PROPERTY(int queryLength READ QueryLength CONSTANT)

public:
    SearchClanPanel(const ViewServices& view, CPacketHandler& packets, const UserController& user,
                    const Bootstrap& bootstrap, NotificationPopup& message);

    Q_INVOKABLE void SetQuery(const QString& text);
    static int QueryLength() { return ClanTextLimits::kSearch; }
    Q_INVOKABLE void OnClickSearchClan();

private:
    QString query_;
};

} // namespace brivane
