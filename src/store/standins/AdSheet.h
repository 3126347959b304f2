/*
 * Screen for a full-screen ad that holds no state of its own beyond a copy of the seconds left.
 */
#pragma once

#include "framework/ui/Screen.h"

namespace brivane {

class LocalFullScreenAd;

/// The face of one local full-screen placement.
class AdSheet final : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool rewarded READ IsRewarded CONSTANT)
    Q_PROPERTY(int length READ Length CONSTANT)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft_ NOTIFY changed)

public:
    AdSheet(const ViewServices& view, LocalFullScreenAd& ad);

    Q_INVOKABLE void Close();

    bool IsRewarded() const;
    int Length() const;

private:
    // Held by reference, so the ad must outlive the sheet.
    LocalFullScreenAd& ad_;
    int secondsLeft_ = 0;
};

} // namespace brivane
