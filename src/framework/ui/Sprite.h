#pragma once

#include "engine/Node.h"

namespace brivane {

/// A node that is a picture, with an amount under it if it has a text.
class Sprite final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString art READ Art NOTIFY lookChanged)
    Q_PROPERTY(float size READ Size NOTIFY lookChanged)
    Q_PROPERTY(QString text READ Text NOTIFY lookChanged)

public:
    void SetLook(const QString& art, float size, const QString& text = {}) {
        art_ = art;
        size_ = size;
        text_ = text;
        emit lookChanged();
    }

    const QString& Art() const { return art_; }
    float Size() const { return size_; }
    const QString& Text() const { return text_; }

signals:
    void lookChanged();

private:
    QString art_;
    float size_ = 0;
    QString text_;
};

} // namespace brivane
