#pragma once

#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

enum class StepByStepType { Arrow, Info, FinalButton };

struct ItemToScale {
    StepByStepType myType = StepByStepType::Info;
    double delayWaitTime = 0;
    /// Shown mirrored.
    bool Inverse = false;
};

/// A popup whose parts appear one after another. A subclass's view puts each in a `NodeItem`.
class StepByStepPopup : public ZLBasePopUp {
    Q_OBJECT

public:
    StepByStepPopup(const ViewServices& view, std::vector<ItemToScale> itemToScale);

    /// While it is open, this only brings it to the front.
    void Show() override;
    Q_INVOKABLE QObject* Step(int index) const { return &steps_[index]; }

private:
    Routine RevealSteps();

    std::vector<ItemToScale> itemToScale_;
    ObjectList<Node> steps_;
};

} // namespace brivane
