#pragma once

#include "framework/ui/MenuButton.h"

namespace brivane {

/// The star chest's home button, which rattles when the chest can be opened.
class StarChestButton final : public MenuButton {
    Q_OBJECT

public:
    StarChestButton(const ViewServices& view, HomeMenu& menu)
        : MenuButton(view, menu, "StarChestButton", "art/chests/violet", {MenuSide::Left, 6}) {}

    void UpdateButton(int points, int required) {
        SetCaption(QString("%1/%2").arg(points).arg(required));
        SetProgress(static_cast<float>(points) / static_cast<float>(required));
        SetBadge(points >= required ? "!" : "");
    }
};

} // namespace brivane
