#pragma once

#include "framework/rewards/StepByStepPopup.h"

namespace brivane {

struct Services;

/// How potion craft is played, in three pictures.
class PotionTutorialPopup final : public StepByStepPopup {
    Q_OBJECT

public:
    explicit PotionTutorialPopup(Services& services)
        : StepByStepPopup(services, {{StepByStepType::Info},
                                     {StepByStepType::Arrow},
                                     {StepByStepType::Info},
                                     {StepByStepType::Arrow},
                                     {StepByStepType::Info},
                                     {StepByStepType::FinalButton, 0.2}}) {}
};

} // namespace brivane
