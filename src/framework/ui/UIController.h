#pragma once

#include "framework/ui/Screen.h"

#include <any>
#include <map>
#include <typeindex>

namespace brivane {

/// A screen that a `UIController` can show by its type.
class UIBase : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    virtual void Setup(const std::any&) {}
    virtual void Show(bool isShow) {
        if (isShow != IsActive())
            SetActive(isShow);
    }
};

/// Screens by type, with a stack of those it has shown. Nothing uses it yet, on purpose: each feature shows
/// its own screens, and this is kept for one that would rather show them by type.
class UIController {
public:
    /// Hides every screen of the list. Of two of one type, only the first is registered.
    void Init(const std::vector<UIBase*>& uiList);

    template <class T>
    T* GetUI() const {
        const auto entry = views_.find(typeid(T));
        return entry == views_.end() ? nullptr : static_cast<T*>(entry->second);
    }

    template <class T>
    void Setup(const std::any& data) {
        views_.at(typeid(T))->Setup(data);
    }

    template <class T>
    void Show(bool isHideOthers) {
        if (isHideOthers)
            HideAll();
        shown_.push_back(views_.at(typeid(T)));
        shown_.back()->Show(true);
    }

    void HideTopStack();
    void HideAll() { ClearStack(true); }
    void ClearStack(bool isHideUI);

private:
    std::map<std::type_index, UIBase*> views_;
    std::vector<UIBase*> shown_;
};

} // namespace brivane
