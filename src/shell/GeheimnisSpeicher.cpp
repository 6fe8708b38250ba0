/*
 * Keeps secrets per key in the desktop secret store through QtKeychain, with a section of an INI
 * file as fallback and a per-run cache in front of both. Each of lese, schreibe and loesche first
 * consults or updates m_bekannt. It then runs a QtKeychain job synchronously through fuehreAus and
 * falls back to the file through leseDatei and schreibeDatei. The first failure of the store other
 * than a missing entry clears m_schluesselbund, so every later call in the run goes straight to
 * the file. A value that reaches the store also removes any copy left in the file.
 */
#include "shell/GeheimnisSpeicher.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include "core/Ausgabe.h"
#include "core/Global.h"
#include "core/IniDatei.h"

namespace {

// The INI section that holds the Base64 values in the fallback file.
const QString Abschnitt = QStringLiteral("Geheimnisse");
// Long enough for the user to unlock the store when it asks; a store that never answers must not
// keep the program waiting forever.
constexpr int Wartezeit = 60 * 1000;

} // namespace

TGeheimnisSpeicher::TGeheimnisSpeicher(QString dienst, QString ersatzDatei, bool mitSchluesselbund)
    : m_dienst(std::move(dienst))
    , m_ersatzDatei(std::move(ersatzDatei))
    , m_schluesselbund(mitSchluesselbund)
{
}

