#pragma once

#include "board/BoardTypes.h"
#include "engine/Node.h"

namespace brivane {

class Scope;

/// One objective's icon and what is left of it.
class UIObjectiveItem final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString icon MEMBER icon_ CONSTANT)
    Q_PROPERTY(QString landmark READ Landmark CONSTANT)
    Q_PROPERTY(int amount READ Amount NOTIFY amountChanged)

public:
    UIObjectiveItem(Scope& scope, ObjectiveType type, int amount);

    ObjectiveType GetObjectiveType() const { return objectiveType_; }
    QString Landmark() const;
    int Amount() const { return amount_; }

    /// A count under way carries on from where it is to the new end.
    void UpdateAmountDisplayWithAnim(int from, int to);

signals:
    void amountChanged();

private:
    void UpdateAmountDisplay(int amount);

    Scope& scope_;
    ObjectiveType objectiveType_;
    QString icon_;
    int amount_;
    TaskHandle tweener_;
    TaskHandle punch_;
};

} // namespace brivane
