/*
 * Derives, formats, parses and checks the stored start password, a PBKDF2-HMAC-SHA256 hash with a
 * random salt. StartPasswortHash builds the text "method$iterations$salt hex$hash hex", and
 * Zerlege parses it back and rejects any malformed form, so IstStartPasswortHash and
 * PruefeStartPasswortHash share one validity rule. A check recomputes the hash with the stored
 * salt and iteration count and compares it with GleicheBytes. The last three functions work on the
 * settings field Login through G(), where an empty field means no start password.
 */
#include "core/StartPasswort.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <cstring>

#include "core/Global.h"

namespace {

const QString Verfahren = QStringLiteral("pbkdf2-sha256");
constexpr int SalzLaenge = 16;
constexpr int HashLaenge = 32;
// A stored form from a damaged or foreign file must not stall the start.
constexpr int HoechsteIterationen = 10'000'000;

bool IstHex(const QString& t)
{
    // An odd count of digits would leave a half byte for fromHex, so only even, nonempty texts
    // pass. An empty salt or hash therefore makes the whole form invalid.
    if (t.isEmpty() || t.size() % 2 != 0)
        return false;
    for (const QChar c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

struct Zerlegt {
    int iterationen = 0;
    QByteArray salz;
    QByteArray hash;
};

bool Zerlege(const QString& text, Zerlegt& z)
{
    const QStringList teile = text.split('$');
    if (teile.size() != 4 || teile[0] != Verfahren)
        return false;
    bool ok = false;
    z.iterationen = teile[1].toInt(&ok);
    if (!ok || z.iterationen < 1 || z.iterationen > HoechsteIterationen)
        return false;
    // The salt may be up to 64 bytes (128 digits), and the hash must be exactly 32 bytes so that
    // it compares with a fresh 32-byte derivation.
    if (!IstHex(teile[2]) || teile[2].size() > 128 || !IstHex(teile[3]) || teile[3].size() != 2 * HashLaenge)
        return false;
    z.salz = QByteArray::fromHex(teile[2].toLatin1());
    z.hash = QByteArray::fromHex(teile[3].toLatin1());
    return true;
}

} // namespace

QByteArray Pbkdf2Sha256(const QByteArray& passwort, const QByteArray& salz, int iterationen, int laenge)
{
    QByteArray ergebnis;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, passwort);
    // Each pass yields one 32-byte HMAC block for block index 1, 2, and so on. For laenge 32 the
    // loop runs once; for 40 it runs twice, and left(40) drops the last 24 bytes.
    for (quint32 block = 1; ergebnis.size() < laenge; ++block) {
        // The block index is appended to the salt as four big-endian bytes, as PBKDF2 requires.
        const char zaehler[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salz);
        mac.addData(zaehler, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Each round hashes the previous U and XORs it into T. With iterationen 1 the loop is
        // skipped and T is the first U.
        for (int i = 1; i < iterationen; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        ergebnis += t;
    }
    return ergebnis.left(laenge);
}

bool GleicheBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // All byte differences are ORed together instead of returning at the first mismatch, so the
    // running time depends only on the length.
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

QString StartPasswortHash(const QString& klartext)
{
    QByteArray salz(SalzLaenge, '\0');
    QRandomGenerator::system()->generate(salz.begin(), salz.end());
    const QByteArray hash = Pbkdf2Sha256(klartext.toUtf8(), salz, StartPasswortIterationen, HashLaenge);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Verfahren)
        .arg(StartPasswortIterationen)
        .arg(QString::fromLatin1(salz.toHex()), QString::fromLatin1(hash.toHex()));
}

bool IstStartPasswortHash(const QString& text)
{
    Zerlegt z;
    return Zerlege(text, z);
}

bool PruefeStartPasswortHash(const QString& hash, const QString& klartext)
{
    Zerlegt z;
    if (!Zerlege(hash, z))
        return false;
    return GleicheBytes(Pbkdf2Sha256(klartext.toUtf8(), z.salz, z.iterationen, HashLaenge), z.hash);
}

void SetzeStartPasswort(const QString& klartext)
{
    // An empty text clears Login, which HatStartPasswort then reports as no start password.
    G().Einstellungen->Login = klartext.isEmpty() ? QString() : StartPasswortHash(klartext);
}

bool IstStartPasswortRichtig(const QString& klartext)
{
    return PruefeStartPasswortHash(G().Einstellungen->Login, klartext);
}

bool HatStartPasswort()
{
    return !G().Einstellungen->Login.isEmpty();
}
