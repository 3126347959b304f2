#pragma once

#include "framework/ui/MenuButton.h"
#include "framework/ui/RowModel.h"

namespace brivane {

struct HomeMenuRow {
    Q_GADGET
    Q_PROPERTY(QObject* button MEMBER button)

public:
    QObject* button = nullptr;
};

/// The two columns of feature buttons. A button adds itself, so home need not know every feature.
class HomeMenu final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* left READ Left CONSTANT)
    Q_PROPERTY(QObject* right READ Right CONSTANT)

public:
    void Add(MenuButton& button);
    void Remove(MenuButton& button);
    MenuButton* Find(const QString& name) const;

    QObject* Left() { return &left_; }
    QObject* Right() { return &right_; }

private:
    void Arrange();

    std::vector<MenuButton*> buttons_;
    RowModel<HomeMenuRow> left_;
    RowModel<HomeMenuRow> right_;
};

} // namespace brivane
