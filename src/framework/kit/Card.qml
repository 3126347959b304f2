import QtQuick

Slab {
    tone: Theme.cream
}
