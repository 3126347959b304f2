#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class HomeMenu;

enum class MenuSide { Left, Right };

/// A feature's button on the home page. It starts hidden. A subclass with a QML file of its own gets that
/// look.
class MenuButton : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ objectName CONSTANT)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString caption READ Caption NOTIFY changed)
    Q_PROPERTY(QString badge READ Badge NOTIFY changed)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)

public:
    struct Place {
        MenuSide side = MenuSide::Left;
        /// Lower is nearer the top.
        int order = 0;
    };

    /// `name` is also the name of its item and of its landmark.
    MenuButton(const ViewServices& view, HomeMenu& menu, const QString& name, QString icon, Place place);
    ~MenuButton() override;

    Q_INVOKABLE void Click() { Clicked(); }

    Place GetPlace() const { return place_; }
    const QString& Icon() const { return icon_; }
    const QString& Caption() const { return caption_; }
    const QString& Badge() const { return badge_; }
    float Progress() const { return progress_; }
    bool IsActive() const { return isActive_; }

    void SetIcon(const QString& icon) { Set(icon_, icon); }
    void SetCaption(const QString& caption) { Set(caption_, caption); }
    /// The text in the red dot, such as "!" or a count; empty hides the dot.
    void SetBadge(const QString& badge) { Set(badge_, badge); }
    /// Fills the caption's plate, from 0 to 1.
    void SetProgress(float progress) { Set(progress_, progress); }
    void SetActive(bool active) { Set(isActive_, active); }

    Signal<> Clicked;

private:
    HomeMenu& menu_;
    Place place_;
    QString icon_;
    QString caption_;
    QString badge_;
    float progress_ = 0;
    bool isActive_ = false;
};

} // namespace brivane
