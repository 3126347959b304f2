/*
 * Reads fields from a message and narrows them to what a handler can use.
 */
#include "server/requests/Request.h"

namespace brivane {

int Request::ReadOwnClan() const {
    const int clan = packet.ReadInt();
    return clan == Clan() ? clan : 0;
}

QString Request::ReadText(int maxLength) const {
    QString text = packet.ReadText().left(maxLength);
    // The cut may fall inside a surrogate pair, and half of one is not a valid character.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace brivane
