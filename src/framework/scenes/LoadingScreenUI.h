/*
 * Holds the loading progress as a fraction and offers it to QML as a number and as a percentage
 * text, while showing and hiding go through the active state of Screen.
 */
#pragma once

#include "framework/ui/Screen.h"

#include <cmath>

namespace brivane {

class LoadingScreenUI final : public Screen {
    Q_OBJECT
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)

public:
    explicit LoadingScreenUI(const ViewServices& view) : Screen(view, Layer::Loading) {}

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void UpdateProgress(float progress) { Set(progress_, progress); }

    float Progress() const { return progress_; }
    // Rounds to the nearest whole percent: 0.474 gives "47%".
    QString ProgressText() const { return QString("%1%").arg(std::lrint(progress_ * 100)); }

private:
    float progress_ = 0;
};

} // namespace brivane
