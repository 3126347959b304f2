/*
 * Registers screens by type and unwinds the stack of shown ones, newest first.
 */
#include "framework/ui/UIController.h"

namespace brivane {

void UIController::Init(const std::vector<UIBase*>& uiList) {
    views_.clear();
    shown_.clear();
    for (UIBase* view : uiList) {
        views_.emplace(typeid(*view), view);
        view->Show(false);
    }
}

void UIController::HideTopStack() {
    if (shown_.empty())
        return;
    UIBase* top = shown_.back();
    // Popped before hiding, so that code run by the hide already finds it gone.
    shown_.pop_back();
    top->Show(false);
}

void UIController::ClearStack(bool isHideUI) {
    while (isHideUI && !shown_.empty())
        HideTopStack();
    shown_.clear();
}

} // namespace brivane
