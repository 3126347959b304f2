/*
 * Encrypts each secret with libsodium's secretbox under one random key per data folder, which
 * `Write` makes when there is none of the right size. A sealed file holds the nonce, then the
 * authentication tag and the ciphertext, and `Read` takes it apart in that order.
 */
#include "platform/credentials/SealedFileCredentials.h"

#include "platform/storage/DataFolder.h"

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace brivane {
namespace {

constexpr auto kKeyFile = "credentials.key";
constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kMacSize = crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray RandomBytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which the callers' size checks then treat as
    // missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

bool WriteOwnerOnly(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Permissions are narrowed before the first byte is written, and the old file is replaced only
    // by the commit.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

SealedFileCredentials::SealedFileCredentials(const DataFolder& folder) : folder_(folder) {
    // A repeated start returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw StorageError("The encryption library cannot start.");
}

std::optional<QString> SealedFileCredentials::Read(const QString& name) {
    QByteArray key = ReadFile(folder_.FilePath(kKeyFile));
    QByteArray sealed = ReadFile(folder_.FilePath(name + ".sealed"));
    // Keeps the size below from going negative. An empty secret takes exactly 24 + 16 = 40 bytes.
    if (key.size() != kKeySize || sealed.size() < kNonceSize + kMacSize)
        return std::nullopt;
    QByteArray secret(sealed.size() - kNonceSize - kMacSize, 0);
    // The tag is verified here, so altered bytes or a different key give no secret.
    if (crypto_secretbox_open_easy(Bytes(secret), Bytes(sealed) + kNonceSize, sealed.size() - kNonceSize,
                                   Bytes(sealed), Bytes(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(secret);
}

bool SealedFileCredentials::Write(const QString& name, const QString& secret) {
    QByteArray key = ReadFile(folder_.FilePath(kKeyFile));
    if (key.size() != kKeySize) {
        key = RandomBytes(kKeySize);
        // The key must be on disk before anything is sealed with it, or the secret could not be
        // opened again.
        if (!WriteOwnerOnly(folder_.FilePath(kKeyFile), key))
            return false;
    }
    QByteArray plain = secret.toUtf8();
    // A nonce must not repeat under one key, so each write draws a new one.
    QByteArray nonce = RandomBytes(kNonceSize);
    QByteArray box(plain.size() + kMacSize, 0);
    crypto_secretbox_easy(Bytes(box), Bytes(plain), plain.size(), Bytes(nonce), Bytes(key));
    return WriteOwnerOnly(folder_.FilePath(name + ".sealed"), nonce + box);
}

} // namespace brivane
