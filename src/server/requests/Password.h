/*
 * Invents random passwords, and hashes and checks them.
 */
#pragma once

#include <QString>

namespace brivane::Password {

QString Invent();
QString Hash(const QString& password);
// Takes a hash made by `Hash`. Two hashes of one password differ by their salt, so they cannot be
// compared directly.
bool Matches(const QString& password, const QString& hash);

} // namespace brivane::Password
