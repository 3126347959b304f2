#pragma once

#include "framework/ui/UiBridge.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <map>

namespace brivane {

class Screen;
struct AppEvents;
struct Services;

/// Draws a game's active screens and passes its input on.
class GameWindow final : public QQuickWindow {
    Q_OBJECT

public:
    explicit GameWindow(Services& services);
    ~GameWindow() override;

    /// Compiles every view in the background, so that none is slow to open later.
    void PrepareViews();
    bool AreViewsPrepared() const;

    QQuickItem* Stage() const { return stage_; }
    QQmlEngine& Engine() { return engine_; }

protected:
    bool event(QEvent* event) override;

private:
    void ShowView(Screen& screen);
    void HideView(Screen& screen);
    QQuickItem* CreateView(Screen& screen);
    QQmlComponent& ComponentFor(const QUrl& url);
    void FitStage();

    AppEvents& app_;
    /// The development configuration passes on the keys that its test panels read.
    bool isDev_;
    UiBridge bridge_;
    QQmlEngine engine_;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> components_;
    QQuickItem* stage_ = new QQuickItem(contentItem());
    std::map<const Screen*, QQuickItem*> views_;
    Scope scope_;
};

} // namespace brivane
