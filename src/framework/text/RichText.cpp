/*
 * Escapes the whole text first and then turns the known tags back into markup, which is why the
 * patterns look for escaped brackets and quotes. A tag that does not match its pattern stays
 * visible as plain text.
 */
#include "framework/text/RichText.h"

#include <QRegularExpression>

namespace brivane {

QString ToStyledText(const QString& text, int spriteSize) {
    static const QRegularExpression kColor(R"(&lt;color=(#?\w+)&gt;)");
    static const QRegularExpression kSprite(R"(&lt;sprite name=&quot;(\w+)&quot;&gt;)");
    const QString size = QString::number(spriteSize);
    return text.toHtmlEscaped()
        .replace(kColor, R"(<font color="\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace("&lt;b&gt;", "<b>")
        .replace("&lt;/b&gt;", "</b>")
        .replace(kSprite, R"(<img src="image://art/Icons/\1" align="middle" width=")" + size +
                              R"(" height=")" + size + R"(">)")
        .replace('\n', "<br>");
}

} // namespace brivane
