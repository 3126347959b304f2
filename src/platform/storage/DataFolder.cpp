#include "platform/storage/DataFolder.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brivane {

DataFolder::DataFolder(const QString& path) : path_(QDir(path).absolutePath()) {
    // The kernel drops this lock with the process, so a crash never leaves the folder blocked.
    if (QDir().mkpath(path_) && access(QFile::encodeName(path_), W_OK) == 0)
        lock_ = open(QFile::encodeName(FilePath("lock")), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0)
        throw StorageError(QString("The data folder %1 cannot be written.").arg(path_));
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        close(lock_);
        throw StorageError(QString("The data folder %1 is in use by another running game.").arg(path_));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

} // namespace brivane