// Runs a job to its end with a local event loop, so that the callers stay synchronous. Any failure
// other than a missing entry switches to the file for the rest of the run.
TGeheimnisSpeicher::Ergebnis TGeheimnisSpeicher::fuehreAus(QKeychain::Job* job)
{
    // fuehreAus owns the job on every path; without an application object there is no event loop
    // to wait in, so the job is deleted unstarted.
    if (!m_schluesselbund || !QCoreApplication::instance()) {
        delete job;
        return Ergebnis::NichtVerfuegbar;
    }
    // Auto-delete is off so the error can still be read after finished. Every path below either
    // deletes the job or hands it back to auto-delete.
    job->setAutoDelete(false);
    QEventLoop schleife;
    bool fertig = false;
    QObject::connect(job, &QKeychain::Job::finished, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    QTimer::singleShot(Wartezeit, &schleife, &QEventLoop::quit);
    job->start();
    // The finished signal may already have come during start(). A quit() issued before exec()
    // would not end a later exec(), so the loop is only entered while the job is still running.
    if (!fertig)
        schleife.exec();
    if (!fertig) {
        job->setAutoDelete(true); // goes away by itself should it ever finish
        // A store that did not answer in time counts as absent for the rest of the run.
        m_schluesselbund = false;
        return Ergebnis::NichtVerfuegbar;
    }
    const QKeychain::Error fehler = job->error();
    delete job;
    if (fehler == QKeychain::NoError)
        return Ergebnis::Ok;
    // A missing entry is an answer from a working store, so the store stays in use.
    if (fehler == QKeychain::EntryNotFound)
        return Ergebnis::NichtGefunden;
    m_schluesselbund = false;
    return Ergebnis::NichtVerfuegbar;
}

QString TGeheimnisSpeicher::lese(const QString& schluessel)
{
    // A cached value wins, even an empty one cached after a failed lookup. So a key reaches the
    // store or file at most once per run unless it is written or deleted.
    if (const auto it = m_bekannt.find(schluessel); it != m_bekannt.end())
        return it->second;
    if (m_schluesselbund) {
        auto* job = new QKeychain::ReadPasswordJob(m_dienst);
        job->setKey(schluessel);
        QString wert;
        // The text is taken inside the finished handler because fuehreAus deletes the job before
        // returning.
        QObject::connect(job, &QKeychain::Job::finished, job, [&wert, job] {
            if (job->error() == QKeychain::NoError)
                wert = job->textData();
        });
        if (fuehreAus(job) == Ergebnis::Ok) {
            m_bekannt[schluessel] = wert;
            return wert;
        }
    }
    // Not in the store: it may have been kept in the file while no store was available.
    QString wert;
    // Reached when the store is off, has failed or has no entry. A key absent from the file leaves
    // wert empty, and that empty text is cached and returned.
    leseDatei(schluessel, wert);
    m_bekannt[schluessel] = wert;
    return wert;
}

bool TGeheimnisSpeicher::schreibe(const QString& schluessel, const QString& wert)
{
    // Writing the value already known returns true without touching store or file.
    if (const auto it = m_bekannt.find(schluessel); it != m_bekannt.end() && it->second == wert)
        return true;
    if (m_schluesselbund) {
        auto* job = new QKeychain::WritePasswordJob(m_dienst);
        job->setKey(schluessel);
        job->setTextData(wert);
        if (fuehreAus(job) == Ergebnis::Ok) {
            QString alt;
            // Once the store holds the value, an older copy in the file is removed. The check
            // avoids rewriting the file when it has no such key.
            if (leseDatei(schluessel, alt))
                schreibeDatei(schluessel, nullptr);
            m_bekannt[schluessel] = wert;
            return true;
        }
    }
    // The file takes the value when the store is off or the write failed. The cache changes only
    // after a successful write, so a failure leaves the old value visible.
    if (!schreibeDatei(schluessel, &wert))
        return false;
    m_bekannt[schluessel] = wert;
    return true;
}

void TGeheimnisSpeicher::loesche(const QString& schluessel)
{
    // The cache entry goes first so the next lese asks again. The result of the store delete is
    // ignored, and a missing entry there is no error.
    m_bekannt.erase(schluessel);
    if (m_schluesselbund) {
        auto* job = new QKeychain::DeletePasswordJob(m_dienst);
        job->setKey(schluessel);
        fuehreAus(job);
    }
    QString alt;
    // The file is rewritten only when it holds the key, so deleting never creates the file.
    if (leseDatei(schluessel, alt))
        schreibeDatei(schluessel, nullptr);
}

bool TGeheimnisSpeicher::leseDatei(const QString& schluessel, QString& wert) const
{
    const TIniDatei datei(m_ersatzDatei);
    if (!datei.hatSchluessel(Abschnitt, schluessel))
        return false;
    // Base64 keeps characters outside Windows-1252.
    wert = QString::fromUtf8(QByteArray::fromBase64(datei.leseText(Abschnitt, schluessel).toLatin1()));
    return true;
}

bool TGeheimnisSpeicher::schreibeDatei(const QString& schluessel, const QString* wert)
{
    // Taken before writing: only creating the file with a value triggers the warning, which is how
    // the user is warned once.
    const bool neu = !QFile::exists(m_ersatzDatei);
    // The whole INI is rebuilt in memory with the one key changed and written back as a whole.
    TIniDatei datei(m_ersatzDatei);
    if (wert)
        datei.schreibeText(Abschnitt, schluessel, QString::fromLatin1(wert->toUtf8().toBase64()));
    else
        datei.loescheSchluessel(Abschnitt, schluessel);

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous file as it was.
    QSaveFile f(m_ersatzDatei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Owner-only before anything is written into the temporary file.
    const QFileDevice::Permissions nurBenutzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!f.setPermissions(nurBenutzer)) {
        f.cancelWriting();
        return false;
    }
    const QByteArray bytes = datei.alsBytes();
    if (f.write(bytes) != bytes.size() || !f.commit())
        return false;
    // The permissions are applied again by name to the committed file.
    QFile::setPermissions(m_ersatzDatei, nurBenutzer);
    if (neu && wert)
        Meldungen().warnung(QString("Es ist kein Passwortspeicher des Desktops erreichbar. Passwörter werden "
                                    "deshalb in der Datei \"%1\" gespeichert, die nur Sie lesen können.")
                                .arg(m_ersatzDatei));
    return true;
}

std::unique_ptr<IGeheimnisSpeicher> ErstelleGeheimnisSpeicher()
{
    // The data directory is joined to the file name with no separator of its own, so it has to end
    // in one.
    return std::make_unique<TGeheimnisSpeicher>(
        ProgrammName(), G().DatenVerzeichnis + ProgrammName() + "-Geheimnisse.ini");
}
