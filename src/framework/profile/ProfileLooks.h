#pragma once

#include "engine/Random.h"
#include "engine/Scope.h"
#include "framework/profile/FrameAndNameStyles.h"

#include <QVariant>

namespace brivane {

class UserController;

/// What `PlayerAvatar` and `CustomNameText` draw from, as `ui.profile`.
class ProfileLooks final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int myAvatarId READ MyAvatarId NOTIFY changed)
    Q_PROPERTY(int myFrameId READ MyFrameId NOTIFY changed)
    Q_PROPERTY(QString myName READ MyName NOTIFY changed)

public:
    /// `jitter` is decoration's stream.
    ProfileLooks(Scheduler& scheduler, UserController& user, Random& jitter);

    int MyAvatarId() const;
    int MyFrameId() const;
    QString MyName() const;

    Q_INVOKABLE QString GetAvaSprite(int id) const { return styles_.GetAvaSprite(id); }
    Q_INVOKABLE QString GetFrameSprite(int id) const { return styles_.GetProfileStyle(id).frame; }
    Q_INVOKABLE bool IsPremiumFrame(int id) const { return styles_.GetProfileStyle(id).premium; }
    Q_INVOKABLE QVariant GetNameStyle(int frameId, bool hasPass) const;
    /// From 0 to 1, to keep animated frames out of step with each other.
    Q_INVOKABLE float Jitter() { return jitter_.Value(); }

signals:
    void changed();

private:
    UserController& user_;
    FrameAndNameStyles styles_;
    /// Draws as often as the views ask, so never from play's stream.
    Random& jitter_;
    Scope scope_;
};

} // namespace brivane
