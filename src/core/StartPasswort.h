#pragma once

// The start password is kept only as a salted, slow hash in the settings field `Login`:
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". Nothing reversible is stored.

#include <QByteArray>
#include <QString>

// PBKDF2 with HMAC-SHA256; `laenge` bytes of derived key.
QByteArray Pbkdf2Sha256(const QByteArray& passwort, const QByteArray& salz, int iterationen, int laenge);

// Equal bytes, compared in a time that does not depend on where they differ.
bool GleicheBytes(const QByteArray& a, const QByteArray& b);

inline constexpr int StartPasswortIterationen = 200000;

// The stored form of a password, with a fresh random salt.
QString StartPasswortHash(const QString& klartext);
// Whether `text` is a well-formed stored form (iterations within reason, 32-byte hash).
bool IstStartPasswortHash(const QString& text);
// Whether `klartext` matches the stored form; false for a malformed one.
bool PruefeStartPasswortHash(const QString& hash, const QString& klartext);

// On G().Einstellungen->Login: an empty text removes the start password.
void SetzeStartPasswort(const QString& klartext);
bool IstStartPasswortRichtig(const QString& klartext);
bool HatStartPasswort();
