/*
 * Finds the QML file for a view model by matching class names against the files in the resources.
 */
#include "framework/ui/ViewModel.h"

#include <QDirIterator>

namespace brivane {

const QHash<QString, QUrl>& AllViews() {
    // Built once, on the first call.
    static const auto views = [] {
        QHash<QString, QUrl> found;
        for (QDirIterator file(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QFileInfo info = file.nextFileInfo();
            found[info.baseName()] = QUrl("qrc" + info.filePath());
        }
        return found;
    }();
    return views;
}

QString ViewModel::ViewName() const {
    // A class without a file of its own uses its nearest base's; the namespace is cut off before
    // the lookup.
    for (const QMetaObject* type = metaObject(); type; type = type->superClass())
        if (QString name = QString(type->className()).section("::", -1); AllViews().contains(name))
            return name;
    // No file has this name, so `ViewUrl` comes out empty.
    return metaObject()->className();
}

QUrl ViewModel::ViewUrl() const {
    return AllViews().value(ViewName());
}

} // namespace brivane
