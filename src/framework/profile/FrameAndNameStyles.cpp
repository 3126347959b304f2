/*
 * Loads the profile's avatars, frames and name styles once, in the constructor, and then answers
 * lookups by id from memory. A frame holds the index of its name style, checked at loading, so
 * later lookups use it directly.
 */
#include "framework/profile/FrameAndNameStyles.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

QColor ReadColor(const ConfigNode& node) {
    const QColor color(node.String());
    node.Require(color.isValid(), "is not a colour");
    return color;
}

NameStyle ReadNameStyle(const ConfigNode& node) {
    return {ReadColor(node["color"]), node.Has("outlineColor") ? ReadColor(node["outlineColor"]) : QColor()};
}

// Ids outside the list fall back to entry 0, which is read without a check, so `list` must not be
// empty.
template <class T>
const T& AtOrFirst(const std::vector<T>& list, int id) {
    return list[id >= 0 && id < std::ssize(list) ? id : 0];
}

} // namespace

FrameAndNameStyles::FrameAndNameStyles() {
    const ConfigNode config = ConfigNode::Load("config/profile.json");
    avatars_ = config["avatars"].Strings(1);
    nameStyles_ = config["nameStyles"].List(ReadNameStyle, 1);

    // The name styles must be loaded first, as their count bounds the ids read below: 4 styles
    // allow 0 to 3.
    const int lastStyle = static_cast<int>(nameStyles_.size()) - 1;
    for (const ConfigNode& node : config["profileStyles"].Items(1))
        profileStyles_.push_back(
            {node["frame"].String(), node["nameStyleId"].Int(0, lastStyle), node.BoolOr("premium", false)});
    passNameStyleId_ = config["passNameStyleId"].Int(0, lastStyle);
}

const QString& FrameAndNameStyles::GetAvaSprite(int avatarId) const {
    return AtOrFirst(avatars_, avatarId);
}

const ProfileStyle& FrameAndNameStyles::GetProfileStyle(int frameId) const {
    return AtOrFirst(profileStyles_, frameId);
}

} // namespace brivane
