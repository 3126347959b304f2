/*
 * Declares the model that a Qt view binds to for the win-streak panel. Displaying and
 * DisplayingIntroduction fill the private fields, and the properties expose them. The streak,
 * marker and pictures change under one shared signal, while the rows and the explanation's node
 * are constant pointers to objects that change inside.
 */
#pragma once

#include "engine/Node.h"
#include "framework/ui/RowModel.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class SelectBoosterPopup;
class WinStreakController;

struct WinStreakTierRow {
    // The macro leaves the access private, hence the `public:` before the fields, without which
    // the rows could not be built from a braced list.
    Q_GADGET
    Q_PROPERTY(int tier MEMBER tier)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    int tier = 0;
    QString icon;
};

/// The pre-level popup's win-streak panel, and the explanation that its "i" opens.
class WinStreakPopupPlay final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int streak MEMBER winStreakChain_ NOTIFY changed)
    /// The streak of the marker that is lit; 0 for none.
    Q_PROPERTY(int milestone MEMBER milestone_ NOTIFY changed)
    Q_PROPERTY(QVariantList milestones READ Milestones CONSTANT)
    Q_PROPERTY(int maxStreak READ MaxStreak CONSTANT)
    Q_PROPERTY(QString icon MEMBER rewardMilestone_ NOTIFY changed)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail_ NOTIFY changed)
    Q_PROPERTY(QObject* tiers READ Tiers CONSTANT)
    Q_PROPERTY(QObject* information READ Information CONSTANT)

public:
    // Keeps references to `winStreak` and `popup`, so both must outlive this object.
    WinStreakPopupPlay(Services& services, const WinStreakController& winStreak, SelectBoosterPopup& popup);

    void Displaying();
    Q_INVOKABLE void DisplayingIntroduction();
    void HideIntroduction() { information_.SetActive(false); }
    /// Goes back from the explanation to the popup.
    Q_INVOKABLE void ClosePopup();

    static QVariantList Milestones();
    static int MaxStreak();
    // The model stays a member of this object; a caller must not delete it or keep it longer.
    QObject* Tiers() { return &tiers_; }
    Node* Information() { return &information_; }

private:
    // Lights the highest marker reached, or puts the markers out at a streak of 0.
    void UpdateMilestones(int streak);

    const WinStreakController& winStreak_;
    SelectBoosterPopup& popupPlaygame_;
    int winStreakChain_ = 0;
    int milestone_ = 0;
    QString rewardMilestone_;
    QString thumbnail_;
    RowModel<WinStreakTierRow> tiers_;
    Node information_;
};

} // namespace brivane
