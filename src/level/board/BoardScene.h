#pragma once

#include "framework/ui/ObjectList.h"
#include "level/board/ViewItem.h"

#include <QSize>

namespace brivane {

/// Owns what is drawn of the board, in the lists that its view repeats.
class BoardScene final : public QObject {
    Q_OBJECT
    /// In cells, with the drop row.
    Q_PROPERTY(QSize size MEMBER size_ NOTIFY changed)
    Q_PROPERTY(bool dimmed MEMBER isDimmed_ NOTIFY changed)
    Q_PROPERTY(QObject* tiles READ Tiles CONSTANT)
    Q_PROPERTY(QObject* pieces READ Pieces CONSTANT)
    Q_PROPERTY(QObject* obstacles READ Obstacles CONSTANT)

public:
    ObjectList<ViewItem>* Tiles() { return &tiles_; }
    ObjectList<ViewItem>* Pieces() { return &pieces_; }
    ObjectList<ViewItem>* Obstacles() { return &obstacles_; }

    /// Owns an item that is not drawn.
    template <class Item>
    Item& Keep(std::unique_ptr<Item> item) {
        return static_cast<Item&>(*unseen_.emplace_back(std::move(item)));
    }
    /// Stops drawing an item, but keeps it for whoever still points at it.
    void Retire(const ViewItem& item);

    void SetSize(QSize size);
    /// Darkens the screen but for the lifted items.
    void SetDimmed(bool isDimmed);
    void Clear();

signals:
    void changed();

private:
    QSize size_{0, 0};
    bool isDimmed_ = false;
    std::vector<std::unique_ptr<ViewItem>> unseen_;
    ObjectList<ViewItem> tiles_;
    ObjectList<ViewItem> pieces_;
    ObjectList<ViewItem> obstacles_;
};

} // namespace brivane
