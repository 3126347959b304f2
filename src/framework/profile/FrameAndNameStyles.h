#pragma once

#include <QColor>
#include <QObject>

#include <vector>

namespace brivane {

struct NameStyle {
    Q_GADGET
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor)
    Q_PROPERTY(bool hasOutline READ HasOutline)

public:
    bool HasOutline() const { return outlineColor.isValid(); }

    QColor color;
    QColor outlineColor;
};

struct ProfileStyle {
    QString frame;
    int nameStyleId = 0;
    bool premium = false;
};

/// The avatars, the frames and the name style of each frame. Other players' ids come from the server, so
/// an id that is not in a list stands for its first entry.
class FrameAndNameStyles {
public:
    FrameAndNameStyles();

    int AvatarCount() const { return static_cast<int>(avatars_.size()); }
    int FrameCount() const { return static_cast<int>(profileStyles_.size()); }

    const QString& GetAvaSprite(int avatarId) const;
    const ProfileStyle& GetProfileStyle(int frameId) const;
    const NameStyle& GetNameStyle(int frameId) const {
        return nameStyles_[GetProfileStyle(frameId).nameStyleId];
    }
    const NameStyle& GetPassNameStyle() const { return nameStyles_[passNameStyleId_]; }

private:
    std::vector<QString> avatars_;
    std::vector<NameStyle> nameStyles_;
    std::vector<ProfileStyle> profileStyles_;
    int passNameStyleId_ = 0;
};

} // namespace brivane
