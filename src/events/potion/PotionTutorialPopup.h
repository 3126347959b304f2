/*
 * Hands the step-by-step popup a fixed list of six steps: three information steps parted by
 * arrows, then a final button step, the only one given a second value.
 */
#pragma once

#include "framework/rewards/StepByStepPopup.h"

namespace brivane {

/// How potion craft is played, in three pictures.
class PotionTutorialPopup final : public StepByStepPopup {
    Q_OBJECT

public:
    explicit PotionTutorialPopup(const ViewServices& view)
        : StepByStepPopup(view, {{StepByStepType::Info},
                                 {StepByStepType::Arrow},
                                 {StepByStepType::Info},
                                 {StepByStepType::Arrow},
                                 {StepByStepType::Info},
                                 {StepByStepType::FinalButton, 0.2}}) {}
};

} // namespace brivane
