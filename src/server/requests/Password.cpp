/*
 * Makes random passwords, and hashes and checks them with libsodium. Each function starts the
 * library itself, so callers need no set-up and may call them in any order.
 */
#include "server/requests/Password.h"

#include "net/protocol/CCommon.h"

#include <sodium.h>

namespace brivane::Password {

namespace {

// `sodium_init` may be called repeatedly, and gives 1 rather than an error once it has run.
void PrepareSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

} // namespace

QString Invent() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    PrepareSodium();
    QString password;
    // `randombytes_uniform` gives 0 to 61 with equal chance, where a plain remainder would favour
    // some characters.
    while (password.size() < CCommon::ISSUED_PASSWORD_LENGTH)
        password += kAlphabet[randombytes_uniform(kAlphabet.size())];
    return password;
}

QString Hash(const QString& password) {
    PrepareSodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The least work will do: these passwords are random, so no dictionary helps in guessing one.
    if (crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw std::runtime_error("a password cannot be hashed");
    // The result is zero-terminated ASCII that includes the salt and the cost settings, so it is
    // all that needs storing.
    return QString::fromLatin1(hash.data());
}

bool Matches(const QString& password, const QString& hash) {
    PrepareSodium();
    const QByteArray bytes = password.toUtf8();
    // The salt and costs are read from the hash, so old hashes still match if the limits in `Hash`
    // change. A malformed hash simply does not match.
    return crypto_pwhash_str_verify(qUtf8Printable(hash), bytes.constData(), bytes.size()) == 0;
}

} // namespace brivane::Password
