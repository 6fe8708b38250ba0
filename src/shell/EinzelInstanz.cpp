#include "shell/EinzelInstanz.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "core/Ausgabe.h"

EinzelInstanz::EinzelInstanz(const QString& ordner)
{
    QString o = ordner;
    if (o.isEmpty())
        o = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (o.isEmpty())
        o = QDir::tempPath();
    QDir().mkpath(o);
    // One lock for every version: two versions on the same data would overwrite each other's files.
    m_pfad = QDir(o).filePath(ProgrammName() + ".lock");
}

EinzelInstanz::~EinzelInstanz() = default;

bool EinzelInstanz::sichern()
{
    if (m_sperre && m_sperre->isLocked())
        return true;
    m_sperre = std::make_unique<QLockFile>(m_pfad);
    // Never stale by age: only a lock whose process no longer runs is taken over.
    m_sperre->setStaleLockTime(0);
    return m_sperre->tryLock(0);
}

QString ZweiteInstanzMeldung()
{
    return ProgrammVersion()
        + QStringLiteral(" ist bereits gestartet!\rDas Programm kann nur einmal gestartet werden!");
}
