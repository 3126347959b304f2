#pragma once

#include "framework/ui/Screen.h"

namespace brivane {

/// Dims everything but one button, and says what it is for.
class TutorialInfoBox final : public Screen {
    Q_OBJECT
    /// The button's landmark.
    Q_PROPERTY(QString target MEMBER target_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)

public:
    explicit TutorialInfoBox(const ViewServices& view) : Screen(view, Layer::Scene) {}

    void Setup(const QString& target, const QString& description) {
        Set(target_, target);
        Set(description_, description);
        SetActive(true);
    }

private:
    QString target_;
    QString description_;
};

} // namespace brivane
