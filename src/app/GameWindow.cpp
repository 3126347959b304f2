/*
 * Shows each active screen as a QML view on a stage that is scaled to fit the window. The screen
 * stack's signals drive it: a raised screen gets its view built or brought back to the top, a
 * removed one is hidden and perhaps dropped, and a forgotten one loses its views for good.
 * `views_` remembers the view of each screen, and `components_` the compiled QML, which background
 * preparation and view creation share. Input goes to QML first and is then reported to the app's
 * events.
 */
#include "app/GameWindow.h"

#include "app/Timing.h"
#include "engine/EnumName.h"
#include "framework/AppEvents.h"
#include "framework/Services.h"
#include "framework/art/ArtProvider.h"
#include "framework/ui/OutlinedText.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScreenFit.h"
#include "framework/ui/ScreenStack.h"
#include "framework/ui/SwipeArea.h"
#include "level/stage/ParticleView.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QQmlContext>

namespace brivane {

namespace {

void RegisterOnce() {
    // A local static is initialised on the first call only, so another window in the process
    // registers nothing twice.
    [[maybe_unused]] static const bool registered = [] {
        QFontDatabase::addApplicationFont(":/assets/fonts/Dosis-ExtraBold.otf");
        // Each item under the module that owns it, so that an import shows which module a view leans on.
        qmlRegisterType<ParticleView>("Brivane.Native.Level", 1, 0, "ParticleView");
        qmlRegisterType<SwipeArea>("Brivane.Native.Framework", 1, 0, "SwipeArea");
        qmlRegisterUncreatableType<Sight>("Brivane.Native.Framework", 1, 0, "Sight",
                                          "Sight is only attached.");
        return qmlRegisterType<OutlinedText>("Brivane.Native.Framework", 1, 0, "OutlinedText") >= 0;
    }();
}

} // namespace

GameWindow::GameWindow(Services& services)
    : app_(services.app),
      isDev_(services.isDev),
      bridge_(services.scheduler, services.landmarks, services.sound, services.strings, services.user,
              services.decorationRandom),
      scope_(services.scheduler) {
    // Must come before any component is compiled, since the views import these types.
    RegisterOnce();
    setTitle("Brivane");
    setColor("#1C1250");
    setMinimumSize({180, 320});
    resize(540, 960);

    engine_.addImportPath("qrc:/qml");
    // The engine takes ownership of the provider.
    engine_.addImageProvider("art", new ArtProvider);
    engine_.rootContext()->setContextProperty("ui", &bridge_);
    // `FitStage` places the stage by its top left corner, while an item scales about its centre by
    // default.
    stage_->setTransformOrigin(QQuickItem::TopLeft);
    bridge_.SetStage(stage_);

    connect(
        this, &QQuickWindow::frameSwapped, this, [] { qCDebug(timingLog, "first frame"); },
        Qt::SingleShotConnection);

    // Once by hand, as the signals only tell of later changes.
    FitStage();
    connect(this, &QWindow::widthChanged, this, &GameWindow::FitStage);
    connect(this, &QWindow::heightChanged, this, &GameWindow::FitStage);
    // Another screen may have another device pixel ratio, which the bridge's pixel scale depends
    // on.
    connect(this, &QWindow::screenChanged, this, &GameWindow::FitStage);

    scope_.Listen(services.screens.Raised, [this](Screen& screen) { ShowView(screen); });
    scope_.Listen(services.screens.Removed, [this](Screen& screen) { HideView(screen); });
    scope_.Listen(services.screens.Forgotten, [this](Screen& screen) {
        // A view is a QObject child of its screen, so this also finds one that `HideView` has
        // dropped but that is not yet deleted.
        qDeleteAll(screen.findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
        views_.erase(&screen);
    });
    // Screens raised before this window was listening still need their views.
    for (Screen* screen : services.screens.Active())
        ShowView(*screen);
}

GameWindow::~GameWindow() {
    // The base class is destroyed after this class's members, and a late size change must not
    // reach `FitStage` then.
    disconnect(this, nullptr, this, nullptr);
    // The stage belongs to the window's content item and would outlive `engine_` and `bridge_`, so
    // the views that use both go now.
    qDeleteAll(stage_->childItems());
}

void GameWindow::PrepareViews() {
    for (const QUrl& url : AllViews())
        if (!components_.contains(url) && url != AllViews()["Theme"])
            components_[url] = std::make_unique<QQmlComponent>(&engine_, url, QQmlComponent::Asynchronous);
}

// A component that failed is no longer loading and counts as prepared, so a broken view cannot
// hold up the loading screen. With no components yet the answer is true as well, so call
// `PrepareViews` first.
bool GameWindow::AreViewsPrepared() const {
    return std::ranges::none_of(components_, [](const auto& entry) { return entry.second->isLoading(); });
}

bool GameWindow::event(QEvent* event) {
    // QML handles the event first; the key test below relies on it to have accepted the keys it
    // uses.
    const bool handled = QQuickWindow::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        app_.PointerReleased();
        break;
    case QEvent::KeyPress:
        if (const auto* key = static_cast<QKeyEvent*>(event);
            isDev_ && !key->isAccepted() && !key->isAutoRepeat())
            app_.DevKeyPressed(key->key());
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        app_.FocusChanged(event->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    return handled;
}

void GameWindow::ShowView(Screen& screen) {
    // A reference into the map, so the assignment below stores the new view. A failed build leaves
    // null there, and the next raise tries again.
    QQuickItem*& view = views_[&screen];
    if (!view)
        view = CreateView(screen);
    if (!view)
        return;
    // Sibling order decides only between views of equal z, so a raised screen comes to the top of
    // its own layer. The view is already a child of the stage, so the list is not empty.
    if (QQuickItem* top = stage_->childItems().last(); top != view)
        view->stackAfter(top);
    view->setVisible(true);
    bridge_.GetSight().Restack();
}

void GameWindow::HideView(Screen& screen) {
    QQuickItem* view = views_[&screen];
    if (!view)
        return;
    view->setVisible(false);
    bridge_.GetSight().Restack();
    if (!screen.KeepsView()) {
        // Later, since a screen usually closes from one of its view's own handlers.
        view->deleteLater();
        // The entry goes at once, so a screen raised again before the deletion gets a new view,
        // not the dying one.
        views_.erase(&screen);
    }
}

QQuickItem* GameWindow::CreateView(Screen& screen) {
    QQmlComponent& component = ComponentFor(screen.ViewUrl());
    QElapsedTimer building;
    building.start();
    // Creation is split in two so that the view model, parents and size are in place before
    // `completeCreate` finishes the view and its bindings.
    auto* view = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(engine_.rootContext()))
                                     : nullptr;
    if (!view) {
        qCritical("The view %s cannot be built: %s", qPrintable(screen.ViewName()),
                  qPrintable(component.errorString()));
        return nullptr;
    }
    component.setInitialProperties(view, {{"viewModel", QVariant::fromValue<QObject*>(&screen)}});
    view->setObjectName(screen.ViewName());
    // The QObject parent decides who deletes the view, the item parent below where it is drawn.
    view->setParent(&screen);
    view->setParentItem(stage_);
    view->setZ(static_cast<int>(screen.GetLayer()));
    const auto fill = [this, view] { view->setSize(stage_->size()); };
    // With the view as context, the connection ends when the view is deleted.
    connect(stage_, &QQuickItem::widthChanged, view, fill);
    connect(stage_, &QQuickItem::heightChanged, view, fill);
    fill();
    component.completeCreate();
    qCDebug(timingLog, "view %s %.1f ms %s", qPrintable(screen.ViewName()), building.nsecsElapsed() / 1e6,
            EnumName(screen.GetLayer()).c_str());
    return view;
}

QQmlComponent& GameWindow::ComponentFor(const QUrl& url) {
    auto& component = components_[url];
    // The caller needs the component now, so one still loading in the background is replaced by
    // one loaded without the asynchronous mode. One that has failed is kept, with its errors.
    if (!component || component->isLoading())
        component = std::make_unique<QQmlComponent>(&engine_, url);
    return *component;
}

void GameWindow::FitStage() {
    // A desktop window has no notch, so all of it is safe.
    const QRectF whole({}, size());
    const ScreenFit::StagePlacement place = ScreenFit::PlaceStage(ScreenFit::SafeArea(whole, whole.size()));
    stage_->setPosition(place.topLeft);
    stage_->setSize(place.size);
    stage_->setScale(place.scale);
    // Clips only when the stage is set in from the left by more than half a pixel: an x of 40
    // clips, 0.3 does not.
    stage_->setClip(place.topLeft.x() > 0.5);
    // Device pixels per stage unit: a stage scale of 1.5 at a pixel ratio of 2 gives 3. It reads
    // the scale set just above.
    bridge_.SetPixelScale(stage_->scale() * effectiveDevicePixelRatio());
}

} // namespace brivane
