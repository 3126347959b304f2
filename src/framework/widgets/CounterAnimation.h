#pragma once

#include "engine/Node.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

/// A label that holds an old total while coins are in the air, and counts up when they land.
class CounterAnimation : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QObject* punch READ Punch CONSTANT)

public:
    using ViewModel::ViewModel;

    /// Shows the live amount, unless the label is being held or is counting.
    void ShowAmount();

    const QString& Text() const { return text_; }
    Node* Punch() { return &punch_; }

protected:
    void Initialize(int previousValue, int currentValue, bool firstPlayAnimation);
    void RunAnimation();

    virtual int LiveAmount() const = 0;
    virtual void ShowAtRest(int amount) = 0;
    virtual void ShowCounting(int amount) = 0;

    QString text_;

private:
    int previousValue_ = 0;
    int currentValue_ = 0;
    bool isHolding_ = false;
    TaskHandle count_;
    TaskHandle punching_;
    Node punch_;
};

} // namespace brivane
