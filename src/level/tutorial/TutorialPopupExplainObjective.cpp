/*
 * Opens with its content hidden, reveals it after a second and reports the player's click through
 * the callback given to `Setup`.
 */
#include "level/tutorial/TutorialPopupExplainObjective.h"

namespace brivane {

TutorialPopupExplainObjective::TutorialPopupExplainObjective(const ViewServices& view, QString picture,
                                                             QString title, QString description)
    : Screen(view, Layer::Popup),
      picture_(std::move(picture)),
      title_(std::move(title)),
      description_(std::move(description)) {}

void TutorialPopupExplainObjective::Setup(std::function<void()> onClickContinue) {
    onClickContinue_ = std::move(onClickContinue);
    // The popup is reused, so the content left showing last time has to be hidden again.
    Set(showsContent_, false);
    SetActive(true);
    active_.After(
        1, [this] { Set(showsContent_, true); }, Clock::Real);
}

void TutorialPopupExplainObjective::OnClickContinue() {
    // Needs an earlier `Setup`, since calling an empty `std::function` throws.
    onClickContinue_();
    SetActive(false);
}

} // namespace brivane
