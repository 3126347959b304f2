#pragma once

#include <QString>

#include <vector>

namespace brivane {

class ConfigNode;

struct NoticeMessage {
    QString tittle;
    QString message;
};

/// What may be said after `day` days away.
struct OfflineDayNoticeMessage {
    int day = 1;
    std::vector<NoticeMessage> messageVariants;
};

struct NotifyMessageData {
    static NotifyMessageData FromConfig(const ConfigNode& node);

    std::vector<OfflineDayNoticeMessage> offlineDayNoticeMessages;
};

} // namespace brivane
