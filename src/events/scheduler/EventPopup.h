#pragma once

#include "engine/WallClock.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

struct EventConfig;

/// Base of the live events' popups.
class EventPopup : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString eventName MEMBER eventName_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(QStringList pictures MEMBER pictures_ NOTIFY changed)
    Q_PROPERTY(bool closable MEMBER isClosable_ NOTIFY changed)
    Q_PROPERTY(QString timerText MEMBER timerText_ NOTIFY timerChanged)

public:
    using ZLBasePopUp::Show;
    EventPopup(const ViewServices& view, const WallClock& clock) : ZLBasePopUp(view), clock_(clock) {}

    /// Whatever an earlier showing was still playing ends here.
    void Show() override;
    /// Keeps the close callback that an earlier showing left, when `onClose` is empty.
    void ShowThen(std::function<void()> onClose) { onClose ? Show(std::move(onClose)) : Show(); }

signals:
    void timerChanged();

protected:
    /// Takes over an event's texts and pictures, and counts down to its end. Call it after `Show`.
    void Present(const EventConfig& config, DateTime endTime);
    void SetClosable(bool closable) { Set(isClosable_, closable); }

    const WallClock& clock_;

private:
    QString eventName_;
    QString description_;
    QStringList pictures_{"", "art/kit/logo"};
    QString timerText_;
    TaskHandle timer_;
    bool isClosable_ = true;
};

} // namespace brivane
