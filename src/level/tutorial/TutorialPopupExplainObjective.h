#pragma once

#include "framework/ui/Screen.h"

namespace brivane {

/// Explains an obstacle the first time the player meets it.
class TutorialPopupExplainObjective final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString picture MEMBER picture_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString description MEMBER description_ CONSTANT)
    Q_PROPERTY(bool showsContent MEMBER showsContent_ NOTIFY changed)

public:
    TutorialPopupExplainObjective(const ViewServices& view, QString picture, QString title,
                                  QString description);

    /// Takes the input at once, but leaves the player a second to look at the board.
    void Setup(std::function<void()> onClickContinue);
    Q_INVOKABLE void OnClickContinue();

private:
    QString picture_;
    QString title_;
    QString description_;
    bool showsContent_ = false;
    std::function<void()> onClickContinue_;
};

} // namespace brivane
